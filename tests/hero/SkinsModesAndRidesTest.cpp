// The skins handler's mode entries and ends, the driving challenge ends, resets and ramps, and the
// helicopter, water creature and boat rides with the teleport.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "hero/FollowTargetCamera.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "hero/qvThirdPersonCamera.h"
#include "kits/carphysics/Camera.h"
#include "kits/carphysics/Settings.h"
#include "kits/minimap/Minimap.h"
#include "minigames/modes/RQ_BoatModeController.h"
#include "minigames/modes/RQ_FishModeController.h"
#include "minigames/rides/DolphineCameraFollow.h"
#include "missions/levels/DummyRobots.h"
#include "missions/warzone/WarzoneHandler.h"
#include "services/analytics/HLT_AnalyticsHandler.h"
#include "support/MathExpect.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;
using GO = Ref<GameObject>;

namespace {

// The parent is set before a caller adds any component, so whatever is added to a child of the
// inactive managers object stays dormant until that object is switched on.
GameObject& Under(const char* name, Transform& parent) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetParent(&parent, false);
  return go;
}
// Objects start inactive unless told otherwise, so a later check that a panel, canvas or button is
// active shows that the handler switched it on.
GO Obj(const char* name, bool active = false) {
  GameObject& go = GameObject::Create(name);
  go.SetActive(active);
  return GO(go);
}
// The kind is a plain function pointer, so only lambdas without a capture can be passed. It sets
// the flag on the marker's DummyRobots component that tells which ride the marker stands for.
GO Marker(const char* name, const Vector3& at, void (*kind)(DummyRobots&)) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetPosition(at);
  kind(go.AddComponent<DummyRobots>());
  return GO(go);
}

// The override replaces the real exit, so a test counts the handler's call without running what
// the base class would do. It is reached through a base class reference and therefore relies on
// the method being virtual.
struct CountingFish : RQ_FishModeController {
  int exits = 0;
  void ExitFishMode() override { ++exits; }
};
// Counts the handler's calls in the same way, which lets the boat test tell an offer (no spawn)
// from a granted ride (one spawn).
struct CountingBoats : RQ_BoatModeController {
  int spawns = 0;
  void SpawnBoats() override { ++spawns; }
};
// Counts mission exits, so the warzone test can demand exactly one for one end.
struct CountingWarzone : WarzoneHandler {
  int exits = 0;
  void ExitMission() override { ++exits; }
};

// Members are built in the order they are declared, so the engine must stay first: the
// initialisers after it create game objects. It is also destroyed last. Parents such as the
// managers and the hero must stay above the members created under them.
struct Modes {
  TestEngine t;
  // The lambda has a deduced return type, which would drop a reference, so it returns std::ref and
  // the wrapper converts back to the same object. The object is switched off at once, because the
  // UI manager and the skins handler below it must not start before the constructor has filled
  // their fields.
  GameObject& managers = [] {
    GameObject& m = GameObject::Create("Managers");
    m.SetActive(false);
    return std::ref(m);
  }();
  RQ_HeroUIManager& ui = Under("HeroUIManager", managers.transform()).AddComponent<RQ_HeroUIManager>();
  RQ_HeroPlayerSkinsHandler& s = Under("Skins", managers.transform()).AddComponent<RQ_HeroPlayerSkinsHandler>();
  GameObject& hero = GameObject::Create("Hero");
  RQ_CharacterController& controller = hero.AddComponent<RQ_CharacterController>();
  GameObject& contacts = Under("CollsionDetection", hero.transform());
  GameObject& spawnPoint = Under("VehicleSpwanPosition", hero.transform());
  GameObject& rig = GameObject::Create("Hero Camera");
  GameObject& carCamera = GameObject::Create("Car Camera");
  kit::minimap::Map& map = GameObject::Create("MiniMap").AddComponent<kit::minimap::Map>();
  GameObject& heliCamera = GameObject::Create("Helicopter Camera");
  GameObject& crocCamera = GameObject::Create("Crocodile Camera");
  CountingFish& fish = GameObject::Create("Fish Mode").AddComponent<CountingFish>();
  CountingBoats& boats = GameObject::Create("Boat Mode").AddComponent<CountingBoats>();
  HLT_AnalyticsHandler& analytics = GameObject::Create("Analytics").AddComponent<HLT_AnalyticsHandler>();

