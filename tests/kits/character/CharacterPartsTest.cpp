// The character kit's ragdoll, footsteps and melee draw-and-hide.
#include <gtest/gtest.h>

#include "engine/audio/AudioSynth.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "kits/character/Controller.h"
#include "kits/character/Footstep.h"
#include "kits/character/MeleeManager.h"
#include "kits/character/Ragdoll.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;
namespace chr = kit::chr;

namespace {

using PlainController = chr::ControllerLayer<chr::AnimatorLayer<chr::MotorLayer<chr::CharacterLayer<chr::HealthController>>>>;

// Members are built in declaration order, so t has to stay above ground: the engine must exist
// before Ground() can create an object in it.
struct Parts : ::testing::Test {
  TestEngine t;
  GameObject& ground = Ground();

  static GameObject& Ground() {
    GameObject& g = GameObject::Create("Ground");
    g.AddComponent<BoxCollider>().SetSize({100, 1, 100});
    // A box one unit high centred at -0.5 has its top face at y = 0, the height at which the
    // heroes from Body() stand.
    g.transform().SetPosition({0, -0.5f, 0});
    return g;
  }
  static PlainController& Body() {
    GameObject& h = GameObject::Create("Hero");
    h.AddComponent<Rigidbody>().SetMass(70);
    auto& capsule = h.AddComponent<CapsuleCollider>();
    capsule.SetHeight(1.8f);
    capsule.SetRadius(0.3f);
    // Height 1.8 around a centre at 0.9 makes the capsule run from 0 to 1.8, so the object's
    // origin lies at the feet. The body and the capsule go on before the controller, which
    // therefore finds both in place when it is added.
    capsule.SetCenter({0, 0.9f, 0});
    return h.AddComponent<PlainController>();
  }
};

TEST_F(Parts, ARagdollTopplesTheCapsuleAwayFromTheBlowAndStandsItUpAgain) {
  PlainController& body = Body();
  auto& ragdoll = body.gameObject().AddComponent<chr::Ragdoll>();
  t.Step(10);
  chr::DamageRecord hit(10);
  // The test never calls ActivateRagdoll itself. This flag on the damage record is what makes
  // TakeDamage start the ragdoll, and the force decides which way it topples.
  hit.activeRagdoll = true;
  hit.force = Vector3(0, 0, 5);  // pushed along +z
  body.TakeDamage(hit);
  EXPECT_TRUE(ragdoll.isActive);
  EXPECT_TRUE(body.ragdolled);
  t.StepSeconds(1);
  const Vector3 up = body.transform().up();
  // Up is a unit vector, so y below 0.5 means a tilt of more than 60 degrees, and z above 0.5
  // means the tilt goes the way of the push.
  EXPECT_LT(up.y, 0.5f) << "the capsule still stands";
  EXPECT_GT(up.z, 0.5f) << "it fell against the push";

  ragdoll.ResetRagdoll();
  t.Step(1);
  EXPECT_FALSE(ragdoll.isActive);
  EXPECT_FALSE(body.ragdolled);
  EXPECT_NEAR(body.transform().up().y, 1, 1e-3f);
  // Frozen rotation is what keeps physics from tipping a standing capsule, so getting up has to
  // restore it as well as the upright pose.
  EXPECT_TRUE(body.rigidbody->freezeRotation());
}

// Thrown off a bike at speed: the lying capsule would roll along the ground for good.
TEST_F(Parts, ABodyThrownAtSpeedComesToRestGetsUpAndHasItsOwnDragBack) {
  PlainController& body = Body();
  auto& ragdoll = body.gameObject().AddComponent<chr::Ragdoll>();
  Rigidbody& rb = *body.GetComponent<Rigidbody>();
  // Both drags get known values before the ragdoll starts, since the end of the test compares
  // against them to see that they were put back.
  rb.SetDrag(0);
  rb.SetAngularDrag(0.05f);
  t.Step(10);
  ragdoll.ActivateRagdoll();
  rb.SetVelocity({0, 0, 12});
  // Stops as soon as the ragdoll ends, after 400 steps at the latest. An undamped body at 12 units
  // a second would pass z = 40 after about 3.3 seconds, so the limit below shows that it was
  // slowed.
  for (int i = 0; i < 8 * 50 && ragdoll.isActive; ++i) t.Step(1);
  EXPECT_FALSE(ragdoll.isActive) << "still rolling at " << rb.velocity().magnitude();
  EXPECT_LT(body.transform().position().z, 40);
  EXPECT_EQ(rb.drag(), 0);
  EXPECT_FLOAT_EQ(rb.angularDrag(), 0.05f);
}

TEST_F(Parts, ALivingCharacterGetsUpByItselfButADeadOneStaysDown) {
  for (const bool dead : {false, true}) {
    PlainController& body = Body();
    auto& ragdoll = body.gameObject().AddComponent<chr::Ragdoll>();
    t.Step(10);
    if (dead) body.ChangeHealth(0);
    ragdoll.ActivateRagdoll();
    t.StepSeconds(5);
    // After the same five seconds the flag must equal dead: false for the living hero, true for
    // the one whose health was set to 0.
    EXPECT_EQ(ragdoll.isActive, dead);
    Destroy(body.gameObject());
    // One step lets the destruction go through before the next round creates another hero on the
    // same spot.
    t.Step(1);
  }
}

TEST_F(Parts, AFootComingDownStepsAtTheFootstepVolume) {
  GameObject& hero = GameObject::Create("Hero");
  GameObject& foot = GameObject::Create("LeftFoot");
  foot.transform().SetParent(&hero.transform(), false);
  foot.transform().SetLocalPosition({0, 0.5f, 0});
  auto& step = hero.AddComponent<chr::Footstep>();
  // The trigger sits on the foot while the counting and the sound belong to the hero, so the two
  // are joined by this reference.
  step.leftFootTrigger = Ref<chr::FootstepTrigger>(foot.AddComponent<chr::FootstepTrigger>());
  auto& source = hero.AddComponent<AudioSource>();
  step.audioSource = Ref<AudioSource>(source);
  step.stepClips = {AudioSynth::Make("footstep_tap", 44100)};
  t.Step(2);
  EXPECT_EQ(step.steps, 0);  // in the air
  foot.transform().SetLocalPosition({0, 0.05f, 0});
  t.Step(2);
  EXPECT_EQ(step.steps, 1);
  EXPECT_TRUE(source.isPlaying());
  t.Step(20);
  EXPECT_EQ(step.steps, 1);  // standing is not stepping
  // Silenced (the swimmer's way): the foot still steps, nothing is heard.
  step.volume = 0;
  // The clip of the first step could still be playing, which would make the silence check below
  // fail for the wrong reason.
  source.Stop();
  // A step is counted on the way down only, so the foot has to leave the ground before it can
  // count again.
  foot.transform().SetLocalPosition({0, 0.5f, 0});
  t.Step(2);
  foot.transform().SetLocalPosition({0, 0.05f, 0});
  t.Step(2);
  EXPECT_EQ(step.steps, 2);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(Parts, MeleeDrawAndHideHidesTheWeaponsAndItsLockKeepsThemHidden) {
  GameObject& hero = GameObject::Create("Hero");
  auto& melee = hero.AddComponent<chr::MeleeManager>();
  GameObject& sword = GameObject::Create("Sword");
  sword.transform().SetParent(&hero.transform(), false);
  melee.rightWeapon = Ref<GameObject>(sword);
  auto& drawHide = hero.AddComponent<chr::DrawHideMeleeWeapons>();
  t.Step(1);
  // False hides after hideDelay, so the sword is still active right after the call. True, used
  // further down, hides within the call.
  drawHide.ForceHideWeapons(false);
  EXPECT_TRUE(sword.activeSelf());  // after the delay
  t.StepSeconds(drawHide.hideDelay + 0.1);
  EXPECT_FALSE(sword.activeSelf());
  drawHide.DrawWeapons();
  EXPECT_TRUE(sword.activeSelf());
  drawHide.ForceHideWeapons(true);
  EXPECT_FALSE(sword.activeSelf());
  // The lock is set while the weapons are hidden, and the DrawWeapons call that worked before now
  // leaves the sword inactive.
  drawHide.SetLockDrawHideInput(true);
  drawHide.DrawWeapons();
  EXPECT_FALSE(sword.activeSelf());
  EXPECT_TRUE(drawHide.weaponsHidden());
}

}  // namespace
