// The skins handler's rides: the motorbike, the creatures, the advert timer's prompts and the
// driving mini-levels.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/UI.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "hero/qvThirdPersonCamera.h"
#include "kits/character/ItemManager.h"
#include "kits/bike/BikeCamera.h"
#include "kits/bike/BikeControl.h"
#include "kits/carphysics/Camera.h"
#include "kits/minimap/Minimap.h"
#include "kits/traffic/Traffic.h"
#include "missions/levels/CheckDistance.h"
#include "missions/levels/DummyRobots.h"
#include "missions/story/MissionManager.h"
#include "missions/world/PedestrianManager.h"
#include "support/CarFixture.h"
#include "support/TestEngine.h"
#include "vehicles/game/VehicleSpawner.h"

using namespace engine;
using engine::testing::TestEngine;
using GO = Ref<GameObject>;

namespace {

// Parents the object before switching it off. Children and components added to it later stay
// inactive until the object is activated.
GameObject& Inactive(const char* name, Transform* parent = nullptr) {
  GameObject& go = GameObject::Create(name);
  if (parent) go.transform().SetParent(parent, false);
  go.SetActive(false);
  return go;
}
GameObject& Under(const char* name, Transform& parent) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetParent(&parent, false);
  return go;
}
GO Obj(const char* name, bool active = false) {
  GameObject& go = GameObject::Create(name);
  go.SetActive(active);
  return GO(go);
}

// A bike of the bike kit with its rider holder (hero model, gorilla model), kept as a template.
GameObject& BikeTemplate(const char* name, Transform& holder) {
  GameObject& bike = Under(name, holder);
  // The bike kit's rider holder first points at the parent of both models. When the bike is
  // entered, the handler replaces it with the one model to show, which the tests read back by
  // name.
  GameObject& riders = Under("Riders", bike.transform());
  Under("Hero Rider", riders.transform());
  Under("Gorilla Rider", riders.transform());
  bike.AddComponent<BikeControl>().bikeSettings.riderHolder = Ref<Transform>(riders.transform());
  return bike;
}

GameObject& Parked(const char* name) {
  GameObject& go = GameObject::Create(name);
  go.AddComponent<DummyRobots>();
  return go;
}

// A scene with everything the rides need, so that a test can take away or change one thing.
// Members are built in declaration order: the engine first, then objects that others use as
// parents, such as managers, hero and templates.
struct Rides {
  TestEngine t;
  GameObject& managers = Inactive("Managers");
  RQ_HeroUIManager& ui = Under("HeroUIManager", managers.transform()).AddComponent<RQ_HeroUIManager>();
  RQ_HeroPlayerSkinsHandler& s = Under("Skins", managers.transform()).AddComponent<RQ_HeroPlayerSkinsHandler>();
  GameObject& hero = GameObject::Create("Hero");
  RQ_CharacterController& controller = hero.AddComponent<RQ_CharacterController>();
  GameObject& robotPosition = Under("RobotPosition", hero.transform());
  GameObject& fbx = Under("PlayerFbx", hero.transform());
  GameObject& particle = Under("Summon Particle", hero.transform());
  GameObject& contacts = Under("CollsionDetection", hero.transform());
  // Inactive holder for the objects that get copied, so the templates themselves do not run in the
  // scene while their copies do.
  GameObject& templates = Inactive("Templates");
  GameObject& gorilla = Inactive("Gorilla");
  GameObject& rig = GameObject::Create("Hero Camera");
  GameObject& bikeCamera = Inactive("Bike Camera");
  // The motorcycle the handler refers to when no spawned bike is being ridden. Leaving a spawned
  // bike must put this reference back.
  GameObject& parkedMotorcycle = GameObject::Create("Parked Motorcycle");
  PedestrianManager& pedestrians = GameObject::Create("Pedestrians").AddComponent<PedestrianManager>();
  CheckDistance& offers = GameObject::Create("CheckDistance").AddComponent<CheckDistance>();
  VehicleSpawner& spawner = GameObject::Create("VehicleSpawner").AddComponent<VehicleSpawner>();
  kit::traffic::System& traffic = GameObject::Create("Traffic").AddComponent<kit::traffic::System>();
  kit::minimap::Map& map = GameObject::Create("MiniMap").AddComponent<kit::minimap::Map>();