  // Fills the fields while the managers are inactive, then activates them and steps once, so the
  // handler starts with its references in place. A new field the handler needs at its start
  // belongs above that activation.
  Modes() {
    analytics.analyticsInitialized = true;
    hero.transform().SetPosition({10, 0, 0});
    // The hero stands at (10, 0, 0), so this local offset puts the spawn point at (10, 0.5, 10) in
    // the world. The helicopter test expects its ride there.
    spawnPoint.transform().SetLocalPosition({0, 0.5f, 10});
    controller.CollsionDetection = GO(contacts);
    controller.VehicleSpwanPosition = GO(spawnPoint);
    rig.AddComponent<com::tarvel::games::qvThirdPersonCamera>();
    carCamera.AddComponent<kit::car::Camera>();
    carCamera.SetActive(false);
    heliCamera.AddComponent<FollowTargetCamera>();
    heliCamera.SetActive(false);
    crocCamera.AddComponent<DolphineCameraFollow>();
    crocCamera.SetActive(false);
    ui.CPC_Camera = carCamera.GetComponent<kit::car::Camera>();
    ui.CPC_Canvas = Obj("CPC Canvas");

    s.SelectedPlayer = GO(hero);
    s._SuperHeroController = Ref<RQ_CharacterController>(controller);
    s._HeroCamera = rig.GetComponent<com::tarvel::games::qvThirdPersonCamera>();
    s._MiniMap = Ref<kit::minimap::Map>(map);
    s._FishModeController = Ref<RQ_FishModeController>(fish);
    s._BoatModeController = Ref<RQ_BoatModeController>(boats);
    s.InterstitalTimer = 1000;
    s.PlayerCanvas = Obj("Player Canvas", true);
    s.PlayerTouchPad = Obj("Touch Pad", true);
    s.HelicopterCanvas = Obj("Helicopter Canvas");
    s.HelicopterCamera = GO(heliCamera);
    s.HelicopterRewardPannel = Obj("Helicopter Reward");
    s.CrocodileCanvas = Obj("Crocodile Canvas");
    s.CrocodileCamera = GO(crocCamera);
    s.CrocodileRewardPannel = Obj("Crocodile Reward");
    s.BoatRewardPannel = Obj("Boat Reward");
    s.BoatExitButton = Obj("Boat Exit");
    s.CarShootingButton = Obj("Car Shooting");
    s.Helicopter = {Obj("Ride Helicopter")};
    // The parked model starts visible and the ridden one hidden, so a test can see the two change
    // places when a ride begins.
    s.DummyHelicopter = {Obj("Parked Helicopter", true)};
    s.EnviormentHeliCopter = Marker("Helicopter Marker", {100, 0, 0}, [](DummyRobots& d) { d.HelicopterBool = true; });
    // The order fixes the kind number used by Croc() and the tests: 0 is the dolphin, 1 the
    // crocodile and 2 the shark. Both lists must keep the same order, since one index picks from
    // both.
    for (const char* name : {"Dolphin", "Crocodile", "Shark"}) {
      s.Crocodile.push_back(Obj(name));
      s.DummyCrocodile.push_back(Obj(name, true));
    }
    s.EnviormentCrocodile = Marker("Crocodile Marker", {-260, 0, -175}, [](DummyRobots& d) { d.CrocodileBool = true; });
    s.Boat = {Obj("Ride Boat")};
    s.EnviormentBoat = Marker("Boat Marker", {125, 0, -185}, [](DummyRobots& d) { d.BoatBool = true; });
    // Eleven places, 20 m apart along x, so a position identifies its index: 2 is (40, 0, 50) and
    // 10 is (200, 0, 50). Valid indexes are 0 to 10, which is why the teleport test uses 11 and -1
    // as bad ones.
    for (int i = 0; i < 11; ++i) {
      GameObject& place = GameObject::Create("Teleport " + std::to_string(i));
      place.transform().SetPosition({i * 20.0f, 0, 50});
      s.teleportLocations.emplace_back(place.transform());
    }
    // This comes after the last field is set; the step that follows lets the start-up code run
    // before a test touches anything.
    managers.SetActive(true);
    t.Step(1);
  }
  // The index is not checked here, so it must lie between 0 and 10.
  Vector3 Location(int i) const { return s.teleportLocations[static_cast<std::size_t>(i)]->position(); }
  // Sets the reward flag before the call, as if the offer had been accepted. Without the flag, and
  // with no free helicopter at the marker, SpawnHelicopter only opens the reward panel and there
  // is no ride to test.
  void Helicopter() {
    s.RewardVideo_SpawnHelicopter = true;
    s.SpawnHelicopter();
  }
  // The kind must be stored before the spawn, because it selects which creature is taken and which
  // camera values apply.
  void Croc(int kind) {
    s.CrocodileCount = kind;
    s.RewardVideo_SpawnCrocodile = true;
    s.SpawnCrocodile();
  }
  // Grants the boat first, since a call without the grant leaves the hero on foot with the offer
  // open.
  void Boat() {
    s.RewardVideo_SpawnBoat = true;
    s.SpawnBoat();
  }
  // Joins the ride flags of the handler with the car flag of the UI manager, so a false result
  // means that all nine are clear. A flag for a new kind of ride has to be added here, or the mode
  // tests will not notice when it is left set.
  bool AnyRide() const {
    return s.GorillaSpawnBool || s.BuffaloSpawnBool || s.SpwanRobotBool || s.SpwanDinoBool || s.HelicopterSpawnBool ||
           s.CrocodileSpawnBool || s.BoatSpawnBool || s.MotorbikeBool || ui.EnterCarBool;
  }
};

