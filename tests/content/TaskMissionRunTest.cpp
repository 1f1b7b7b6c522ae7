// The task-mission offer played in the boy's town as a player plays it: the offer accepted by
// its countdown, the intro, every destination of whichever mission the offer names, the shell's
// complete panel closed and free play back. The offer's pick is a draw from the shared random
// stream, so the live run plays the mission it is given; with HEROTOWN_RECORD=1 it writes what it
// fed as content/input/task_mission.txt, and the replay checks the same outcome.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ostream>
#include <string>

#include "app/MissionsReport.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroUIManager.h"
#include "missions/story/MissionContentDescription.h"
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

// The chosen mission's vehicle, if it has one.
GameObject* MissionVehicle() {
  MissionsManager* m = MissionsManager::instance.get();
  if (!m || m->missionIndex < 0 || m->missionIndex >= static_cast<int>(m->missionsObjects.size())) return nullptr;
  auto d = m->missionsObjects[m->missionIndex]->GetComponent<MissionContentDescription>();
  return d && d->missionVehicle ? d->missionVehicle.get() : nullptr;
}

// What the player moves: the car he drives, else the hero.
Transform* Driven() {
  auto ui = RQ_HeroUIManager::instance;
  if (ui && ui->EnterCarBool && ui->CurrentCpcCar) return &ui->CurrentCpcCar->transform();
  return Hero();
}

