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
#include "abilities/air/qvSoftFlying.h"
#include "engine/math/Mathf.h"
#include "hero/RQ_CharacterController.h"
#include "kits/character/HealthController.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "missions/story/KillSniperShooter.h"
#include "missions/story/MissionManager.h"
#include "missions/story/MissionUiManager.h"
#include "missions/story/RescueShipGirl.h"
#include "shell/SavedKeys.h"
#include "support/Autopilot.h"
#include "support/SceneLookups.h"
#include "support/ShippedRun.h"

namespace {

using namespace engine;
using testsupport::Hero;
using testsupport::Shown;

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

const char* const kSniperWinHeader =
    "# The sniper, in time: played headless in the boy's town and recorded by its game test:\n"
    "#   herotown --headless --scene 2 --input content/input/mission_sniper_win.txt --seconds 60\n"
    "# The missions button, mission 4's button, SKIP, START on the typed briefing; the fly button,\n"
    "# a climb over the roofs and a flight to the tower's roof before the clock runs out; on the\n"
    "# roof the look turned onto the sniper and the wrist guns fired until he falls; the complete\n"
    "# panel and the wheel back. Recorded by frame (1280 x 720).";

// Flies the hero to `point` as a thumb would: the stick's x turns him, its y pitches him (the
// flight's own sense of up and down), climbing first to `cruise` so no facade is in the way.
bool FlyTo(testsupport::Autopilot& pilot, const Vector3& point, float cruise, const std::function<bool()>& done,
           double seconds) {
  auto fly = RQ_CharacterController::instance ? RQ_CharacterController::instance->GetComponent<com::tarvel::games::qvSoftFlying>()
                                               : Ref<com::tarvel::games::qvSoftFlying>();
  if (!fly) return false;
  const float invert = fly->invertPitching ? -1.0f : 1.0f;
  float x = 0, y = 0;
  const int frames = static_cast<int>(seconds / 0.02) + 1;
  for (int i = 0; i < frames; ++i) {
    if (done()) break;
    Transform* h = Hero();
    if (!h) break;
    const Vector3 at = h->position();
    Vector3 flat = point - at;
    flat.y = 0;
    const float away = flat.magnitude();
    // High over the town until the roof is close, then down onto it.
    Vector3 goal = away > 30 ? Vector3(point.x, std::max(cruise, point.y), point.z) : point;
    if (at.y < cruise - 4 && away > 30) goal = at + flat.normalized() * 10 + Vector3(0, 12, 0);
    const Vector3 to = goal - at, f = h->forward();
    const float yawNow = std::atan2(f.x, f.z) * Mathf::Rad2Deg, yawWant = std::atan2(to.x, to.z) * Mathf::Rad2Deg;
    const float pitchNow = -std::asin(std::clamp(f.y, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    const float pitchWant = std::clamp(-std::asin(std::clamp(to.y / std::max(to.magnitude(), 0.01f), -1.0f, 1.0f)) *
                                           Mathf::Rad2Deg, -45.0f, 45.0f);
    const float nx = std::round(std::clamp(Mathf::DeltaAngle(yawNow, yawWant) / 20, -1.0f, 1.0f) * 4) / 4;
    const float ny = std::round(std::clamp(invert * (pitchWant - pitchNow) / 15, -1.0f, 1.0f) * 4) / 4;
    if (nx != x) pilot.Axis("Horizontal", x = nx);
    if (ny != y) pilot.Axis("Vertical", y = ny);
    pilot.Step();
  }
  pilot.Axis("Horizontal", 0);
  pilot.Axis("Vertical", 0);
  pilot.Step();
  return done();
}

TEST(RescueMissionsRun, SniperInTimeFliesToTheRoofShootsHimAndCompletes) {
  testsupport::ShippedRun run;
  run.Load();
  testsupport::Autopilot pilot(run.t());
  OpenSkipAndStart(pilot, run, 3);
  auto mission = FindObjectOfType<KillSniperShooter>();
  ASSERT_TRUE(mission);
  auto ui = MissionUiManager::instance;
  auto manager = MissionManager::instance;
  const Vector3 roof = mission->targetNearTrigger->transform().position();
  // Up with the fly button, and over the roofs to the tower.
  pilot.Key("F", true);
  pilot.Step(5);
  pilot.Key("F", false);
  pilot.StepSeconds(1.5);
  ASSERT_TRUE(FlyTo(pilot, roof, roof.y + 10, [&] { return mission->isStopTimer; }, 40))
      << "never reached the roof; the hero at " << Hero()->position().x << ", " << Hero()->position().y << ", "
      << Hero()->position().z;
  EXPECT_FALSE(mission->failed());
  EXPECT_GT(mission->missionDuration, 0);
  EXPECT_FALSE(Shown(ui->timerPanel));
  const std::string left = ui->timerText->text;
  // On the roof: the look onto the sniper's chest, and the wrist guns until he falls.
  Ref<GameObject> sniper = mission->killerForFighting;
  auto health = sniper->GetComponent<kit::chr::HealthController>();
  ASSERT_TRUE(health);
  auto chest = [&] { return sniper->transform().position() + Vector3(0, 1.2f, 0); };
  auto down = [&] { return health->currentHealth() <= 0; };
  pilot.StepSeconds(1);
  // The look onto his chest with the right stick, and the wrist guns until he falls.
  ASSERT_TRUE(pilot.AimAt(chest, 1.5f, 3)) << "the look never came onto the sniper";
  pilot.FireAt(chest, down, 10);
  ASSERT_TRUE(down()) << "the sniper stands with " << health->currentHealth();
  ASSERT_TRUE(pilot.WaitUntil([&] { return Shown(ui->missionCompletePanel); }, 5));
  pilot.StepSeconds(2);
  EXPECT_FALSE(Shown(ui->missionFailedPanel));
  EXPECT_FALSE(mission->bullet->activeSelf()) << "the shot was never fired";
  EXPECT_EQ(ui->timerText->text, left) << "the clock stopped on arrival";
  EXPECT_TRUE(manager->ferrisWheel->activeSelf());
  EXPECT_FALSE(MissionManager::IsMissionActive);
  app::ReportMissions();
  EXPECT_TRUE(run.log().Contains("Missions: active no, current 3, task started no, last panel complete"))
      << run.log().Dump();
  EXPECT_TRUE(pilot.RecordIfAsked("mission_sniper_win.txt", kSniperWinHeader));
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

// m/s: near the boat's top speed on the straights, half in the turns round the pier ends.
constexpr float kBoatSpeed = 12;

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
                  6, 90, kBoatSpeed, aboard);
  ASSERT_TRUE(aboard()) << "the girl never boarded; the boat at " << where();
  EXPECT_GT(Boat()->position().y, -1) << "the boat sank";
  EXPECT_FALSE(mission->girlForWaving->activeSelf());
  EXPECT_TRUE(mission->finalDetectionPoint->activeSelf());
  EXPECT_FALSE(mission->detectionPointNearGirl->activeSelf());

  // Back the same way into the harbour and along the west pier's end to the final spot.
  auto ui = MissionUiManager::instance;
  Ref<GameObject> outro(mission->secondCutScene->gameObject());
  pilot.SteerBoat({{200, 0, -290}, {172, 0, -236}, {-10, 0, -233}, {-36, 0, -222}, mission->finalDetectionPoint->transform().position()},
                  Boat, 5, 90, kBoatSpeed, [&] { return outro->activeSelf(); });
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
