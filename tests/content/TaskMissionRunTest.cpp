// The task-mission offer played in the boy's town as a player plays it: the offer accepted by
// its countdown, the intro, every destination of whichever mission the offer names, the shell's
// complete panel closed and free play back. The offer's pick is a draw from the shared random
// stream, so the live run plays the mission it is given; with HEROTOWN_RECORD=1 it writes what it
// fed as content/input/task_mission.txt, and the replay checks the same outcome.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "app/MissionsReport.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "hero/RQ_CharacterController.h"
#include "missions/story/MissionsManager.h"
#include "shell/UiHandler.h"
#include "support/Autopilot.h"
#include "support/SceneLookups.h"
#include "support/ShippedRun.h"

using namespace engine;
using testsupport::Hero;

namespace {

// As the executable runs headless, with the kits attached, so the script replays there too.
testsupport::ShippedRunOptions RunOptions() {
  testsupport::ShippedRunOptions o;
  o.attachKits = true;
  return o;
}

bool Shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }

// The chosen mission's play part, once it shows.
GameObject* PlayPart() {
  MissionsManager* m = MissionsManager::instance.get();
  if (!m || !m->missionStarted || m->missionIndex < 0 ||
      m->missionIndex >= static_cast<int>(m->missionsObjects.size()))
    return nullptr;
  Transform& mission = m->missionsObjects[m->missionIndex]->transform();
  if (mission.childCount() < 2 || !mission.GetChild(1).gameObject().activeInHierarchy()) return nullptr;
  return &mission.GetChild(1).gameObject();
}

// The nearest destination still lit.
Transform* NearestLit(GameObject& play) {
  Transform* best = nullptr;
  float d = std::numeric_limits<float>::max();
  for (int i = 0; i < play.transform().childCount(); ++i) {
    Transform& c = play.transform().GetChild(i);
    if (!c.gameObject().activeSelf() || c.gameObject().name().rfind("Destination", 0) != 0) continue;
    const float to = Vector3::Distance(c.position(), Hero()->position());
    if (to < d) {
      d = to;
      best = &c;
    }
  }
  return best;
}

// What a finished run leaves: free play again and the offer's timer running anew.
void ExpectFreePlayBack(const MissionsManager& m, int index) {
  EXPECT_FALSE(Shown(UiHandler::instance->completePanel));
  EXPECT_FALSE(m.missionStarted);
  EXPECT_EQ(m.totalTask, MissionsManager::kIdleTasks);
  EXPECT_FALSE(UiHandler::instance->missionAccepted);
  EXPECT_FALSE(m.missionsObjects[index]->activeSelf());
  app::ReportMissions();
}

// The end-of-run line of a finished task mission (no story mission played, a fresh data dir).
const char* const kReport = "Missions: active no, current 0, task started no, last panel complete";

const char* const kHeader =
    "# A task mission from the shell's offer, played headless in the boy's town and recorded by its\n"
    "# game test:\n"
    "#   herotown --headless --scene 2 --input content/input/task_mission.txt --seconds 240\n"
    "# The offer comes up after three minutes of free play and accepts itself when its countdown\n"
    "# ends; the mission's intro plays, the hero walks to each of its lights in turn, and the\n"
    "# complete panel that opens 2 s after the last is closed with its CLOSE (Alpha7). The offer\n"
    "# names a mission by a random draw, so a change to the town can make it name the other one:\n"
    "# record again with HEROTOWN_RECORD=1. Recorded by frame (1280 x 720).";

TEST(TaskMissionRun, TheOfferedMissionIsPlayedThroughTheControlsToItsCompletePanel) {
  testsupport::ShippedRun run(RunOptions());
  run.Load();
  testsupport::Autopilot pilot(run.t());
  ASSERT_TRUE(pilot.WaitUntil([] { return UiHandler::instance && Shown(UiHandler::instance->missionPopup); }, 190));
  MissionsManager& m = *MissionsManager::instance;
  const int offered = m.missionIndex;
  ASSERT_TRUE(pilot.WaitUntil([] { return PlayPart() != nullptr; }, 30)) << "the offer never started its mission";
  GameObject& play = *PlayPart();
  const int total = m.totalTask;
  EXPECT_GT(total, 1);
  int reached = 0;
  while (m.totalTask > 0 && reached < total) {
    Transform* light = NearestLit(play);
    ASSERT_TRUE(light) << m.totalTask << " tasks left and no light";
    // Walked into until it goes out (its zone is wider than the light).
    const bool lit = pilot.GoTo([&] { return light->gameObject().activeSelf() ? light->position() : Hero()->position(); },
                                Hero, 0.8f, 40);
    ASSERT_TRUE(lit || !light->gameObject().activeSelf())
        << "never reached " << light->gameObject().name() << " of mission " << offered << "; the hero at "
        << Hero()->position().x << ", " << Hero()->position().z;
    ASSERT_TRUE(pilot.WaitUntil([&] { return !light->gameObject().activeSelf(); }, 2));
    ++reached;
  }
  EXPECT_EQ(m.totalTask, 0);
  const int last = Time::frameCount();
  ASSERT_TRUE(pilot.WaitUntil([] { return Shown(UiHandler::instance->completePanel); }, 3));
  EXPECT_NEAR((Time::frameCount() - last) * run.t().frameDelta(), MissionsManager::kCompletePanelDelay, 0.1);
  pilot.StepSeconds(1);
  pilot.Key("Alpha7", true);
  pilot.Step(5);
  pilot.Key("Alpha7", false);
  pilot.Step(5);
  ExpectFreePlayBack(m, offered);
  EXPECT_TRUE(run.log().Contains(kReport)) << run.log().Dump();
  EXPECT_TRUE(pilot.RecordIfAsked("task_mission.txt", kHeader));
}

TEST(TaskMissionRun, TheShippedScriptReplaysTheOfferedMissionToItsCompletePanel) {
  testsupport::ShippedRun run(RunOptions());
  run.Load();
  EXPECT_EQ(run.Play("task_mission.txt"), 0);
  bool offered = false, played = false, completed = false;
  int index = -1, lowestTasks = MissionsManager::kIdleTasks;
  run.Step(240 * 50, [&] {
    MissionsManager* m = MissionsManager::instance.get();
    UiHandler* ui = UiHandler::instance.get();
    if (!m || !ui) return;
    offered = offered || Shown(ui->missionPopup);
    if (PlayPart()) {
      played = true;
      index = m->missionIndex;
    }
    if (m->missionStarted) lowestTasks = std::min(lowestTasks, m->totalTask);
    completed = completed || Shown(ui->completePanel);
  });
  EXPECT_TRUE(offered);
  ASSERT_TRUE(played);
  EXPECT_EQ(lowestTasks, 0);
  EXPECT_TRUE(completed);
  ExpectFreePlayBack(*MissionsManager::instance, index);
  EXPECT_TRUE(run.log().Contains(kReport));
}

}  // namespace
