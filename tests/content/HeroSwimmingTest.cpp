// Swimming in the real gameplay scenes: the shipped swim run, the harbour's fittings, the
// hero's swim set-up, the diving tower, and --start-at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "abilities/swimming/qvMSwimmingDivingTrigger.h"
#include "abilities/swimming/qvMSwimmingExitWaterTrigger.h"
#include "abilities/swimming/qvOxygenItem.h"
#include "abilities/swimming/qvSimpleDemoFish.h"
#include "abilities/swimming/qvSimpleDemoFlock.h"
#include "abilities/swimming/qvSwimmingMelee.h"
#include "abilities/swimming/qvWaterAmbient.h"
#include "app/GameOptions.h"
#include "app/GameRun.h"
#include "content/Game.h"
#include "content/TagsAndLayers.h"
#include "content/prefabs/town/HarbourSwimming.h"
#include "content/town/Town.h"
#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Slider.h"
#include "hero/RQ_CharacterController.h"
#include "hero/qvThirdPersonCamera.h"
#include "kits/character/Footstep.h"
#include "kits/character/MeleeManager.h"
#include "kits/character/Ragdoll.h"
#include "engine/render/Camera.h"
#include "shell/toolkit/qvParticleEmitter.h"
#include "shell/toolkit/qvParticleSizeAdjust.h"
#include "kits/vin/VirtualInput.h"
#include "engine/render/device/Device.h"
#include "support/ShippedRun.h"
#include "stb_image.h"  // its body is in the runner's test

using namespace engine;
using namespace com::tarvel::games;
using M = SwimModeAnimatorState;

namespace {


// Tests swimming both as played and as set up: a scripted run through the swim modes, the parts
// the hero and scene need, the shape of beach, harbour and diving tower, and the start-place
// option. Load replaces the whole game and refills the shared members, so whatever a test fetched
// from an earlier load has to be fetched again. The tests of play advance by stepping the engine,
// while the picture and the unknown start place go through app::Run, which needs the fixture's own
// game gone.
class HeroSwimming : public ::testing::Test {
 protected:
  // The old game is reset before the new one is made because a plain assignment would build the
  // second while the first still lived. t points into the old game, so it is cleared first.
  void Load(int scene, const std::string& startAt = "", std::uint32_t seed = 0) {
    t = nullptr;
    game.reset();  // one engine at a time
    testsupport::ShippedRunOptions o;
    o.scene = scene;
    o.startAt = startAt;
    o.seed = seed;
    o.shippedKeys = false;
    game = std::make_unique<testsupport::ShippedRun>(o);
    t = &game->t();
    game->Load();
    hero = RQ_CharacterController::instance;
    ASSERT_TRUE(hero);
    swim = hero->GetComponent<qvSwimmingMelee>();
    ASSERT_TRUE(swim);
    motor = hero->_qvThirdPersonMotor;
  }
  Vector3 position() const { return hero->transform().position(); }

