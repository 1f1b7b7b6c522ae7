/*
 * Checks how the hero's motor and input answer to the abilities beside them: status flags, damage
 * and fall rules, ground and air handling, animator parameters, turning, crouching and input
 * locks. Tests build a hero inside a fresh TestEngine, put abilities on before the controller, and
 * run a few steps so that the components have started. State is then written straight into public
 * fields, and the result is read back either at once or after more steps. That difference matters,
 * because a step runs the motor again and can replace values such as isGrounded or input.
 */
#include <gtest/gtest.h>

#include <functional>

#include "abilities/air/qvLandingRoll.h"
#include "abilities/air/qvMultiJump.h"
#include "abilities/air/qvSoftFlying.h"
#include "abilities/grapple/qvGrapplingHook.h"
#include "abilities/grapple/qvGrapplingRope.h"
#include "abilities/lockon/qvLockOn.h"
#include "abilities/lockon/qvTarget.h"
#include "abilities/lockon/qvTargetManager.h"
#include "abilities/swimming/qvSwimming.h"
#include "abilities/walls/qvWallRun.h"
#include "content/animators/HeroAnimator.h"
#include "engine/input/Input.h"
#include "hero/qvAnimatorParameters.h"
#include "hero/qvThirdPersonMotorExtension.h"
#include "kits/character/AnimatorStateListener.h"
#include "vehicles/motorcycle/qvMotorcycleRider.h"
#include "vehicles/seated/qvVehicleRider.h"
#include "tests/hero/HeroBodyFixture.h"

using namespace engine;
using namespace com::tarvel::games;
using engine::testing::TestEngine;
using herotest::BareHero;
using herotest::Ground;
using kit::chr::DamageRecord;