// Every ride is ended for good at a shooting start, so the end brings the hero home on foot.
TEST(SkinsModes, AShootingStartEndsTheRideAndItsEndTeleportsTheHeroHome) {
  // Each row holds a function instead of a prepared scene, because every combination needs its own
  // fresh Modes to act on.
  struct Ride {
    const char* name;
    std::function<void(Modes&)> take;
  };
  const Ride rides[] = {{"on foot", [](Modes&) {}},
                        {"helicopter", [](Modes& m) { m.Helicopter(); }},
                        {"boat", [](Modes& m) { m.Boat(); }},
                        {"crocodile", [](Modes& m) { m.Croc(1); }}};
  // Four ways to arrive times two shooting modes gives eight runs, and the trace names the one
  // that fails.
  for (bool duck : {false, true})
    for (const Ride& ride : rides) {
      SCOPED_TRACE(std::string(ride.name) + (duck ? " / duck" : " / bottle"));
      Modes m;
      ride.take(m);
      duck ? m.s.EnterDuckShootingMode() : m.s.EnterBottleShootingMode();
      EXPECT_FALSE(m.AnyRide());
      EXPECT_TRUE(m.hero.activeSelf());
      // A riding hero is inactive and a child of his ride, so being active is not enough: he must
      // be detached too, or he would still move with a ride that has ended.
      EXPECT_FALSE(m.hero.transform().parent());
      EXPECT_TRUE(m.rig.activeSelf());
      EXPECT_TRUE(duck ? m.s.DuckShootingBool : m.s.BottleShootingBool);
      EXPECT_TRUE(m.t.log().Contains(duck ? "FB_StartDuckShooting" : "FB_MegaRamp"));
      duck ? m.s.EndDuckShooting() : m.s.EndBottleShooting();
      EXPECT_FALSE(m.s.DuckShootingBool || m.s.BottleShootingBool);
      // Both ends use location 2, at (40, 0, 50). The hero began at (10, 0, 0), so the check
      // cannot pass merely because he stayed where he was.
      EXPECT_TRUE(testmath::Near(m.hero.transform().position(), m.Location(2), 1e-4f));
    }
}

// The prefab field and the parked field hold the same scene object here. A mode start that cleans
// up motorbikes must recognise this and neither destroy nor hide it.
TEST(SkinsModes, AModeStartBesideTheParkedToolkitMotorcycleLeavesItStanding) {
  Modes m;
  GO parked = Obj("Toolkit Motorcycle", true);
  m.s.MotorbikePrefab = m.s.ParkedMotorbike = parked;
  // The three modes are entered one after the other on the same scene without ending the one
  // before, so the motorcycle has to survive each start on top of the last.
  for (auto enter : {&RQ_HeroPlayerSkinsHandler::EnterBottleShootingMode, &RQ_HeroPlayerSkinsHandler::EnterWarZoneMode,
                     &RQ_HeroPlayerSkinsHandler::EnterJungleStuntMode}) {
    (m.s.*enter)();
    // Destruction takes effect during a step, so without this one a destroyed motorcycle would
    // still look alive to the check below.
    m.t.Step(1);
    ASSERT_TRUE(parked);
    EXPECT_TRUE(parked->activeSelf());
  }
}

