// The fairground's rides and their manager: entering and leaving a ride, the buttons with and
// without an active ride, the rides menu's teleport and direct entry, and the wandering props.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/qvThirdPersonCamera.h"
#include "kits/waypoints/Mover.h"
#include "minigames/rides/CircularMovement.h"
#include "minigames/rides/JhulaRide.h"
#include "minigames/rides/JhulaRideManager.h"
#include "services/analytics/HLT_AnalyticsHandler.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;
using GO = Ref<GameObject>;

namespace {

// The object starts inactive unless told otherwise. The fixture passes true throughout, so that a
// later check for a hidden object proves that the ride or the menu hid it.
GO Obj(const char* name, bool active = false) {
  GameObject& go = GameObject::Create(name);
  go.SetActive(active);
  return GO(go);
}

// Member order matters here. The engine comes first because the initialisers below it create
// objects in it, and members are destroyed in reverse, so the engine also outlives the log capture
// and the references.
struct Fair {
  TestEngine t;
  LogCapture log;
  RQ_HeroPlayerSkinsHandler& s = GameObject::Create("Skins").AddComponent<RQ_HeroPlayerSkinsHandler>();
  HLT_AnalyticsHandler& analytics = GameObject::Create("Analytics").AddComponent<HLT_AnalyticsHandler>();
  GameObject& hero = GameObject::Create("Hero");
  GameObject& rig = GameObject::Create("Hero Camera");
  JhulaRideManager& manager = GameObject::Create("JhulaRideManager").AddComponent<JhulaRideManager>();

  Fair() {
    // Set by hand, since no real analytics service starts up here; the tests count the FB_ event
    // lines in the log.
    analytics.analyticsInitialized = true;
    hero.SetTag("Player");
    rig.AddComponent<com::tarvel::games::qvThirdPersonCamera>();
    s.SelectedPlayer = GO(hero);
    s._HeroCamera = rig.GetComponent<com::tarvel::games::qvThirdPersonCamera>();
    s.PlayerCanvas = Obj("Player Canvas", true);
    s.MobileRidesPannel = Obj("Rides Menu", true);
    s.InterstitalTimer = 1000;
  }

