// Swimming: finding water, the modes by chest height, what the swim action takes and gives
// back, the body it owns, steering, speeds, fall braking and the diving splash.
#include <cmath>

#include "abilities/swimming/qvMSwimmingDivingTrigger.h"
#include "engine/render/ParticleSystem.h"
#include "kits/character/Footstep.h"
#include "kits/character/GenericAction.h"
#include "shell/toolkit/qvParticleSizeAdjust.h"
#include "SwimFixture.h"
#include "vehicles/motorcycle/qvMotorcycleRider.h"

namespace swimtest {
namespace {

using Swimming = SwimFixture;

TEST_F(Swimming, WithoutAChestPointOrABodyTheHeroNeverSwims) {
  Water({0, 0, 0}, {60, 10, 60});
  Floor(-10);
  Swimmer noChest = MakeSwimmer({0, -1.1f, 0}, false);
  t.Step(30);
  EXPECT_FALSE(noChest.swim->IsAvailable());
  EXPECT_FALSE(noChest.swim->water);
  EXPECT_EQ(noChest.swim->SwimMode(), M::None);
  EXPECT_FALSE(noChest.body->IsSwimAvailable());
}

// Water detection: only the water layer with the water tag; one water at a time.
TEST_F(Swimming, WaterIsATriggerOnTheWaterLayerWithTheWaterTag) {
  struct Case {
    int layer;
    const char* tag;
    bool swims;
  } cases[] = {{4, "Water", true}, {0, "Water", false}, {4, "Untagged", false}};
  for (const Case& c : cases) {
    GameObject& water = Water({0, 0, 0}, {60, 10, 60}, c.layer, c.tag);
    GameObject& floor = Floor(-10);
    Swimmer s = MakeSwimmer({0, -1.1f, 0});
    t.Step(20);
    EXPECT_EQ(static_cast<bool>(s.swim->water), c.swims) << c.layer << " " << c.tag;
    EXPECT_EQ(s.swim->SwimMode() == M::AboveWater, c.swims) << c.layer << " " << c.tag;
    if (c.swims) {
      EXPECT_FLOAT_EQ(s.swim->WaterSurfaceLevel(), 0);  // the water object's height is its surface
    }
    for (GameObject* g : {&water, &floor, s.go, &Camera::main()->gameObject()}) Destroy(*g);
    t.Step(1);
  }
}

TEST_F(Swimming, ASecondWaterIsIgnoredUntilTheFirstIsLeftThenTheNextStayEntersIt) {
  GameObject& sea = Water({0, 0, 0}, {20, 10, 20}, 4, "Water", "Sea");
  GameObject& pond = Water({0, 0.5f, 15}, {20, 10, 20}, 4, "Water", "Pond");  // overlaps the sea from z 5 to 10
  Floor(-10, {0, 0, 0}, {80, 1, 80});
  hero = MakeSwimmer({0, -1.0f, 3});
  t.Step(5);
  ASSERT_EQ(swim().water.get(), &sea);
  int exits = 0;
  swim().OnExitWater.AddListener([&] { ++exits; });
  hero.go->transform().SetPosition({0, -1.0f, 7});  // in both now
  t.Step(5);
  EXPECT_EQ(swim().water.get(), &sea);
  hero.go->transform().SetPosition({0, -1.0f, 12});  // out of the sea, still in the pond
  t.Step(1);
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(swim().water.get(), &pond);
  EXPECT_FLOAT_EQ(swim().WaterSurfaceLevel(), 0.5f);
}

TEST_F(Swimming, LeavingTheWaterWhileDivingFromTheSurfaceDoesNotLeaveIt) {
  Pool(-0.8f);
  ChestAt(0.4f);
  t.Step(3);
  ASSERT_TRUE(swim().water);
  ASSERT_EQ(swim().SwimMode(), M::None);  // wading
  Key("Q", true);
  t.Step(1);
  Key("Q", false);
  ASSERT_EQ(swim().SwimMode(), M::DivingAboveWater);
  swim().OnTriggerExit(*swim().water->GetComponent<Collider>());
  EXPECT_TRUE(swim().water);
  swim().SetSwimMode(M::AboveWater);
  swim().OnTriggerExit(*swim().water->GetComponent<Collider>());
  EXPECT_FALSE(swim().water);
  EXPECT_FALSE(swim().isOnAction);
}

// Modes by the chest point against the surface band (0.2 either side of the surface).
TEST_F(Swimming, TheChestPointDecidesWadingSurfaceAndUnderWater) {
  Pool();
  struct Case {
    float chest;
    M mode;
    bool onAction;
  } cases[] = {{0.35f, M::None, false}, {0.15f, M::AboveWater, true}, {-0.15f, M::AboveWater, true},
               {-0.5f, M::UnderWater, true}, {-3, M::UnderWater, true}};
  for (const Case& c : cases) {
    swim().ExitWater();
    ChestAt(c.chest);
    rb().SetUseGravity(false);
    t.Step(3);
    ChestAt(c.chest);
    t.Step(1);
    EXPECT_EQ(swim().SwimMode(), c.mode) << "chest at " << c.chest;
    EXPECT_EQ(swim().isOnAction, c.onAction) << "chest at " << c.chest;
  }
}

TEST_F(Swimming, AtTheSurfaceTheHeroStandsUpWhenHisChestRisesOrGroundComesClose) {
  // Upright (idle) and the chest above the band: up.
  Pool(-3);
  ChestAt(0);
  t.Step(3);
  ASSERT_EQ(swim().SwimMode(), M::AboveWater);
  ASSERT_EQ(hero.body->capsuleCollider->direction(), 1);
  ChestAt(0.3f);
  rb().SetUseGravity(false);
  t.Step(1);
  EXPECT_EQ(swim().SwimMode(), M::None);
  EXPECT_FALSE(swim().isOnAction);

  // Lying (swimming) over ground within twice the capsule radius of the cast: up too.
  ChestAt(0);
  t.Step(3);
  ASSERT_EQ(swim().SwimMode(), M::AboveWater);
  swim().SetSwimState(S::Swim);
  swim().SetSwimCapsuleCollider();
  ASSERT_EQ(hero.body->capsuleCollider->direction(), 2);
  Floor(-0.9f, {0, 0, 0}, {4, 1, 4});  // 0.3 above the hero's origin
  t.Step(1);
  EXPECT_EQ(swim().SwimMode(), M::None);
}

// Standing on ground so high that lying at the surface would stand him up at once, a hero with
// his chest in the band stays on his feet instead of lying down and standing up each step.
TEST_F(Swimming, InTheShallowsAStandingHeroDoesNotStartSwimming) {
  struct Case {
    float floor;
    bool swims;
  } cases[] = {{-1.05f, false}, {-1.2f, true}};
  for (const Case& c : cases) {
    GameObject& water = Water({0, 0, 0}, {60, 10, 60});
    GameObject& floor = Floor(c.floor);
    hero = MakeSwimmer({0, c.floor, 0});
    t.Step(2);
    int changes = 0;
    M last = swim().SwimMode();
    for (int i = 0; i < 40; ++i) {
      t.Step(1);
      if (swim().SwimMode() != last) ++changes;
      last = swim().SwimMode();
    }
    ASSERT_TRUE(swim().water);
    EXPECT_EQ(swim().isOnAction, c.swims) << c.floor;
    EXPECT_LE(changes, c.swims ? 1 : 0) << c.floor;
    for (GameObject* g : {&water, &floor, hero.go, &Camera::main()->gameObject()}) Destroy(*g);
    t.Step(1);
  }
}

TEST_F(Swimming, OnARiderOrDeadTheHeroNeverStartsAndARefusedStartIsRetriedEachStep) {
  Pool();
  auto& rider = hero.go->AddComponent<qvMotorcycleRider>();
  rider.isAvailable = true;
  rider.isOnAction = true;
  hero.body->kvxRider = Ref<qvMotorcycleRider>(rider);
  ChestAt(0);
  rb().SetUseGravity(false);
  t.Step(3);
  EXPECT_FALSE(swim().water);
  EXPECT_FALSE(swim().isOnAction);
  rider.isOnAction = false;  // the next step tries again and starts
  t.Step(2);
  ASSERT_TRUE(swim().isOnAction);
  swim().ExitWater();
  hero.body->ChangeHealth(0);
  ChestAt(0);
  t.Step(3);
  EXPECT_FALSE(swim().water);
  EXPECT_FALSE(swim().isOnAction);
}

// Twice in and out: everything the water and the swim action took comes back.
TEST_F(Swimming, LeavingTheWaterGivesBackEverythingTheSwimTook) {
  Pool();
  auto& steps = hero.go->AddComponent<kit::chr::Footstep>();
  steps.volume = 0.6f;
  swim().footStep = Ref<kit::chr::Footstep>(steps);
  swim().oldFootStepVolume = steps.volume;
  rb().SetDrag(0.05f);
  swim().origianlDrag = 0.05f;
  hero.input->rollInput.useInput = true;
  motor().useSlide = true;
  hero.rig->startState = "default";
  for (int cycle = 0; cycle < 2; ++cycle) {
    ChestAt(-1);
    t.Step(5);
    ASSERT_EQ(swim().SwimMode(), M::UnderWater);
    EXPECT_FALSE(rb().useGravity());
    EXPECT_FLOAT_EQ(rb().drag(), 0.2f);
    EXPECT_FALSE(hero.input->rollInput.useInput);
    EXPECT_FALSE(motor().useSlide);
    EXPECT_FLOAT_EQ(steps.volume, 0);
    EXPECT_TRUE(motor().lockMovement);
    EXPECT_TRUE(hero.input->lockInput);
    EXPECT_EQ(hero.input->customCameraState(), "SwimIdle");

    hero.go->transform().SetPosition({0, 5, 40});  // out
    t.Step(2);
    EXPECT_FALSE(swim().water);
    EXPECT_FALSE(swim().isOnAction);
    EXPECT_TRUE(rb().useGravity());
    EXPECT_FLOAT_EQ(rb().drag(), 0.05f);
    EXPECT_TRUE(hero.input->rollInput.useInput);
    EXPECT_TRUE(motor().useSlide);
    EXPECT_FLOAT_EQ(steps.volume, 0.6f);
    EXPECT_FALSE(motor().lockMovement);
    EXPECT_FALSE(motor().lockRotation);
    EXPECT_FALSE(motor().lockSetMoveSpeed);
    EXPECT_FALSE(motor().disableCheckGround);
    EXPECT_FALSE(hero.input->lockInput);
    EXPECT_FALSE(hero.input->lockMoveInput);
    EXPECT_TRUE(hero.input->sprintInput.useInput);
    const CapsuleCollider& c = *hero.body->capsuleCollider;
    EXPECT_EQ(c.direction(), 1);
    EXPECT_EQ(c.center(), motor().defaultCenter);
    EXPECT_FLOAT_EQ(c.height(), motor().defaultHeight);
    EXPECT_EQ(hero.input->customCameraState(), "");
    EXPECT_EQ(hero.rig->lerpState.name, "default");
    EXPECT_NEAR(hero.go->transform().up().y, 1, 1e-4f);
  }
}

// The kit rule: grounded just before, the swim action on, the motor neither writes the body's
// velocity nor adds a force to it.
TEST_F(Swimming, TheMotorLeavesTheBodyAloneWhileTheHeroSwims) {
  Pool(-1.15f);
  swim().waterSurfaceThreshold = 0;  // a band too thin for him yet: he wades on the floor
  ChestAt(0.05f);
  t.Step(20);
  ASSERT_TRUE(motor().isGrounded);
  ASSERT_EQ(swim().SwimMode(), M::None);
  swim().waterSurfaceThreshold = 0.2f;  // the chest is in the band now
  t.Step(1);
  ASSERT_TRUE(swim().isOnAction);
  ASSERT_TRUE(motor().isGrounded);  // as it was before: the ground check is off
  // The swim's own braking and surface pull off: nothing should touch the body.
  swim().SetSwimMovement(false);
  swim().matchSurfaceSpeed = 0;
  swim().resetPoseSpeed = 0;
  swim().swimDrag = 0;
  rb().SetDrag(0);
  const Vector3 v(0.4f, 0, -0.2f);
  rb().SetVelocity(v);
  t.Step(1);
  EXPECT_NEAR((rb().velocity() - v).magnitude(), 0, 1e-4f);
}

// Steering at the surface and under water, and the turn-first gate.
TEST_F(Swimming, UpAtTheSurfaceGoesNowhereAndUnderWaterTheHeroSwimsWhereTheCameraLooks) {
  Pool();
  ChestAt(0.05f);
  t.Step(3);
  ASSERT_EQ(swim().SwimMode(), M::AboveWater);
  ASSERT_GE(swim().WaterSurfaceTargetY(), 0);
  Key("Space", true);
  t.Step(2);
  EXPECT_EQ(swim().moveDirection, Vector3::zero);
  EXPECT_NE(swim().SwimState(), S::SwimUp);
  Key("Space", false);

  ChestAt(-3);
  t.Step(2);
  ASSERT_EQ(swim().SwimMode(), M::UnderWater);
  hero.rig->SetEnabled(false);
  Transform& cam = Camera::main()->transform();
  cam.SetRotation(Quaternion::Euler(30, 40, 0));  // looking down and to the right
  Key("W", true);
  t.Step(15);
  EXPECT_EQ(swim().SwimState(), S::Swim);
  EXPECT_NEAR(Vector3::Angle(swim().moveDirection, cam.forward()), 0, 1.0f);
  EXPECT_LT(swim().moveDirection.y, -0.4f);
  Key("W", false);
}

TEST_F(Swimming, TheHeroSwimsOnlyWithinAboutFortyFiveDegreesOfWhereHeFaces) {
  Pool();
  ChestAt(-3);
  t.Step(3);
  swim().SetSwimMovement(true);
  swim().SetSwimState(S::Swim);
  motor().verticalVelocity = 0;  // not falling
  for (const auto& [degrees, moves] : {std::pair{44.0f, true}, std::pair{46.0f, false}}) {
    swim().moveDirection = Quaternion::Euler(0, degrees, 0) * hero.go->transform().forward();
    swim().SetTargetSpeed();
    EXPECT_FLOAT_EQ(swim().targetSwimSpeed, moves ? swim().swimSpeed : 0) << degrees;
  }
  // A resting stroke: no speed, and the body glides to a stop.
  swim().SetSwimMovement(false);
  swim().SetTargetSpeed();
  EXPECT_FLOAT_EQ(swim().targetSwimSpeed, 0);
  rb().SetVelocity({0, 0, 2});
  swim().UpdateMovement(0.02f);
  EXPECT_NEAR(rb().velocity().z, 2 * (1 - swim().resetPoseSpeed * 0.02f), 1e-4f);
}

TEST_F(Swimming, AStrokeWithoutItsClipEventsStillMovesAfterAWholeClip) {
  Pool();
  ChestAt(-3);
  t.Step(3);
  ASSERT_FALSE(swim().CanSwimMove());
  Key("W", true);
  t.StepSeconds(0.5);
  EXPECT_FALSE(swim().CanSwimMove());
  t.StepSeconds(0.6);  // no animator: a clip counts as a second
  EXPECT_TRUE(swim().CanSwimMove());
  t.StepSeconds(1);
  EXPECT_GT(rb().velocity().magnitude(), 0.5f);
  swim().SetSwimMovement(false);  // the next event rules again
  EXPECT_FALSE(swim().CanSwimMove());
  Key("W", false);
}

// A fall into water is braked: the motor's vertical velocity climbs by 5.5 × 0.02 a step,
// never past 0, and the swim movement waits for it.
TEST_F(Swimming, AFallIntoWaterIsBrakedAndMovementWaitsForIt) {
  Pool();
  ChestAt(-2);
  t.Step(3);
  ASSERT_TRUE(swim().isOnAction);
  swim().SetSwimMovement(true);
  motor().verticalVelocity = -0.5f;
  rb().SetVelocity({0, -3, 0});
  swim().moveDirection = Vector3::forward;
  swim().currentSwimSpeed = 90;
  std::vector<float> seen;
  for (int i = 0; i < 6; ++i) {
    t.Step(1);
    seen.push_back(motor().verticalVelocity);
  }
  EXPECT_NEAR(seen[0], -0.39f, 1e-4f);
  EXPECT_NEAR(seen[1], -0.28f, 1e-4f);
  EXPECT_NEAR(seen[3], -0.06f, 1e-4f);
  EXPECT_FLOAT_EQ(seen[4], 0);
  EXPECT_FLOAT_EQ(seen[5], 0);
}

TEST_F(Swimming, WhileFallingTheBodyIsBrakedAndNotSwum) {
  Pool();
  ChestAt(-2);
  t.Step(3);
  swim().SetSwimMovement(true);
  swim().moveDirection = Vector3::forward;
  swim().currentSwimSpeed = swim().targetSwimSpeed = 90;
  motor().verticalVelocity = -2;
  rb().SetVelocity({0, -2, 0});
  t.Step(1);
  // Braked by 11 % and the swim's drag, not turned into a forward stroke.
  EXPECT_NEAR(rb().velocity().z, 0, 1e-3f);
  EXPECT_LT(rb().velocity().y, -1.5f);
}

// The splash of a fall: none at 5 m/s, ratio 1 at 10, 2 at 20; the burst takes the ratio.
TEST_F(Swimming, AFastFallIntoWaterSplashesSizedByTheFall) {
  Water({0, 0, 0}, {60, 10, 60});
  Floor(-10);
  GameObject& splash = GameObject::Create("Splash");
  splash.SetActive(false);
  auto& ps = splash.AddComponent<ParticleSystem>();
  ps.main().startSize = 0.5f;
  ps.main().loop = false;
  ps.emission().rateOverTime = 0;
  ps.emission().bursts.push_back(ParticleBurst{0, 10});
  splash.AddComponent<qvParticleSizeAdjust>();
  hero = MakeSwimmer({0, 2, 0});
  swim().divingWaterSplashFXPrefab = Ref<GameObject>(splash);
  t.Step(2);
  rb().SetIsKinematic(true);  // held above the water while the falls come in by hand
  struct Case {
    float fall;
    bool splashes;
    float ratio;
  } cases[] = {{-5, false, 0}, {-10, true, 1}, {-20, true, 2}};
  for (const Case& c : cases) {
    swim().ExitWater();
    const int before = static_cast<int>(FindObjectsOfType<qvParticleSizeAdjust>(true).size());
    motor().verticalVelocity = c.fall;
    swim().EnterWater(GameObject::Find("Water"));
    ASSERT_TRUE(swim().water) << c.fall;
    const auto all = FindObjectsOfType<qvParticleSizeAdjust>(true);
    EXPECT_EQ(static_cast<int>(all.size()) - before, c.splashes ? 1 : 0) << c.fall;
    if (!c.splashes) continue;
    ParticleSystem& copy = *all.back()->GetComponent<ParticleSystem>();
    EXPECT_TRUE(copy.gameObject().activeSelf());
    EXPECT_NEAR(copy.main().startSize.constant(), 0.5f * c.ratio, 1e-4f);
    EXPECT_NEAR(copy.transform().position().y, 0, 1e-4f);
    t.Step(1);
    EXPECT_EQ(copy.particleCount(), 10);
    Destroy(copy.gameObject());
  }
}

}  // namespace
}  // namespace swimtest