  // Declared ahead of the Refs below, so it is destroyed after them and they are released while
  // the game still exists.
  std::unique_ptr<testsupport::ShippedRun> game;
  // Not owned: it points into game and is good only until the next reset.
  engine::testing::TestEngine* t = nullptr;
  Ref<RQ_CharacterController> hero;
  Ref<qvSwimmingMelee> swim;
  Ref<qvThirdPersonMotor> motor;
};

struct SwimRun {
  std::vector<M> modes;  // each change of SwimMode
  // leastOxygen starts at the full value, so the first lower reading replaces it.
  float leastOxygen = 100, endOxygen = 0;
  float underWater = 0;  // seconds under water
  bool dashed = false;
  Vector3 end;
};

// The shipped run of the scripted headless play, as herotown --headless plays it.
TEST_F(HeroSwimming, TheShippedSwimRunGoesInUnderAndOutAndEndsTheSameEveryTime) {
  const std::string script = testsupport::ShippedScriptText("swim_harbour.txt");
  ASSERT_FALSE(script.empty());
  SwimRun runs[3];
  // The two runs in scene 2 are the pair compared for repeatability. The run in scene 3 has to
  // pass the same checks, but its end is not compared.
  const int scenes[3] = {2, 2, 3};
  for (int r = 0; r < 3; ++r) {
    SwimRun& run = runs[r];
    Load(scenes[r], "Teleport Beach");
    game->Play("swim_harbour.txt");
    // Recording the mode before the first step gives the list its opening None and makes back()
    // valid inside the loop.
    run.modes.push_back(swim->SwimMode());
    // 75 seconds at 50 steps a second, which is 3750 steps of 0.02 s.
    for (int f = 0; f < 75 * 50; ++f) {
      t->Step(1);
      if (swim->SwimMode() != run.modes.back()) run.modes.push_back(swim->SwimMode());
      if (swim->SwimMode() == M::UnderWater) run.underWater += 0.02f;
      run.dashed |= swim->SwimState() == SwimStateAnimatorState::SwimDash;
      run.leastOxygen = std::min(run.leastOxygen, swim->oxygen.current);
    }
    run.end = position();
    run.endOxygen = swim->oxygen.current;
    // The whole sequence must match, so a flicker at the surface, such as one extra AboveWater and
    // UnderWater pair, fails even though the hero still gets out.
    EXPECT_EQ(run.modes, (std::vector<M>{M::None, M::AboveWater, M::UnderWater, M::AboveWater, M::None})) << "scene "
                                                                                                       << scenes[r];
    // Ten seconds is about 500 steps in the UnderWater mode.
    EXPECT_GE(run.underWater, 10);
    EXPECT_TRUE(run.dashed);
    EXPECT_LT(run.leastOxygen, 90);  // drained under water
    EXPECT_NEAR(run.endOxygen, 100, 0.05f);  // and back
    EXPECT_FALSE(swim->IsInWater());
    EXPECT_EQ(swim->SwimState(), SwimStateAnimatorState::None);
    // On the dry sand of the beach.
    float surface = 0;
    EXPECT_FALSE(content::Town::WaterSurface(run.end, surface));
    EXPECT_GT(run.end.y, 0.1f);
    EXPECT_LT(run.end.x, -40);
    EXPECT_GT(run.end.x, -330);
  }
  std::printf("swim run ended at (%.3f, %.3f, %.3f), %.1f s under water, least oxygen %.1f\n", runs[0].end.x,
              runs[0].end.y, runs[0].end.z, runs[0].underWater, runs[0].leastOxygen);
  EXPECT_LT((runs[0].end - runs[1].end).magnitude(), 0.001f);
}

// What the hero carries for the water, and what the water needs of the scene.
TEST_F(HeroSwimming, TheHeroIsSetUpToSwimAndTheSceneHasTheSwimCameraAndAmbience) {
  for (int scene : {2, 3}) {
    Load(scene);
    t->Step(2);
    EXPECT_TRUE(swim->IsAvailable());
    EXPECT_TRUE(motor->IsSwimAvailable());
    EXPECT_EQ(motor->kvxSwimming.get(), swim.get());
    EXPECT_NEAR(swim->WaterSurfaceTargetDistance(), 1.2f, 0.01f);
    ASSERT_TRUE(swim->footStep);
    ASSERT_TRUE(swim->footStep->leftFootTrigger && swim->footStep->rightFootTrigger);
    EXPECT_EQ(swim->footStep->leftFootTrigger->gameObject().name(), "LeftFoot");
    EXPECT_TRUE(swim->ragdoll);
    EXPECT_TRUE(swim->inventoryCamera);
    // The camera and the oxygen slider must exist but start switched off, since the hero begins on
    // land.
    EXPECT_FALSE(swim->inventoryCamera->enabled());
    EXPECT_TRUE(swim->oxygenSlider);
    EXPECT_FALSE(swim->oxygenSlider->gameObject().activeSelf());
    EXPECT_TRUE(swim->mouthBubbleEmitter);
    EXPECT_TRUE(swim->audioSource);
    // Every state and parameter the swim names is in the hero's controller.
    Animator& a = *hero->GetComponent<Animator>();
    // States are looked up by hash on layer 0, so a state renamed in the controller is reported
    // here by its name.
    for (const char* state : {"AboveWater_Idle", "AboveWater_Swim", "UnderWater_Idle", "UnderWater_Swim", "SwimDash_U",
                              "SwimDash_FAboveWater", "SwimDash_FUnderWater", "SwimDash_D", "DivingAboveWater",
                              "Diving_Start", "SwimDeath", "SwimUp", "SwimDown", "Wade", "Wade_Idle"})
      EXPECT_TRUE(a.HasState(0, Animator::StringToHash(state))) << state;
    const auto controller = a.runtimeAnimatorController();
    for (const char* parameter : {"SwimMode", "SwimState", "InputHorizontal", "InputVertical", "HorizontalInput",
                                  "VerticalInput", "InputMagnitude", "VerticalVelocity", "AnimationSpeed", "IsSprinting",
                                  "MoveSet_ID"}) {
      bool found = false;
      for (const auto& p : controller->parameters) found |= p.name == parameter;
      EXPECT_TRUE(found) << parameter;
    }
    auto rig = qvThirdPersonCamera::Instance();
    ASSERT_TRUE(rig);
    for (const char* state : {"SwimIdle", "SwimAboveWater", "SwimUnderWater"}) EXPECT_TRUE(rig->FindState(state)) << state;
    auto ambient = FindObjectOfType<qvWaterAmbient>();
    ASSERT_TRUE(ambient);
    // As a child of the main camera, the ambience moves with the view and not with the hero.
    EXPECT_TRUE(ambient->transform().IsChildOf(Camera::main()->transform()));
    EXPECT_TRUE(ambient->IsAvailable());
    EXPECT_TRUE(ambient->aboveWaterAudioLowPassFilter);
  }
}

TEST_F(HeroSwimming, TheWaterStandsAtItsSurfaceTheBeachIsGroundAndTheHarbourHasItsFittings) {
  Load(2);
  for (const char* name : {"Sea", "Duck Pond"}) {
    Ref<GameObject> water = GameObject::Find(name);
    ASSERT_TRUE(water) << name;
    const Bounds box = water->GetComponent<BoxCollider>()->bounds();
    // The object's height has to equal the top of its collider, so its position can be read as the
    // water level.
    EXPECT_NEAR(water->transform().position().y, box.max().y, 1e-3f) << name;
  }
  // Down the beach from the dry sand into the water: always the ground below (through the
  // ridden animals' water, which the hero passes).
  for (float z : {-120.0f, -150.0f, -180.0f, -205.0f}) {
    RaycastHit hit;
    // The ray starts at height 5 and reaches down to -15. The mask clears the CreatureWater bit
    // and keeps the others, and triggers are ignored, so the first solid thing met must be on the
    // Default layer.
    ASSERT_TRUE(Physics::Raycast({-200, 5, z}, Vector3::down, hit, 20, ~(1 << content::Layers::CreatureWater),
                                 QueryTriggerInteraction::Ignore))
        << z;
    EXPECT_EQ(hit.collider->gameObject().layer(), content::Layers::Default) << z;
  }

  // The diving spot: past the tower's sea-side edge, below the platform, facing out to sea.
  Ref<GameObject> tower = GameObject::Find("Diving Tower");
  auto spot = FindObjectOfType<qvMSwimmingDivingTrigger>();
  ASSERT_TRUE(tower && spot);
  const Vector3 outToSea = spot->transform().forward();
  EXPECT_LT(outToSea.z, -0.99f);  // the open sea lies south
  const float platform = tower->transform().position().y + content::kDivingTowerHeight;
  const Bounds zone = spot->GetComponent<BoxCollider>()->bounds();
  // The sea lies towards negative z, so the platform's sea-side edge is 1.5 below the tower's
  // centre on that axis. The zone's largest z must meet this edge, which puts the whole zone
  // beyond the platform.
  const float edge = tower->transform().position().z - 1.5f;
  EXPECT_NEAR(zone.max().z, edge, 0.05f);
  // The top of the zone sits under the platform by less than half a unit: a hero standing on the
  // platform is above it, and one who steps off drops into it almost at once.
  EXPECT_LT(zone.max().y, platform);
  EXPECT_GT(zone.max().y, platform - 0.5f);
  float surface = 0;
  EXPECT_TRUE(content::Town::WaterSurface(zone.center, surface));  // water under it, not the pier
  EXPECT_TRUE(GameObject::Find("Diving Ladder Step On"));
  EXPECT_TRUE(GameObject::Find("Ladder Step On"));  // the park's tower keeps its names

  // The way out tops the steps: a walk down from it stays on solid steps to below the surface.
  auto exit = FindObjectOfType<qvMSwimmingExitWaterTrigger>();
  ASSERT_TRUE(exit);
  const Vector3 top = exit->transform().position();
  RaycastHit step;
  // The mask 1 selects layer 0 alone. The ray begins one unit above the exit, so it does not start
  // inside the step it is looking for.
  ASSERT_TRUE(Physics::Raycast(top + Vector3(0, 1, 0), Vector3::down, step, 5, 1, QueryTriggerInteraction::Ignore));
  EXPECT_NEAR(step.point.y, content::Town::kStreetHeight + content::Town::kKerbHeight, 0.05f);
  float lowest = step.point.y;
  // Samples the steps at 0.5, 1.2 and so on up to 7.5 units seaward. A ray that hits nothing is
  // skipped, so lowest holds the deepest solid point found.
  for (float dz = 0.5f; dz < 8; dz += 0.7f)
    if (Physics::Raycast(top + Vector3(0, 1, -dz), Vector3::down, step, 5, 1, QueryTriggerInteraction::Ignore))
      lowest = std::min(lowest, step.point.y);
  EXPECT_LT(lowest, -1.0f);

  // Air under water, and fish the hero's blows reach.
  EXPECT_GE(FindObjectsOfType<qvOxygenItem>().size(), 3u);
  // The steps let the flock start up before its static list is read.
  t->Step(2);
  ASSERT_EQ(qvSimpleDemoFlock::fishList.size(), 30u);
  auto melee = hero->GetComponent<kit::chr::MeleeManager>();
  for (const auto& fish : qvSimpleDemoFlock::fishList) {
    // hitLayer is a bit mask while layer() is an index: a fish on layer 9 would need the bit 512
    // set. The tag must match as well.
    EXPECT_NE(melee->hitLayer & (1 << fish->layer()), 0);
    EXPECT_EQ(melee->hitProperties.hitDamageTags.front(), fish->tag());
    EXPECT_TRUE(content::Town::WaterSurface(fish->transform().position(), surface));
    EXPECT_LT(fish->transform().position().y, -1);
  }
}

// The swim group's sprint presses "Sprint" only: the power's speeds are not touched.
TEST_F(HeroSwimming, InWaterTheSwimControlsReplaceTheSprintPowerAndTheirSprintLeavesTheSpeedsAlone) {
  Load(2, "Teleport Beach");
  Ref<GameObject> canvas = GameObject::Find("Gameplay Canvas");
  Ref<Transform> group = canvas->transform().Find("SwimControls");
  Ref<Transform> power = canvas->transform().Find("SprintButton");
  ASSERT_TRUE(group && power);
  EXPECT_FALSE(group->gameObject().activeSelf());
  // Puts the body straight into the water, so the test does not depend on a walk down the beach.
  motor->rigidbody->SetPosition({-200, -1.5f, -185});
  // Entering the water is noticed while the engine runs, so the test waits for it, within a limit
  // of 100, before looking at the controls.
  ASSERT_TRUE(t->RunUntil([&] { return swim->isOnAction; }, 100));
  EXPECT_TRUE(group->gameObject().activeSelf());
  EXPECT_FALSE(power->gameObject().activeSelf());
  // A copy, not a reference, so a later change to the motor's speeds would show against it.
  const kit::chr::MovementSpeed before = motor->freeSpeed;
  kit::vin::SetAxis("Vertical", 1);
  kit::vin::SetButtonDown("Sprint");
  t->Step(20);
  EXPECT_TRUE(swim->SwimSprint());
  EXPECT_FLOAT_EQ(motor->freeSpeed.sprintSpeed, before.sprintSpeed);
  EXPECT_FLOAT_EQ(motor->freeSpeed.movementSmooth, before.movementSmooth);
  // The swim's sprint is its own state: SwimSprint() is true while the motor's sprint flag stays
  // off.
  EXPECT_FALSE(motor->isSprinting);
  // Button and axis are released before the hero is put ashore; left held, they would go on
  // driving him on land.
  kit::vin::SetButtonUp("Sprint");
  kit::vin::SetAxis("Vertical", 0);
  motor->rigidbody->SetPosition({-200, 1.6f, -110});
  t->Step(5);
  EXPECT_FALSE(group->gameObject().activeSelf());
  EXPECT_TRUE(power->gameObject().activeSelf());
}

// Off the diving tower: the diving jump, a splash sized by the fall, and how long the fall
// takes to brake before swimming is possible again.
TEST_F(HeroSwimming, ARunOffTheDivingTowerIsADivingJumpWithASplash) {
  Load(2, "Diving Ladder Top");
  t->Step(5);
  // Confirms that the start is up on the tower, since a fall from lower down would not test the
  // dive.
  ASSERT_GT(position().y, 8);
  // Counted before the jump, so the splash shows as exactly one more.
  const std::size_t before = FindObjectsOfType<qvParticleSizeAdjust>(true).size();
  // The key stays down until the matching release, so the hero keeps running until the diving jump
  // begins.
  Input::QueueKey("W", true);
  ASSERT_TRUE(t->RunUntil([&] { return swim->SwimMode() == M::DivingJump; }, 200));
  Input::QueueKey("W", false);
  float hit = 0;
  // hit is written before the water is tested, so it ends with the speed read in the same check
  // that finds the water. Downward speed is negative, hence the limit of -10 or less.
  ASSERT_TRUE(t->RunUntil([&] {
    hit = motor->verticalVelocity;
    return static_cast<bool>(swim->water);
  }, 300));
  EXPECT_LE(hit, -10);
  EXPECT_EQ(FindObjectsOfType<qvParticleSizeAdjust>(true).size(), before + 1);  // the splash
  int steps = 0;
  // Counts the steps until the fall is braked. The cap of 1000 steps, or 20 seconds, keeps a hero
  // who never stops sinking from hanging the test.
  while (motor->verticalVelocity < 0 && steps < 1000) {
    t->Step(1);
    ++steps;
  }
  EXPECT_NE(swim->SwimMode(), M::DivingJump);
  std::printf("into the harbour at %.2f m/s; swimming again after %.2f s\n", hit, steps * 0.02f);
}

// Under water in the harbour, looking at the school: the fish are in the picture (orange
// primitives nothing else in the harbour is painted).
TEST_F(HeroSwimming, UnderWaterInTheHarbourTheFishAreInThePicture) {
  std::string error;
  // A machine that cannot create an offscreen device skips the test instead of failing it.
  if (!engine::gfx::Device::Create(engine::gfx::Mode::Offscreen, 64, 64, "probe", &error)) GTEST_SKIP() << "no offscreen GL";
  // The process id in the name keeps test processes running side by side out of each other's
  // directory.
  const auto dir = std::filesystem::temp_directory_path() / ("herotown-fish-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string png = (dir / "fish.png").string();
  auto options = app::ParseOptions({"--headless", "--scene", "2", "--seed", "3", "--start-at", "Harbour Fish View",
                                    "--data-dir", (dir / "data").string(), "--size", "640x360", "--screenshot",
                                    png + "@150"},
                                   error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(app::Run(*options), 0);
  int w = 0, h = 0, channels = 0;
  // The final 4 asks for four channels whatever the PNG holds, which the stride of 4 in the loop
  // relies on.
  unsigned char* pixels = stbi_load(png.c_str(), &w, &h, &channels, 4);
  ASSERT_TRUE(pixels) << "no PNG at " << png;
  int orange = 0;
  for (int i = 0; i < w * h; ++i) {
    const unsigned char* p = pixels + i * 4;
    // Green and blue are judged relative to red, so shading that darkens the paint evenly does not
    // change the verdict. A pixel of 200, 100, 40 counts, since 100 lies between 60 and 150 and 40
    // is under 80; a grey of 200, 200, 200 fails on green.
    if (p[0] > 120 && p[1] > 0.3f * p[0] && p[1] < 0.75f * p[0] && p[2] < 0.4f * p[0]) ++orange;
  }
  stbi_image_free(pixels);
  // More than 30 of the picture's 230400 pixels, so a few stray ones are not enough.
  EXPECT_GT(orange, 30);
  // Setting HEROTOWN_KEEP_SHOTS leaves the picture on disk for a look at a failure.
  if (!std::getenv("HEROTOWN_KEEP_SHOTS")) std::filesystem::remove_all(dir);
}

TEST_F(HeroSwimming, StartAtTakesAPlaceOrANamedObjectAndAnUnknownNameIsABadFlag) {
  Load(2, "Teleport Beach");
  EXPECT_TRUE(content::UnknownStartPlace().empty());
  // This name is resolved as a place of the town, while the next load names an ordinary scene
  // object.
  EXPECT_NEAR((position() - content::Town::Find()->Place("Teleport Beach")->position()).magnitude(), 0, 0.05f);
  Load(2, "Diving Ladder Step On");
  EXPECT_NEAR((position() - GameObject::Find("Diving Ladder Step On")->transform().position()).magnitude(), 0, 0.05f);
  // app::Run builds a game of its own, so the fixture's must be gone first.
  t = nullptr;
  game.reset();

  std::string error;
  const auto dir = std::filesystem::temp_directory_path() / ("herotown-startat-" + std::to_string(::getpid()));
  auto options = app::ParseOptions(
      {"--headless", "--scene", "2", "--frames", "20", "--data-dir", dir.string(), "--start-at", "Nowhere Beach"}, error);
  // Parsing accepts an unknown name, because whether it exists can be told only with the scene
  // loaded. The refusal therefore comes from Run, as exit code 2 with the usage text.
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->content.startAt, "Nowhere Beach");
  ::testing::internal::CaptureStderr();
  const int code = app::Run(*options);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 2);
  EXPECT_NE(said.find("--start-at: no place or object named 'Nowhere Beach'"), std::string::npos) << said;
  EXPECT_NE(said.find("usage: herotown"), std::string::npos);
  std::filesystem::remove_all(dir);
  // A flag with no value is different: it is refused while parsing.
  EXPECT_FALSE(app::ParseOptions({"--start-at"}, error));
  EXPECT_NE(app::Usage().find("--start-at PLACE"), std::string::npos);
}

}  // namespace