  Rides() {
    // The box is 1 high and centred on the origin, so its top lies at y 0.5, the height at which
    // the hero is placed.
    GameObject::Create("Ground").AddComponent<BoxCollider>().SetSize({400, 1, 400});
    hero.transform().SetPosition({10, 0.5f, 0});
    // The gorilla is a second playable body with its own controller, mount point and model. Only
    // the summon particle is shared with the hero.
    auto& heavy = gorilla.AddComponent<RQ_CharacterController>();
    heavy.ParticleInstantiatedRobot = GO(particle);
    heavy.RobotPosition = GO(Under("Gorilla RobotPosition", gorilla.transform()));
    heavy.PlayerFbx = GO(Under("Gorilla Fbx", gorilla.transform()));
    particle.SetActive(false);
    controller.RobotPosition = GO(robotPosition);
    controller.PlayerFbx = GO(fbx);
    controller.ParticleInstantiatedRobot = GO(particle);
    controller.CollsionDetection = GO(contacts);
    rig.AddComponent<com::tarvel::games::qvThirdPersonCamera>();
    bikeCamera.AddComponent<BikeCamera>();

    s._PlayerHandler.resize(1);
    s._PlayerHandler[0].Players = GO(hero);
    s.SelectedPlayer = GO(hero);
    s._SuperHeroController = Ref<RQ_CharacterController>(controller);
    // In seconds, long enough that the advert timer does not open panels in the middle of a ride.
    // The timer tests call the tick themselves or shorten this.
    s.InterstitalTimer = 1000;
    s._HeroCamera = rig.GetComponent<com::tarvel::games::qvThirdPersonCamera>();
    s._PedestrianManager = Ref<PedestrianManager>(pedestrians);
    s._CheckDistance = Ref<CheckDistance>(offers);
    s._VehicleSpawner = Ref<VehicleSpawner>(spawner);
    s.TrafficComponenet = Ref<kit::traffic::System>(traffic);
    s._MiniMap = Ref<kit::minimap::Map>(map);
    s.PlayerCanvas = Obj("Player Canvas", true);
    s.MotorCycleCanvas = Obj("Bike Canvas");
    s.MotorCycleCamera = GO(bikeCamera);
    s.MotorCycleExitButton = Obj("Bike Exit");
    s.GorillaCanvas = Obj("Gorilla Canvas");
    s.RobotRewardPannel = Obj("Robot Reward");
    s.GorillaRewardPannel = Obj("Gorilla Reward");
    s.MobileBikes = {GO(BikeTemplate("Bike", templates.transform()))};
    s.DummyBikes = {GO(Under("Parked Bike", templates.transform()))};
    s.MotorbikePrefab = GO(parkedMotorcycle);
    s.Robots = {GO(Under("Robot", templates.transform()))};
    s.Dinos = {GO(Under("Dino", templates.transform()))};
    s.Buffalo = GO(Under("Bull", templates.transform()));
    s.Gorilla = GO(gorilla);
    s.EnviormentRobot = GO(Parked("Parked Robot"));
    s.EnviormentDino = GO(Parked("Parked Dino"));
    s.EnviormentBull = GO(Parked("Parked Bull"));
    s.EnviormentGorilla = GO(Parked("Parked Gorilla"));
    // The grants are given in advance, so a summon goes straight through and does not open its
    // offer. A test about the offer has to take its grant away again.
    s.RewardVideo_SpawnRobot = s.RewardVideo_SpawnDino = s.RewardVideo_SpawnBull = s.RewardVideo_SpawnGorilla = true;
    // The handler wakes only now, with its references filled, and the step lets the components
    // start before a test acts.
    managers.SetActive(true);
    t.Step(1);
  }
  // Wraps a transform so it can be compared with the references that the camera, map and traffic
  // hold.
  Ref<Transform> T(GameObject& go) { return Ref<Transform>(go.transform()); }
  // True when the hero is shown with his model, stands within 0.001 of the given point, has no
  // parent, is the selected player and has his controller enabled. Take the position before the
  // action, since he may be moved by it.
  bool HeroAsHeWas(const Vector3& at) {
    return hero.activeSelf() && fbx.activeSelf() && (hero.transform().position() - at).magnitude() < 1e-3f &&
           !hero.transform().parent() && s.SelectedPlayer.get() == &hero && controller.enabled();
  }
};

