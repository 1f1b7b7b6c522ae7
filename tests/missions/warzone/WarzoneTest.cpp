// The warzone on a small fixture: levels completing once, the saved level, the registry, craft
// taking turns and holding their spawn points, arrival at capacity, and the soldiers' fire.
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/Settings.h"
#include "missions/warzone/LandingBoat.h"
#include "missions/warzone/LandingHelicopter.h"
#include "missions/warzone/LandingShip.h"
#include "missions/warzone/LandingShipSpawner.h"
#include "missions/warzone/LandingVehicleSpawner.h"
#include "missions/warzone/SoldierBehavior.h"
#include "missions/warzone/WarzoneHandler.h"
#include "shell/SavedKeys.h"
#include "support/TestEngine.h"
#include "vehicles/game/VehicleMovement.h"

namespace {

using namespace engine;
using Kind = LandingShipSpawner::VehicleType;

// Lines holding `part` anywhere.
int Lines(const LogCapture& log, std::string_view part) {
  int n = 0;
  // This counts log entries, not occurrences: an entry that holds the text twice still adds one.
  for (const auto& e : log.entries())
    if (e.text.find(part) != std::string::npos) ++n;
  return n;
}

// Makes a bare object and hands back its transform. Names may repeat, since callers keep the
// reference and don't look the point up by name.
Transform& Point(const char* name, const Vector3& at) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetPosition(at);
  return go.transform();
}

struct Field {
  // The engine member is built before the constructor body runs, so it is already there when the
  // body creates the scene objects. The pointers below own nothing and are valid only while those
  // objects live.
  engine::testing::TestEngine t;
  WarzoneHandler* handler = nullptr;
  LandingShipSpawner* spawner = nullptr;
  GameObject* post = nullptr;
  GameObject* soldierTemplate = nullptr;

  Field() {
    post = &GameObject::Create("Post");
    post->transform().SetPosition({0, 0, 40});
    // The post starts hidden so that a test can tell accepting a level, which shows it, from
    // merely building the fixture.
    post->SetActive(false);
    GameObject& managers = GameObject::Create("Warzone");
    handler = &managers.AddComponent<WarzoneHandler>();
    handler->globalTarget = Ref<Transform>(post->transform());
    // The first number is the level and the last its kill quota, so level 0 completes at the third
    // kill. The spawner's own list below has to cover the same levels, 0 to 2.
    handler->levelConfigs = {{0, 4, 3}, {1, 4, 5}, {2, 6, 8}};
    spawner = &managers.AddComponent<LandingShipSpawner>();
    spawner->levelConfigs = {{0, 4, {Kind::Boat}}, {1, 4, {Kind::Boat, Kind::Boat, Kind::Helicopter}}, {2, 6, {Kind::Ship}}};
    soldierTemplate = &GameObject::Create("Soldier");
    soldierTemplate->AddComponent<SoldierBehavior>();
    // The template is put away once its component is on it. Copies made straight from it in a test
    // have to be switched on there before they act as soldiers.
    soldierTemplate->SetActive(false);
  }

  GameObject& Craft(const char* name, int seats, bool helicopter = false) {
    GameObject& go = GameObject::Create(name);
    // The craft is off before its landing component is added, so the seats and soldier prefab are
    // filled in before it first becomes active. A test that makes its own copy sets the points,
    // switches the copy on and then calls Initialize, in that order.
    go.SetActive(false);
    std::vector<Ref<Transform>> seatList;
    for (int i = 0; i < seats; ++i) {
      GameObject& seat = GameObject::Create("Seat " + std::to_string(i + 1));
      seat.transform().SetParent(&go.transform(), false);
      seatList.emplace_back(seat.transform());
    }
    if (helicopter) {
      auto& h = go.AddComponent<LandingHelicopter>();
      h.soldierSeats = seatList;
      h.soldierPrefab = Ref<GameObject>(*soldierTemplate);
    } else {
      auto& b = go.AddComponent<LandingBoat>();
      b.soldierSeats = seatList;
      b.soldierPrefab = Ref<GameObject>(*soldierTemplate);
    }
    return go;
  }

