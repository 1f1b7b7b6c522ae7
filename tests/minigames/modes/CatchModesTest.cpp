// The fish, shark and vehicle count modes on their own: targets and their saved keys, catches and
// respawns, and what an exit must cancel.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/Settings.h"
#include "engine/ui/Text.h"
#include "hero/qvHealthController.h"
#include "minigames/modes/RQ_BoatModeController.h"
#include "minigames/modes/RQ_FishModeController.h"
#include "minigames/modes/RQ_HelicopterModeController.h"
#include "support/TestEngine.h"
#include "vehicles/game/TrafficCarSpawner.h"

using namespace engine;
using engine::testing::TestEngine;
using GO = Ref<GameObject>;

namespace {

// Panels start hidden, so a panel found active later was shown by the mode under test.
GO Panel(const char* name) {
  GameObject& go = GameObject::Create(name);
  go.SetActive(false);
  return GO(go);
}

Ref<Text> Label() { return Ref<Text>(GameObject::Create("Label").AddComponent<Text>()); }

// Places the points 10 units apart along x: Points(3) gives x = 0, 10 and 20. The distinct places
// let a test tell which point a copy stands on.
std::vector<Ref<Transform>> Points(int n) {
  std::vector<Ref<Transform>> points;
  for (int i = 0; i < n; ++i) {
    GameObject& p = GameObject::Create("Point");
    p.transform().SetPosition({10.0f * static_cast<float>(i), 0, 0});
    points.emplace_back(p.transform());
  }
  return points;
}

// Stands in for a prefab: it is switched off so that it takes no part in the scene itself, while
// the copies a mode spawns are shown. With health, the spawner component is linked to the health
// controller on the same object.
GO Template(const char* name, bool withHealth) {
  GameObject& go = GameObject::Create(name);
  if (withHealth) {
    auto& health = go.AddComponent<com::tarvel::games::qvHealthController>();
    go.AddComponent<TrafficCarSpawner>()._qvHealthController = Ref<com::tarvel::games::qvHealthController>(health);
  }
  go.SetActive(false);
  return GO(go);
}

// Each builder makes one mode with its own panels, labels and points, and steps a frame only after
// the fields are filled, so what the mode does on its first frame finds them set. Calling a
// builder again makes a second mode next to the first, which then reads the saved settings.
class CatchModes : public ::testing::Test {
 protected:
  RQ_FishModeController& Fish() {
    GameObject& go = GameObject::Create("Fish Mode");
    auto& m = go.AddComponent<RQ_FishModeController>();
    m.fishPrefab = Template("Fish", false);
    m.spawnPoints = Points(3);
    m.uiGroup = Panel("Group");
    m.successPanel = Panel("Success");
    m.missionPanel = Panel("Offer");
    m.popupMessage = Panel("Popup");
    m.popupText = Label();
    m.fishCounterText = Label();
    t.Step();
    return m;
  }
  RQ_BoatModeController& Boats() {
    GameObject& go = GameObject::Create("Boat Mode");
    auto& m = go.AddComponent<RQ_BoatModeController>();
    m.boatPrefab = Template("Shark", true);
    m.spawnPoints = Points(3);
    m.uiGroup = Panel("Group");
    m.successPanel = Panel("Success");
    m.boatCounterText = Label();
    t.Step();
    return m;
  }
  RQ_HelicopterModeController& Vehicles() {
    GameObject& go = GameObject::Create("Vehicle Mode");
    auto& m = go.AddComponent<RQ_HelicopterModeController>();
    m.uiGroup = Panel("Group");
    m.successPanel = Panel("Success");
    m.popupMessage = Panel("Popup");
    m.popupText = Label();
    m.destroyedCounterText = Label();
    t.Step();
    return m;
  }
  TestEngine t;
};

TEST_F(CatchModes, EachTargetStartsAtItsFirstValueGrowsOnSuccessAndIsReadBackUnderItsKey) {
  RQ_FishModeController& fish = Fish();
  RQ_BoatModeController& boats = Boats();
  RQ_HelicopterModeController& cars = Vehicles();
  EXPECT_EQ(fish.targetFishes, 5);
  EXPECT_EQ(boats.targetBoats, 5);
  EXPECT_EQ(cars.targetVehicles, 10);
  fish.SpawnCrocodileFishes();
  // The indices run 0, 1, 2, 0, 1. The last two calls name fish that are already caught and
  // hidden, so they add nothing and the count stops at 3.
  for (int i = 0; i < 5; ++i) fish.OnFishTriggered(*fish.spawnedFishes[static_cast<std::size_t>(i % 3)]);
  // Only three fish: the last two catches land after their respawns.
  EXPECT_EQ(fish.currentFishesCaught, 3);
  t.StepSeconds(5.1);
  // The fish are back after 5 s, so these two catches bring the count from 3 to the target of 5.
  fish.OnFishTriggered(*fish.spawnedFishes[0]);
  fish.OnFishTriggered(*fish.spawnedFishes[1]);
  boats.EnterBoatMode();
  for (int i = 0; i < 3; ++i) boats.OnBoatTriggered(*boats.spawnedBoats[static_cast<std::size_t>(i)]);
  // Three sharks are short of the target; skipping counts as success all the same and raises it.
  boats.SkipMission();
  cars.EnterHelicopterMode();
  cars.SkipMission();

  // Success raises the fish and shark targets by 2, from 5 to 7, and the vehicle target by 5, from
  // 10 to 15. The catch count starts again from 0.
  EXPECT_EQ(fish.targetFishes, 7);
  EXPECT_EQ(fish.currentFishesCaught, 0);
  // The default of 0 differs from every expected value, so a target that was not saved under its
  // key fails here.
  EXPECT_EQ(Settings::GetInt("TargetFishes", 0), 7);
  EXPECT_EQ(Settings::GetInt("Target Shark", 0), 7);
  EXPECT_EQ(Settings::GetInt("TargetVehicles", 0), 15);
  EXPECT_TRUE(cars.successPanel->activeSelf()) << "the vehicle mode's panel comes at once";
  EXPECT_FALSE(fish.successPanel->activeSelf());
  EXPECT_FALSE(boats.successPanel->activeSelf());
  // The fish and shark panels follow their success by 5 s, unlike the vehicle panel.
  t.StepSeconds(5.1);
  EXPECT_TRUE(fish.successPanel->activeSelf());
  EXPECT_TRUE(boats.successPanel->activeSelf());
  EXPECT_EQ(fish.fishCounterText->text, "Fishes Caught: 0/7");
  EXPECT_EQ(boats.boatCounterText->text, "Shark Caught: 0 / 7");
  EXPECT_EQ(cars.destroyedCounterText->text, "Vehicles Destroyed: 0 / 15");

  // A new game reads the raised targets.
  EXPECT_EQ(Fish().targetFishes, 7);
  EXPECT_EQ(Boats().targetBoats, 7);
  EXPECT_EQ(Vehicles().targetVehicles, 15);
}

TEST_F(CatchModes, AFishCaughtBeforeAcceptanceHidesWithoutCountingAndOneFishCountsOncePerRespawn) {
  RQ_FishModeController& m = Fish();
  // Spawns the fish without accepting the mission, so a catch hides the fish but neither counts
  // nor schedules its return.
  m.SpawnFishes();
  GameObject& first = *m.spawnedFishes[0];
  m.OnFishTriggered(first);
  EXPECT_FALSE(first.activeSelf());
  EXPECT_EQ(m.currentFishesCaught, 0);
  t.StepSeconds(6);
  EXPECT_FALSE(first.activeSelf()) << "the mode is off: the fish stays hidden";

  m.AcceptMission();
  GameObject& second = *m.spawnedFishes[1];
  // The same catch arrives twice in one frame, once by name and once as a direct call. The first
  // hides the fish, and the second must not count.
  m.gameObject().SendMessage("OnFishTriggered", Ref<Object>(second));
  m.OnFishTriggered(second);
  EXPECT_EQ(m.currentFishesCaught, 1);
  t.StepSeconds(4.9);
  // At 4.9 s the fish is still waiting for its 5 s respawn, so this catch is ignored. 0.2 s later
  // it is back and can count again.
  m.OnFishTriggered(second);
  EXPECT_EQ(m.currentFishesCaught, 1);
  t.StepSeconds(0.2);
  EXPECT_TRUE(second.activeSelf());
  m.OnFishTriggered(second);
  EXPECT_EQ(m.currentFishesCaught, 2);
  EXPECT_EQ(m.fishCounterText->text, "Fishes Caught: 2/5");
}

TEST_F(CatchModes, LeavingTheFishModeCancelsRespawnsAndTheSuccessStep) {
  RQ_FishModeController& m = Fish();
  // Set after the builder's step, so it replaces the target that the mode has read; two catches
  // are then enough.
  m.targetFishes = 2;
  m.SpawnCrocodileFishes();
  EXPECT_TRUE(m.isFishModeActive && m.isMissionAccepted);
  m.OnFishTriggered(*m.spawnedFishes[0]);
  m.OnFishTriggered(*m.spawnedFishes[1]);  // the target: the success step is 5 s away
  t.StepSeconds(1);
  // Both caught fish are waiting to come back, and the success step is waiting too. Leaving the
  // mode has to cancel all of these.
  EXPECT_EQ(m.pendingRespawns(), 2);
  m.SpawnCrocodileFishes();  // a second press ends the mode
  EXPECT_FALSE(m.isFishModeActive);
  EXPECT_EQ(m.pendingRespawns(), 0);
  EXPECT_TRUE(m.spawnedFishes.empty());

  // Back in at once: the old waits would have touched destroyed fish.
  m.SpawnCrocodileFishes();
  // 6 s go past the moment when the cancelled waits would have ended. A wait that survived the
  // exit would show the success panel here.
  t.StepSeconds(6);
  EXPECT_FALSE(m.successPanel->activeSelf());
  for (const GO& fish : m.spawnedFishes) EXPECT_TRUE(fish && fish->activeSelf());
  m.ExitFishMode();
  t.StepSeconds(6);
  EXPECT_FALSE(m.successPanel->activeSelf());
  EXPECT_FALSE(m.popupMessage->activeSelf());
  EXPECT_FALSE(m.uiGroup->activeSelf());
}

TEST_F(CatchModes, TheVehicleModeCountsOnlyWhileActiveAndItsExitEndsThePanelAndTheStartMessage) {
  LogCapture log;
  RQ_HelicopterModeController& m = Vehicles();
  GameObject& car = GameObject::Create("Car");
  // The mode is off, so the call logs its message for the missing effects and the count stays at
  // 0.
  m.DestroyParticle(&car);
  EXPECT_TRUE(log.Contains("Vehicle reference is null or no particle effects are assigned!"));
  EXPECT_EQ(m.currentVehiclesDestroyed, 0);

  m.EnterHelicopterMode();
  EXPECT_TRUE(m.isMissionStarted);
  // The same car is reported three times and counts three times: unlike the fish, vehicles are not
  // checked for repeats.
  for (int i = 0; i < 3; ++i) m.OnVehicleDestroyed(car);
  EXPECT_EQ(m.destroyedCounterText->text, "Vehicles Destroyed: 3 / 10");
  m.ExitHelicopterMode();
  EXPECT_EQ(m.currentVehiclesDestroyed, 3) << "the exit keeps the count";
  // The start message would come about 2 s after entering and stay for 5 s. It would be gone again
  // by 8 s, so the log of frames is not checked here, only that the panel ends up hidden.
  t.StepSeconds(8);
  EXPECT_FALSE(m.popupMessage->activeSelf()) << "no start message after leaving";

  // Entering resets the count that the exit had kept.
  m.EnterHelicopterMode();
  EXPECT_EQ(m.currentVehiclesDestroyed, 0);
  t.StepSeconds(2.1);
  EXPECT_TRUE(m.popupMessage->activeSelf());
  EXPECT_EQ(m.popupText->text, "Mission Start: Destroy 10 Vehicles to Complete!");
  // The message closes after its 5 s, and isMissionStarted falls back to false with it. Vehicles
  // still count afterwards, as the ten calls below show.
  t.StepSeconds(5);
  EXPECT_FALSE(m.popupMessage->activeSelf());
  EXPECT_FALSE(m.isMissionStarted);

  for (int i = 0; i < 10; ++i) m.OnVehicleDestroyed(car);
  EXPECT_TRUE(m.successPanel->activeSelf());
  m.NextMission();
  EXPECT_FALSE(m.successPanel->activeSelf());
  EXPECT_EQ(m.targetVehicles, 15);
  // Raises the target from 15 to 20 and shows the panel again, so ExitMission has something to put
  // away.
  m.SkipMission();
  m.ExitMission();
  t.StepSeconds(8);
  EXPECT_FALSE(m.successPanel->activeSelf());
  EXPECT_FALSE(m.popupMessage->activeSelf());
  EXPECT_FALSE(m.uiGroup->activeSelf());
  EXPECT_EQ(m.targetVehicles, 20);
}

TEST_F(CatchModes, SharksComeBackHealedOnlyWhileTheModeRunsAndEachSetIsDespawnedWhole) {
  RQ_BoatModeController& m = Boats();
  m.SpawnBoats();
  // A second call adds another three sharks to the list instead of replacing the first three, and
  // DespawnBoats later has to clear all six.
  m.SpawnBoats();
  EXPECT_EQ(m.spawnedBoats.size(), 6u);
  GameObject& idle = *m.spawnedBoats[0];
  m.OnBoatTriggered(idle);
  EXPECT_EQ(m.currentBoatsCaught, 0);
  t.StepSeconds(6);
  EXPECT_FALSE(idle.activeSelf()) << "caught while off: it stays hidden";
  m.DespawnBoats();
  t.Step();
  EXPECT_TRUE(m.spawnedBoats.empty());

  m.EnterBoatMode();
  GameObject& shark = *m.spawnedBoats[0];
  auto health = shark.GetComponent<com::tarvel::games::qvHealthController>();
  // Puts the shark in the state of a sunk one, so the respawn has to restore both the health value
  // and the dead flag.
  health->SetCurrentHealth(0);
  health->SetIsDead(true);
  // The ram, the touch (by name, as a shark sends it) and the sinking in one frame.
  m.OnBoatTriggered(shark);
  m.gameObject().SendMessage("OnBoatTriggered", Ref<Object>(shark));
  m.OnBoatTriggered(shark);
  EXPECT_EQ(m.currentBoatsCaught, 1);
  t.StepSeconds(5.1);
  EXPECT_TRUE(shark.activeSelf());
  EXPECT_FALSE(health->isDead());
  EXPECT_GT(health->currentHealth(), 0);

  // The shark is active again and can be caught again. That starts a new respawn wait, which the
  // exit must cancel.
  m.OnBoatTriggered(shark);
  m.ExitBoatMode();
  EXPECT_EQ(m.pendingRespawns(), 0);
  EXPECT_TRUE(m.spawnedBoats.empty());
}

// A second round shows the first round's copies again, as fresh ones: at their points, shown,
// healed, the count from zero, and nothing new made.
TEST_F(CatchModes, ASecondRoundReusesTheFirstRoundsFishAndSharksAsFreshOnes) {
  RQ_FishModeController& fish = Fish();
  RQ_BoatModeController& boats = Boats();
  fish.SpawnCrocodileFishes();
  boats.EnterBoatMode();
  // Leaves the first round in mixed states: one fish and one shark hidden and waiting to respawn,
  // another shark dead, and several copies far below their points. The second round has to reset
  // each of these.
  fish.OnFishTriggered(*fish.spawnedFishes[0]);
  boats.OnBoatTriggered(*boats.spawnedBoats[1]);
  for (const GO& f : fish.spawnedFishes) f->transform().SetPosition({0, -50, 0});
  auto hurt = boats.spawnedBoats[2]->GetComponent<com::tarvel::games::qvHealthController>();
  hurt->SetCurrentHealth(0);
  hurt->SetIsDead(true);
  boats.spawnedBoats[2]->transform().SetPosition({0, -50, 0});
  // Copies of the lists, taken before the exits because leaving a mode empties its own list.
  const std::vector<GO> firstFish = fish.spawnedFishes, firstSharks = boats.spawnedBoats;
  fish.ExitFishMode();
  boats.ExitBoatMode();
  // Lets a frame pass, so a copy that had been destroyed rather than put away would show up as an
  // empty reference below.
  t.Step();
  for (const GO& f : firstFish) EXPECT_TRUE(f && !f->activeSelf()) << "put away, hidden";
  // Passing true includes inactive objects, so the hidden copies are part of the count and reusing
  // them leaves it unchanged.
  const std::size_t objects = FindObjectsOfType<Transform>(true).size();

  fish.SpawnCrocodileFishes();
  boats.EnterBoatMode();
  t.Step();
  EXPECT_EQ(FindObjectsOfType<Transform>(true).size(), objects) << "no new copies";
  // Holds references to the modes' lists, so shown is what the second round spawned, while first
  // is the saved list of the round before.
  struct Case {
    const char* mode;
    std::vector<GO>& shown;
    const std::vector<GO>& first;
    std::vector<Ref<Transform>>& points;
  };
  for (const Case& c : {Case{"fish", fish.spawnedFishes, firstFish, fish.spawnPoints},
                        Case{"sharks", boats.spawnedBoats, firstSharks, boats.spawnPoints}}) {
    // Stops here on a mismatch, since the loop uses the same index for both lists.
    ASSERT_EQ(c.shown.size(), c.points.size()) << c.mode;
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
      // A copy may return in another place in the list, so it is looked up among all of the first
      // round's; its position, however, must match the point of its own index.
      EXPECT_NE(std::find(c.first.begin(), c.first.end(), c.shown[i]), c.first.end()) << c.mode << " reused";
      EXPECT_TRUE(c.shown[i]->activeSelf()) << c.mode << " " << i;
      EXPECT_LT(Vector3::Distance(c.shown[i]->transform().position(), c.points[i]->position()), 1e-4f) << c.mode << " " << i;
    }
  }
  for (const GO& b : boats.spawnedBoats) {
    auto health = b->GetComponent<com::tarvel::games::qvHealthController>();
    EXPECT_FALSE(health->isDead());
    EXPECT_GT(health->currentHealth(), 0);
  }
  EXPECT_EQ(fish.currentFishesCaught, 0);
  EXPECT_EQ(boats.currentBoatsCaught, 0);
  // Also shows that no caught mark is left from the first round, in which a fish was caught just
  // before the exit.
  fish.OnFishTriggered(*fish.spawnedFishes[0]);
  EXPECT_EQ(fish.currentFishesCaught, 1) << "a reused fish is caught as a fresh one";
  EXPECT_FALSE(fish.spawnedFishes[0]->activeSelf());
}

}  // namespace
