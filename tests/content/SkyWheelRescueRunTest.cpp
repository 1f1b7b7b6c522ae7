// The sky-wheel rescue played in the boy's town through the controls only: the HUD's missions
// button, the mission's button, SKIP and START, the take-off with the fly button, the flight up
// to the girl on the top gondola, OK on the instruction, the flight down to the plaza with her
// in his arms, and the complete panel. With HEROTOWN_RECORD=1 it writes what it fed as
// content/input/mission_sky_wheel.txt.
#include <gtest/gtest.h>

#include <string>

#include "app/MissionsReport.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "hero/RQ_CharacterController.h"
#include "missions/levels/PlayerNavigation.h"
#include "missions/story/MissionManager.h"
#include "missions/story/MissionUiManager.h"
#include "missions/story/SkyWheelMission.h"
#include "shell/SavedKeys.h"
#include "support/Autopilot.h"
#include "support/SceneLookups.h"
#include "support/ShippedRun.h"

namespace {

using namespace engine;
using testsupport::Hero;
using testsupport::Shown;
using testsupport::At;

// As the executable runs headless, with the kits attached, so the script replays there too.
testsupport::ShippedRunOptions RunOptions() {
  testsupport::ShippedRunOptions o;
  o.attachKits = true;
  return o;
}

const char* const kHeader =
    "# The sky-wheel rescue, played headless in the boy's town and recorded by its game test:\n"
    "#   herotown --headless --scene 2 --input content/input/mission_sky_wheel.txt --seconds 120\n"
    "# The missions button, mission 6's button, SKIP, START on the typed briefing, the fly button,\n"
    "# the flight to the fairground and up in front of the wheel's top gondola, in beside the girl\n"
    "# (she is taken in the hero's arms), OK on \"Place the girl on the ground\", the flight down to\n"
    "# the plaza's drop point, the closing shot and the complete panel, and the fly button to land.\n"
    "# Recorded by frame (1280 x 720).";

TEST(SkyWheelRescueRun, FlownUpToTheGirlAndDownToThePlazaThroughTheControls) {
  testsupport::ShippedRun run(RunOptions());
  run.Load();
  testsupport::Autopilot pilot(run.t());
  pilot.StepSeconds(1);
  ASSERT_TRUE(pilot.WaitAndClick("MissionsButton", 3));
  pilot.Step(3);
  ASSERT_TRUE(pilot.ClickChild("Mission Buttons", 5));
  ASSERT_TRUE(pilot.WaitUntil([&] { return run.log().Contains("Mission Loaded Safely: 5"); }, 1)) << run.log().Dump();
  auto mission = FindObjectOfType<SkyWheelMission>();
  ASSERT_TRUE(mission);
  auto manager = MissionManager::instance;
  ASSERT_TRUE(pilot.WaitAndClick("SkipButton", 3));
  EXPECT_FALSE(manager->ferrisWheel->activeSelf());
  ASSERT_TRUE(pilot.WaitAndClick("StartButton", 15)) << "no briefing";
  ASSERT_TRUE(pilot.WaitUntil([] { return PlayerNavigation::instance && PlayerNavigation::instance->target; }, 2));
  EXPECT_EQ(PlayerNavigation::instance->target.get(), mission->stuckGirlTrans.get());

  // Up, out in front of her gondola's open side at her height, then in beside her.
  ASSERT_TRUE(pilot.TakeOff()) << "the fly button did not take off";
  GameObject& girlPoint = *mission->girlPoint;
  const Vector3 in = girlPoint.transform().position();
  const Vector3 out = mission->stuckGirlTrans->forward();
  auto picked = [&] { return !girlPoint.activeSelf(); };
  ASSERT_TRUE(pilot.FlyTo([&] { return in + out * 18; }, 3, 120, picked)) << "the hero at " << At(Hero()->position());
  ASSERT_TRUE(pilot.FlyTo([&] { return in; }, 0.3f, 30, picked)) << "never reached her: the hero at " << At(Hero()->position());
  ASSERT_TRUE(pilot.WaitUntil(picked, 1));
  EXPECT_EQ(mission->stuckGirlTrans->parent(), manager->PickedParent.get()) << "not in his arms";

  auto ui = MissionUiManager::instance;
  ASSERT_TRUE(pilot.WaitUntil([&] { return Shown(ui->missionInstructionPanel); }, 3));
  ASSERT_TRUE(ui->instructionOkButton);
  GameObject& ok = ui->instructionOkButton->gameObject();
  ASSERT_TRUE(pilot.WaitUntil([&] { return ok.activeInHierarchy(); }, 8)) << "no OK on the instruction";
  pilot.Step(3);
  ASSERT_TRUE(pilot.ClickObject(&ok));
  ASSERT_TRUE(pilot.WaitUntil([&] { return mission->finalDropPoint->gameObject().activeSelf(); }, 2)) << "OK did nothing";
  EXPECT_EQ(PlayerNavigation::instance->target.get(), mission->finalDropPoint.get());

  // Down to the plaza: the mission takes the flight from him at the drop point.
  auto dropped = [&] { return mission->isCheckSecondCutScene; };
  if (!pilot.Flying()) {
    ASSERT_TRUE(pilot.TakeOff());
  }
  ASSERT_TRUE(pilot.FlyTo([&] { return mission->finalDropPoint->position(); }, 0.5f, 120, dropped))
      << "the hero at " << At(Hero()->position());
  ASSERT_TRUE(pilot.WaitUntil([] { return Shown(MissionUiManager::instance->missionCompletePanel); }, 6));
  // The mission lands him only when the skins handler's Flying is set, and nothing in the game
  // sets it: he hovers over the plaza and lands with the fly button.
  pilot.StepSeconds(1);
  EXPECT_TRUE(pilot.Land()) << "still in the air";
  EXPECT_FALSE(mission->stuckGirlTrans->gameObject().activeSelf());
  EXPECT_TRUE(manager->ferrisWheel->activeSelf());
  for (const auto& o : manager->missionStartObjHide)
    if (o) {
      EXPECT_TRUE(o->activeSelf()) << o->name() << " still hidden";
    }
  EXPECT_FALSE(MissionManager::IsMissionActive);
  EXPECT_EQ(SavedKeys::CurrentMissionNumber.Get(), 5);
  app::ReportMissions();
  EXPECT_TRUE(run.log().Contains("Missions: active no, current 5, task started no, last panel complete"))
      << run.log().Dump();
  EXPECT_TRUE(pilot.RecordIfAsked("mission_sky_wheel.txt", kHeader));
}

}  // namespace
