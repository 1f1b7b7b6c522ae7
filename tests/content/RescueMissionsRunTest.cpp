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

Transform* Boat() {
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  return skins && skins->InstantiatedBoat ? &skins->InstantiatedBoat->transform() : nullptr;
}

const char* const kShipHeader =
    "# The ship rescue by boat: played headless in the boy's town and recorded by its game test:\n"
    "#   herotown --headless --scene 2 --input content/input/mission_ship_rescue.txt --seconds 110\n"
    "# The missions button, mission 5's button, SKIP, START; along the pier to the moored boat, which\n"
    "# the hero's own boat replaces; out round the breakwater's east end to the girl on her broken\n"
    "# jet ski, who sits on the boat; back into the harbour to the west pier; the closing cut-scene\n"
    "# and the complete panel. Recorded by frame (1280 x 720).";

TEST(RescueMissionsRun, ShipRescueByBoatOutToTheGirlAndBackCompletes) {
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
  EXPECT_TRUE(mission->detectionPointNearGirl->activeSelf());

  // Out of the basin between the pier ends and the breakwater, round its east end, to the girl.
  Ref<GameObject> seated = mission->girlForSitOnBike;
  auto aboard = [&] { return seated && seated->activeSelf() && Boat() && seated->transform().IsChildOf(*Boat()); };
  auto where = [&] {
    Transform* b = Boat();
    return b ? std::to_string(b->position().x) + ", " + std::to_string(b->position().z) : std::string("no boat");
  };
  pilot.SteerBoat({{60, 0, -220}, {180, 0, -232}, {188, 0, -300}, mission->girlForWaving->transform().position()}, Boat,
                  6, 90, aboard);
  ASSERT_TRUE(aboard()) << "the girl never boarded; the boat at " << where();
  EXPECT_GT(Boat()->position().y, -1) << "the boat sank";
  EXPECT_FALSE(mission->girlForWaving->activeSelf());
  EXPECT_TRUE(mission->finalDetectionPoint->activeSelf());
  EXPECT_FALSE(mission->detectionPointNearGirl->activeSelf());

  // Back the same way into the harbour and along the west pier's end to the final spot.
  auto ui = MissionUiManager::instance;
  Ref<GameObject> outro(mission->secondCutScene->gameObject());
  pilot.SteerBoat({{200, 0, -290}, {172, 0, -236}, {-10, 0, -233}, {-36, 0, -222}, mission->finalDetectionPoint->transform().position()},
                  Boat, 5, 90, [&] { return outro->activeSelf(); });
  ASSERT_TRUE(outro->activeSelf()) << "never reached the final spot; the boat at " << where();
  EXPECT_GT(Boat()->position().y, -1) << "the boat sank";
  ASSERT_TRUE(pilot.WaitUntil([&] { return Shown(ui->missionCompletePanel); }, 10));
  EXPECT_FALSE(Shown(ui->missionStartPanel)) << "a finished mission offered again";
  EXPECT_FALSE(seated) << "the girl is taken off the boat at the end";
  EXPECT_FALSE(MissionManager::IsMissionActive);
  app::ReportMissions();
  EXPECT_TRUE(run.log().Contains("Missions: active no, current 4, task started no, last panel complete"))
      << run.log().Dump();
  EXPECT_TRUE(pilot.RecordIfAsked("mission_ship_rescue.txt", kShipHeader));
}

}  // namespace
