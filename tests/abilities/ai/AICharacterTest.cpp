// The toolkit's AI layer: its root motion and events, speeds by input size, the shooter's
// aiming rules, aim events and arms layer, the shooting rhythm, the shooter manager's tags, the
// ragdoll it reads, and the sparring figure's case (no animator, body, agent or behaviour).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "abilities/ai/qvAIHeadtrack.h"
#include "abilities/ai/qvAIShooterManager.h"
#include "abilities/ai/qvControlAIMelee.h"
#include "abilities/ai/qvControlAIShooter.h"
#include "content/animators/AIAnimator.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "kits/character/Ragdoll.h"
#include "kits/character/ShooterWeapon.h"
#include "support/TestEngine.h"

namespace {

using namespace engine;
using namespace com::tarvel::games;

// Each test gets a fresh fixture and so its own engine, and nothing made in one test carries over
// to the next.
class AICharacter : public ::testing::Test {
 protected:
  engine::testing::TestEngine t;

  // The animator and its controller go on before the component under test, so they are in place
  // when it is added. With no controller given, the object gets no animator at all, which some
  // tests rely on.
  template <class T>
  T& Make(ControllerPtr controller = {}) {
    GameObject& g = GameObject::Create("Soldier");
    g.SetTag("Enemy");
    if (controller) g.AddComponent<Animator>().SetRuntimeAnimatorController(controller);
    return g.AddComponent<T>();
  }
};

TEST_F(AICharacter, AnIdleCharacterFollowsItsRootMotionExactlyAndRaisesNoEvent) {
  auto& ai = Make<qvControlAIMelee>(content::AIMeleeAnimatorController());
  auto& body = ai.gameObject().AddComponent<Rigidbody>();
  t.Step(1);
  int moves = 0, updates = 0, lates = 0;
  // Counters are attached after the first step, so that frame is not counted and the totals at the
  // end can be exactly 1.
  ai.AddOnAnimatorMove([&] { ++moves; });
  ai.AddOnUpdate([&] { ++updates; });
  ai.AddOnLateUpdate([&] { ++lates; });
  // A velocity other than zero, so the zero expected below proves that the move step cleared it.
  body.SetVelocity({1, 0, 2});
  Animator& a = *ai.animator;
  a.SetRootPosition({1.25f, 0, -3});
  a.SetRootRotation(Quaternion::Euler(0, 30, 0));
  // Small but not zero: input of this size still counts as idle, so the character takes the root
  // pose exactly and raises no move event.
  ai.input = Vector3(0.05f, 0, 0);
  ai.AnimatorMoveStep();
  EXPECT_EQ(ai.transform().position(), Vector3(1.25f, 0, -3));
  EXPECT_EQ(ai.transform().rotation(), Quaternion::Euler(0, 30, 0));
  EXPECT_EQ(body.velocity(), Vector3());
  EXPECT_EQ(moves, 0);
  // Moving, the event comes; so do the frame's.
  ai.input = Vector3(0, 0, 1);
  // Called by hand, this raises the move event alone; the update and late update events need the
  // full frame stepped below.
  ai.AnimatorMoveStep();
  EXPECT_EQ(moves, 1);
  t.Step(1);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(lates, 1);
}

TEST_F(AICharacter, SpeedsByInputSizeThenCrouching) {
  auto& ai = Make<qvControlAIMelee>(content::AIMeleeAnimatorController());
  t.Step(1);
  ai.input = Vector3(0, 0, 1);
  const kit::chr::AIMovementSpeed& s = ai.freeSpeed;
  // One magnitude for each speed: 0.5 walks, 1 runs and 1.2 sprints.
  const std::pair<float, float> cases[] = {{0.5f, s.walkSpeed}, {1, s.runningSpeed}, {1.2f, s.sprintSpeed}};
  for (auto [magnitude, speed] : cases) {
    ai.inputMagnitude = magnitude;
    ai.AnimatorMoveStep();
    EXPECT_FLOAT_EQ(ai.currentSpeed, speed) << magnitude;
  }
  // inputMagnitude is still 1.2 from the last case, which would mean sprinting, so this shows that
  // crouching wins.
  ai.isCrouching = true;
  ai.AnimatorMoveStep();
  EXPECT_FLOAT_EQ(ai.currentSpeed, s.crouchSpeed);
  // Strafing reads the strafe size and the strafe record.
  ai.isCrouching = false;
  ai.isStrafing = true;
  // Negative on purpose: only the size, 0.4, should count, and it falls in the walking range. With
  // inputMagnitude still at 1.2, a walking speed also proves that the strafe value is the one
  // read.
  ai.strafeMagnitude = -0.4f;
  ai.AnimatorMoveStep();
  EXPECT_FLOAT_EQ(ai.currentSpeed, ai.strafeSpeed.walkSpeed);
}

TEST_F(AICharacter, IsRagdolledReadsTheKitsRagdoll) {
  auto& ai = Make<qvControlAIMelee>();
  ai.gameObject().AddComponent<Rigidbody>();
  auto& ragdoll = ai.gameObject().AddComponent<kit::chr::Ragdoll>();
  t.Step(1);
  // The test never assigns ai.ragdoll; the character has to find the component on its own object
  // during the step.
  EXPECT_EQ(ai.ragdoll.get(), &ragdoll);
  EXPECT_FALSE(ai.IsRagdolled());
  ragdoll.ActivateRagdoll();
  EXPECT_TRUE(ai.IsRagdolled());
  ai.SetUseNavMeshAgent(false);
  EXPECT_FALSE(ai.useNavMeshAgent);
  EXPECT_EQ(ai.GetDetectionTags(), std::vector<std::string>{"Player"});
}

// Only one earlier set of values is kept. The second change saves 1, 2, 3, 4 over whatever the
// first had saved, so restoring does not go back to the defaults.
TEST_F(AICharacter, RestoringAfterTwoFrequencyChangesGivesTheValuesBeforeTheSecond) {
  auto& ai = Make<qvControlAIShooter>();
  ai.ChangeShootingFrequency(1, 2, 3, 4);
  ai.ChangeShootingFrequency(5, 6, 7, 8);
  ai.RestoreShootingFrequency();
  EXPECT_EQ((std::vector<float>{ai.minTimeShooting, ai.maxTimeShooting, ai.minShotWaiting, ai.maxShotWaiting}),
            (std::vector<float>{1, 2, 3, 4}));
}

TEST_F(AICharacter, TheShooterManagerTakesTheGunsInTheHandsAndItsOwnTagOnce) {
  auto& ai = Make<qvControlAIShooter>();
  auto& manager = ai.gameObject().AddComponent<qvAIShooterManager>();
  // Make tags the object "Enemy", so the manager's own tag is already listed and Init must not add
  // it a second time.
  manager.ignoreTags = {"Enemy"};
  t.Step(1);
  manager.Init();
  EXPECT_EQ(manager.ignoreTags, std::vector<std::string>{"Enemy"});
  EXPECT_FALSE(manager.rWeapon);  // no animator: the hands are not looked at
}

// Member order matters: Gun() uses ai, so ai is declared before weapon. The counters are set to 0
// after Gun() has run, which is fine because its listeners only capture `this` and count later.
class Shooter : public AICharacter {
 protected:
  qvControlAIShooter& ai = Make<qvControlAIShooter>(content::AIShooterAnimatorController());
  kit::chr::ShooterWeapon& weapon = Gun();
  int enabled = 0, disabled = 0;