  // `boats` boat points 100 m out, landing 10 m out; one helicopter point.
  void Points(int boats) {
    // Both lists grow in step, so one index gives a spawn and a landing with the same x. For i = 1
    // they are (20, 0, -100) and (20, 0, -10), a straight run of 90 along z.
    for (int i = 0; i < boats; ++i) {
      spawner->boatSpawnPoints.emplace_back(Point("Boat Spawn", {i * 20.0f, 0, -100}));
      spawner->boatDestinationPoints.emplace_back(Point("Boat Landing", {i * 20.0f, 0, -10}));
    }
    spawner->helicopterSpawnPoints.emplace_back(Point("Heli Spawn", {50, 45, -100}));
    spawner->helicopterDestinationPoints.emplace_back(Point("Heli Landing", {50, 0, -10}));
    // Only boats and helicopters get points and a prefab here, which suits levels 0 and 1; level 2
    // asks for a ship. The two prefabs are inactive scene objects, not assets.
    spawner->landingBoatPrefab = Ref<GameObject>(Craft("Boat", 2));
    spawner->landingHelicopterPrefab = Ref<GameObject>(Craft("Helicopter", 2, true));
  }

  // The search has to pass over inactive objects for these counts to hold: the boat prefab stands
  // in the scene as well, and yet one boat out must read as 1.
  int Live(bool helicopter) {
    return helicopter ? static_cast<int>(FindObjectsOfType<LandingHelicopter>().size())
                      : static_cast<int>(FindObjectsOfType<LandingBoat>().size());
  }
};

TEST(WarzoneLevel, TheCleanUpRemovesEveryCraftAndJeepOutAndLeavesTheTemplates) {
  Field f;
  // The two groups get the same names and components and differ only in being active, so that is
  // what the clean-up must go by. A Ref turns false once its object is destroyed, which is what
  // the last two loops read.
  std::vector<Ref<GameObject>> out, templates;
  for (int i = 0; i < 2; ++i) {
    for (auto* list : {&out, &templates}) {
      GameObject& boat = GameObject::Create("Boat");
      boat.AddComponent<LandingBoat>();
      GameObject& ship = GameObject::Create("Ship");
      ship.AddComponent<LandingShip>();
      GameObject& heli = GameObject::Create("Helicopter");
      heli.AddComponent<LandingHelicopter>();
      GameObject& jeep = GameObject::Create("Jeep");
      jeep.AddComponent<VehicleMovement>().useNavMesh = false;
      for (GameObject* go : {&boat, &ship, &heli, &jeep}) list->emplace_back(*go);
    }
  }
  for (const auto& go : templates) go->SetActive(false);  // awoken, then put away as templates are
  f.handler->RemoveAllEntities();
  // Destruction takes effect as frames pass and not inside the call, so the references are read
  // only after stepping.
  f.t.Step(2);
  for (const auto& go : out) EXPECT_FALSE(go) << "left out";
  for (const auto& go : templates) EXPECT_TRUE(go) << "template removed";
}

// --- Level flow.

TEST(WarzoneLevel, CompletesOnceAndTheSuccessPanelFollowsFiveSecondsLater) {
  Field f;
  f.handler->AcceptLevel();
  EXPECT_TRUE(f.post->activeSelf());
  // The third kill already completes the level. The fourth, the fifth and the direct call after
  // them must not start a second completion or restart the five-second wait.
  for (int i = 0; i < 5; ++i) f.handler->SoldierKilled();  // quota 3, two past it
  f.handler->OnLevelComplete();                           // the skip button on top
  // 4.9 s and then 0.2 s more put the two checks on either side of the five-second mark, with 0.1
  // s to spare each way.
  f.t.StepSeconds(4.9);
  EXPECT_FALSE(f.t.log().Contains("Level 0 completed successfully!"));
  f.t.StepSeconds(0.2);
  EXPECT_EQ(f.t.log().Count("Level 0 completed successfully!"), 1);
  EXPECT_EQ(f.t.log().Count("All vehicles and soldiers have been destroyed."), 2);  // start and completion only
  // A second panel queued by the extra kills or the skip would have shown by now, so the count
  // must still be 1.
  f.t.StepSeconds(10);
  EXPECT_EQ(f.t.log().Count("Level 0 completed successfully!"), 1);
}