TEST(SkinsModes, TheWarzoneClearsEveryRideFlagAndItsEndPutsTheHeroHome) {
  Modes m;
  CountingWarzone& zone = GameObject::Create("Warzone").AddComponent<CountingWarzone>();
  m.s._WarzoneHandler = Ref<WarzoneHandler>(zone);
  m.Helicopter();
  // Only the flag is raised, with no motorbike in the scene, on top of a helicopter that was
  // really spawned. The start has to clear both, not just the first it finds.
  m.s.MotorbikeBool = true;
  m.s.EnterWarZoneMode();
  EXPECT_FALSE(m.AnyRide());
  // Unlike the shooting modes, the warzone hides the hero and his camera rig, and the end has to
  // bring the hero back.
  EXPECT_FALSE(m.hero.activeSelf());
  EXPECT_FALSE(m.rig.activeSelf());
  EXPECT_TRUE(m.s.WarZoneBool);
  EXPECT_TRUE(m.t.log().Contains("FB_StartDuckShooting"));
  m.s.EndWarZone();
  EXPECT_TRUE(m.hero.activeSelf());
  EXPECT_TRUE(testmath::Near(m.hero.transform().position(), m.Location(2), 1e-4f));
  EXPECT_FALSE(m.s.WarZoneBool);
  EXPECT_EQ(zone.exits, 1);
}

// The stunt differs from the shooting modes and the warzone: it hides the ride but keeps its flag
// and its object, and the end relies on these to decide what to show again. Clearing the flag at
// the start would bring the hero back on foot.
TEST(SkinsModes, TheJungleStuntHidesTheRideAndItsEndGivesItBack) {
  {
    SCOPED_TRACE("helicopter");
    Modes m;
    m.Helicopter();
    m.s.EnterJungleStuntMode();
    EXPECT_TRUE(m.s.HelicopterSpawnBool) << "the stunt keeps the ride";
    EXPECT_FALSE(m.s.InstantiatedHelicopter->activeSelf());
    EXPECT_TRUE(m.t.log().Contains("FB_JungleStunt"));
    m.s.EndJungleStunt();
    EXPECT_TRUE(m.s.InstantiatedHelicopter->activeSelf());
    EXPECT_TRUE(m.heliCamera.activeSelf());
    // The hero stays hidden because he is still aboard; showing him here would put him in the
    // scene twice over, as rider and on foot.
    EXPECT_FALSE(m.hero.activeSelf());
  }
  {
    SCOPED_TRACE("boat");
    Modes m;
    m.Boat();
    m.s.EnterJungleStuntMode();
    EXPECT_FALSE(m.s.InstantiatedBoat->activeSelf());
    m.s.EndJungleStunt();
    EXPECT_TRUE(m.s.InstantiatedBoat->activeSelf());
    // A boat is followed by the car camera, whereas the helicopter has its own, so this case
    // checks both that the camera is on and that it points at the boat.
    EXPECT_TRUE(m.carCamera.activeSelf());
    EXPECT_EQ(m.ui.CPC_Camera->target.get(), &m.s.InstantiatedBoat->transform());
  }
  {
    // With no ride flag set, the end falls back to the hero himself, together with his camera rig
    // and canvas.
    SCOPED_TRACE("on foot");
    Modes m;
    m.s.EnterJungleStuntMode();
    EXPECT_FALSE(m.hero.activeSelf());
    m.s.EndJungleStunt();
    EXPECT_TRUE(m.hero.activeSelf());
    EXPECT_TRUE(m.rig.activeSelf());
    EXPECT_TRUE(m.s.PlayerCanvas->activeSelf());
  }
}

TEST(SkinsModes, CameraAutoFocusSetsTheLookLimitsOfTheRunningGame) {
  // Each row sets the two game flags directly and gives the limits expected for them. With neither
  // flag set the sensitivity is 1.5 and the range -360 to 360; either shooting game lowers it to
  // 0.6 and narrows the range.
  struct Row {
    bool bottle, duck;
    float sensitivity, minX, maxX;
  };
  for (const Row& row : {Row{true, false, 0.6f, -140.0837f, -58.74477f}, Row{false, true, 0.6f, -67.80571f, 35.7726f},
                         Row{false, false, 1.5f, -360, 360}}) {
    Modes m;
    // Switched on first, so that finding it off later proves the call did it.
    m.s._HeroCamera->autoBehindTarget = true;
    m.s.BottleShootingBool = row.bottle;
    m.s.DuckShootingBool = row.duck;
    m.s.DisableCameraAutoFocus();
    m.t.Step(30);  // the easing keeps them
    const auto& state = m.s._HeroCamera->currentState;
    EXPECT_FALSE(m.s._HeroCamera->autoBehindTarget);
    EXPECT_FLOAT_EQ(state.xMouseSensitivity, row.sensitivity);
    EXPECT_FLOAT_EQ(state.yMouseSensitivity, row.sensitivity);
    EXPECT_FLOAT_EQ(state.xMinLimit, row.minX);
    EXPECT_FLOAT_EQ(state.xMaxLimit, row.maxX);
  }
}

