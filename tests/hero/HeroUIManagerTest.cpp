/*
 * Drives the hero's way into and out of cars from end to end and checks who is shown, who follows
 * whom and which car survives. Entry from a parked car makes a drivable copy at once and seats the
 * hero half a second later; an exit puts him out after another half second and removes the copy
 * 1.5 s after that. Most tests step to either side of those moments, or change something while a
 * removal is pending. CarScene holds the wired scene they share, and the last test uses a bare
 * engine to check the restart instead.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/UI.h"
#include "hero/RQ_DistanceTracker.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "hero/qvThirdPersonCamera.h"
#include "kits/carphysics/Camera.h"
#include "kits/minimap/Minimap.h"
#include "kits/traffic/Traffic.h"
#include "missions/levels/CheckDistance.h"
#include "missions/levels/DummyRobots.h"
#include "missions/levels/PathMaker.h"
#include "missions/story/MissionManager.h"
#include "missions/world/PedestrianManager.h"
#include "support/CarFixture.h"
#include "support/TestEngine.h"
#include "vehicles/game/CarHandler.h"
#include "vehicles/game/VehicleSpawner.h"

using namespace engine;
using engine::testing::TestEngine;

namespace {

// The two managers with a hero, a parked car and its drivable template, and every follower the
// way in and out moves.
struct CarScene {
  // Must stay the first member: the others create their objects in their initialisers, which run
  // in declaration order, and the engine has to exist before them and outlive them.
  TestEngine t;
  // Inactive until the constructor has filled in the references, so that neither manager starts up
  // half wired. Both are children of this object and wake together.
  GameObject& managers = Inactive("Managers");
  RQ_HeroUIManager& ui = Child(managers, "HeroUIManager").AddComponent<RQ_HeroUIManager>();
  RQ_HeroPlayerSkinsHandler& skins = Child(managers, "Skins").AddComponent<RQ_HeroPlayerSkinsHandler>();
  GameObject& hero = GameObject::Create("Hero");
  GameObject& parked = GameObject::Create("Parked Car");
  // An inactive parent keeps a template from running although the template's own active flag may
  // be on.
  GameObject& holder = Inactive("Templates");
  // Filled in by the constructor body, since building it needs `holder`.
  GameObject* carTemplate = nullptr;
  GameObject& rig = GameObject::Create("Hero Camera");
  kit::car::Camera& carCamera = GameObject::Create("Car Camera").AddComponent<kit::car::Camera>();
  GameObject& driving = GameObject::Create("Driving Canvas");
  GameObject& playerCanvas = GameObject::Create("Player Canvas");
  GameObject& exitButton = GameObject::Create("Exit");
  GameObject& enterButton = GameObject::Create("Enter");
  GameObject& parkedEnterButton = GameObject::Create("Enter Parked");
  GameObject& bikeButton = GameObject::Create("Bike Spawn");
  PedestrianManager& pedestrians = GameObject::Create("Pedestrians").AddComponent<PedestrianManager>();
  CheckDistance& offers = GameObject::Create("CheckDistance").AddComponent<CheckDistance>();
  VehicleSpawner& spawner = GameObject::Create("VehicleSpawner").AddComponent<VehicleSpawner>();
  kit::traffic::System& traffic = GameObject::Create("Traffic").AddComponent<kit::traffic::System>();
  kit::minimap::Map& map = GameObject::Create("MiniMap").AddComponent<kit::minimap::Map>();
  RQ_DistanceTracker& tracker = GameObject::Create("Tracker").AddComponent<RQ_DistanceTracker>();

  static GameObject& Inactive(const char* name) {
    GameObject& go = GameObject::Create(name);
    go.SetActive(false);
    return go;
  }
  static GameObject& Child(GameObject& parent, const char* name) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetParent(&parent.transform(), false);
    return go;
  }

  CarScene() {
    GameObject& ground = GameObject::Create("Ground");
    ground.AddComponent<BoxCollider>().SetSize({400, 1, 400});
    ground.transform().SetPosition({0, -0.5f, 0});
    hero.transform().SetPosition({0, 0, 8});
    parked.transform().SetPositionAndRotation({0, 0, 0}, Quaternion::Euler(0, 90, 0));
    parked.AddComponent<DummyRobots>();
    carTemplate = MakeTemplate("Drivable");
    rig.AddComponent<com::tarvel::games::qvThirdPersonCamera>();
    // The scene starts on foot: car camera, driving canvas and both car buttons are off, so
    // finding them on later is the work of the entry.
    carCamera.gameObject().SetActive(false);
    driving.SetActive(false);
    for (GameObject* b : {&exitButton, &enterButton}) b->SetActive(false);

    // One entry is enough, and it is the same object as SelectedPlayer, so the skins handler has a
    // single hero to hide and show.
    skins._PlayerHandler.resize(1);
    skins._PlayerHandler[0].Players = Ref<GameObject>(hero);
    skins.SelectedPlayer = Ref<GameObject>(hero);
    skins.InterstitalTimer = 1000;  // no advert ticks in these tests
    skins._HeroCamera = rig.GetComponent<com::tarvel::games::qvThirdPersonCamera>();
    skins.PlayerCanvas = Ref<GameObject>(playerCanvas);
    skins.MotorCycleSpwanButton = Ref<GameObject>(bikeButton);
    skins._PedestrianManager = Ref<PedestrianManager>(pedestrians);
    skins._CheckDistance = Ref<CheckDistance>(offers);
    skins._VehicleSpawner = Ref<VehicleSpawner>(spawner);
    skins.TrafficComponenet = Ref<kit::traffic::System>(traffic);
    skins._MiniMap = Ref<kit::minimap::Map>(map);
    skins._DistanceTracker = Ref<RQ_DistanceTracker>(tracker);
    ui.CPC_Camera = Ref<kit::car::Camera>(carCamera);
    ui.CPC_Canvas = Ref<GameObject>(driving);
    ui.CPCCarExitButton = Ref<GameObject>(exitButton);
    ui.CPCCarEnterButton = Ref<GameObject>(enterButton);
    ui.TraficCarEnterButton = Ref<GameObject>(parkedEnterButton);
    // The door fields are set before the managers wake, then one frame lets them start. A test can
    // therefore call EnterTraficCar straight away.
    AtParkedCar();
    managers.SetActive(true);
    t.Step(1);
  }

  // A drivable car of the car kit, kept inactive under the holder as content keeps its templates.
  GameObject* MakeTemplate(const char* name) {
    kit::car::Controller& car = cartest::MakeCar(name, {0, 1, 0});
    car.gameObject().transform().SetParent(&holder.transform(), false);
    // Gives the car a map marker, so that a test can see it switched off once the hero drives.
    car.gameObject().AddComponent<kit::minimap::Marker>();
    return &car.gameObject();
  }
  // What the door trigger of the parked car sets.
  void AtParkedCar() {
    // Three separate fields: where the parked car stands, what to copy and which object to hide. A
    // test can blank or replace one without the others.
    ui.TraficCarPos = Ref<Transform>(parked.transform());
    ui.CPCTraficCarModel = Ref<GameObject>(*carTemplate);
    ui.PickedTraficCarModel = Ref<GameObject>(parked);
  }
  Ref<Transform> heroT() { return Ref<Transform>(hero.transform()); }
  // Dereferences the current car, so it may be called only once the hero is seated; before that
  // the reference is empty.
  Ref<Transform> carT() { return Ref<Transform>(ui.CurrentCpcCar->transform()); }

  // Who follows the player, as one line per follower.
  void ExpectFollowing(const Ref<Transform>& body) {
    EXPECT_EQ(pedestrians.player, body);
    EXPECT_EQ(offers.player, body);
    EXPECT_EQ(spawner.player, body);
    EXPECT_EQ(traffic.player, body);
    EXPECT_EQ(map.target, body);
  }
};

TEST(HeroUIManager, AParkedCarIsReplacedByADrivableCopyEnteredHalfASecondLaterAndLeftBesideIt) {
  CarScene s;
  s.ui.EnterTraficCar();
  // The flag and the hidden parked car change within the call itself, while CurrentCpcCar stays
  // empty until the hero is really in.
  EXPECT_TRUE(s.ui.EnterCarBool);
  EXPECT_FALSE(s.parked.activeSelf());
  EXPECT_TRUE(s.parked.GetComponent<DummyRobots>()->PickedUp);
  EXPECT_FALSE(s.bikeButton.activeSelf());
  // A Ref taken while the copy lives. It is used at the end to see the copy destroyed, which a
  // plain pointer could not tell.
  Ref<GameObject> copy = s.ui.LastInstantiatedTrafficCarModel;
  ASSERT_TRUE(copy);
  EXPECT_FALSE(s.ui.CurrentCpcCar);
  // 0.44 s and then 0.54 s bracket the half second of the entry, with a few hundredths to spare
  // for frame rounding.
  s.t.StepSeconds(0.44);
  EXPECT_FALSE(s.ui.CurrentCpcCar) << "not in yet";
  s.t.StepSeconds(0.1);
  ASSERT_EQ(s.ui.CurrentCpcCar, copy);
  EXPECT_FALSE(s.hero.activeSelf());
  // The hidden hero is carried as a child of the car, so he travels with it; the exit has to
  // detach him again.
  EXPECT_TRUE(s.hero.transform().IsChildOf(copy->transform()));
  EXPECT_FALSE(s.rig.activeSelf());
  EXPECT_FALSE(s.playerCanvas.activeSelf());
  EXPECT_TRUE(s.driving.activeSelf());
  EXPECT_TRUE(s.carCamera.gameObject().activeSelf());
  EXPECT_EQ(s.carCamera.target, s.carT());
  EXPECT_TRUE(s.exitButton.activeSelf());
  auto controller = copy->GetComponent<kit::car::Controller>();
  EXPECT_TRUE(controller->canControl());
  EXPECT_TRUE(controller->engineRunning());
  EXPECT_FALSE(copy->GetComponent<kit::minimap::Marker>()->enabled());
  // The five followers must all have changed to the car, or pedestrians, offers, spawns, traffic
  // and map would stay behind where the hero got in.
  s.ExpectFollowing(s.carT());
  EXPECT_EQ(s.tracker.carTransform, s.carT());
  EXPECT_TRUE(s.tracker.isTracking);

  s.t.StepSeconds(1);
  s.ui.ExitCurrentVehicle();
  EXPECT_FALSE(s.ui.EnterCarBool);
  EXPECT_FALSE(s.exitButton.activeSelf());
  s.t.StepSeconds(0.44);
  EXPECT_FALSE(s.hero.activeSelf()) << "not out yet";
  s.t.StepSeconds(0.1);
  EXPECT_TRUE(s.hero.activeSelf());
  EXPECT_FALSE(s.hero.transform().parent());
  const Transform& car = copy->transform();
  // He comes out 3 units to the car's left, measured along the car's own right axis and not along
  // the world's.
  EXPECT_LT((s.hero.transform().position() - (car.position() - car.right() * 3)).magnitude(), 1e-3f);
  // Upright and facing the world's forward, whatever way the car was turned while he was its
  // child.
  EXPECT_TRUE(s.hero.transform().rotation() == Quaternion::identity);
  EXPECT_TRUE(s.rig.activeSelf());
  EXPECT_TRUE(s.playerCanvas.activeSelf());
  EXPECT_FALSE(s.driving.activeSelf());
  EXPECT_FALSE(s.carCamera.gameObject().activeSelf());
  EXPECT_FALSE(controller->engineRunning());
  s.ExpectFollowing(s.heroT());
  EXPECT_FALSE(s.tracker.isTracking);
  // The parked car is already free to be picked again, though it stays hidden until the copy has
  // gone.
  EXPECT_FALSE(s.parked.GetComponent<DummyRobots>()->PickedUp);

  // Counted from the exit call, 0.54 + 1.44 = 1.98 s and then 2.08 s, on either side of 0.5 + 1.5
  // = 2 s. Removing the copy and showing the parked car again belong to the same moment.
  s.t.StepSeconds(1.44);
  EXPECT_TRUE(copy) << "removed 1.5 s after the hero is out";
  EXPECT_FALSE(s.parked.activeSelf());
  s.t.StepSeconds(0.1);
  EXPECT_FALSE(copy);
  EXPECT_TRUE(s.parked.activeSelf());
  EXPECT_FALSE(s.ui.DropInstantiatedTrafficCarModel);
}

// The route line under the hero, re-attached each frame as the mission manager does: it rides
// in the car, comes back with the hero and lives on when the left car is removed.
TEST(HeroUIManager, TheRouteLineRidesInTheCarAndOutlivesItAfterTheExit) {
  CarScene s;
  GameObject& lineObject = CarScene::Child(s.hero, "Route Line");
  PathMaker& path = lineObject.AddComponent<PathMaker>();
  path.lineRenderer = Ref<LineRenderer>(lineObject.AddComponent<LineRenderer>());
  // Adding 0.5 rounds to the nearest whole number of frames, so a quotient of 49.99 gives 50 and
  // not 49. The line is attached again after each frame, as the game does while a mission runs.
  auto step = [&](double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / s.t.frameDelta() + 0.5); ++i) {
      s.t.Step(1);
      if (PathMaker::instance) PathMaker::instance->SetParent();
    }
  };
  s.ui.EnterTraficCar();
  step(1);
  Ref<GameObject> car = s.ui.CurrentCpcCar;
  ASSERT_TRUE(car);
  // Compares the direct parent, as the hero is himself a child of the car and a looser test would
  // pass with the line still under him.
  EXPECT_EQ(lineObject.transform().parentRaw(), &car->transform());
  s.ui.ExitCurrentVehicle();
  // One second after the exit call the hero has been out for half a second and the removal is
  // still a second away, so the car must be there.
  step(1);
  EXPECT_EQ(lineObject.transform().parentRaw(), &s.hero.transform());
  EXPECT_EQ(s.ui.CurrentCpcCar, car) << "kept after the exit";
  // Three seconds after the exit the car is gone. Had the line still been its child, it would have
  // gone too.
  step(2);
  EXPECT_FALSE(car) << "removed";
  ASSERT_TRUE(PathMaker::instance);
  EXPECT_EQ(lineObject.transform().parentRaw(), &s.hero.transform());
}

TEST(HeroUIManager, InACarAgainWithinTheRemovalDelayBothCarsStayAndTheNextExitLeavesOnlyTheNewCar) {
  CarScene s;
  s.ui.EnterTraficCar();
  s.t.StepSeconds(1);
  Ref<GameObject> first = s.ui.CurrentCpcCar;
  s.ui.ExitCurrentVehicle();
  s.t.StepSeconds(1);  // out, the removal still pending
  GameObject& second = *s.MakeTemplate("Second");
  // Taken out of the inactive holder, keeping its world pose; under the holder, SetActive below
  // would not make it active in the scene.
  second.transform().SetParent(static_cast<Transform*>(nullptr), true);
  second.transform().SetPosition({20, 1, 0});
  second.SetActive(true);
  // enter() takes its car from this field, which so far held the first copy. Overwriting it is how
  // a second car is put at hand without a parked one.
  s.ui.LastInstantiatedTrafficCarModel = Ref<GameObject>(second);
  const Ref<GameObject> secondRef(second);  // taken while it lives: the car goes below
  s.ui.enter();
  // Now 3 s after the exit, well past the 2 s at which the first car would have been removed.
  s.t.StepSeconds(2);
  EXPECT_TRUE(first) << "re-entered within 1.5 s: the left car stays";
  EXPECT_TRUE(s.ui.EnterCarBool);
  EXPECT_EQ(s.ui.CurrentCpcCar.get(), &second);
  EXPECT_FALSE(s.ui.DropInstantiatedTrafficCarModel);

  // The first car's engine is started so that an exit acting on the wrong car would show: it would
  // stop this engine.
  first->GetComponent<kit::car::Controller>()->StartEngine();
  s.ui.ExitCurrentVehicle();
  s.t.StepSeconds(0.6);
  const Transform& car = second.transform();
  // The position is measured from the second car, 20 units away from where the first was left, so
  // leaving the wrong car could not pass.
  EXPECT_LT((s.hero.transform().position() - (car.position() - car.right() * 3)).magnitude(), 1e-3f);
  EXPECT_TRUE(first->GetComponent<kit::car::Controller>()->engineRunning()) << "the old car is left alone";
  // 0.6 + 1.6 = 2.2 s after the exit, past the removal at 2 s. The first car has by now outlived
  // both removals.
  s.t.StepSeconds(1.6);
  EXPECT_TRUE(first);
  EXPECT_FALSE(secondRef) << "only the car just left goes";
}

TEST(HeroUIManager, AfterALevelsImmediateExitTheNextExitActsOnTheCarTheHeroLeft) {
  CarScene s;
  GameObject& levelCar = *s.MakeTemplate("Ambulance");
  // A level brings its own car, so this one stands free in the scene and is entered through
  // enter(), with no parked car to hide or bring back.
  levelCar.transform().SetParent(static_cast<Transform*>(nullptr), true);
  levelCar.SetActive(true);
  s.ui.LastInstantiatedTrafficCarModel = Ref<GameObject>(levelCar);
  s.ui.enter();
  s.t.Step(2);
  // This exit takes effect within the call: no frame is stepped before the hero is seen standing,
  // and no car is marked for removal.
  s.ui.VehicleExit();
  EXPECT_TRUE(s.hero.activeSelf());
  EXPECT_FALSE(s.ui.DropInstantiatedTrafficCarModel);
  // Twice the usual removal delay of 1.5 s, so a removal started by mistake would have happened.
  s.t.StepSeconds(3);
  EXPECT_TRUE(Ref<GameObject>(levelCar)) << "the level's vehicle stays";

  s.ui.EnterTraficCar();
  s.t.StepSeconds(1);
  Ref<GameObject> copy = s.ui.CurrentCpcCar;
  // The new entry must have replaced the level's car as the current one; otherwise the exit below
  // would act on the wrong car.
  ASSERT_TRUE(copy && copy.get() != &levelCar);
  s.ui.ExitCurrentVehicle();
  // 2.2 s covers the half second of the exit and the 1.5 s of the removal. The copy goes, the
  // level's car stays.
  s.t.StepSeconds(2.2);
  EXPECT_FALSE(copy);
  EXPECT_TRUE(Ref<GameObject>(levelCar));
}

TEST(HeroUIManager, WalkingUpToAnotherParkedCarBeforeTheRemovalStillBringsBackTheCarLeft) {
  CarScene s;
  s.ui.EnterTraficCar();
  s.t.StepSeconds(1);
  s.ui.ExitCurrentVehicle();
  // The hero is out at 0.5 s and the removal is due at 2 s, so the fields change in between.
  s.t.StepSeconds(0.6);
  GameObject& other = GameObject::Create("Other Parked Car");
  s.ui.TraficCarPos = Ref<Transform>(other.transform());  // its door trigger, as the hero walks by
  // The field that named the hidden car now names another. The removal has to remember which car
  // it took the hero from, or the first one would stay hidden for good.
  s.ui.PickedTraficCarModel = Ref<GameObject>(other);
  s.t.StepSeconds(1.6);
  EXPECT_TRUE(s.parked.activeSelf());
  EXPECT_TRUE(other.activeSelf());
}

TEST(HeroUIManager, DuringAMissionTheCarHasNoExitButton) {
  CarScene s;
  MissionManager::IsMissionActive = true;
  s.ui.EnterTraficCar();
  s.t.StepSeconds(0.6);
  // The flag is static and would carry over into later tests, so it is put back before the ASSERT,
  // which could leave the function early.
  MissionManager::IsMissionActive = false;
  EXPECT_TRUE(s.ui.CurrentCpcCar);
  EXPECT_FALSE(s.exitButton.activeSelf());
}

// Each row takes away one thing the entry needs, expects the matching log line and then checks
// that nothing was half done: the hero has not moved, the parked car is visible and not marked as
// picked up, and the bike button is still there.
TEST(HeroUIManager, AnEntryMissingWhatItNeedsLogsAndLeavesTheHeroOnFoot) {
  struct Row {
    const char* what;
    std::function<void(CarScene&)> spoil;
    const char* line;
  };
  const Row rows[] = {
      {"no car template", [](CarScene& s) { s.ui.CPCTraficCarModel = {}; }, "CPCTraficCarModel is NULL – Cannot spawn car!"},
      {"no parked car", [](CarScene& s) { s.ui.TraficCarPos = {}; }, "EnterTraficCar FAILED: TraficCarPos is NULL"},
      {"no skins handler", [](CarScene& s) { s.ui._HeroPlayerSkinsHandler = {}; },
       "EnterTraficCar FAILED: _HeroPlayerSkinsHandler is NULL"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // A fresh scene for each row, so one missing reference does not hide the effect of the next.
    CarScene s;
    row.spoil(s);
    const Vector3 at = s.hero.transform().position();
    // Started after the scene is built and spoiled, just before the call whose log line is wanted.
    LogCapture log;
    s.ui.EnterTraficCar();
    // Longer than the half second of an entry, so one that was started in spite of the error would
    // show up in the checks.
    s.t.StepSeconds(1);
    EXPECT_TRUE(log.Contains(row.line));
    EXPECT_FALSE(s.ui.EnterCarBool);
    EXPECT_TRUE(s.hero.activeSelf());
    EXPECT_TRUE(s.hero.transform().position() == at);
    EXPECT_TRUE(s.parked.activeSelf());
    EXPECT_FALSE(s.parked.GetComponent<DummyRobots>()->PickedUp);
    EXPECT_TRUE(s.bikeButton.activeSelf());
    EXPECT_FALSE(s.ui.CurrentCpcCar);
  }
  // The drivable-car path: nothing at hand.
  CarScene s;
  LogCapture log;
  // No car has been copied yet, so LastInstantiatedTrafficCarModel is still empty and enter() has
  // to stop there.
  s.ui.enter();
  EXPECT_TRUE(log.Contains("enter() FAILED: LastInstantiatedTrafficCarModel is NULL"));
  EXPECT_TRUE(s.hero.activeSelf());
}

TEST(HeroUIManager, ARewardCarWithoutItsVideoOnlyOffersTheReward) {
  CarScene s;
  // The presence of this component on the parked car is what makes the entry ask for a reward; the
  // other tests leave it out.
  s.parked.AddComponent<CarHandler>();
  GameObject& panel = GameObject::Create("Vehicle Reward");
  s.skins.VehicleRewardPannel = Ref<GameObject>(panel);
  s.ui.EnterTraficCar();
  EXPECT_EQ(s.skins.RewardCount, 1);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_FALSE(s.ui.EnterCarBool);
  // No copy may be made before the grant, or a drivable car would stand in the place of the parked
  // one.
  EXPECT_FALSE(s.ui.LastInstantiatedTrafficCarModel);
  EXPECT_TRUE(s.parked.activeSelf());
  // Granted, it goes ahead.
  s.ui.RewardVideo_SpawnCar = true;
  s.ui.EnterTraficCar();
  s.t.StepSeconds(0.6);
  EXPECT_TRUE(s.ui.CurrentCpcCar);
}

TEST(HeroUIManager, ARestartPressedWhileFrozenStartsTheHerosOwnSceneRunning) {
  TestEngine t;
  int built[2] = {0, 0};
  // The girl's scene is index 1 and creates its own manager, so the instance used below comes from
  // the loaded scene. The counters tell a reload of that scene from a jump to index 0.
  SceneManager::SetBuildList({{"GameplayBoy", [&] { ++built[0]; }}, {"GameplayGirl", [&] {
                                                                      ++built[1];
                                                                      GameObject::Create("UI").AddComponent<RQ_HeroUIManager>();
                                                                    }}});
  t.engine().LoadSceneNow(1);
  t.Step(1);
  // With the scale at 0, scaled time stands still. The restart must not wait on it, and the new
  // scene must not inherit it.
  Time::SetTimeScale(0);
  RQ_HeroUIManager::instance->Restart();
  t.Step(1);
  // Built once by the first load and once by the restart, while the boy's scene was not built at
  // all.
  EXPECT_EQ(built[1], 2);
  EXPECT_EQ(built[0], 0);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

}  // namespace
