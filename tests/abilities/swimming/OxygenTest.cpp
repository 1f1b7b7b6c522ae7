// Oxygen, breaths and mouth bubbles; diving off a diving trigger; the exit-water trigger and the
// air pick-up; drowning.
#include "abilities/swimming/qvMSwimmingDivingTrigger.h"
#include "abilities/swimming/qvMSwimmingExitWaterTrigger.h"
#include "abilities/swimming/qvOxygenItem.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "shell/toolkit/qvParticleEmitter.h"
#include "SwimFixture.h"

namespace swimtest {
namespace {

// Puts a hero at chosen depths in a fresh pool, steps the engine a frame at a time and checks how
// his air, health, swim mode and input respond. Tests often write the tank or a timer directly,
// then run just enough frames for one effect to show. The hero must be moved before stepping,
// because his swim mode changes only as frames run. Chest height picks the mode: 0 is the surface
// and -3 is well under it.
class Oxygen : public SwimFixture {
 protected:
  void UnderWater() {
    Pool();
    ChestAt(-3);
    rb().SetUseGravity(false);
    t.Step(3);
    ASSERT_EQ(swim().SwimMode(), M::UnderWater);
  }
};

TEST_F(Oxygen, UnderWaterTheAirGoesAtOnePointFiveASecondAndComesBackAtTheSurface) {
  UnderWater();
  const float start = swim().oxygen.current;
  EXPECT_NEAR(start, 100, 0.1f);  // full when he went under, two frames ago
  t.StepSeconds(2);
  // 1.5 a second for 2 s takes 3 off the start, so about 100 becomes 97.
  EXPECT_NEAR(swim().oxygen.current, start - 3, 0.05f);
  swim().oxygen.current = 55;
  ChestAt(0);
  t.Step(1);
  ASSERT_EQ(swim().SwimMode(), M::AboveWater);
  // The frame's step closes 2.5 × 0.02 of the gap.
  const float first = swim().oxygen.current;
  t.Step(1);
  // With first at 60, the gap is 40 and the next frame should give 60 + 40 × 0.05 = 62.
  EXPECT_NEAR(swim().oxygen.current, first + (100 - first) * 0.05f, 1e-3f);
  EXPECT_GT(first, 55);
}

// A tank that reaches exactly 0 kills too; one that goes below 0 kills the frame after.
TEST_F(Oxygen, AnEmptyTankDrownsTheHero) {
  // One frame drains 1.5 × 0.02 = 0.03, so 0.01 falls to about -0.02 and the hero lives one frame
  // longer than with 0.
  for (const float left : {0.0f, 0.01f}) {
    UnderWater();
    swim().oxygen.current = left;
    t.Step(1);
    if (left > 0) {
      EXPECT_LT(swim().oxygen.current, 0);
      EXPECT_FALSE(motor().health().isDead());
      t.Step(1);
    }
    EXPECT_TRUE(motor().health().isDead()) << left;
    EXPECT_FLOAT_EQ(swim().oxygen.current, 0);
    // The drown state is checked one frame after the death, once the swim has had a step to react
    // to it.
    t.Step(1);
    EXPECT_EQ(swim().SwimState(), S::Drown);
    // The next pass calls UnderWater() again, which builds another hero, camera and pool, so the
    // first set has to go; the chest is a child of the hero and goes with him.
    Destroy(*hero.go);
    for (auto* name : {"Water", "Floor", "Main Camera"}) Destroy(*GameObject::Find(name));
    t.Step(1);
  }
}

TEST_F(Oxygen, SurfacingBreathsLightOrDeepByTheAirLeft) {
  UnderWater();
  auto& source = hero.go->AddComponent<AudioSource>();
  swim().audioSource = Ref<AudioSource>(source);
  swim().lightBreathClipList = {AudioSynth::Make("breath_light", 8000)};
  swim().deepBreathClipList = {AudioSynth::Make("breath_deep", 8000)};
  int light = 0, deep = 0;
  swim().OnLightBreath.AddListener([&] { ++light; });
  swim().OnDeepBreath.AddListener([&] { ++deep; });
  struct Case {
    float left;
    int light, deep;
  } cases[] = {{50, 1, 0}, {20, 0, 1}, {80, 0, 0}};
  for (const Case& c : cases) {
    light = deep = 0;
    // Breathing is tied to coming up, so each case has to begin under water again.
    ChestAt(-3);
    t.Step(2);
    ASSERT_EQ(swim().SwimMode(), M::UnderWater);
    // Set only after the dive has settled; the frames before would otherwise drain or refill the
    // value under test.
    swim().oxygen.current = c.left;
    ChestAt(0);
    t.Step(1);
    EXPECT_EQ(light, c.light) << c.left;
    EXPECT_EQ(deep, c.deep) << c.left;
  }
}

TEST_F(Oxygen, MouthBubblesBurstEveryFiveSecondsMoreAsTheAirRunsLow) {
  GameObject& bubbles = GameObject::Create("Bubbles");
  bubbles.AddComponent<ParticleSystem>().emission().bursts.push_back(ParticleBurst{0, 1});
  bubbles.AddComponent<qvParticleEmitter>();
  // Starts off, so finding it active later proves that the swim switched it on.
  bubbles.SetActive(false);
  Pool();
  // Pool() creates the hero and has already run his first frames, so the effect can't be assigned
  // any earlier.
  swim().mouthBubbleFX = Ref<GameObject>(bubbles);
  swim().debugMode = true;
  t.Step(2);  // the emitter is looked up at start-up: once more
  swim().mouthBubbleEmitter = bubbles.GetComponent<qvParticleEmitter>();
  ChestAt(-3);
  rb().SetUseGravity(false);
  t.Step(2);
  ASSERT_TRUE(bubbles.activeSelf());  // on under water
  // Reads the burst sizes back from the debug log: the prefix is 20 characters long, so
  // "MouthBubbleEmitter: 1.2" yields 1.2.
  const auto bursts = [&] {
    std::vector<float> amounts;
    for (const auto& e : t.log().entries())
      if (e.text.rfind("MouthBubbleEmitter: ", 0) == 0) amounts.push_back(std::stof(e.text.substr(20)));
    return amounts;
  };
  t.log().Clear();
  // One frame more than the five-second period, so one burst falls in the window and a second
  // can't.
  t.StepSeconds(5.02);
  ASSERT_EQ(bursts().size(), 1u);
  EXPECT_NEAR(bursts()[0], 1.2f, 0.15f);  // a little over one, with 92.5 % left
  // Not 0, which would kill him in this frame; from here the tank only dips below 0, and it is
  // replaced before another frame runs.
  swim().oxygen.current = 0.0001f;        // all but empty: ten
  // One frame of 0.02 carries the timer to 5.01, past the period.
  swim().mouthBubbleTimer = 4.99f;
  t.log().Clear();
  t.Step(1);
  ASSERT_EQ(bursts().size(), 1u);
  EXPECT_NEAR(bursts()[0], 10, 0.01f);

  // No oxygen handling: no drain, still a burst of one.
  swim().oxygen = qvFloatOrigin(0, 0);
  t.log().Clear();
  swim().mouthBubbleTimer = 0;
  t.StepSeconds(5.02);
  EXPECT_FLOAT_EQ(swim().oxygen.current, 0);
  ASSERT_EQ(bursts().size(), 1u);
  EXPECT_FLOAT_EQ(bursts()[0], 1);
  ChestAt(0);
  t.Step(2);
  EXPECT_FALSE(bubbles.activeSelf());  // off at the surface
}

TEST_F(Oxygen, TheOxygenBarShowsOnlyWhileSwimming) {
  GameObject& bar = GameObject::Create("Oxygen");
  auto& slider = bar.AddComponent<Slider>();
  Pool();
  slider.SetMaxValue(100);
  swim().oxygenSlider = Ref<Slider>(slider);
  // Hidden by hand, so the bar can be visible later only if swimming showed it.
  swim().SetOxygenSlider(false);
  ChestAt(-3);
  t.Step(3);
  EXPECT_TRUE(bar.activeSelf());
  t.StepSeconds(1);
  EXPECT_NEAR(slider.value(), swim().oxygen.current, 1e-3f);
  // The pool ends at z = 30, so this is out of the water.
  hero.go->transform().SetPosition({0, 5, 45});
  t.Step(2);
  EXPECT_FALSE(bar.activeSelf());
}

// A diving trigger starts the jump when the hero faces within 55° of its forward.
TEST_F(Oxygen, ADivingTriggerStartsTheJumpOnlyFacingTheWayItPoints) {
  Pool();
  struct Case {
    float yaw;
    bool dives;
  } cases[] = {{50, true}, {60, false}};
  for (const Case& c : cases) {
    GameObject& spot = GameObject::Create("Diving Spot");
    spot.transform().SetPositionAndRotation({0, 8, 20}, Quaternion::Euler(0, c.yaw, 0));
    auto& box = spot.AddComponent<BoxCollider>();
    box.SetIsTrigger(true);
    box.SetSize({3, 3, 3});
    spot.AddComponent<qvMSwimmingDivingTrigger>();
    // He faces straight along z, so the spot's yaw is itself the angle between them: 50 is inside
    // the limit, 60 outside.
    hero.go->transform().SetPositionAndRotation({0, 8, 20}, Quaternion::identity);
    rb().SetVelocity(Vector3::zero);
    t.Step(2);
    EXPECT_EQ(swim().SwimMode() == M::DivingJump, c.dives) << c.yaw;
    EXPECT_EQ(swim().isOnAction, c.dives) << c.yaw;
    if (c.dives) {
      EXPECT_TRUE(rb().useGravity());
      t.Step(3);
      EXPECT_LT(motor().verticalVelocity, -0.5f);  // the motor sees the fall
      // A frame of gravity adds 9.81 × 0.02, about 0.2, so the tolerance lets the motor's reading
      // trail the body by one frame.
      EXPECT_NEAR(motor().verticalVelocity, rb().velocity().y, 0.25f);
      // Ends the jump, so the 60° case doesn't inherit a hero who is already on an action.
      swim().ExitActionState();
    }
    Destroy(spot);
    t.Step(1);
  }
  // Already swimming: nothing.
  ChestAt(0);
  t.Step(3);
  ASSERT_EQ(swim().SwimMode(), M::AboveWater);
  qvMSwimmingDivingTrigger& spot = GameObject::Create("Spot").AddComponent<qvMSwimmingDivingTrigger>();
  // Called directly, without a collider, so only the check on the hero's current mode can refuse
  // the jump.
  swim().StartDivingJump(spot);
  EXPECT_EQ(swim().SwimMode(), M::AboveWater);
}

TEST_F(Oxygen, TheExitTriggerTakesTheSwimmerOutAndAnAirPickUpTopsTheTankUp) {
  Pool();
  GameObject& exit = GameObject::Create("Exit");
  exit.transform().SetPosition({10, 0, 0});
  exit.AddComponent<BoxCollider>().SetIsTrigger(true);
  exit.AddComponent<qvMSwimmingExitWaterTrigger>();
  ChestAt(0);
  t.Step(3);
  ASSERT_TRUE(swim().isOnAction);
  int exits = 0;
  swim().OnExitWater.AddListener([&] { ++exits; });
  ChestAt(0.5f, 10);
  t.Step(2);
  EXPECT_GE(exits, 1);

  // The pick-up: only for a "Player" short of air.
  GameObject& air = GameObject::Create("Air");
  air.transform().SetPosition({-10, -3, 0});
  air.AddComponent<BoxCollider>().SetIsTrigger(true);
  air.AddComponent<qvOxygenItem>();
  // Waits three metres to the side of the pick-up; returning here between attempts makes each move
  // to x = -10 a new entry into its trigger.
  ChestAt(-3, -13);
  t.Step(3);
  ASSERT_EQ(swim().SwimMode(), M::UnderWater);
  swim().oxygen.current = 100;
  ChestAt(-2.5f, -10);
  t.Step(2);
  EXPECT_TRUE(GameObject::Find("Air"));  // full tank: it stays
  ChestAt(-3, -13);
  t.Step(2);
  hero.go->SetTag("Untagged");
  swim().oxygen.current = 20;
  ChestAt(-2.5f, -10);
  t.Step(2);
  EXPECT_TRUE(GameObject::Find("Air"));  // not the player: it stays
  // The tolerance covers the drain of two frames, 0.06, but not a refill.
  EXPECT_NEAR(swim().oxygen.current, 20, 0.1f);
  ChestAt(-3, -13);
  t.Step(2);
  hero.go->SetTag("Player");
  swim().oxygen.current = 20;
  ChestAt(-2.5f, -10);
  t.Step(2);
  EXPECT_FALSE(GameObject::Find("Air"));
  // From 20, the two bounds accept a gain of roughly 10 to 50; the missing 0.1 allows for the
  // drain.
  EXPECT_GE(swim().oxygen.current, 29.9f);
  EXPECT_LE(swim().oxygen.current, 70);
}

TEST_F(Oxygen, AHeroKilledWhileSwimmingDrownsSinksAndLiesStillOnTheBottomWithInputLocked) {
  // A floor at -6 keeps the sink short: with the chest at -1 his origin starts at -2.2, 3.8 m
  // above it.
  Pool(-6);
  ChestAt(-1);
  t.Step(3);
  ASSERT_TRUE(swim().isOnAction);
  kit::chr::DamageRecord hit(500);
  motor().health().TakeDamage(hit);
  t.Step(1);
  EXPECT_EQ(swim().SwimState(), S::Drown);
  EXPECT_EQ(swim().SwimMode(), M::UnderWater);
  EXPECT_TRUE(hero.input->lockInput);
  EXPECT_TRUE(hero.input->lockMeleeInput);
  EXPECT_TRUE(hero.input->lockShooterInput);
  EXPECT_TRUE(rb().useGravity());
  // Direction 1 is the y axis, so the capsule stands upright while he sinks.
  EXPECT_EQ(hero.body->capsuleCollider->direction(), 1);
  // Sinking: gravity less 7 m/s², slowed by the swim drag.
  const float v0 = rb().velocity().y;
  t.Step(1);
  const float dv = rb().velocity().y - v0;
  // The net pull is -2.81 m/s², about -0.056 m/s a frame; the tolerance leaves room for the drag.
  EXPECT_NEAR(dv, (-9.81f + 7) * 0.02f, 0.01f);
  // Becoming kinematic marks the end of the sink, as forces no longer move the body after that.
  ASSERT_TRUE(t.RunUntil([&] { return rb().isKinematic(); }, 500));
  EXPECT_LT(position().y, -5.4f);
  const Vector3 rest = position();
  // A held move key must not shift him, which shows that the input lock outlasts the sinking.
  Key("W", true);
  t.StepSeconds(1);
  Key("W", false);
  EXPECT_NEAR((position() - rest).magnitude(), 0, 1e-4f);
  EXPECT_TRUE(hero.input->lockInput);
  EXPECT_EQ(swim().SwimState(), S::Drown);
}

}  // namespace
}  // namespace swimtest