TEST(WarzoneLevel, LeavingBeforeTheSuccessPanelCancelsIt) {
  for (const char* leave : {"ExitMission", "RestartLevel", "NextLevel"}) {
    SCOPED_TRACE(leave);
    // A new fixture for each way of leaving gives each its own log, so a line from one pass can't
    // be counted in the next.
    Field f;
    f.handler->AcceptLevel();
    f.handler->OnLevelComplete();
    f.t.StepSeconds(1);
    ASSERT_TRUE(engine::detail::InvokeOperation(*f.handler, leave, {}));
    // This ends 7 s after completion, well past the five at which the panel would have come.
    f.t.StepSeconds(6);
    // The text is matched without its level number because NextLevel changes the level, and a late
    // panel could then name another one.
    EXPECT_EQ(Lines(f.t.log(), "completed successfully!"), 0);
  }
}

TEST(WarzoneLevel, SavedLevelNextWrapsAndRestartReplaysTheSavedOne) {
  Field f;
  f.handler->AcceptLevel();
  EXPECT_TRUE(f.t.log().Contains("Accepting level: 0"));
  EXPECT_EQ(f.handler->currentLevel, 0);
  // Two steps go from 0 to 1 to 2, the last configured level, and the saved key has to follow.
  f.handler->NextLevel();
  f.handler->NextLevel();
  EXPECT_EQ(SavedKeys::CurrentWarzoneLevel.Get(), 2);
  // Completing a level must leave the saved number alone. If it moved on by itself, the restart
  // below would replay something other than 2.
  f.handler->OnLevelComplete();
  f.t.StepSeconds(6);
  f.handler->RestartLevel();  // from the success panel: the saved level, not the next
  EXPECT_EQ(f.handler->currentLevel, 2);
  EXPECT_TRUE(f.t.log().Contains("Restarting level: 2"));
  f.handler->NextLevel();  // past the last configured level
  EXPECT_EQ(f.handler->currentLevel, 0);
  EXPECT_EQ(SavedKeys::CurrentWarzoneLevel.Get(), 0);
  EXPECT_TRUE(f.t.log().Contains("Moved to next level: 0"));
  EXPECT_FALSE(f.t.log().Contains(LogLevel::Error, "not found"));
}

TEST(WarzoneLevel, ExitClearsTheFieldHidesThePostAndStopsTheCraft) {
  Field f;
  f.Points(1);
  f.handler->AcceptLevel();
  Ref<GameObject> tank(GameObject::Create("Tank"));
  // The tank is not one of the spawner's craft, so it is handed to the handler explicitly; leaving
  // the mission must then destroy it too.
  f.handler->TrackTank(*tank);
  f.t.StepSeconds(5.1);  // the first craft after the start's clearing
  ASSERT_EQ(f.Live(false), 1);
  f.handler->ExitMission();
  f.t.Step();
  EXPECT_FALSE(f.post->activeSelf());
  EXPECT_EQ(f.Live(false), 0);
  EXPECT_EQ(FindObjectsOfType<SoldierBehavior>().size(), 0u);
  EXPECT_FALSE(tank);
  EXPECT_FALSE(f.spawner->isSpawning());
  // A spawn turn still pending after the exit would show itself as a boat within this wait.
  f.t.StepSeconds(30);
  EXPECT_EQ(f.Live(false), 0);
  f.handler->AcceptLevel();
  EXPECT_TRUE(f.spawner->isSpawning());
  // With a single boat point, a new boat can come only if the exit also gave back the point held
  // by the first one.
  f.t.StepSeconds(5.1);
  EXPECT_EQ(f.Live(false), 1);
}

TEST(WarzoneLevel, RegistryTakesNoDuplicateAndCountersStayAtZero) {
  Field f;
  GameObject& go = Instantiate(*f.soldierTemplate);
  go.SetActive(true);
  auto soldier = go.GetComponent<SoldierBehavior>();
  // Registering by hand comes before the soldier's own registration in the next frame, so the same
  // soldier arrives twice and must count once.
  f.handler->RegisterSoldier(*soldier);
  f.t.Step();  // it registers itself too
  EXPECT_EQ(f.handler->GetActiveSoldierCount(), 1);
  f.handler->UnregisterSoldier(*soldier);
  // The log is emptied so that the repeated removal can be shown to write nothing at all.
  f.t.log().Clear();
  f.handler->UnregisterSoldier(*soldier);
  EXPECT_TRUE(f.t.log().entries().empty());
  // Nothing of these kinds was registered, so each call would take its counter below zero if it
  // were not held there.
  for (int i = 0; i < 3; ++i) {
    f.handler->UnregisterBoat();
    f.handler->UnregisterShip();
    f.handler->UnregisterJeep();
    f.handler->UnregisterHelicopter();
  }
  EXPECT_EQ(f.handler->activeBoats + f.handler->activeShips + f.handler->activeJeeps + f.handler->activeHelicopters, 0);
}