TEST(SkinsDrivingChallenges, EndsRestoreTheSuspendedRide) {
  {
    SCOPED_TRACE("mega ramp with the boat out");
    Modes m;
    m.Boat();
    m.s.MegaRamps = {Obj("Ramp Level", true)};
    m.s.RampSpawnVehicle = Obj("Ramp Car", true);
    m.s.MegaRampBool = true;
    m.s.EndMegaRamp();
    EXPECT_FALSE(m.s.MegaRamps[0]->activeSelf());
    EXPECT_FALSE(m.s.MegaRampBool);
    EXPECT_TRUE(m.s.InstantiatedBoat->activeSelf());
    EXPECT_EQ(m.ui.CPC_Camera->target.get(), &m.s.InstantiatedBoat->transform());
    // The ramp car is destroyed at the end of the challenge, and the reference reads as empty only
    // after a step.
    m.t.Step(1);
    EXPECT_FALSE(m.s.RampSpawnVehicle);
  }
  {
    SCOPED_TRACE("car parking with the boat and the crocodile flagged");
    Modes m;
    // Both flags are raised by hand and both objects start hidden, so what is visible afterwards
    // was shown by the end alone. The boat is matched before the crocodile, and the search stops
    // there.
    m.s.BoatSpawnBool = m.s.CrocodileSpawnBool = true;
    m.s.InstantiatedBoat = Obj("Boat");
    m.s.InstantiatedCrocodile = Obj("Crocodile");
    m.s.CarParking = {Obj("Bay", true)};
    m.s.CarParkingCount = 7;  // clamped to the last level
    m.s.EndCarParking();
    EXPECT_TRUE(m.s.InstantiatedBoat->activeSelf());
    EXPECT_FALSE(m.s.InstantiatedCrocodile->activeSelf()) << "first match only";
    EXPECT_FALSE(m.s.CarParking[0]->activeSelf());
  }
  {
    SCOPED_TRACE("mega ramp index past the levels");
    Modes m;
    m.s.MegaRamps = {Obj("Ramp Level", true)};
    // One level means that 0 is the only valid index. Car parking clamps an index that is too
    // high, but the mega ramp logs an error and returns before changing anything, so its flag and
    // level stay on.
    m.s.MegaRampCount = 1;
    m.s.MegaRampBool = true;
    m.s.EndMegaRamp();
    EXPECT_TRUE(m.t.log().Contains(LogLevel::Error, "EndMegaRamp: MegaRampCount index is out of range"));
    EXPECT_TRUE(m.s.MegaRampBool);
    EXPECT_TRUE(m.s.MegaRamps[0]->activeSelf());
  }
}

// The vehicle is put back at once and kept kinematic for 0.2 s, so physics cannot move it in that
// time. The checks sit on both sides of the limit: after 0.1 s it is still held, after 0.25 s in
// all it is free.
TEST(SkinsDrivingChallenges, ResetsHoldTheVehicleKinematicForAFifthOfASecond) {
  Modes m;
  GameObject& car = GameObject::Create("Ramp Car");
  Rigidbody& body = car.AddComponent<Rigidbody>();
  car.AddComponent<BoxCollider>();
  GameObject& start = GameObject::Create("Start");
  start.transform().SetPositionAndRotation({5, 1, 5}, Quaternion::Euler(0, 90, 0));
  m.s.RampSpawnVehicle = GO(car);
  m.s.MegaRampVehiclePoint = Ref<Transform>(start.transform());
  m.s.MegaRampResetPosition();
  EXPECT_TRUE(testmath::Near(car.transform().position(), Vector3(5, 1, 5), 1e-4f));
  EXPECT_TRUE(body.isKinematic());
  m.t.StepSeconds(0.1);
  EXPECT_TRUE(body.isKinematic());
  m.t.StepSeconds(0.15);
  EXPECT_FALSE(body.isKinematic());

  // Comparing the number of log entries catches a new line of any level or wording, which a search
  // for one message would not.
  const int lines = static_cast<int>(m.t.log().entries().size());
  m.s.CarParkingResetPosition();  // no parking vehicle: nothing, not even a line
  EXPECT_EQ(static_cast<int>(m.t.log().entries().size()), lines);
}