TEST(SkinsHandlerBike, ASpawnedBikeIsRiddenWithItsRiderModelAndLeftAsAParkedBikeBesideIt) {
  Rides r;
  r.s.ExitMotorCycle();  // the parked toolkit motorcycle is not the handler's to leave
  EXPECT_EQ(r.s.MotorbikePrefab.get(), &r.parkedMotorcycle);
  EXPECT_TRUE(r.parkedMotorcycle.activeSelf());
  EXPECT_FALSE(r.s.RidingSpawnedBike);

  r.s.SpawnMotorbike();
  // A copy of the reference, kept because the handler's own field moves back to the parked
  // motorcycle on exit. It turns empty once the bike is destroyed.
  GO bike = r.s.MotorbikePrefab;
  ASSERT_TRUE(bike && bike.get() != &r.parkedMotorcycle);
  EXPECT_TRUE(r.s.RidingSpawnedBike);
  EXPECT_FALSE(r.s.MotorbikeBool) << "entering does not set the busy flag";
  EXPECT_FALSE(r.hero.activeSelf());
  EXPECT_TRUE(r.hero.transform().IsChildOf(bike->transform()));
  EXPECT_TRUE(r.s.MotorCycleCanvas->activeSelf());
  EXPECT_TRUE(r.bikeCamera.activeSelf());
  EXPECT_EQ(r.bikeCamera.GetComponent<BikeCamera>()->target, r.T(*bike));
  auto control = bike->GetComponent<BikeControl>();
  EXPECT_EQ(control->bikeSettings.riderHolder->gameObject().name(), "Hero Rider");
  EXPECT_TRUE(control->bikeSettings.riderHolder->gameObject().activeSelf());
  // The exit button appears about two seconds after boarding, so the wait goes slightly past that.
  r.t.StepSeconds(2.1);
  EXPECT_TRUE(r.s.MotorCycleExitButton->activeSelf());

  // Worked out before the exit, while the bike still exists. Hero and parked bike must both end up
  // five units along the bike's right side.
  const Vector3 exitAt = bike->transform().position() + bike->transform().right() * 5;
  r.s.ExitMotorCycle();
  EXPECT_TRUE(r.hero.activeSelf());
  EXPECT_FALSE(r.hero.transform().parent());
  EXPECT_LT((r.hero.transform().position() - exitAt).magnitude(), 1e-3f);
  EXPECT_EQ(r.s.MotorbikePrefab.get(), &r.parkedMotorcycle) << "back to the parked motorcycle";
  EXPECT_FALSE(r.s.RidingSpawnedBike);
  GO dummy = r.s.DummyMotorbikePrefab;
  ASSERT_TRUE(dummy);
  EXPECT_LT((dummy->transform().position() - exitAt).magnitude(), 1e-3f);
  // Destruction takes effect with the next step, so the bike's reference is not yet empty right
  // after the exit.
  r.t.Step(1);
  EXPECT_FALSE(bike);
  r.t.StepSeconds(10.1);
  EXPECT_FALSE(dummy) << "the parked bike goes 10 s later";
  EXPECT_TRUE(r.parkedMotorcycle.activeSelf());
}