// The nearest destination still lit.
Transform* NearestLit(GameObject& play) {
  Transform* best = nullptr;
  float d = std::numeric_limits<float>::max();
  for (int i = 0; i < play.transform().childCount(); ++i) {
    Transform& c = play.transform().GetChild(i);
    if (!c.gameObject().activeSelf() || c.gameObject().name().rfind("Destination", 0) != 0) continue;
    const float to = Vector3::Distance(c.position(), Driven()->position());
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

// Which mission the offer names hangs on the run's seed; one seed for each.
struct Offer {
  std::uint32_t seed;
  const char* mission;
  const char* script;  // what the live run writes and the replay plays, with the same seed
  int seconds;         // the replay's length
};

// Named in the test's listing by its seed and mission, not as raw bytes.
void PrintTo(const Offer& o, std::ostream* os) { *os << "seed " << o.seed << ", " << o.mission; }

const auto kOffers = ::testing::Values(Offer{1, "PARK PATROL", "task_mission.txt", 240},
                                        // The van leaves the park along its paths at a crawl.
                                        Offer{3, "VAN DELIVERY", "task_mission_van.txt", 330});

// The script's opening comment for a seed's run.
std::string Header(const Offer& o) {
  const std::string seed = o.seed == 1 ? "" : " --seed " + std::to_string(o.seed);
  const std::string play = o.seed == 1 ? "the hero walks to each of its lights in turn"
                                       : "the hero gets into the mission's van and drives to each light in turn";
  return "# A task mission from the shell's offer, played headless in the boy's town and recorded by its\n"
         "# game test:\n"
         "#   herotown --headless --scene 2" + seed + " --input content/input/" + o.script + " --seconds " +
         std::to_string(o.seconds) + "\n"
         "# The offer comes up after three minutes of free play and accepts itself when its countdown\n"
         "# ends; the offer names " + o.mission + " with this seed. The mission's intro plays,\n"
         "# " + play + ",\n"
         "# and the complete panel that opens 2 s after the last is closed with its CLOSE (Alpha7).\n"
         "# A change to the town can make the offer name the other mission: record again with\n"
         "# HEROTOWN_RECORD=1. Recorded by frame (1280 x 720).";
}

class TaskMissionRunBySeed : public ::testing::TestWithParam<Offer> {};

TEST_P(TaskMissionRunBySeed, TheOfferedMissionIsPlayedThroughTheControlsToItsCompletePanel) {
  testsupport::ShippedRunOptions options = RunOptions();
  options.seed = GetParam().seed;
  testsupport::ShippedRun run(options);
  run.Load();
  testsupport::Autopilot pilot(run.t());
  ASSERT_TRUE(pilot.WaitUntil([] { return UiHandler::instance && Shown(UiHandler::instance->missionPopup); }, 190));
  MissionsManager& m = *MissionsManager::instance;
  const int offered = m.missionIndex;
  ASSERT_EQ(m.missionNames.at(offered), GetParam().mission);
  ASSERT_TRUE(pilot.WaitUntil([] { return PlayPart() != nullptr; }, 30)) << "the offer never started its mission";
  GameObject& play = *PlayPart();
  const int total = m.totalTask;
  EXPECT_GT(total, 1);
  // A mission with a vehicle is played in it: the hero gets in once it stands by him.
  GameObject* van = MissionVehicle();
  if (van) {
    pilot.StepSeconds(2.5);
    ASSERT_TRUE(pilot.EnterCar([&] { return van; }, 20)) << "never got into " << van->name();
  }
  int reached = 0, outFrame = -1;  // when the last light seen went out
  while (m.totalTask > 0 && reached < total) {
    Transform* light = NearestLit(play);
    outFrame = -1;
    ASSERT_TRUE(light) << m.totalTask << " tasks left and no light";
    // Walked or driven into until it goes out (its zone is wider than the light).
    auto out = [&] {
      const bool off = !light->gameObject().activeSelf();
      if (off && outFrame < 0) outFrame = Time::frameCount();
      return off;
    };
    auto at = [&] { return out() ? Driven()->position() : light->position(); };
    const bool lit = van ? pilot.DriveTo(at, Driven, 1, 25, 60) : pilot.GoTo(at, Hero, 0.8f, 40);
    ASSERT_TRUE(lit || out())
        << "never reached " << light->gameObject().name() << " of mission " << offered << "; the hero at "
        << Hero()->position().x << ", " << Hero()->position().z << "; the light at " << light->position().x << ", "
        << light->position().z;
    ASSERT_TRUE(pilot.WaitUntil(out, 2));
    ++reached;
  }
  EXPECT_EQ(m.totalTask, 0);
  ASSERT_TRUE(pilot.WaitUntil([] { return Shown(UiHandler::instance->completePanel); }, 3));
  EXPECT_NEAR((Time::frameCount() - outFrame) * run.t().frameDelta(), MissionsManager::kCompletePanelDelay, 0.1);
  pilot.StepSeconds(1);
  pilot.Key("Alpha7", true);
  pilot.Step(5);
  pilot.Key("Alpha7", false);
  pilot.Step(5);
  ExpectFreePlayBack(m, offered);
  EXPECT_TRUE(run.log().Contains(kReport)) << run.log().Dump();
  EXPECT_TRUE(pilot.RecordIfAsked(GetParam().script, Header(GetParam())));
}

TEST_P(TaskMissionRunBySeed, TheShippedScriptReplaysTheOfferedMissionToItsCompletePanel) {
  testsupport::ShippedRunOptions options = RunOptions();
  options.seed = GetParam().seed;
  testsupport::ShippedRun run(options);
  run.Load();
  EXPECT_EQ(run.Play(GetParam().script), 0);
  bool offered = false, played = false, completed = false;
  int index = -1, lowestTasks = MissionsManager::kIdleTasks;
  run.Step(GetParam().seconds * 50, [&] {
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
  EXPECT_EQ(MissionsManager::instance->missionNames.at(index), GetParam().mission);
  EXPECT_EQ(lowestTasks, 0);
  EXPECT_TRUE(completed);
  ExpectFreePlayBack(*MissionsManager::instance, index);
  EXPECT_TRUE(run.log().Contains(kReport));
}

INSTANTIATE_TEST_SUITE_P(TaskMissionRun, TaskMissionRunBySeed, kOffers,
                         [](const ::testing::TestParamInfo<Offer>& i) { return "Seed" + std::to_string(i.param.seed); });

}  // namespace