// --- The spawner.

TEST(WarzoneSpawner, KindsTakeTurnsFromTheFirstAttemptAndAPointIsHeldUntilItsCraftHasGone) {
  Field f;
  f.Points(2);
  // Capacity is raised out of the way so that only turns and points decide what appears. This and
  // the interval must be set before SetLevel, which makes the first craft inside the call.
  f.handler->maxSoldiers = 100;
  f.spawner->spawnInterval = 1;
  f.spawner->SetLevel(1);  // Boat, Boat, Helicopter
  EXPECT_EQ(f.Live(false), 1);  // before any wait
  // The extra hundredth carries the clock just past the interval. Turns then fall at 0 s (boat), 1
  // s (boat), 2 s (helicopter) and 3 s, where the list starts over with a boat.
  f.t.StepSeconds(1.01);
  EXPECT_EQ(f.Live(false), 2);
  f.t.StepSeconds(1);
  EXPECT_EQ(f.Live(true), 1);
  f.t.StepSeconds(1);  // the fourth turn is a boat, but both boat points are out
  EXPECT_EQ(f.Live(false), 2);
  EXPECT_EQ(f.spawner->reservedBoatSpawnPoints.size(), 2u);
}

TEST(WarzoneSpawner, ASinglePointComesBackAfterTheCycleAndAfterDestroyAtOnce) {
  Field f;
  f.Points(1);
  f.handler->maxSoldiers = 100;
  f.spawner->levelConfigs[0].allowedVehicles = {Kind::Boat};
  f.spawner->spawnInterval = 1;
  // The speed and wait are changed on the prefab before SetLevel, so the copies it makes carry
  // them. The points lie 90 apart, so a speed of 90 and a short wait keep the whole cycle brief.
  auto quick = f.spawner->landingBoatPrefab->GetComponent<LandingBoat>();
  quick->moveSpeed = 90;
  quick->waitAtDestination = 0.5f;
  f.spawner->SetLevel(0);
  auto boat = FindObjectsOfType<LandingBoat>()[0];
  f.t.StepSeconds(1.01);
  EXPECT_EQ(f.Live(false), 1);  // still out: that turn makes nothing
  ASSERT_TRUE(f.t.RunUntil([&] { return !boat; }, 400));
  f.t.StepSeconds(1);
  EXPECT_EQ(f.Live(false), 1);  // the point is free again
  // This boat is removed in the middle of its cycle and never reports that it is done, so its
  // point must be freed by the destruction itself for the next turn to succeed.
  f.handler->RemoveAllEntities();
  f.t.StepSeconds(1);
  EXPECT_EQ(f.Live(false), 1);
}

TEST(WarzoneSpawner, JeepDestinationsRunOutWithAWarningAndAllComeBackAtANewLevel) {
  Field f;
  auto& destinations = GameObject::Create("Jeep Destinations").AddComponent<LandingVehicleSpawner>();
  // Both points lie at the origin, since only whether they are taken matters here. Two requests
  // use them up and the third gets an empty reference.
  for (const char* name : {"Dest A", "Dest B"}) destinations.vehicleDestinations.emplace_back(Point(name, {}));
  EXPECT_TRUE(destinations.GetRandomFreeDestination());
  EXPECT_TRUE(destinations.GetRandomFreeDestination());
  EXPECT_FALSE(destinations.GetRandomFreeDestination());
  EXPECT_TRUE(f.t.log().Contains(LogLevel::Warning, "No free destination points available!"));
  f.spawner->SetLevel(0);
  EXPECT_TRUE(destinations.occupiedDestinations.empty());
}

// --- Craft.