  kit::chr::ShooterWeapon& Gun() {
    GameObject& gun = GameObject::Create("Gun");
    gun.transform().SetParent(&ai.transform(), false);
    auto& w = gun.AddComponent<kit::chr::ShooterWeapon>();
    w.onEnableAim.AddListener([this] { ++enabled; });
    w.onDisableAim.AddListener([this] { ++disabled; });
    ai.gameObject().AddComponent<qvAIShooterManager>().rWeapon = Ref<kit::chr::ShooterWeapon>(w);
    return w;
  }
};

TEST_F(Shooter, CheckCanAimingRefusesWhileRagdolledNotStrafingInAnActionOrReloading) {
  auto& ragdoll = ai.gameObject().AddComponent<kit::chr::Ragdoll>();
  ai.gameObject().AddComponent<Rigidbody>();
  t.Step(1);
  // Linked by hand after the step, so the cases act on this very ragdoll.
  ai.ragdoll = Ref<kit::chr::Ragdoll>(ragdoll);
  // The first row meets every condition and each later row breaks just one, so a failure names the
  // rule at fault. All four flags are written on each pass, and nothing leaks from one case into
  // the next.
  struct Case {
    const char* name;
    bool ragdolled, strafing, action, reloading, can;
  } cases[] = {{"ready", false, true, false, false, true},
               {"ragdolled", true, true, false, false, false},
               {"not strafing", false, false, false, false, false},
               {"custom action", false, true, true, false, false},
               {"reloading", false, true, false, true, false}};
  for (const Case& c : cases) {
    ragdoll.isActive = c.ragdolled;
    ai.isStrafing = c.strafing;
    ai.customAction = c.action;
    ai.isReloading = c.reloading;
    ai.CheckCanAiming();
    EXPECT_EQ(ai.canAiming, c.can) << c.name;
  }
  // Aiming at a target beyond the turn angle turns the body to it.
  ragdoll.isActive = false;
  ai.isStrafing = true;
  ai.customAction = ai.isReloading = false;
  ai.isAiming = true;
  ai.aimTarget = Vector3(10, 1, 0);
  ai.CheckCanAiming();
  // A dot product above 0.99 means facing within about 8 degrees of +x, the side the target is on.
  EXPECT_GT(Vector3::Dot(ai.transform().forward(), Vector3::right), 0.99f);
}

TEST_F(Shooter, TheAimEventFiresOnceWhenTheUpperBodyPoseIsHalfWayAndTheArmsLayerEases) {
  t.Step(1);
  // Driven by hand from here: no target would keep its own frame from aiming.
  ai.SetEnabled(false);
  ai.shooterManager->rWeapon = Ref<kit::chr::ShooterWeapon>(weapon);  // no hand bones to find it in
  // Layer 0 is the base layer, so a usable upper body layer starts at 1.
  ASSERT_GE(ai.upperBodyLayer, 1);
  Animator& a = *ai.animator;
  ai.isAiming = true;
  ai.canAiming = true;
  ai.armAlignmentWeight = 1;
  a.SetBool("IsAiming", true);
  // Sixty frames of 0.02 s give the pose 1.2 s to blend in. The update runs on every pass, yet the
  // event may fire only once. The flag is set again after each update, so the animator steps with
  // it true whatever the update wrote.
  for (int i = 0; i < 60; ++i) {
    ai.UpdateShooterAnimator();
    a.SetBool("IsAiming", true);
    t.Step(1);
  }
  EXPECT_EQ(enabled, 1);
  EXPECT_TRUE(ai.aimEnabled);
  ai.isAiming = false;
  ai.UpdateShooterAnimator();
  // Leaving the aim needs no blending: a single update without a frame step raises the event.
  EXPECT_EQ(disabled, 1);
  EXPECT_FALSE(ai.aimEnabled);
  // Not aiming with a gun: the arms-only layer goes toward 1 by 6 x frame time.
  ai.armsOnlyWeight = 0;
  ai.UpdateShooterAnimator();
  // From 0, one update gives 6 x 0.02 = 0.12, and the animator's layer must receive the same
  // weight.
  EXPECT_NEAR(ai.armsOnlyWeight, 6 * 0.02f, 1e-5f);
  EXPECT_NEAR(a.GetLayerWeight(ai.armsOnlyLayer), 6 * 0.02f, 1e-5f);
}

// Needs no engine or fixture, since it only reads the controller's data. These names are matched
// as plain strings, so a renamed state tag or parameter would still compile; this test is what
// catches it.
TEST(AIAnimatorContent, TheShooterControllerHasTheLayersStatesAndTagsTheShooterReads) {
  const ControllerPtr c = content::AIShooterAnimatorController();
  const auto layer = [&](const char* name) -> const AnimatorControllerLayer* {
    for (const auto& l : c->layers)
      if (l.name == name) return &l;
    return nullptr;
  };
  const AnimatorControllerLayer* upper = layer(content::kAIUpperBodyLayer);
  // Fatal on purpose: the tag loop below dereferences `upper`.
  ASSERT_TRUE(upper);
  ASSERT_TRUE(layer(content::kAIArmsOnlyLayer));
  for (const char* tag : {"Upperbody Pose", "IsReloading", "IsEquipping"})
    EXPECT_TRUE(std::any_of(upper->states.begin(), upper->states.end(), [&](const AnimatorState& s) { return s.tag == tag; }))
        << tag;
  for (const char* p : {"IsAiming", "CanAim", "Shot_ID", "UpperBody_ID", "MoveSet_ID", "InputMagnitude", "WeakAttack"})
    EXPECT_TRUE(std::any_of(c->parameters.begin(), c->parameters.end(),
                            [&](const AnimatorControllerParameter& q) { return q.name == p; }))
        << p;
}

TEST_F(AICharacter, TheHeadTurnsTowardTheTargetWithinItsLimits) {
  auto& ai = Make<qvControlAIMelee>();
  GameObject& head = GameObject::Create("Head");
  head.transform().SetParent(&ai.transform(), false);
  head.transform().SetLocalPosition({0, 1.7f, 0});
  auto& track = ai.gameObject().AddComponent<qvAIHeadtrack>();
  track.head = Ref<Transform>(head.transform());
  GameObject& target = GameObject::Create("Target");
  // Equal distances along x and z put the target 45 degrees to the side, the angle expected after
  // the head has turned.
  target.transform().SetPosition({10, 0, 10});
  t.Step(1);
  ai.currentTarget = Ref<Transform>(target.transform());
  t.Step(100);
  EXPECT_NEAR(track.angles.x, 45, 1);
  target.transform().SetPosition({0, 0, -10});  // right behind: the head stops at its limit
  t.Step(100);
  // Straight behind can be reached from either side, so only the size of the angle is compared
  // with the 70 degree limit.
  EXPECT_NEAR(std::fabs(track.angles.x), 70, 1);
}

TEST_F(AICharacter, TheSparringFiguresCaseStandsAndDiesByDamage) {
  GameObject& g = GameObject::Create("Figure");
  auto& ai = g.AddComponent<qvControlAIMelee>();
  ai.maxHealth = 100;
  // Ten frames without an animator or body must neither fail nor move the figure from the origin.
  t.Step(10);
  EXPECT_EQ(g.transform().position(), Vector3());
  // 200 damage against a maximum health of 100, so one hit is enough to kill.
  kit::chr::DamageRecord burn(200, true);
  ai.TakeDamage(burn);
  EXPECT_TRUE(ai.isDead());
  // Nothing is checked after this: the point is that the frames following the death run without a
  // failure.
  t.Step(2);
}

}  // namespace
