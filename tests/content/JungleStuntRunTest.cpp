// The jungle stunt course in the boy's scene, played through the player's controls only: the
// phone's RIDES AND PLACES, JUNGLE STUNT, the car driven by its keys over level 0 (or past its
// container) by the steer helper, and LEAVE on the panel. The shipped scripts are that input
// written down, and replay the same.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "minigames/modes/JungleStuntGroundTrigger.h"
#include "minigames/modes/RQ_JungleStuntGameManager.h"
#include "minigames/modes/StuntDetector.h"
#include "shell/SavedKeys.h"
#include "support/ShippedRun.h"
#include "support/SteerHelper.h"

using namespace engine;

namespace {

constexpr int kFps = 50;

void Press(testsupport::ShippedRun& run, const char* key) {
  Input::QueueKey(key, true);
  run.t().Step();
  Input::QueueKey(key, false);
  run.t().Step();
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
}

// Into the course from the phone; true once the car is handed over.
bool Enter(testsupport::ShippedRun& run) {
  run.Step(kFps / 2);
  Press(run, "M");
  run.Step(kFps / 4);
  Press(run, "O");
  run.Step(kFps / 4);
  Input::QueueMouseMove(433, 415);
  Input::QueueMouseButton(0, true);
  run.t().Step();
  Input::QueueMouseButton(0, false);
  run.Step(11);
  run.Step(14);  // the page closes itself on the choice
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
testsupport::SteerHelper DriveToTheFinish(testsupport::ShippedRun& run, float offset) {
  auto m = RQ_JungleStuntGameManager::Instance;
  const Transform& course = *m->levelSpawnPoint;
  testsupport::SteerHelper helper(course.position(), course.forward(), offset);
  for (int frame = 0; frame < 25 * kFps && !m->isGameFinalized; ++frame) {
    if (m->playerVehicle) helper.Drive(m->playerVehicle->transform());
    run.t().Step();
  }
  helper.Release();
  return helper;
}

TEST(JungleStuntRun, Level0WonThroughThePlayersControlsThenLeft) {
  testsupport::ShippedRun run;
  run.Load();
  ASSERT_TRUE(Enter(run)) << run.log().Dump();
  auto m = RQ_JungleStuntGameManager::Instance;
  EXPECT_EQ(m->currentLevelIndex, 0);
  const testsupport::SteerHelper helper = DriveToTheFinish(run, 0);
  ASSERT_TRUE(m->isGameFinalized) << "the car never landed";
  EXPECT_EQ(m->jumpedContainers, 1);
  run.t().RunUntil([&] { return m->successPanel->activeSelf(); }, 10 * kFps);
  EXPECT_TRUE(m->successPanel->activeSelf());
  EXPECT_TRUE(run.log().Contains("Level Complete! All stunts completed."));
  EXPECT_EQ(SavedKeys::CurrentLevelIndexStunt.Get(), 1);
  for (const std::string& line : helper.recorded()) std::cout << line << "\n";
  Press(run, "Backspace");  // LEAVE
  run.Step(kFps);
  ExpectLeftCleanly(run);
}

TEST(JungleStuntRun, Level0FailedPastItsContainerThenLeft) {
  testsupport::ShippedRun run;
  run.Load();
  ASSERT_TRUE(Enter(run)) << run.log().Dump();
  auto m = RQ_JungleStuntGameManager::Instance;
  const testsupport::SteerHelper helper = DriveToTheFinish(run, -7.5f);
  ASSERT_TRUE(m->isGameFinalized) << "the car never landed";
  EXPECT_EQ(m->jumpedContainers, 0);
  run.t().RunUntil([&] { return m->failPanel->activeSelf(); }, 10 * kFps);
  EXPECT_TRUE(m->failPanel->activeSelf());
  EXPECT_FALSE(m->successPanel->activeSelf());
  EXPECT_EQ(SavedKeys::CurrentLevelIndexStunt.Get(), 0);
  for (const std::string& line : helper.recorded()) std::cout << line << "\n";
  Press(run, "Backspace");  // LEAVE
  run.Step(kFps);
  ExpectLeftCleanly(run);
  EXPECT_FALSE(run.log().Contains("Level Complete! All stunts completed."));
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