TEST(WarzoneCraft, ABoatWithAsManySeatsAsTheCapacityStillUnloads) {
  Field f;
  // Capacity equals the boat's own seats. If the four seated soldiers counted as ashore, the boat
  // would find 4 of 4 and turn back without unloading.
  f.handler->maxSoldiers = 4;
  GameObject& boat = Instantiate(f.Craft("Boat", 4), {0, 0, 0}, Quaternion::identity);
  auto landing = Ref<Transform>(Point("Landing", {0, 0, 0.3f}));  // within 0.5: there at once
  auto craft = boat.GetComponent<LandingBoat>();
  craft->destinationPoint = craft->spawnPoint = landing;
  boat.SetActive(true);
  const Quaternion before = boat.transform().rotation();
  craft->Initialize({});
  f.t.Step();
  EXPECT_TRUE(f.t.log().Contains("Boat(Clone): Reached destination at (0.00, 0.00, 0.30)."));
  // A craft that is already there has no way to travel, so it must not turn towards the landing
  // either.
  EXPECT_TRUE(Quaternion::Angle(before, boat.transform().rotation()) < 1e-3f);
  EXPECT_TRUE(f.t.log().Contains("Unloading soldiers from boat..."));
  EXPECT_FALSE(f.t.log().Contains("Max soldiers reached."));
  EXPECT_EQ(Lines(f.t.log(), "detached and marked as from a boat."), 4);
}

TEST(WarzoneCraft, ABoatArrivingAtCapacityGoesBackWithItsSoldiersSeated) {
  Field f;
  f.handler->maxSoldiers = 2;
  for (int i = 0; i < 2; ++i) Instantiate(*f.soldierTemplate).SetActive(true);  // ashore
  // Soldiers register themselves as the frame runs. Without this step the boat would arrive to a
  // count of 0 and unload.
  f.t.Step();
  GameObject& boat = Instantiate(f.Craft("Boat", 2), {0, 0, 0}, Quaternion::identity);
  auto craft = boat.GetComponent<LandingBoat>();
  // Landing and spawn point are the same spot, so the trip back ends at once and the callback runs
  // within the next frame.
  craft->destinationPoint = craft->spawnPoint = Ref<Transform>(Point("Landing", {0, 0, 0}));
  boat.SetActive(true);
  bool done = false;
  craft->Initialize([&] { done = true; });
  f.t.Step();
  EXPECT_TRUE(f.t.log().Contains("Max soldiers reached. Skipping unload and returning to spawn."));
  EXPECT_TRUE(done);
  // One more frame lets the boat's removal take effect before the count, which must be the 2
  // ashore and not 4 with the seated ones.
  f.t.Step();
  EXPECT_EQ(f.handler->GetActiveSoldierCount(), 2);  // its own went with it
}

TEST(WarzoneCraft, RemovingTheBoatEndsItsSoldiersDisembarkRoutine) {
  Field f;
  f.handler->maxSoldiers = 10;
  GameObject& boat = Instantiate(f.Craft("Boat", 1), {0, 0, 0}, Quaternion::identity);
  auto craft = boat.GetComponent<LandingBoat>();
  craft->destinationPoint = craft->spawnPoint = Ref<Transform>(Point("Landing", {0, 0, 0}));
  boat.SetActive(true);
  craft->Initialize({});
  f.t.Step();
  ASSERT_EQ(Lines(f.t.log(), "detached and marked as from a boat."), 1);
  // Half a second leaves the soldier out of the boat but still in the disembark routine, so the
  // destruction interrupts it before the closing line is logged.
  f.t.StepSeconds(0.5);
  Destroy(&boat);
  f.t.StepSeconds(2);
  EXPECT_EQ(Lines(f.t.log(), "Exiting disembark behavior."), 0);
  EXPECT_EQ(f.handler->GetActiveSoldierCount(), 1);  // ashore, carrying on
}

// --- Soldiers.

struct Rifleman {
  Field f;
  GameObject* go = nullptr;
  SoldierBehavior* s = nullptr;
  GameObject* bullet = nullptr;

