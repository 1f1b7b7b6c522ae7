// The shipped task-mission run played in the game: the offer accepted by its countdown, the
// intro, every destination, the complete panel closed and free play back.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "missions/story/MissionsManager.h"
#include "shell/UiHandler.h"
#include "support/ShippedRun.h"

using namespace engine;

namespace {

// Disabled until the run plays whichever mission the offer picks: the pick follows the run's
// random state, which every change to the town's content moves, and the script walks only the
// park patrol.
TEST(TaskMissionRun, DISABLED_TheOfferedMissionPlaysThroughToTheShellsCompletePanel) {
  testsupport::ShippedRun run;
  run.Load();
  EXPECT_EQ(run.Play("task_mission.txt"), 0);
  bool offered = false, played = false, completed = false;
  int lowestTasks = 100;
  run.Step(208 * 50, [&] {
    MissionsManager* m = MissionsManager::instance.get();
    UiHandler* ui = UiHandler::instance.get();
    if (!m || !ui) return;
    offered = offered || (ui->missionPopup && ui->missionPopup->activeSelf());
    played = played || (m->missionStarted && m->missionIndex == 1 &&
                        m->missionsObjects[1]->transform().GetChild(1).gameObject().activeSelf());
    if (m->missionStarted) lowestTasks = std::min(lowestTasks, m->totalTask);
    completed = completed || (ui->completePanel && ui->completePanel->activeSelf());
  });
  MissionsManager& m = *MissionsManager::instance;
  EXPECT_TRUE(offered);
  EXPECT_EQ(m.missionIndex, 1);  // the park patrol, for this seed
  EXPECT_TRUE(played);
  EXPECT_EQ(lowestTasks, 0);
  EXPECT_TRUE(completed);
  // Closed: free play again, and the offer's timer running anew.
  EXPECT_FALSE(UiHandler::instance->completePanel->activeSelf());
  EXPECT_FALSE(m.missionStarted);
  EXPECT_EQ(m.totalTask, MissionsManager::kIdleTasks);
  EXPECT_FALSE(UiHandler::instance->missionAccepted);
  EXPECT_FALSE(m.missionsObjects[1]->activeSelf());
}

}  // namespace