TEST(SkinsDrivingChallenges, ASecondRampWithinTenSecondsRemovesTheFirst) {
  Modes m;
  GameObject& car = GameObject::Create("Car");
  car.transform().SetPosition({0, 0, 0});
  m.ui.CurrentCpcCar = GO(car);
  m.s.rampPrefab = Obj("Ramp");
  m.s.SpawnRamp();
  // This reference keeps following the first ramp after currentRamp has moved on to the second,
  // and it reads as empty once the first is destroyed.
  GO first = m.s.currentRamp;
  ASSERT_TRUE(first);
  EXPECT_TRUE(testmath::Near(first->transform().position(), Vector3(0, 0, 10), 1e-4f));
  // At 5 s the first ramp has half its life left, so its absence after the next spawn can only
  // come from being replaced.
  m.t.StepSeconds(5);
  m.s.SpawnRamp();
  m.t.Step(1);
  EXPECT_FALSE(first);
  GO second = m.s.currentRamp;
  ASSERT_TRUE(second);
  // Counted from the second spawn, since each ramp has its own 10 s. The extra 0.1 s avoids a
  // check exactly on the limit.
  m.t.StepSeconds(10.1);
  EXPECT_FALSE(second) << "a ramp lasts 10 s";
}

TEST(SkinsDrivingChallenges, ATankMissionKeepsThePlayersCarAndLeavesOneSetOfCopies) {
  Modes m;
  GameObject& holder = GameObject::Create("Templates");
  // The templates sit under an inactive parent, so they take no part in the scene themselves.
  holder.SetActive(false);
  for (int i = 0; i < 2; ++i) {
    m.s.TankMissionVehicles.emplace_back(Under("Target", holder.transform()));
    m.s.TankMissionVehiclePoints.emplace_back(GameObject::Create("Point").transform());
  }
  m.s.TankMissionSpwanPoint = Ref<Transform>(GameObject::Create("Player Point").transform());
  m.s.TankMissionSpwanPoint->SetPosition({30, 0, 30});
  GO car = Obj("Player Car", true);
  // The mission takes over the car the player last drove instead of making one, so that car must
  // never be treated as a leftover copy.
  m.ui.LastInstantiatedTrafficCarModel = car;
  m.s.StartTankMission();
  m.s.StartTankMission();  // the second start: the car is already the mission vehicle
  m.t.Step(1);
  ASSERT_TRUE(car);
  EXPECT_EQ(m.s.TankMissionSpawnVehicle, car);
  EXPECT_TRUE(testmath::Near(car->transform().position(), Vector3(30, 0, 30), 1e-4f));
  EXPECT_EQ(m.s.InstantiatedTankMissionVehicles.size(), 2u);
  int live = 0;
  // The comparison adds 1 for each matching object and 0 for the others, and each object has one
  // Transform. Two starts with two templates would leave four clones if the first pair were not
  // removed; two is right.
  for (const auto& o : FindObjectsOfType<Transform>(true)) live += o->gameObject().name() == "Target(Clone)";
  EXPECT_EQ(live, 2);
  EXPECT_TRUE(m.s.TankMissionBool);
}