  Rifleman() {
    // The post is the soldiers' shared target and stands at (0, 0, 40). With the rifleman at the
    // origin, facing it means looking along +z, which the firing test checks.
    f.post->SetActive(true);
    bullet = &GameObject::Create("Bullet");
    bullet->AddComponent<Rigidbody>().SetUseGravity(false);
    bullet->SetActive(false);
    go = &GameObject::Create("Rifleman");
    s = &go->AddComponent<SoldierBehavior>();
    auto& anim = go->AddComponent<Animation>();
    for (const char* clip : {"Sit", "Walk", "StandPose", "SitPose", "StandShoot", "SitShoot", "StandReload", "SitReload"})
      anim.AddClip(MakeClip({clip, 1.0f, true}));
    // Unlike the clips above, the death clips don't loop and last 1.5 s, which sets how long a
    // dead soldier stays in the scene.
    anim.AddClip(MakeClip({"StandDeath", 1.5f}));
    anim.AddClip(MakeClip({"SitDeath", 1.5f}));
    s->bulletPrefab = Ref<GameObject>(*bullet);
    s->shootingPoint = Ref<Transform>(go->transform());
    f.t.Step();
  }
  // The seconds, from the call, at which a new bullet appeared.
  std::vector<double> ShotTimes(double seconds) {
    std::vector<double> times;
    // Bullets stay in the scene over many frames and share a name, so each is known by its
    // instance id and timed only when first seen. Any other rigidbody in the scene would be
    // counted as a shot.
    std::set<int> seen;
    // Adding 0.5 rounds to the nearest frame. With frames of 0.02 s, 8.5 s should give 425, but a
    // quotient a hair below that would be cut to 424.
    const int frames = static_cast<int>(seconds / f.t.frameDelta() + 0.5);
    // The scene is searched before each step, so a shot fired by the call just before this one is
    // timed at 0.
    for (int i = 0; i <= frames; ++i) {
      for (auto& body : FindObjectsOfType<Rigidbody>())
        if (body->gameObject().name() != "Bullet" && seen.insert(body->gameObject().GetInstanceID()).second)
          times.push_back(i * f.t.frameDelta());
      f.t.Step();
    }
    return times;
  }
};

TEST(WarzoneSoldier, FiresEverySecondForFiveSecondsReloadsThreeAndFiresAgainTowardsTheTarget) {
  Rifleman r;
  r.s->AssignRandomPoseAndStartShooting();
  std::vector<double> t = r.ShotTimes(8.5);
  // Five shots of the first burst and at least one after the reload.
  ASSERT_GE(t.size(), 6u);
  const std::vector<double> burst = {0, 1, 2, 3, 4};
  for (size_t i = 0; i < burst.size(); ++i) EXPECT_NEAR(t[i], burst[i], 0.03) << i;
  size_t next = 5;
  // Firing stops at 5 s and the reload takes 3, so the next burst opens at 8 s. If the shot due at
  // 5 s got out first, it holds index 5 and the one at 8 s is at index 6.
  if (t[next] < 5.5) ++next;  // a shot at 5 s may beat the reload
  EXPECT_NEAR(t[next], 8, 0.05);
  EXPECT_EQ(r.f.t.log().Count("Rifleman is reloading..."), 1);
  // Faced the target, and a bullet leaves at 50 towards it.
  EXPECT_NEAR(r.go->transform().forward().z, 1, 1e-3);
  for (auto& body : FindObjectsOfType<Rigidbody>())
    if (body->gameObject().name() != "Bullet") {
      EXPECT_NEAR(body->velocity().z, 50, 1e-2);
    }
}

TEST(WarzoneSoldier, DeathWhileReloadingCountsOneKillAndNothingResumes) {
  Rifleman r;
  // One kill stays below the quota of 3, so the level does not complete and its clean-up can't
  // remove the rifleman before his death clip ends.
  r.f.handler->currentLevel = 0;  // quota 3
  r.s->AssignRandomPoseAndStartShooting();
  // 5.5 s falls inside the reload, which runs from about 5 s to 8 s.
  r.f.t.StepSeconds(5.5);
  ASSERT_TRUE(r.s->isReloading);
  r.s->HandleDeath();
  r.s->HandleDeath();
  EXPECT_EQ(r.f.handler->totalSoldiersKilled, 1);
  EXPECT_EQ(r.f.handler->GetActiveSoldierCount(), 0);
  EXPECT_EQ(r.f.t.log().Count("Rifleman has died."), 1);
  // The reference is taken while the object lives, because the raw pointer can't tell whether it
  // has been destroyed.
  Ref<GameObject> ref(*r.go);
  r.f.t.StepSeconds(1.4);
  EXPECT_TRUE(ref);  // the death clip plays out
  EXPECT_FALSE(r.s->isShooting);
  // 1.4 s and 0.2 s add up to 1.6, just past the 1.5 s clip. The component is read before this
  // step because it goes with the object.
  r.f.t.StepSeconds(0.2);
  EXPECT_FALSE(ref);
}

}  // namespace
