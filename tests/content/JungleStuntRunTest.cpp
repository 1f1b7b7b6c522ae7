// The jungle stunt course in the boy's scene, played through the player's controls only: the
// phone's RIDES AND PLACES, JUNGLE STUNT, the car driven by its keys over level 0 (or past its
// container) by the steer helper, and LEAVE on the panel. The shipped scripts are that input
// written down, and replay the same; HEROTOWN_RECORD=1 writes them again from the live runs.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "minigames/modes/JungleStuntGroundTrigger.h"
#include "minigames/modes/RQ_JungleStuntGameManager.h"
#include "minigames/modes/StuntDetector.h"
#include "kits/minimap/Minimap.h"
#include "shell/Ram3LevelToggle.h"
#include "shell/SavedKeys.h"
#include "support/Autopilot.h"
#include "support/ShippedRun.h"
#include "support/SteerHelper.h"

using namespace engine;

namespace {

constexpr int kFps = 50;

void Press(testsupport::Autopilot& pilot, const char* key) {
  pilot.Key(key, true);
  pilot.Step();
  pilot.Key(key, false);
  pilot.Step();
}

// The minimap goes with the rest of the open world's HUD while the course runs.
bool MinimapShown() {
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  return skins && skins->_MiniMap && skins->_MiniMap->gameObject().activeInHierarchy();
}

// What a run left behind after LEAVE.
void ExpectLeftCleanly(testsupport::ShippedRun& run) {
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  auto m = RQ_JungleStuntGameManager::Instance;
  ASSERT_TRUE(skins && m);
  EXPECT_TRUE(run.log().Contains("Leaving Game..."));
  EXPECT_FALSE(skins->JungleStuntBool);
  EXPECT_TRUE(skins->SelectedPlayer->activeSelf()) << "the hero on foot again";
  EXPECT_TRUE(skins->PlayerCanvas->activeSelf());
  EXPECT_TRUE(FindObjectsOfType<StuntDetector>().empty()) << "no stunt car left";
  EXPECT_TRUE(FindObjectsOfType<JungleStuntGroundTrigger>().empty()) << "no course left";
  auto ui = RQ_HeroUIManager::instance;
  ASSERT_TRUE(ui);
  EXPECT_FALSE(ui->CPC_Canvas->activeSelf()) << "no driving controls on foot";
  EXPECT_FALSE(m->levelCamera->activeSelf());
  EXPECT_EQ(MinimapShown(), Ram3LevelToggle::DetectedRamMB >= 4000) << "back as the device's memory allows";
}

// Into the course from the phone; true once the car is handed over.
bool Enter(testsupport::ShippedRun& run, testsupport::Autopilot& pilot) {
  pilot.Step(kFps / 2);
  Press(pilot, "M");
  pilot.Step(kFps / 4);
  Press(pilot, "O");
  pilot.Step(kFps / 4);
  pilot.Click({433, 415});  // JUNGLE STUNT
  pilot.Step(11);
  pilot.Step(14);  // the page closes itself on the choice
  auto m = RQ_JungleStuntGameManager::Instance;
  return run.t().RunUntil(
      [&] {
        auto car = m && m->playerVehicle ? m->playerVehicle->GetComponent<kit::car::Controller>() : nullptr;
        return car && car->enabled();
      },
      10 * kFps);
}

// The steer helper drives along the course `offset` m right of its middle line until the car
// lands; then its keys are let go and the panel is waited for.
void DriveToTheFinish(testsupport::ShippedRun& run, testsupport::Autopilot& pilot, float offset) {
  auto m = RQ_JungleStuntGameManager::Instance;
  const Transform& course = *m->levelSpawnPoint;
  testsupport::SteerHelper helper(course.position(), course.forward(), offset,
                                  [&](const char* key, bool down) { pilot.Key(key, down); });
  for (int frame = 0; frame < 25 * kFps && !m->isGameFinalized; ++frame) {
    if (m->playerVehicle) helper.Drive(m->playerVehicle->transform());
    run.t().Step();
  }
  helper.Release();
}

TEST(JungleStuntRun, Level0WonThroughThePlayersControlsThenLeft) {
  testsupport::ShippedRun run;
  run.Load();
  testsupport::Autopilot pilot(run.t());
  ASSERT_TRUE(Enter(run, pilot)) << run.log().Dump();
  auto m = RQ_JungleStuntGameManager::Instance;
  EXPECT_EQ(m->currentLevelIndex, 0);
  EXPECT_FALSE(MinimapShown()) << "the minimap drawn over the course";
  DriveToTheFinish(run, pilot, 0);
  ASSERT_TRUE(m->isGameFinalized) << "the car never landed";
  EXPECT_EQ(m->jumpedContainers, 1);
  run.t().RunUntil([&] { return m->successPanel->activeSelf(); }, 10 * kFps);
  EXPECT_TRUE(m->successPanel->activeSelf());
  EXPECT_TRUE(run.log().Contains("Level Complete! All stunts completed."));
  EXPECT_EQ(SavedKeys::CurrentLevelIndexStunt.Get(), 1);
  pilot.StepSeconds(1);
  Press(pilot, "Backspace");  // LEAVE
  pilot.Step(kFps);
  ExpectLeftCleanly(run);
  EXPECT_TRUE(pilot.RecordIfAsked("minigame_stunt_win.txt", testsupport::ShippedScriptHeader("minigame_stunt_win.txt")));
}

TEST(JungleStuntRun, Level0FailedPastItsContainerThenLeft) {
  testsupport::ShippedRun run;
  run.Load();
  testsupport::Autopilot pilot(run.t());
  ASSERT_TRUE(Enter(run, pilot)) << run.log().Dump();
  auto m = RQ_JungleStuntGameManager::Instance;
  DriveToTheFinish(run, pilot, -7.5f);
  ASSERT_TRUE(m->isGameFinalized) << "the car never landed";
  EXPECT_EQ(m->jumpedContainers, 0);
  run.t().RunUntil([&] { return m->failPanel->activeSelf(); }, 10 * kFps);
  EXPECT_TRUE(m->failPanel->activeSelf());
  EXPECT_FALSE(m->successPanel->activeSelf());
  EXPECT_EQ(SavedKeys::CurrentLevelIndexStunt.Get(), 0);
  pilot.StepSeconds(1);
  Press(pilot, "Backspace");  // LEAVE
  pilot.Step(kFps);
  ExpectLeftCleanly(run);
  EXPECT_FALSE(run.log().Contains("Level Complete! All stunts completed."));
  EXPECT_TRUE(pilot.RecordIfAsked("minigame_stunt_loss.txt", testsupport::ShippedScriptHeader("minigame_stunt_loss.txt")));
}

// The shipped scripts: the helper's input written down, replayed as the executable plays it.
TEST(JungleStuntRun, TheShippedScriptsWinAndLoseLevel0AndLeave) {
  struct Script {
    const char* file;
    bool won;
  };
  for (const Script& script : {Script{"minigame_stunt_win.txt", true}, Script{"minigame_stunt_loss.txt", false}}) {
    SCOPED_TRACE(script.file);
    testsupport::ShippedRun run;
    run.Load();
    ASSERT_EQ(run.Play(script.file), 0);
    bool succeeded = false, failed = false;
    run.Step(26 * kFps, [&] {
      auto m = RQ_JungleStuntGameManager::Instance;
      succeeded = succeeded || (m && m->successPanel->activeSelf());
      failed = failed || (m && m->failPanel->activeSelf());
    });
    EXPECT_EQ(succeeded, script.won);
    EXPECT_EQ(failed, !script.won);
    const std::vector<std::string> wanted{"Level Complete! All stunts completed.", "Leaving Game..."};
    EXPECT_EQ(run.Lines(wanted), script.won ? wanted : std::vector<std::string>{"Leaving Game..."});
    EXPECT_EQ(SavedKeys::CurrentLevelIndexStunt.Get(), script.won ? 1 : 0);
    EXPECT_EQ(ModeControllerBase::ReportLine(), script.won ? "MiniGame: mode none, level 1, last panel success"
                                                           : "MiniGame: mode none, level 0, last panel fail");
    ExpectLeftCleanly(run);
  }
}

}  // namespace