TEST(SkinsRides, AFreeHelicopterSkipsTheOfferAndIsLeftAtTheHelicopter) {
  {
    SCOPED_TRACE("offered");
    Modes m;
    // Called with neither the reward nor a free helicopter, so only the offer opens: the panel
    // shows, the reward number becomes 13 and the hero stays on foot.
    m.s.SpawnHelicopter();
    EXPECT_EQ(m.s.RewardCount, 13);
    EXPECT_TRUE(m.s.HelicopterRewardPannel->activeSelf());
    EXPECT_FALSE(m.s.HelicopterSpawnBool);
    EXPECT_TRUE(m.hero.activeSelf());
  }
  Modes m;
  m.s.EnviormentHeliCopter->GetComponent<DummyRobots>()->FreeHeliCopter = true;
  m.s.SpawnHelicopter();
  GO heli = m.s.InstantiatedHelicopter;
  ASSERT_TRUE(heli);
  EXPECT_FALSE(m.s.HelicopterRewardPannel->activeSelf());
  // A free helicopter sets the reward flag by itself, so from here on it behaves like one that was
  // granted.
  EXPECT_TRUE(m.s.HelicopterSpawnBool && m.s.RewardVideo_SpawnHelicopter);
  EXPECT_TRUE(heli->activeSelf());
  EXPECT_TRUE(testmath::Near(heli->transform().position(), Vector3(10, 0.5f, 10), 1e-4f));
  EXPECT_FALSE(m.s.DummyHelicopter[0]->activeSelf());
  EXPECT_FALSE(m.hero.activeSelf());
  EXPECT_TRUE(m.hero.transform().IsChildOf(heli->transform()));
  EXPECT_EQ(m.heliCamera.GetComponent<FollowTargetCamera>()->Target.get(), &heli->transform());
  EXPECT_FALSE(m.s.EnviormentHeliCopter->activeSelf());
  EXPECT_TRUE(m.t.log().Contains("FB_Helicopter0"));

  // The hero is a child of the helicopter, so moving it carries him along. He must get off at (40,
  // 20, 40) and not where he boarded.
  heli->transform().SetPosition({40, 20, 40});
  m.s.DisableSpwanHelicopter();
  EXPECT_TRUE(m.hero.activeSelf());
  EXPECT_FALSE(m.hero.transform().parent());
  EXPECT_TRUE(testmath::Near(m.hero.transform().position(), Vector3(40, 20, 40), 1e-4f));
  EXPECT_FALSE(heli->activeSelf());
  EXPECT_FALSE(m.s.HelicopterSpawnBool || m.s.RewardVideo_SpawnHelicopter);
  EXPECT_TRUE(m.s.EnviormentHeliCopter->activeSelf());
  EXPECT_TRUE(m.contacts.activeSelf());
}

TEST(SkinsRides, ABoatBeforeItsGrantOnlyOpensTheOfferAndTheGrantedOneIsDriven) {
  Modes m;
  m.s.SpawnBoat();
  EXPECT_EQ(m.s.RewardCount, 16);
  EXPECT_TRUE(m.s.BoatRewardPannel->activeSelf());
  EXPECT_TRUE(m.s.PlayerTouchPad->activeSelf()) << "the hero on foot keeps his touch pad";
  EXPECT_EQ(m.boats.spawns, 0);
  EXPECT_FALSE(m.s.BoatSpawnBool);

  m.Boat();
  GO boat = m.s.InstantiatedBoat;
  ASSERT_TRUE(boat && boat->activeSelf());
  // The boat appears at its marker, (125, 0, -185), raised by 1.2, and not at the hero's spawn
  // point as the helicopter does.
  EXPECT_TRUE(testmath::Near(boat->transform().position(), Vector3(125, 1.2f, -185), 1e-4f));
  // The boat is driven as the current car of the UI manager, so leaving it must clear that field
  // again, or it would go on pointing at a ride that is over.
  EXPECT_EQ(m.ui.CurrentCpcCar, boat);
  EXPECT_FALSE(m.s.PlayerTouchPad->activeSelf());
  EXPECT_EQ(m.boats.spawns, 1);
  m.s.DisableSpwanBoat();
  EXPECT_FALSE(m.ui.CurrentCpcCar);
  EXPECT_FALSE(m.s.BoatSpawnBool);
  EXPECT_TRUE(m.s.PlayerTouchPad->activeSelf());
  EXPECT_TRUE(m.hero.activeSelf());
}

TEST(SkinsRides, WaterCreaturesTakeTheirCameraValuesAndOnlyTheSharkAndCrocodileEndTheFishMode) {
  struct Row {
    int kind;
    float distance, height;
    const char* event;
    int exits;
  };
  for (const Row& row : {Row{0, 10, 5, "FB_Dolphin", 0}, Row{1, 5.5f, 2.87f, "FB_Crocodile", 1},
                         Row{2, 6.83f, 4.94f, "FB_Shark", 1}}) {
    SCOPED_TRACE(row.event);
    Modes m;
    m.Croc(row.kind);
    auto follow = m.crocCamera.GetComponent<DolphineCameraFollow>();
    EXPECT_FLOAT_EQ(follow->distance, row.distance);
    EXPECT_FLOAT_EQ(follow->height, row.height);
    EXPECT_EQ(follow->target.get(), &m.s.InstantiatedCrocodile->transform());
    EXPECT_FALSE(m.s.DummyCrocodile[static_cast<std::size_t>(row.kind)]->activeSelf());
    EXPECT_TRUE(m.t.log().Contains(row.event));
    // The fish mode is marked as running by hand, so there is something to end. Leaving the
    // dolphin must leave it alone, hence 0 exits in the first row and 1 in the others.
    m.fish.isFishModeActive = true;
    m.s.DisableSpwanCrocodile();
    EXPECT_EQ(m.fish.exits, row.exits);
    EXPECT_TRUE(m.s.DummyCrocodile[static_cast<std::size_t>(row.kind)]->activeSelf());
    EXPECT_FALSE(m.s.CrocodileSpawnBool);
  }
}