namespace {

// Stand-alone manager for the lock-on rows. Set writes the inherited currentTarget directly, so a
// row can choose or clear the target without any target search taking place.
class CurrentTargetManager : public qvTargetManager {
  ENGINE_COMPONENT(CurrentTargetManager, qvTargetManager)
 public:
  void Set(const Ref<qvTarget>& target) { currentTarget = target; }
};

// Holds two references and owns nothing, so it must not be used after the hero object is gone.
struct Body {
  GameObject& object;
  qvThirdPersonController& motor;
};

// The fold adds the abilities from left to right before the controller, so whatever the controller
// looks up on its object as it starts is already there. MakeBody<>(t) is valid too: an empty comma
// fold does nothing and gives a hero with no abilities. The engine must exist before the call, and
// the two steps give the components their first frames.
template <class... Abilities>
Body MakeBody(TestEngine& t) {
  GameObject& h = BareHero();
  (h.AddComponent<Abilities>(), ...);
  auto& c = h.AddComponent<qvThirdPersonController>();
  t.Step(2);
  return {h, c};
}

// One row per flag: the ability it comes from and how to read it.
struct FlagRow {
  const char* name;
  std::function<void(GameObject&)> add;
  // Writes both values on each call, so a row can be taken through its states in any order without
  // leftovers from the previous one.
  std::function<void(GameObject&, bool available, bool onAction)> set;
  std::function<bool(const qvThirdPersonMotor&)> flag;
  bool needsOnAction;  // false: "available" flags
};

template <class A>
std::function<void(GameObject&)> Add() {
  return [](GameObject& g) { g.AddComponent<A>(); };
}
// Builds a setter that writes isAvailable and, through the member pointer, one more bool. With
// nullptr only availability is written. A null pointer carries no class to deduce A from, which is
// why those rows name the ability explicitly.
template <class A>
std::function<void(GameObject&, bool, bool)> SetOn(bool A::*member) {
  return [member](GameObject& g, bool available, bool on) {
    // Dereferenced unchecked below, so the row's add must have run on the same object first.
    auto a = g.GetComponent<A>();
    a->isAvailable = available;
    if (member) (*a).*member = on;
  };
}

// A new flag is covered by adding a row here. An ability with several flags has one row for each,
// and each row gets its own hero, so flags of the same ability cannot prop each other up.
std::vector<FlagRow> Rows() {
  using M = qvThirdPersonMotor;
  return {
      {"VehicleRiderAvailable", Add<qvVehicleRider>(), SetOn<qvVehicleRider>(nullptr), &M::IsVehicleRiderAvailable, false},
      {"VehicleRiderOnAction", Add<qvVehicleRider>(), SetOn(&qvVehicleRider::isOnAction), &M::IsVehicleRiderOnAction, true},
      {"GrapplingHookAvailable", Add<qvGrapplingHook>(), SetOn<qvGrapplingHook>(nullptr), &M::IsGrapplingHookAvailable, false},
      {"GrapplingHookOnAction", Add<qvGrapplingHook>(), SetOn(&qvGrapplingHook::isOnAction), &M::IsGrapplingHookOnAction, true},
      {"GrapplingHookOnMoveAction", Add<qvGrapplingHook>(), SetOn(&qvGrapplingHook::isOnMoveAction),
       &M::IsGrapplingHookOnMoveAction, true},
      {"GrapplingRopeAvailable", Add<qvGrapplingRope>(), SetOn<qvGrapplingRope>(nullptr), &M::IsGrapplingRopeAvailable, false},
      {"GrapplingRopeOnAction", Add<qvGrapplingRope>(), SetOn(&qvGrapplingRope::isOnAction), &M::IsGrapplingRopeOnAction, true},
      {"GrapplingRopeOnMoveAction", Add<qvGrapplingRope>(), SetOn(&qvGrapplingRope::isOnMoveAction),
       &M::IsGrapplingRopeOnMoveAction, true},
      {"LandingRollAvailable", Add<qvLandingRoll>(), SetOn<qvLandingRoll>(nullptr), &M::IsLandingRollAvailable, false},
      {"LandingRollOnAction", Add<qvLandingRoll>(), SetOn(&qvLandingRoll::isOnAction), &M::IsLandingRollOnAction, true},
      {"LockOnAvailable", Add<qvLockOn>(), SetOn<qvLockOn>(nullptr), &M::IsLockOnAvailable, false},
      {"LockOnHasTarget", Add<qvLockOn>(),
       [](GameObject& g, bool available, bool on) {
         auto a = g.GetComponent<qvLockOn>();
         a->isAvailable = available;
         // HasTarget answers from the scene's manager.
         auto manager = qvTargetManager::Instance();
         // The manager is created when the scene has none and found again by the later calls of
         // the same row. The static_cast below is unchecked: it relies on the manager being this
         // test's own type, so no other kind of qvTargetManager may be present in this scene.
         if (!manager) manager = Ref<qvTargetManager>(GameObject::Create("Targets").AddComponent<CurrentTargetManager>());
         static_cast<CurrentTargetManager&>(*manager).Set(
             on ? Ref<qvTarget>(GameObject::Create("Target").AddComponent<qvTarget>()) : Ref<qvTarget>());
       },
       &M::IsLockOnHasTarget, true},
      {"RiderAvailable", Add<qvMotorcycleRider>(), SetOn<qvMotorcycleRider>(nullptr), &M::IsRiderAvailable, false},
      {"RiderOnAction", Add<qvMotorcycleRider>(), SetOn(&qvMotorcycleRider::isOnAction), &M::IsRiderOnAction, true},
      {"MultiJumpAvailable", Add<qvMultiJump>(), SetOn<qvMultiJump>(nullptr), &M::IsMultiJumpAvailable, false},
      {"SoftFlyingAvailable", Add<qvSoftFlying>(), SetOn<qvSoftFlying>(nullptr), &M::IsSoftFlyingAvailable, false},
      {"SoftFlyingOnAction", Add<qvSoftFlying>(), SetOn(&qvSoftFlying::isOnAction), &M::IsSoftFlyingOnAction, true},
      {"SwimAvailable", Add<qvSwimming>(), SetOn<qvSwimming>(nullptr), &M::IsSwimAvailable, false},
      {"SwimOnAction", Add<qvSwimming>(), SetOn(&qvSwimming::isOnAction), &M::IsSwimOnAction, true},
      {"SwimOn", Add<qvSwimming>(),
       [](GameObject& g, bool available, bool on) {
         auto a = g.GetComponent<qvSwimming>();
         a->isAvailable = available;
         // IsSwimOn is driven through swimMode, and isOnAction is left as it was. The row
         // therefore shows that an available swimmer counts as swimming by mode alone.
         a->swimMode = on ? SwimModeAnimatorState::UnderWater : SwimModeAnimatorState::None;
       },
       &M::IsSwimOn, true},
      {"WallRunAvailable", Add<qvWallRun>(), SetOn<qvWallRun>(nullptr), &M::IsWallRunAvailable, false},
      {"WallRunOnAction", Add<qvWallRun>(), SetOn(&qvWallRun::isOnAction), &M::IsWallRunOnAction, true},
  };
}

TEST(ThirdPersonMotorFlags, MissingUnavailableAndOnAction) {
  for (const FlagRow& row : Rows()) {
    SCOPED_TRACE(row.name);
    TestEngine t;
    {
      // A hero without the ability must answer false instead of failing on the absent component.
      Body b = MakeBody<>(t);
      EXPECT_FALSE(row.flag(b.motor));
    }
    TestEngine t2;
    // Built by hand because MakeBody takes abilities as template arguments, while a row brings its
    // ability as a function. The order is the same: ability first, then controller, then two
    // steps.
    GameObject& h = BareHero();
    row.add(h);
    auto& motor = h.AddComponent<qvThirdPersonController>();
    t2.Step(2);
    // On action but not available: availability gates the flag, so a leftover isOnAction must not
    // show through.
    row.set(h, false, true);
    EXPECT_FALSE(row.flag(motor)) << "present but not available";
    row.set(h, true, false);
    // Available but idle tells the two kinds of row apart. SwimAvailable has needsOnAction false
    // and must read true here, while SwimOnAction has it true and must read false.
    EXPECT_EQ(row.flag(motor), !row.needsOnAction);
    row.set(h, true, true);
    EXPECT_TRUE(row.flag(motor));
  }
}

TEST(ThirdPersonMotorFlags, RidingVehicleTypeOnlyWhileRiding) {
  TestEngine t;
  Body b = MakeBody<qvVehicleRider>(t);
  EXPECT_EQ(b.motor.RidingVehicleType(), qvVehicleAssistant::VehicleType::None);
  GameObject& car = GameObject::Create("Car");
  auto& assistant = car.AddComponent<qvVehicleAssistant>();
  assistant.vehicleType = qvVehicleAssistant::VehicleType::Helicopter;
  auto rider = b.object.GetComponent<qvVehicleRider>();
  rider->vehicleAssistant = Ref<qvVehicleAssistant>(assistant);
  rider->isAvailable = true;
  // The rider is available and already has a helicopter assigned, but is not on action, so the
  // type must still be None. Only the next line's change makes it visible.
  EXPECT_EQ(b.motor.RidingVehicleType(), qvVehicleAssistant::VehicleType::None);
  rider->isOnAction = true;
  EXPECT_EQ(b.motor.RidingVehicleType(), qvVehicleAssistant::VehicleType::Helicopter);
}

// Each rule alone keeps the health as it was; a ragdoll request is cancelled by any rule that
// protects from it, and passed on when none does.
TEST(ThirdPersonMotorDamage, IgnoredUnderEachRule) {
  // Every apply switches on protection from damage. Its last argument decides whether protection
  // from the ragdoll is switched on as well, so the two can be checked apart.
  struct Rule {
    const char* name;
    std::function<void(GameObject&, qvThirdPersonController&, bool ragdollRuleToo)> apply;
  } rules[] = {
      {"roll", [](GameObject&, qvThirdPersonController& m, bool r) {
         m.noRagdollWhileRolling = r;
         // Starts a real roll through the motor, where the other rules only set the ability's
         // fields. The ragdoll setting is written first so that it holds from the roll's first
         // moment.
         m.Roll();
       }},
      {"landing roll", [](GameObject& g, qvThirdPersonController&, bool r) {
         auto a = g.GetComponent<qvLandingRoll>();
         // The landing roll protects through isOnAction, whereas the rope and the hook below
         // protect through isOnMoveAction. Setting the wrong one would leave the rule inactive.
         a->isAvailable = a->isOnAction = a->noDamageWhileAction = true;
         a->noActiveRagdollWhileAction = r;
       }},
      {"grappling rope", [](GameObject& g, qvThirdPersonController&, bool r) {
         auto a = g.GetComponent<qvGrapplingRope>();
         a->isAvailable = a->isOnMoveAction = a->noDamageOnAction = true;
         a->noRagdollOnAction = r;
       }},
      {"grappling hook", [](GameObject& g, qvThirdPersonController&, bool r) {
         auto a = g.GetComponent<qvGrapplingHook>();
         a->isAvailable = a->isOnMoveAction = a->noDamageOnAction = true;
         a->noActiveRagdollWhileAction = r;
       }},
  };
  for (const Rule& rule : rules) {
    for (bool ragdollRule : {false, true}) {
      SCOPED_TRACE(std::string(rule.name) + (ragdollRule ? " with ragdoll rule" : ""));
      // A new engine and hero for each of the eight combinations, so that no rule or lost health
      // carries over to the next.
      TestEngine t;
      Ground();
      // All three abilities are present in every case, so the protection has to come from the one
      // that apply activates and not from mere presence.
      Body b = MakeBody<qvLandingRoll, qvGrapplingRope, qvGrapplingHook>(t);
      int ragdolls = 0;
      b.motor.onActiveRagdoll.AddListener([&](DamageRecord) { ++ragdolls; });
      rule.apply(b.object, b.motor, ragdollRule);
      DamageRecord hit(40);
      hit.activeRagdoll = true;
      b.motor.TakeDamage(hit);
      EXPECT_EQ(b.motor.currentHealth(), 100);
      // Health stays at 100 either way, but the ragdoll request is judged separately: a hit whose
      // damage is ignored still raises the event once unless the ragdoll rule is on too.
      EXPECT_EQ(ragdolls, ragdollRule ? 0 : 1);
    }
  }
}

TEST(ThirdPersonMotorDamage, AcceptedDamageLosesItsRagdollRequestUnderARagdollRule) {
  TestEngine t;
  Ground();
  Body b = MakeBody<qvGrapplingHook>(t);
  auto hook = b.object.GetComponent<qvGrapplingHook>();
  hook->isAvailable = hook->isOnMoveAction = true;
  hook->noDamageOnAction = false;
  hook->noActiveRagdollWhileAction = true;
  int ragdolls = 0;
  b.motor.onActiveRagdoll.AddListener([&](DamageRecord) { ++ragdolls; });
  DamageRecord hit(40);
  hit.activeRagdoll = true;
  b.motor.TakeDamage(hit);
  EXPECT_EQ(b.motor.currentHealth(), 60);
  // TakeDamage changes the caller's record, so the cancelled request can be read from hit itself.
  // The damage still counts: 100 - 40 leaves 60.
  EXPECT_FALSE(hit.activeRagdoll);
  EXPECT_EQ(ragdolls, 0);
  // ChangeHealth sets the value rather than adding to it, so this empties the health. The hit of
  // 10 that follows must leave 0, not -10.
  b.motor.ChangeHealth(0);
  DamageRecord more(10);
  b.motor.TakeDamage(more);  // nothing left to take
  EXPECT_EQ(b.motor.currentHealth(), 0);
}

TEST(ThirdPersonMotorDamage, FlightFallDamageBeyondTheMinimumHeight) {
  // Damage is (reached - now - minHeight) * factor. For the second row that is (20 - 10 - 6) * 10
  // = 40, and for the third (20 - 10.55 - 6) * 10 = 34.5, which becomes 34. In the last row the
  // same sum would give 100, but a minimum height of 0 turns the check off.
  struct Case {
    float reached, now, minHeight, vertical;
    int expected;
  } cases[] = {
      {20, 14, 6, -12, 0},     // exactly the minimum: nothing
      {20, 10, 6, -12, 40},    // 4 m beyond at factor 10
      {20, 10.55f, 6, -12, 34},  // truncated
      {20, 10, 6, -5, 0},      // falling too slowly
      {20, 10, 0, -12, 0},     // no minimum height: off
  };
  for (const Case& c : cases) {
    TestEngine t;
    Body b = MakeBody<>(t);
    b.motor.rigidbody->SetIsKinematic(true);
    b.motor.fallDamageFactor = 10;
    b.motor.heightReached = c.reached;
    b.motor.transform().SetPosition({0, c.now, 0});
    b.motor.verticalVelocity = c.vertical;
    // The second argument is the speed limit: -12 is past -10 and counts, -5 is not and costs
    // nothing. No step runs between the setup and this call, so it sees exactly the values written
    // above.
    b.motor.KVXCheckFallDamage(c.minHeight, -10);
    // The cast alone would not give 34: a health of 65.5 would be cut to 65 and read as 35. The
    // expected value needs the damage itself to be truncated before it is subtracted.
    EXPECT_EQ(100 - static_cast<int>(b.motor.currentHealth()), c.expected) << c.now << " " << c.vertical;
  }
}

TEST(ThirdPersonMotorGround, SkippedWhileFlyingOrSwimmingAndCapsuleKeptWhileRiding) {
  TestEngine t;
  Ground();
  Body b = MakeBody<qvSoftFlying, qvMotorcycleRider>(t);
  // Long enough for the hero to settle on the ground, so isGrounded is true before the flight
  // begins.
  t.Step(20);
  auto fly = b.object.GetComponent<qvSoftFlying>();
  fly->isAvailable = fly->isOnAction = true;
  b.motor.rigidbody->SetUseGravity(false);
  // Without gravity the body really rises, at 5 m/s for 30 steps. A ground check would notice that
  // and clear isGrounded, so the old true value proves that the check was skipped.
  b.motor.rigidbody->SetVelocity({0, 5, 0});
  t.Step(30);
  EXPECT_TRUE(b.motor.isGrounded);  // nobody looked
  fly->isOnAction = false;
  auto rider = b.object.GetComponent<qvMotorcycleRider>();
  rider->isAvailable = rider->isOnAction = true;
  // Crouching normally shrinks the capsule from 1.8 to 1.2, two thirds of its height. While
  // riding, the request must leave the capsule alone, and it takes effect as soon as the ride
  // ends, with isCrouching still set.
  b.motor.isCrouching = true;
  t.Step(2);
  EXPECT_NEAR(b.motor.capsuleCollider->height(), 1.8f, 1e-4f);
  rider->isOnAction = false;
  t.Step(2);
  EXPECT_NEAR(b.motor.capsuleCollider->height(), 1.2f, 1e-4f);
}

// Counts the motor's requests; the roll itself comes with the ability.
class ProbeLandingRoll : public qvLandingRoll {
  ENGINE_COMPONENT(ProbeLandingRoll, qvLandingRoll)
 public:
  int entries = 0;
  // Does not call the base, so the probe never marks the action as running.
  void StartAction() override { ++entries; }
};

// Falling fast a little above the ground, the landing roll takes over from air control;
// otherwise the hero is steered in the air as usual.
TEST(ThirdPersonMotorAir, AFastFallNearTheGroundStartsTheLandingRollInsteadOfSteering) {
  // Each row after the first changes one condition of the rolling case. Together they bracket the
  // height: 2 m rolls, while 3 m is too high and 0.1 m too low. They also put the speed limit
  // between -3 and -12.
  struct Case {
    const char* name;
    bool available;
    float height, fallSpeed;
    bool rolls;
  } cases[] = {
      {"2 m up, fast", true, 2, -12, true},
      {"not available", false, 2, -12, false},
      {"falling slowly", true, 2, -3, false},
      {"3 m up", true, 3, -12, false},
      {"on the ground", true, 0.1f, -12, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine t;
    Ground();
    GameObject& h = BareHero({0, 20, 0});
    auto& roll = h.AddComponent<ProbeLandingRoll>();
    auto& motor = h.AddComponent<qvThirdPersonController>();
    t.Step(2);
    roll.isAvailable = c.available;
    // Drops anything counted during the first two steps, before the case's own height and speed
    // are in place.
    roll.entries = 0;
    motor.transform().SetPosition({0, c.height, 0});
    motor.rigidbody->SetVelocity({0, c.fallSpeed, 0});
    motor.input = {0, 1};
    // Input and direction both point along z while the starting velocity has no z part, so any z
    // speed after the step comes from steering.
    motor.moveDirection = {0, 0, 1};
    t.Step(1);
    // Only none or some is compared, because a probe that never goes on action may be asked more
    // than once.
    EXPECT_EQ(roll.entries > 0, c.rolls);
    const float steered = motor.rigidbody->velocity().z;
    if (c.rolls) {
      EXPECT_NEAR(steered, 0, 1e-4f);
    } else if (!motor.isGrounded) {
      EXPECT_GT(steered, 0.1f);
    }
  }
}

// The animator layer: parameters back to rest on request, the death only for the dead, and
// the animator-state listener registered when the layer is enabled.
TEST(ThirdPersonAnimator, ResetsInputParametersDiesOnlyWhenDeadAndRegistersItsListener) {
  TestEngine t;
  Ground();
  GameObject& h = BareHero();
  Animator& animator = h.AddComponent<Animator>();
  animator.SetRuntimeAnimatorController(content::HeroAnimatorController());
  auto& listener = h.AddComponent<kit::chr::AnimatorStateListener>();
  listener.animator = Ref<Animator>(animator);
  auto& motor = h.AddComponent<qvThirdPersonController>();
  t.Step(5);
  // Turning the controller off and on runs its enabling path again, now that the animator and the
  // listener have been through a few frames.
  motor.SetEnabled(false);
  motor.SetEnabled(true);
  EXPECT_TRUE(listener.IsRegistered(motor));

  // All four values are the opposite of rest, so each check below can fail. Rest means IsGrounded
  // true, not false.
  animator.SetBool("IsCrouching", true);
  animator.SetBool("IsGrounded", false);
  animator.SetFloat("InputMagnitude", 1);
  animator.SetFloat("GroundDistance", 3);
  motor.ResetInputAnimatorParameters();
  EXPECT_FALSE(animator.GetBool("IsCrouching"));
  EXPECT_TRUE(animator.GetBool("IsGrounded"));
  EXPECT_EQ(animator.GetFloat("InputMagnitude"), 0);
  EXPECT_EQ(animator.GetFloat("GroundDistance"), 0);

  motor.SetIgnoreFalling(true);
  EXPECT_TRUE(animator.GetBool(qvAnimatorParameters::IgnoreFalling));
  // The parameter is addressed by the hash of its name, so the constant and the name in the
  // animator controller must be changed together.
  EXPECT_EQ(qvAnimatorParameters::IgnoreFalling, Animator::StringToHash("IgnoreFalling"));
  motor.SetIgnoreFalling(false);

  motor.input = {0, 1};
  motor.DeadAnimation();  // alive: nothing
  // The stick value serves as the witness: DeadAnimation clears input when it acts, so an
  // untouched 1 shows that it did nothing for a living hero.
  EXPECT_EQ(motor.input.y, 1);
  motor.ChangeHealth(0);
  motor.DeadAnimation();
  EXPECT_EQ(motor.input.y, 0);
}

TEST(ThirdPersonController, LockGravityHoldsTheHeroInTheAir) {
  TestEngine t;
  Ground();
  Body b = MakeBody<>(t);
  b.motor.transform().SetPosition({0, 10, 0});
  t.Step(10);
  // The fall must be well under way before the lock, because the lock then has to stop existing
  // speed and not just switch gravity off. With speed left over, the height would drift beyond the
  // 1 mm allowed over the next 30 steps.
  EXPECT_LT(b.motor.rigidbody->velocity().y, -1);
  b.motor.SetLockGravity(true);
  EXPECT_FALSE(b.motor.rigidbody->useGravity());
  EXPECT_TRUE(b.motor.IgnoreFalling());
  const float y = b.motor.transform().position().y;
  t.Step(30);
  EXPECT_NEAR(b.motor.transform().position().y, y, 1e-3f);
  b.motor.EnableGravity();
  t.Step(10);
  EXPECT_LT(b.motor.transform().position().y, y - 0.1f);
}

TEST(ThirdPersonMotor, TurnsAtOnceKeepingPitchAndRoll) {
  TestEngine t;
  Body b = MakeBody<>(t);
  b.motor.rigidbody->SetIsKinematic(true);
  b.motor.transform().SetEulerAngles({10, 0, 5});
  // The height part of the direction is ignored: (1, 3, 0) flattens to +x, which is a yaw of 90.
  // Pitch 10 and roll 5 must survive the turn.
  b.motor.RotateToDirection({1, 3, 0}, false);
  const Vector3 e = b.motor.transform().eulerAngles();
  EXPECT_NEAR(e.y, 90, 0.01f);
  EXPECT_NEAR(e.x, 10, 0.01f);
  EXPECT_NEAR(e.z, 5, 0.01f);
  b.motor.RotateToDirection({0, 1, 0}, true);  // straight up: keep facing
  EXPECT_NEAR(b.motor.transform().eulerAngles().y, 90, 0.01f);
  // During a custom action the request is dropped. Facing -x would have given a yaw of 270, so
  // staying at 90 proves it.
  b.motor.customAction = true;
  b.motor.RotateToDirection({-1, 0, 0}, true);
  EXPECT_NEAR(b.motor.transform().eulerAngles().y, 90, 0.01f);
}

TEST(ThirdPersonMotor, CanExitCrouchAsksTheCeilingOnlyWhenForcedOrStanding) {
  TestEngine t;
  Ground();
  Body b = MakeBody<>(t);
  GameObject& roof = GameObject::Create("Roof");
  roof.AddComponent<BoxCollider>().SetSize({4, 0.2f, 4});
  // Centred at 1.6 with a thickness of 0.2, the roof has its underside at 1.5: room for a crouched
  // capsule of 1.2, but not for a standing one of 1.8.
  roof.transform().SetPosition({0, 1.6f, 0});
  t.Step(5);
  b.motor.isCrouching = true;
  // Already crouching and not forced, the motor answers true without looking up, even under the
  // roof. Callers that need the real clearance must pass true.
  EXPECT_TRUE(b.motor.CanExitCrouch(false));
  EXPECT_FALSE(b.motor.CanExitCrouch(true));
  Destroy(roof);
  t.Step(2);
  EXPECT_TRUE(b.motor.CanExitCrouch(true));
}

TEST(ThirdPersonMotor, ResetsStaminaAndCopiesSpeedRecordsAndRaisesMaxHealthChanges) {
  TestEngine t;
  Body b = MakeBody<>(t);
  b.motor.currentStamina = 3;
  b.motor.ResetStamina();
  EXPECT_EQ(b.motor.currentStamina, b.motor.maxStamina);
  b.motor.freeSpeed.sprintSpeed = 50;
  b.motor.freeSpeed.rotateWithCamera = true;
  auto copy = qvThirdPersonMotorExtension::DeepCopyMovementSpeed(b.motor.freeSpeed);
  // Changing the original after the copy shows that they share nothing: the copy keeps 50 while
  // the motor's record goes to 8.
  b.motor.freeSpeed.sprintSpeed = 8;
  EXPECT_EQ(copy.sprintSpeed, 50);
  EXPECT_TRUE(copy.rotateWithCamera);
  float seen = 0;
  b.motor.onChangeMaxHealth.AddListener([&](float v) { seen = v; });
  b.motor.ChangeMaxHealth(250);
  EXPECT_EQ(seen, 250);
}

TEST(HeroInput, RollNeedsADirectionAndSwimmersAttackOffTheGround) {
  TestEngine t;
  Ground();
  GameObject& h = BareHero();
  h.AddComponent<qvSwimming>();
  auto& motor = h.AddComponent<qvThirdPersonController>();
  auto& input = h.AddComponent<qvShooterMeleeInput>();
  t.Step(20);
  ASSERT_TRUE(motor.isGrounded);
  EXPECT_FALSE(input.RollConditions());  // standing still
  motor.input = {0, 1};
  EXPECT_TRUE(input.RollConditions());
  h.AddComponent<kit::chr::MeleeManager>();
  // No step runs from here on, so the ground check cannot replace this value before the conditions
  // are asked.
  motor.isGrounded = false;
  EXPECT_FALSE(input.MeleeAttackConditions());
  auto swim = h.GetComponent<qvSwimming>();
  swim->isAvailable = swim->isOnAction = true;
  EXPECT_TRUE(input.MeleeAttackConditions());
  // The chain's top is found as the hero's third-person input.
  EXPECT_TRUE(h.GetComponent<qvThirdPersonInput>());
  // Lookup also works by interface, so callers can reach the controller without knowing its
  // concrete class.
  EXPECT_TRUE(h.GetComponent<kit::chr::IMotor>());
}

// The melee input's frame: locking the basic input keeps the stick and blocking (the move lock
// stops the stick); locking the melee input, or a state that allows no attack, stops blocking.
TEST(HeroInput, BasicAndMeleeLocksStopTheirOwnPartOfTheFrame) {
  TestEngine t;
  Ground();
  GameObject& h = BareHero();
  auto& motor = h.AddComponent<qvThirdPersonController>();
  auto& input = h.AddComponent<qvShooterMeleeInput>();
  t.Step(20);
  ASSERT_TRUE(motor.isGrounded);
  Input::SetVirtualAxis("Vertical", 1);
  Input::PressVirtualButton("Block");
  input.SetLockBasicInput(true);
  t.Step(2);
  EXPECT_EQ(motor.input.y, 1);
  EXPECT_TRUE(input.isBlocking);
  input.lockMoveInput = true;
  // The motor keeps its last input, so it is cleared by hand. A 0 after the steps then shows that
  // the move lock kept the held stick from being written again.
  motor.input = {};
  t.Step(2);
  EXPECT_EQ(motor.input.y, 0);
  input.lockMoveInput = false;
  input.SetLockBasicInput(false);
  t.Step(2);
  EXPECT_EQ(motor.input.y, 1);
  input.SetLockMeleeInput(true);
  t.Step(1);
  EXPECT_TRUE(input.LockMeleeInput());
  EXPECT_FALSE(input.isBlocking);
  input.SetLockMeleeInput(false);
  t.Step(1);
  EXPECT_TRUE(input.isBlocking);
  // Crouching is the state that allows no attack here. The Block button is still held, so blocking
  // ends because of the state and not because of a release.
  motor.isCrouching = true;
  t.Step(1);
  EXPECT_FALSE(input.isBlocking);
  // The virtual controls are set through static Input calls and do not belong to this hero, so
  // they are let go here for the sake of later tests.
  Input::SetVirtualAxis("Vertical", 0);
  Input::ReleaseVirtualButton("Block");
}

}  // namespace
