// The sniper and the ship rescue played in the boy's town through the controls only: the HUD's
// missions button, the mission's button, SKIP and START, then the timer run out (the sniper) or
// the walk to the boat and the boat driven out to the girl and back into the harbour. With
// HEROTOWN_RECORD=1 each run writes what it fed as its shipped script under content/input/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/MissionsReport.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "missions/story/KillSniperShooter.h"
#include "missions/story/MissionManager.h"
#include "missions/story/MissionUiManager.h"
#include "missions/story/RescueShipGirl.h"
#include "shell/SavedKeys.h"
#include "support/Autopilot.h"
#include "support/ShippedRun.h"

namespace {

using namespace engine;

Transform* Hero() {
  auto hero = RQ_CharacterController::instance;
  return hero ? &hero->transform() : nullptr;
}

bool Shown(const Ref<RectTransform>& panel) { return panel && panel->gameObject().activeInHierarchy(); }

void OpenSkipAndStart(testsupport::Autopilot& pilot, testsupport::ShippedRun& run, int mission) {
  pilot.StepSeconds(1);
  ASSERT_TRUE(pilot.WaitAndClick("MissionsButton", 3));
  pilot.Step(3);
  ASSERT_TRUE(pilot.ClickChild("Mission Buttons", mission));
  const std::string loaded = "Mission Loaded Safely: " + std::to_string(mission);
  ASSERT_TRUE(pilot.WaitUntil([&] { return run.log().Contains(loaded); }, 1)) << run.log().Dump();
  ASSERT_TRUE(pilot.WaitAndClick("SkipButton", 3));
  ASSERT_TRUE(pilot.WaitAndClick("StartButton", 10)) << "no briefing";
  pilot.Step(3);
}

const char* const kSniperHeader =
    "# The sniper, too late: played headless in the boy's town and recorded by its game test:\n"
    "#   herotown --headless --scene 2 --input content/input/mission_sniper.txt --seconds 60\n"
    "# The missions button, mission 4's button, SKIP, START on the typed briefing, and then the\n"
    "# hero stands while the timer runs out: the sniper fires, the bullet flies to the man in the\n"
    "# park and the failed panel shows once; the sky wheel is back. Recorded by frame (1280 x 720).";

TEST(RescueMissionsRun, SniperTooLateFailsOnceAndBringsTheWheelBack) {
  testsupport::ShippedRun run;
  run.Load();
  testsupport::Autopilot pilot(run.t());
  OpenSkipAndStart(pilot, run, 3);
  auto mission = FindObjectOfType<KillSniperShooter>();
  ASSERT_TRUE(mission);
  auto manager = MissionManager::instance;
  EXPECT_FALSE(manager->ferrisWheel->activeSelf());
  auto ui = MissionUiManager::instance;
  EXPECT_TRUE(Shown(ui->timerPanel)) << mission->missionDuration << " " << mission->IsStartMission << " "
                                     << (ui->timerPanel ? "panel" : "none");
  int failedShows = 0;
  bool wasShown = false;
  ASSERT_TRUE(pilot.WaitUntil(
      [&] {
        const bool now = Shown(ui->missionFailedPanel);
        failedShows += now && !wasShown;
        wasShown = now;
        return mission->failed();
      },
      50));
  EXPECT_EQ(ui->timerText->text, "0.00");
  pilot.StepSeconds(3);
  EXPECT_EQ(failedShows, 1);
  EXPECT_TRUE(Shown(ui->missionFailedPanel));
  EXPECT_FALSE(Shown(ui->missionCompletePanel));
  EXPECT_TRUE(manager->ferrisWheel->activeSelf());
  EXPECT_FALSE(MissionManager::IsMissionActive);
  EXPECT_FALSE(manager->action);
  app::ReportMissions();
  EXPECT_TRUE(run.log().Contains("Missions: active no, current 3, task started no, last panel failed"))
      << run.log().Dump();
  EXPECT_TRUE(pilot.RecordIfAsked("mission_sniper.txt", kSniperHeader));
}

// Steers the driven car or boat toward each point in turn: full throttle, the stick over by
// the angle to go, easing off for tight turns.
bool Drive(testsupport::Autopilot& pilot, const std::vector<Vector3>& points, Transform* (*body)(), float arrive,
           double seconds, const std::function<bool()>& done = {}) {
  std::size_t next = 0;
  float steer = 2, throttle = 2;
  const int frames = static_cast<int>(seconds / 0.02) + 1;
  for (int i = 0; i < frames && next < points.size(); ++i) {
    if (done && done()) break;
    Transform* b = body();
    if (!b) {
      pilot.Step();
      continue;
    }
    Vector3 to = points[next] - b->position();
    to.y = 0;
    if (to.magnitude() < arrive) {
      ++next;
      continue;
    }
    Vector3 fwd = b->forward();
    fwd.y = 0;
    const float angle = std::atan2(Vector3::Cross(fwd, to).y, Vector3::Dot(fwd, to)) * 57.2958f;
    const float s = std::round(std::clamp(angle / 30, -1.0f, 1.0f) * 4) / 4;
    const float th = std::abs(angle) > 70 ? 0.5f : 1.0f;
    if (s != steer) pilot.Axis("Horizontal", steer = s);
    if (th != throttle) pilot.Axis("Vertical", throttle = th);
    pilot.Step();
  }
  pilot.Axis("Horizontal", 0);
  pilot.Axis("Vertical", 0);
  pilot.Step();
  return next >= points.size() || (done && done());
}

Transform* Boat() {
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  return skins && skins->InstantiatedBoat ? &skins->InstantiatedBoat->transform() : nullptr;
}

TEST(RescueMissionsRun, ShipRescueWalksToThePierAndTakesBoatThirteenFromTheMooring) {
  testsupport::ShippedRun run;
  run.Load();
  testsupport::Autopilot pilot(run.t());
  OpenSkipAndStart(pilot, run, 4);
  auto mission = FindObjectOfType<RescueShipGirl>();
  ASSERT_TRUE(mission);
  const Vector3 moored = mission->dummyBoat->transform().position();
  // Along the pier to its edge beside the boat (the arrow points at the boat out on the water).
  const Vector3 edge(46, 0, mission->enterBoatTrigger->transform().position().z);
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  pilot.GoTo([&] { return skins->BoatSpawnBool ? Hero()->position() : edge; }, Hero, 1.0f, 30);
  ASSERT_TRUE(pilot.WaitUntil([&] { return skins->BoatSpawnBool && Boat(); }, 2))
      << "never reached the boat; the hero at " << Hero()->position().x << ", " << Hero()->position().z;
  EXPECT_EQ(skins->BoatCount, 13);
  EXPECT_NEAR((Boat()->position() - (moored + Vector3(0, 1.2f, 0))).magnitude(), 0, 0.5f) << "placed over the mooring";
  // The boat is his to drive: out along the pier's end toward the harbour mouth.
  const Vector3 from = Boat()->position();
  Drive(pilot, {{70, 0, -232}}, Boat, 6, 20);
  EXPECT_GT((Boat()->position() - from).magnitude(), 20) << "the boat does not answer the stick";
  EXPECT_TRUE(mission->detectionPointNearGirl->activeSelf());
  EXPECT_TRUE(MissionManager::IsMissionActive);
}

}  // namespace