  // Builds a ride at the origin and registers it with the manager. Call it before the first step,
  // because the manager's lookup by type is checked right after that step. The order of calls is
  // the order in jhulaRides, which decides which of two rides of one type is the first.
  JhulaRide& Ride(JhulaType type, const Vector3& exitAt) {
    GameObject& trigger = GameObject::Create("Trigger");
    trigger.AddComponent<BoxCollider>().SetIsTrigger(true);
    JhulaRide& r = trigger.AddComponent<JhulaRide>();
    r.jhulaType = type;
    GameObject& exit = GameObject::Create("Exit");
    exit.transform().SetPosition(exitAt);
    r.exitPosition = Ref<Transform>(exit.transform());
    r.rideCamera1 = Obj("Camera 1", true);
    r.rideCamera2 = Obj("Camera 2", true);
    r.rideBoy = Obj("Rider", true);
    r.enterButton = Obj("Enter", true);
    r.exitButton = Obj("Exit Button", true);
    r.switchCameraButton = Obj("View Button", true);
    r.jhulaObjects = {Obj("Sign", true)};
    manager.jhulaRides.emplace_back(r);
    return r;
  }
  // Counts entries whose whole text equals the argument, so a longer line that merely contains it
  // adds nothing. Each comparison adds 0 or 1.
  int Lines(const std::string& text) const {
    int n = 0;
    for (const LogEntry& e : log.entries()) n += e.text == text;
    return n;
  }
};

TEST(FairgroundRides, EnteringAndLeavingARideHandsTheHeroToItAndBack) {
  Fair f;
  JhulaRide& wheel = f.Ride(JhulaType::FerrisWheel, {5, 0, 7});
  f.t.Step(1);
  EXPECT_FALSE(wheel.rideBoy->activeSelf());
  EXPECT_FALSE(wheel.enterButton->activeSelf());

  // Exit while not riding changes nothing.
  wheel.ExitJhula();
  EXPECT_TRUE(f.hero.activeSelf());
  EXPECT_EQ(f.Lines("🚪 Exiting Jhula"), 0);

  wheel.EnterJhula();
  f.t.Step(10);
  wheel.EnterJhula();  // a second press while riding
  EXPECT_TRUE(wheel.isPlayerInside);
  EXPECT_TRUE(f.s.RideJhulaBool);
  EXPECT_FALSE(f.hero.activeSelf());
  EXPECT_FALSE(f.rig.activeSelf());
  EXPECT_TRUE(wheel.rideBoy->activeSelf());
  EXPECT_TRUE(wheel.rideCamera1->activeSelf());
  EXPECT_FALSE(wheel.rideCamera2->activeSelf());
  EXPECT_TRUE(wheel.exitButton->activeSelf());
  EXPECT_FALSE(wheel.enterButton->activeSelf());
  EXPECT_EQ(f.Lines("FB_JhulaFerrisWheel"), 1);
  // One advert: the second press scheduled no second loading panel after the first one's.
  f.t.StepSeconds(2.9);
  // The ten steps of 0.02 s plus 2.9 s put this check 3.1 s after the first press but only 2.9 s
  // after the second. The first press's call has run by now, while one scheduled by the second
  // with the same delay of about 3 s would still be pending.
  EXPECT_FALSE(f.s.IsInvoking("LoadingPannelDIsable"));

  wheel.SwitchCamera();
  EXPECT_FALSE(wheel.rideCamera1->activeSelf());
  EXPECT_TRUE(wheel.rideCamera2->activeSelf());

  wheel.ExitJhula();
  EXPECT_FALSE(wheel.isPlayerInside);
  EXPECT_FALSE(f.s.RideJhulaBool);
  EXPECT_TRUE(f.hero.activeSelf());
  EXPECT_TRUE(f.rig.activeSelf());
  // The hero started at the origin, so standing at (5, 0, 7) can only come from the ride's exit
  // point.
  EXPECT_LT((f.hero.transform().position() - Vector3(5, 0, 7)).magnitude(), 1e-4f);
  for (const GO& o : {wheel.rideBoy, wheel.rideCamera1, wheel.rideCamera2, wheel.exitButton, wheel.switchCameraButton,
                      wheel.jhulaObjects[0]})
    EXPECT_FALSE(o->activeSelf()) << o->name();
}

TEST(FairgroundRides, WalkingInOffersTheRideAndMakesItTheActiveOne) {
  Fair f;
  JhulaRide& cups = f.Ride(JhulaType::CupJhula, {0, 0, 0});
  // Hero and trigger would otherwise both sit at the origin and overlap from the start. Moving the
  // ride 40 units off makes the hero's own move the cause of the entry.
  cups.transform().SetPosition({40, 0, 0});
  f.hero.AddComponent<BoxCollider>();
  // Kinematic, so that gravity does not pull him down in a scene without a floor and he stays
  // where the test puts him.
  f.hero.AddComponent<Rigidbody>().SetIsKinematic(true);
  f.t.Step(2);
  f.hero.transform().SetPosition({40, 0, 0});
  f.t.Step(2);
  EXPECT_TRUE(cups.enterButton->activeSelf());
  EXPECT_TRUE(cups.jhulaObjects[0]->activeSelf());
  EXPECT_EQ(f.manager.activeJhula.get(), &cups);
  EXPECT_EQ(f.Lines("Player entered CupJhula"), 1);
  EXPECT_EQ(f.Lines("🎡 Active Jhula Set: CupJhula"), 1);
  f.hero.transform().SetPosition({0, 0, 0});
  f.t.Step(2);
  EXPECT_FALSE(cups.enterButton->activeSelf());
  EXPECT_EQ(f.Lines("Player exited CupJhula"), 1);
  EXPECT_EQ(f.manager.activeJhula.get(), &cups);  // kept after walking away
  // The button goes through activeJhula, not through the trigger, so it still enters the cups with
  // the hero 40 units away.
  f.manager.OnEnterRide();
  EXPECT_TRUE(cups.isPlayerInside);
}

TEST(FairgroundRides, ButtonsWithoutAnActiveRideOnlyLogTheirErrors) {
  Fair f;
  f.t.Step(1);
  f.manager.OnEnterRide();
  f.manager.OnExitRide();
  f.manager.OnSwitchCamera();
  EXPECT_EQ(f.Lines("❌ No Active Jhula to Enter!"), 1);
  EXPECT_EQ(f.Lines("❌ No Active Jhula to Exit!"), 1);
  EXPECT_EQ(f.Lines("❌ No Active Jhula to Switch Camera!"), 1);
  EXPECT_FALSE(f.s.RideJhulaBool);
  EXPECT_TRUE(f.hero.activeSelf());
}

TEST(FairgroundRides, TheMenuChoosesTheFirstRideOfATypeAndLeavesTheCurrentRideFirst) {
  Fair f;
  JhulaRide& first = f.Ride(JhulaType::Octopus, {10, 0, 0});
  // A second ride of the same type with another exit. The hero's final x tells which one the menu
  // took: 10 for the first, 20 for this one.
  f.Ride(JhulaType::Octopus, {20, 0, 0});
  JhulaRide& drop = f.Ride(JhulaType::SkyDrop, {30, 0, 0});
  f.t.Step(1);
  // The lookup by type keeps the first ride registered and ignores the duplicate. If the type were
  // missing, at() would throw and fail the test.
  EXPECT_EQ(f.manager.allJhulas.at(JhulaType::Octopus).get(), &first);

  drop.EnterJhula();
  // EnterJhula is called directly here, without the hero walking into the trigger, so the manager
  // is told by hand which ride is current.
  f.manager.SetActiveJhula(Ref<JhulaRide>(drop));
  f.manager.Octopus();
  EXPECT_FALSE(drop.isPlayerInside);
  EXPECT_FALSE(drop.rideBoy->activeSelf());
  EXPECT_FALSE(drop.rideCamera1->activeSelf());
  EXPECT_FALSE(f.s.RideJhulaBool);
  EXPECT_EQ(f.manager.activeJhula.get(), &first);
  EXPECT_TRUE(f.hero.activeSelf());
  // Shows the order inside Octopus(): leaving the drop puts the hero at its exit, x = 30, and the
  // teleport must come after that to leave him at x = 10.
  EXPECT_LT((f.hero.transform().position() - Vector3(10, 0, 0)).magnitude(), 1e-4f);
  EXPECT_FALSE(f.s.MobileRidesPannel->activeSelf());
  EXPECT_TRUE(f.s._HeroCamera->autoBehindTarget);
  EXPECT_EQ(f.Lines("FB_Octopus_Position"), 1);
  // The camera's autoBehindTarget is only switched on for a while after the teleport; by 3.1 s it
  // must be off again.
  f.t.StepSeconds(3.1);
  EXPECT_FALSE(f.s._HeroCamera->autoBehindTarget);

  // A type the town lacks: the panel goes and the error names it.
  f.manager.WaterSlide();
  EXPECT_EQ(f.Lines("❌ No Jhula Found with Type: WaterSlide"), 1);
  f.manager.Tram();
  EXPECT_EQ(f.Lines("❌ No Jhula Found with Type: Tram"), 1);
  EXPECT_TRUE(f.hero.activeSelf());
}

TEST(FairgroundRides, TheWaterSlidesBoatRunsDownOnEnteringAndIsBackAtTheTopAfterLeaving) {
  Fair f;
  JhulaRide& slide = f.Ride(JhulaType::WaterSlide, {0, 0, 0});
  GameObject& boat = GameObject::Create("Water Boat");
  // Same point as the first waypoint, so being back at the top and being at the start of the path
  // are one position.
  boat.transform().SetPosition({0, 14, 0});
  auto& mover = boat.AddComponent<kit::path::Mover>();
  // Keeps the boat still until the ride is entered; the check after two steps relies on it.
  mover.startWhenEnabled = false;
  for (const Vector3& p : {Vector3(0, 14, 0), Vector3(-10, 8, 0), Vector3(-20, 1, 0)}) {
    GameObject& w = GameObject::Create("Waypoint");
    w.transform().SetPosition(p);
    mover.waypoints.emplace_back(w.transform());
  }
  slide.WaterBoat = Ref<Transform>(boat.transform());
  f.t.Step(2);
  EXPECT_FALSE(mover.isMoving);
  slide.EnterJhula();
  f.t.StepSeconds(1);
  EXPECT_TRUE(mover.isMoving);
  // The first leg drops 6 units over a length of about 11.7, so falling below 13 means the boat
  // has covered about 1.9 units of it within the second.
  EXPECT_LT(boat.transform().position().y, 13);
  slide.ExitJhula();
  f.t.Step(2);
  EXPECT_FALSE(mover.isMoving);
  // Entering may start the boat, but this flag must be off again afterwards, or the boat could set
  // off at its next enabling with nobody riding.
  EXPECT_FALSE(mover.startWhenEnabled);
  EXPECT_LT((boat.transform().position() - Vector3(0, 14, 0)).magnitude(), 1e-3f);
}

TEST(FairgroundRides, ASecondManagerRemovesItself) {
  Fair f;
  LogCapture log;
  GameObject& extra = GameObject::Create("Second Manager");
  extra.AddComponent<JhulaRideManager>();
  f.t.Step(1);
  EXPECT_TRUE(log.Contains("❌ More than one JhulaRideManager in the scene!"));
  // The newcomer must not take over Instance, which the menu and buttons of the first manager
  // depend on.
  EXPECT_EQ(JhulaRideManager::Instance.get(), &f.manager);
}

TEST(FairgroundRides, AWanderingPropHeadsForItsPointAndDrawsANewOneThere) {
  TestEngine t;
  GameObject& prop = GameObject::Create("Balloon");
  prop.transform().SetPosition({0, 3, 0});
  auto& wander = prop.AddComponent<CircularMovement>();
  wander.wanderRadius = 2;
  wander.speed = 1;
  t.Step(1);
  const Vector3 first = wander.targetPosition;
  EXPECT_FLOAT_EQ(first.y, 3);
  // The prop starts at x = z = 0, so the length of the target's horizontal part is its distance
  // from the start, at most wanderRadius. The height stays at the starting 3.
  EXPECT_LE(Vector3(first.x, 0, first.z).magnitude(), 2.0f + 1e-4f);
  const Vector3 before = prop.transform().position();
  t.Step(1);
  const float moved = (prop.transform().position() - before).magnitude();
  // One step covers at most speed times step time, 1 * 0.02 units; the rest is rounding slack.
  EXPECT_LE(moved, 1.0f * 0.02f + 1e-4f);
  // At 1 unit per second, six seconds are ample for a first trip of at most 2 units, so a new
  // target must have been drawn by the end.
  t.StepSeconds(6);
  EXPECT_FLOAT_EQ(prop.transform().position().y, 3);
  EXPECT_NE(wander.targetPosition, first);
}

}  // namespace