TEST(SkinsHandlerBike, WithTheGorillaOutTheBikeCarriesTheGorillaRiderAndHidesItsCanvasUntilTheExit) {
  Rides r;
  // Only the flag is raised, without a real summon. The hero remains the player body, and the flag
  // alone must choose the rider model.
  r.s.GorillaSpawnBool = true;
  r.s.GorillaCanvas->SetActive(true);
  r.s.SpawnMotorbike();
  auto control = r.s.MotorbikePrefab->GetComponent<BikeControl>();
  EXPECT_EQ(control->bikeSettings.riderHolder->gameObject().name(), "Gorilla Rider");
  EXPECT_FALSE(r.s.GorillaCanvas->activeSelf());
  r.s.ExitMotorCycle();
  EXPECT_TRUE(r.s.GorillaCanvas->activeSelf());
}

// Every start that lacks what it needs logs its line and leaves the hero shown, unmoved, on foot.
TEST(SkinsHandlerRides, AStartMissingATemplateArrayOrPointLogsAndLeavesTheHeroAsHeWas) {
  // spoil removes one requirement from a complete fixture, start makes the call, and line is the
  // beginning of the error it must log.
  struct Row {
    const char* what;
    std::function<void(Rides&)> spoil, start;
    const char* line;
  };
  const auto bike = [](Rides& r) { r.s.SpawnMotorbike(); };
  const auto ramp = [](Rides& r) { r.s.StartMegaRamp(); };
  const auto parking = [](Rides& r) { r.s.StartCarParking(); };
  // Fills in everything the driving levels need, so a row can then remove a single piece. The two
  // rows about missing layouts skip this, because the plain fixture has no layouts.
  const auto layouts = [](Rides& r) {
    r.s.MegaRamps = {Obj("Ramp")};
    r.s.CarParking = {Obj("Bay")};
    r.s.MegaRampVehicles = {GO(cartest::MakeCar("Ramp Car", {0, 1, 0}).gameObject())};
    r.s.MegaRampVehiclePoint = Ref<Transform>(GameObject::Create("Ramp Start").transform());
    r.s.CarParkingVehiclePoints = {Ref<Transform>(GameObject::Create("Bay Start").transform())};
  };
  // A missing item takes three forms here: an empty list, a list holding an empty reference, and
  // an index past the end, such as DinoCount 3 with one dino. For the robot the first two must log
  // different lines.
  const Row rows[] = {
      {"bike template", [](Rides& r) { r.s.MobileBikes = {GO()}; }, bike, "EnterMotoBike FAILED: MobileBikes 0 is NULL"},
      {"parked bike template", [](Rides& r) { r.s.DummyBikes = {GO()}; }, bike,
       "EnterMotoBike FAILED: DummyBikes 0 is NULL"},
      {"ramp layouts", [](Rides& r) {}, ramp, "StartMegaRamp() FAILED: MegaRamps is empty"},
      {"ramp cars", [&](Rides& r) { layouts(r); r.s.MegaRampVehicles.clear(); }, ramp,
       "StartMegaRamp() FAILED: MegaRampVehicles is empty"},
      {"ramp start", [&](Rides& r) { layouts(r); r.s.MegaRampVehiclePoint = {}; }, ramp,
       "StartMegaRamp() FAILED: MegaRampVehiclePoint is NULL"},
      {"parking layouts", [](Rides& r) {}, parking, "StartCarParking() FAILED: CarParking is empty"},
      {"parking cars", [&](Rides& r) { layouts(r); r.s.MegaRampVehicles = {GO()}; }, parking,
       "StartCarParking() FAILED: MegaRampVehicles 0 is NULL"},
      {"parking start", [&](Rides& r) { layouts(r); r.s.CarParkingVehiclePoints.clear(); }, parking,
       "StartCarParking() FAILED: CarParkingVehiclePoints 0 is NULL"},
      {"robot template", [](Rides& r) { r.s.Robots = {GO()}; }, [](Rides& r) { r.s.SpawnRobot(); }, "Robot prefab is NULL!"},
      {"robot list", [](Rides& r) { r.s.Robots.clear(); }, [](Rides& r) { r.s.SpawnRobot(); }, "Robots list is empty!"},
      {"dino template", [](Rides& r) { r.s.DinoCount = 3; }, [](Rides& r) { r.s.SpawnDino(); }, "Dino prefab missing!"},
      {"bull template", [](Rides& r) { r.s.Buffalo = {}; }, [](Rides& r) { r.s.SpawnBull(); },
       "SpawnBull FAILED: Buffalo prefab is NULL"},
      {"bull point", [](Rides& r) { r.controller.RobotPosition = {}; }, [](Rides& r) { r.s.SpawnBull(); },
       "SpawnBull FAILED: RobotPosition is NULL"},
      {"gorilla body", [](Rides& r) { r.s.Gorilla = {}; }, [](Rides& r) { r.s.SpawnGorilla(); },
       "SpawnGorilla FAILED: Gorilla is NULL"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Rides r;
    row.spoil(r);
    const Vector3 at = r.hero.transform().position();
    // Capturing begins after the fixture is built and spoiled, so only lines logged by the start
    // itself can match.
    LogCapture log;
    row.start(r);
    // Two steps give work that was put off to a later frame time to happen, so a start that failed
    // only halfway would be noticed.
    r.t.Step(2);
    bool logged = false;  // a start's line may carry a stack dump after it
    // rfind with position 0 matches only at the very start of the text, and the entry must also
    // have error level. The same words inside a longer message or in a warning do not count.
    for (const LogEntry& e : log.entries()) logged |= e.level == LogLevel::Error && e.text.rfind(row.line, 0) == 0;
    EXPECT_TRUE(logged) << log.Dump();
    EXPECT_TRUE(r.HeroAsHeWas(at));
    EXPECT_TRUE(r.s.PlayerCanvas->activeSelf());
    EXPECT_TRUE(r.rig.activeSelf());
    // A refused start may not leave its flag raised, or the handler would report a ride that does
    // not exist.
    EXPECT_FALSE(r.s.RidingSpawnedBike || r.s.MegaRampBool || r.s.CarParkingBool || r.s.SpwanRobotBool ||
                 r.s.SpwanDinoBool || r.s.BuffaloSpawnBool || r.s.GorillaSpawnBool);
  }
}

TEST(SkinsHandlerCreatures, ASummonPutsAwayWhatIsOutInItsOrder) {
  {
    SCOPED_TRACE("robot while the gorilla is out");
    Rides r;
    // Summoning the gorilla swaps the player body itself, so the selected player, the map and the
    // pedestrians all move over to it. The robot, by contrast, is mounted on whichever body is
    // current.
    r.s.SpawnGorilla();
    ASSERT_EQ(r.s.SelectedPlayer.get(), &r.gorilla);
    EXPECT_FALSE(r.s.EnviormentGorilla->activeSelf());
    EXPECT_TRUE(r.s.EnviormentGorilla->GetComponent<DummyRobots>()->PickedUp);
    EXPECT_EQ(r.map.target, r.T(r.gorilla));
    EXPECT_EQ(r.pedestrians.player, r.T(r.gorilla));
    r.s.SpawnRobot();
    EXPECT_EQ(r.s.SelectedPlayer.get(), &r.gorilla) << "the gorilla stays the player body";
    EXPECT_TRUE(r.s.EnviormentGorilla->activeSelf());
    EXPECT_TRUE(r.s.SpwanRobotBool);
  }
  {
    SCOPED_TRACE("dino while the robot is out");
    Rides r;
    r.s.SpawnRobot();
    // Copied so that its turning empty shows the robot was destroyed and not just dropped from the
    // handler's field.
    GO robot = r.s.InstantiatedRobot;
    ASSERT_TRUE(robot);
    EXPECT_TRUE(robot->transform().IsChildOf(r.robotPosition.transform()));
    // While he rides the robot the hero stays active as its carrier, with only his controller and
    // model switched off. Deactivating him would hide the robot too, since it hangs below him.
    EXPECT_FALSE(r.controller.enabled());
    EXPECT_FALSE(r.fbx.activeSelf());
    r.s.SpawnDino();
    r.t.Step(1);
    EXPECT_FALSE(robot);
    EXPECT_FALSE(r.s.SpwanRobotBool);
    EXPECT_TRUE(r.s.EnviormentRobot->activeSelf());
    EXPECT_TRUE(r.s.SpwanDinoBool);
  }
  {
    SCOPED_TRACE("bull while the robot is out");
    Rides r;
    r.s.SpawnRobot();
    GO robot = r.s.InstantiatedRobot;
    r.s.SpawnBull();
    r.t.Step(1);
    EXPECT_FALSE(robot);
    EXPECT_FALSE(r.s.EnviormentRobot->GetComponent<DummyRobots>()->PickedUp);
    EXPECT_TRUE(r.s.BuffaloSpawnBool);
    ASSERT_TRUE(r.s.InstantiatedBuffalo);
    const Ref<Transform> bull = r.T(*r.s.InstantiatedBuffalo);
    // Four systems keep their own player reference. One that was missed would go on working around
    // the spot where the hero was left, so they are checked together on the way out and on the way
    // back.
    for (const Ref<Transform>& follower : {r.pedestrians.player, r.offers.player, r.spawner.player, r.traffic.player})
      EXPECT_EQ(follower, bull);
    r.s.DisableSpwanBull();
    for (const Ref<Transform>& follower : {r.pedestrians.player, r.offers.player, r.spawner.player, r.traffic.player})
      EXPECT_EQ(follower, r.T(r.hero));
    // The grant has been used up by this summon, so the next bull needs a new one.
    EXPECT_FALSE(r.s.RewardVideo_SpawnBull);
  }
  {
    SCOPED_TRACE("the gorilla put away, and the next summon needs a new grant");
    Rides r;
    // The item manager follows the body that plays, the equipped-item check with it.
    auto& heroItems = r.hero.AddComponent<kit::chr::ItemManager>();
    // Each body has its own item manager. The handler and the equipped-item check start on the
    // hero's, move to the gorilla's with the summon and must return together.
    auto& gorillaItems = r.gorilla.AddComponent<kit::chr::ItemManager>();
    auto& check = GameObject::Create("EquippedItemCheck").AddComponent<kit::chr::EquippedItemCheck>();
    r.s.itemManager = Ref<kit::chr::ItemManager>(heroItems);
    r.s._EquippedItemCheck = Ref<kit::chr::EquippedItemCheck>(check);
    check.itemManager = r.s.itemManager;
    r.s.SpawnGorilla();
    EXPECT_EQ(r.s.itemManager.get(), &gorillaItems);
    EXPECT_EQ(check.itemManager.get(), &gorillaItems);
    // Moved well away from the hero's start at (10, 0.5, 0), so the position check below shows
    // that the hero takes over where the gorilla stood.
    r.gorilla.transform().SetPosition({30, 0.5f, 4});
    r.s.DisableSpwanGorilla();
    EXPECT_EQ(r.s.itemManager.get(), &heroItems);
    EXPECT_EQ(check.itemManager.get(), &heroItems);
    EXPECT_EQ(r.s.SelectedPlayer.get(), &r.hero);
    EXPECT_EQ(r.s._SuperHeroController.get(), &r.controller);
    EXPECT_TRUE(r.hero.activeSelf());
    EXPECT_FALSE(r.gorilla.activeSelf());
    EXPECT_FALSE(r.hero.transform().parent());
    EXPECT_LT((r.hero.transform().position() - Vector3(30, 0.5f, 4)).magnitude(), 1e-3f);
    EXPECT_EQ(r.map.target, r.T(r.hero));
    EXPECT_EQ(r.traffic.player, r.T(r.hero));
    EXPECT_TRUE(r.s.EnviormentGorilla->activeSelf());
    // The first summon spent the grant. This one only opens the offer, with 4 as the gorilla's
    // reward number.
    r.s.SpawnGorilla();
    EXPECT_FALSE(r.s.GorillaSpawnBool);
    EXPECT_EQ(r.s.RewardCount, 4);
    EXPECT_TRUE(r.s.GorillaRewardPannel->activeSelf());
  }
}

TEST(SkinsHandlerCreatures, TheRobotWithoutItsGrantOnlyOffersItWithAHundredBullets) {
  Rides r;
  // Withdraws the grant that the fixture gives by default, which turns the summon into an offer.
  r.s.RewardVideo_SpawnRobot = false;
  Text& bullets = GameObject::CreateWith<RectTransform>("Bullets").AddComponent<Text>();
  r.s.BulletText = Ref<Text>(bullets);
  r.s.SpawnRobot();
  EXPECT_EQ(r.s.RewardCount, 2);
  EXPECT_TRUE(r.s.RobotRewardPannel->activeSelf());
  EXPECT_EQ(bullets.text, "100");
  EXPECT_FALSE(r.s.InstantiatedRobot);
  EXPECT_TRUE(r.HeroAsHeWas(r.hero.transform().position()));
}

TEST(SkinsHandlerAdvertTimer, OnFootTheTicksAlternatePanelsAndOffersAndAnOpenPanelGetsAnAdvert) {
  Rides r;
  r.s.MobileCarsPannel = Obj("Cars");
  r.s.MobileHelicoptersPannel = Obj("Helicopters");
  r.s.MegaRampPannel = Obj("Mega Ramp Offer");
  r.s.CarParkingPannel = Obj("Car Parking Offer");
  // The ticks take turns: cars panel, mega ramp offer, helicopters panel, car parking offer. A
  // tick that finds a panel still open shows an interstitial and does not move the sequence on,
  // which is why five ticks give four prompts.
  r.s.WaitingLoadingPannel();
  EXPECT_TRUE(r.s.MobileCarsPannel->activeSelf());
  EXPECT_TRUE(r.s.ScrollBool);
  EXPECT_TRUE(r.s.IsInvoking("WaitingLoadingPannel"));
  r.s.WaitingLoadingPannel();  // the panel is still up
  EXPECT_TRUE(r.s.IsInvoking("LoadingPannelDIsable")) << "an interstitial";
  EXPECT_TRUE(r.s.MobileCarsPannel->activeSelf());
  // ScrollBool is what tells the next tick that a panel is open. Clearing it stands for the player
  // closing the panel, and the tick then hides the panel object itself.
  r.s.ScrollBool = false;  // the player closed it
  r.s.WaitingLoadingPannel();
  EXPECT_FALSE(r.s.MobileCarsPannel->activeSelf());
  EXPECT_TRUE(r.s.MegaRampPannel->activeSelf());
  // Steps just past the five seconds an offer stays up, so the next tick starts with nothing on
  // screen.
  r.t.StepSeconds(5.1);
  EXPECT_FALSE(r.s.MegaRampPannel->activeSelf()) << "an offer stays up 5 s";
  r.s.WaitingLoadingPannel();
  EXPECT_TRUE(r.s.MobileHelicoptersPannel->activeSelf());
  r.s.ScrollBool = false;
  r.s.WaitingLoadingPannel();
  EXPECT_TRUE(r.s.CarParkingPannel->activeSelf());
}

TEST(SkinsHandlerAdvertTimer, DuringAMissionTheChainStopsUntilTheNextAdWaiting) {
  Rides r;
  // Short enough to let the timer really run out here, after AdWaiting has armed it.
  r.s.InterstitalTimer = 10;
  r.s.AdWaiting();
  MissionManager::IsMissionActive = true;
  r.t.StepSeconds(10.1);
  // The tick that falls due during the mission does not arm a successor, so the chain is broken
  // and not merely delayed.
  EXPECT_FALSE(r.s.IsInvoking("WaitingLoadingPannel"));
  r.t.StepSeconds(30);
  // The flag is static and outlives this fixture, so it also has to go down for the tests that run
  // afterwards. Ending the mission does not restart the timer; that takes another AdWaiting.
  MissionManager::IsMissionActive = false;
  EXPECT_FALSE(r.s.IsInvoking("WaitingLoadingPannel"));
  r.s.AdWaiting();
  EXPECT_TRUE(r.s.IsInvoking("WaitingLoadingPannel"));
}

// Adds the driving levels to the scene. Layouts and cars are counted separately, so a test can
// make an index that is valid in one list and missing from the other.
struct Level : Rides {
  std::vector<GO> cars;
  Level(int layouts, int carTemplates) {
    for (int i = 0; i < layouts; ++i) {
      // The layouts start shown, so finding the unused ones hidden proves that the start switched
      // them off.
      s.MegaRamps.push_back(Obj("Ramp", true));
      s.CarParking.push_back(Obj("Bay", true));
      s.CarParkingVehiclePoints.push_back(Ref<Transform>(GameObject::Create("Bay Start").transform()));
    }
    for (int i = 0; i < carTemplates; ++i) {
      GameObject& car = cartest::MakeCar("Car " + std::to_string(i), {0, 1, 0}).gameObject();
      // Moved under the inactive holder so the template car does not take part in physics; the
      // level drives a copy of it.
      car.transform().SetParent(&templates.transform(), false);
      s.MegaRampVehicles.push_back(GO(car));
    }
    s.MegaRampVehiclePoint = Ref<Transform>(GameObject::Create("Ramp Start").transform());
  }
  std::string CarName(const GO& car) const { return car ? car->name() : "none"; }
};

TEST(SkinsHandlerMiniLevels, IndexRules) {
  {
    SCOPED_TRACE("MegaRampCount 7 of three layouts");
    Level l(3, 3);
    // A count past the end falls back to layout 0 and does not wrap: 7 modulo 3 would have given
    // layout 1. The "(Clone)" suffix shows that the car is a copy of template 0.
    l.s.MegaRampCount = 7;
    l.s.StartMegaRamp();
    EXPECT_TRUE(l.s.MegaRampBool);
    EXPECT_TRUE(l.s.MegaRamps[0]->activeSelf());
    EXPECT_FALSE(l.s.MegaRamps[1]->activeSelf() || l.s.MegaRamps[2]->activeSelf());
    EXPECT_EQ(l.CarName(l.s.RampSpawnVehicle), "Car 0(Clone)");
    EXPECT_FALSE(l.hero.activeSelf());
    EXPECT_EQ(l.ui.CPC_Camera, Ref<kit::car::Camera>());  // none in this scene: skipped
  }
  {
    SCOPED_TRACE("two parking layouts always take car 0");
    Level l(2, 3);
    // Eight starts in a row guard against a choice that varies from one call to the next.
    for (int i = 0; i < 8; ++i) {
      l.s.StartCarParking();
      EXPECT_EQ(l.s.CarParkingVehicleCount, 0);
    }
    EXPECT_TRUE(l.s.CarParkingBool);
    auto controller = l.s.CarParkingSpawnVehicle->GetComponent<kit::car::Controller>();
    // The parking level gives its car its own speed and steering limits, and hands over control,
    // since the player has to drive it at once.
    EXPECT_FLOAT_EQ(controller->maxSpeed, 80);
    EXPECT_FLOAT_EQ(controller->steerAngle, 20);
    EXPECT_TRUE(controller->canControl());
  }
  {
    SCOPED_TRACE("a parking car the list lacks becomes car 0");
    // Four layouts but a single car: an index taken from the layouts can point past the car list.
    // It must become 0 without an error, and twelve starts give different choices a chance to
    // occur.
    Level l(4, 1);
    for (int i = 0; i < 12; ++i) {
      LogCapture log;
      l.s.StartCarParking();
      EXPECT_EQ(l.s.CarParkingVehicleCount, 0);
      EXPECT_FALSE(log.Contains("FAILED"));
    }
  }
}

}  // namespace