TEST(SkinsRides, TeleportMovesOnlyToAKnownLocationAndWaterDropsNeverDrawTheLast) {
  Modes m;
  // A fixed seed makes the draws the same in each run.
  Random::InitState(7);
  std::set<int> drops;
  for (int i = 0; i < 400; ++i) {
    m.s.DisableSpwanCrocodile();  // leaving a water ride drops the hero on the shore
    // All eleven places are compared, not just the expected ones, so a drop at a wrong location
    // would show up in the set.
    for (int j = 0; j < 11; ++j)
      if ((m.hero.transform().position() - m.Location(j)).magnitude() < 1e-3f) drops.insert(j);
  }
  // Draws cover indexes 6 to 9, and 10 is left out, as with an upper bound that is not included.
  // With 400 draws over four places, missing one by chance is practically ruled out if they are
  // equally likely.
  EXPECT_EQ(drops, (std::set<int>{6, 7, 8, 9}));

  m.s.Teleport(1);
  EXPECT_TRUE(testmath::Near(m.hero.transform().position(), m.Location(1), 1e-4f));
  // The stored index is one past the place just used: teleporting to 1 leaves 2.
  EXPECT_EQ(m.s.currentLocationIndex, 2);
  EXPECT_TRUE(m.t.log().Contains("FB_Airport"));
  // Clears the camera reset scheduled by the good teleport, so the one found in the loop must come
  // from a bad call.
  m.s.CancelInvoke();
  for (int bad : {11, -1}) {
    m.s.Teleport(bad);
    EXPECT_TRUE(testmath::Near(m.hero.transform().position(), m.Location(1), 1e-4f));
    EXPECT_TRUE(m.s.IsInvoking("DisableCameraAutoFocus")) << "the camera reset is still scheduled";
    EXPECT_TRUE(m.s._HeroCamera->autoBehindTarget);
  }
}

TEST(SkinsRides, SetMobileControllerIgnoresUnknownTypes) {
  Modes m;
  m.s.SetMobileController(2);
  EXPECT_EQ(kit::car::Settings::mobileControlType, 2);
  m.s.SetMobileController(4);
  m.s.SetMobileController(-1);
  EXPECT_EQ(kit::car::Settings::mobileControlType, 2);
  // The control type is a static setting that outlives this test, so it is set to 0 to keep the
  // value 2 from reaching the tests that follow.
  m.s.SetMobileController(0);
}

TEST(FollowTargetCamera, EasesBehindAMovingTargetOnThePhysicsStepIgnoringItsPitch) {
  TestEngine t;
  GameObject& target = GameObject::Create("Helicopter");
  target.transform().SetRotation(Quaternion::Euler(-30, 90, 0));  // nose up, heading +X
  GameObject& rig = GameObject::Create("Rig");
  auto& follow = rig.AddComponent<FollowTargetCamera>();
  follow.Target = Ref<Transform>(target.transform());
  // The target moves 0.05 along x before each step and ends at x = 9.95. The rig trails it because
  // it eases, so the check allows a gap of up to 0.5 instead of asking for an exact match.
  for (int i = 0; i < 200; ++i) {
    target.transform().SetPosition({i * 0.05f, 10, 0});
    t.Step(1);
  }
  EXPECT_LT((rig.transform().position() - target.transform().position()).magnitude(), 0.5f);
  // With the pitch ignored the rig looks level along +X. Had it copied the target, its forward
  // would be about (0.87, 0.5, 0).
  EXPECT_TRUE(testmath::Near(rig.transform().forward(), Vector3(1, 0, 0), 1e-3f));

  // Looking straight down: the heading falls back to the world's forward axis.
  target.transform().SetRotation(Quaternion::Euler(90, 0, 0));
  // A forward that points straight down has no horizontal part to take a heading from. Three
  // seconds give the easing time to turn from +X to +Z.
  t.StepSeconds(3);
  EXPECT_TRUE(testmath::Near(rig.transform().forward(), Vector3(0, 0, 1), 1e-3f));
}

}  // namespace
