// The story missions played in the boy's town as a player plays them, through the controls only:
// the HUD's missions button, a mission's button, the briefing's start button, the walk to the
// mission point behind the arrow, the fight, and the complete panel's buttons. With
// HEROTOWN_RECORD=1 each run writes what it fed as its shipped script under content/input/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/MissionsReport.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "hero/RQ_CharacterController.h"
#include "missions/levels/PlayerNavigation.h"
#include "missions/story/BankRobbery.h"
#include "missions/story/DrugDeal.h"
#include "missions/story/MissionManager.h"
#include "missions/story/MissionUiManager.h"
#include "shell/SavedKeys.h"
#include "support/Autopilot.h"
#include "support/ShippedRun.h"

namespace {

using namespace engine;

Transform* Hero() {
  auto hero = RQ_CharacterController::instance;
  return hero ? &hero->transform() : nullptr;
}

std::string Positions(GameObject& group) {
  std::string text;
  for (int i = 0; i < group.transform().childCount(); ++i) {
    const Vector3 p = group.transform().GetChild(i).position();
    text += "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ") ";
  }
  return text;
}

// As the executable runs headless, with the kits attached: the recorded script then replays
// frame for frame on the command line.
testsupport::ShippedRunOptions RunOptions() {
  testsupport::ShippedRunOptions o;
  o.attachKits = true;
  return o;
}

bool ArrowSet() { return PlayerNavigation::instance && PlayerNavigation::instance->target; }

bool Shown(const Ref<RectTransform>& panel) { return panel && panel->gameObject().activeInHierarchy(); }

// From the missions button to the mission's briefing and the start button pressed.
void OpenAndStart(testsupport::Autopilot& pilot, testsupport::ShippedRun& run, int mission) {
  pilot.StepSeconds(1);
  ASSERT_TRUE(pilot.WaitAndClick("MissionsButton", 3));
  pilot.Step(3);
  ASSERT_TRUE(pilot.ClickChild("Mission Buttons", mission));
  const std::string loaded = "Mission Loaded Safely: " + std::to_string(mission);
  ASSERT_TRUE(pilot.WaitUntil([&] { return run.log().Contains(loaded); }, 1)) << run.log().Dump();
}

const char* const kBankHeader =
    "# The bank robbery, played headless in the boy's town and recorded by its game test:\n"
    "#   herotown --headless --scene 2 --input content/input/mission_bank_robbery.txt --seconds 80\n"
    "# The missions button, mission 1's button, the intro, START on the typed briefing, the walk\n"
    "# behind the arrow to the bank, the second cut-scene, the fight with the two suspects, the\n"
    "# complete panel five seconds after the last, and NEXT MISSION: three seconds later the drug\n"
    "# deal is loaded (\"Mission Loaded Safely: 1\"). Recorded by frame (1280 x 720).";

TEST(StoryMissionRun, BankRobberyFromItsButtonToTheDrugDeal) {
  testsupport::ShippedRun run(RunOptions());
  run.Load();
  testsupport::Autopilot pilot(run.t());
  OpenAndStart(pilot, run, 0);
  auto mission = FindObjectOfType<BankRobbery>();
  ASSERT_TRUE(mission);
  ASSERT_TRUE(MissionManager::IsMissionActive);
  pilot.Step(2);
  EXPECT_FALSE(MissionManager::instance->bankBuilding->activeSelf());

  ASSERT_TRUE(pilot.WaitAndClick("StartButton", 15)) << "no briefing";
  ASSERT_TRUE(pilot.WaitUntil(ArrowSet, 2)) << "START set no target";
  ASSERT_TRUE(pilot.FollowArrow(Hero, 1.0f, 90)) << "never reached the bank: " << run.log().Dump();
  ASSERT_TRUE(pilot.WaitUntil([&] { return mission->isFightStart; }, 8)) << "no second cut-scene";
  ASSERT_TRUE(pilot.Fight(Hero, [&] { return mission->deadCount >= mission->suspectCount; }, 30, 120))
      << "the suspects still stand";
  const int lastKill = Time::frameCount();
  ASSERT_TRUE(pilot.WaitUntil([] { return Shown(MissionUiManager::instance->missionCompletePanel); }, 6));
  EXPECT_NEAR((Time::frameCount() - lastKill) * run.t().frameDelta(), 5.0, 0.1);
  EXPECT_FALSE(MissionManager::IsMissionActive);
  EXPECT_TRUE(MissionManager::instance->bankBuilding->activeSelf());

  pilot.StepSeconds(1);
  ASSERT_TRUE(pilot.ClickButton("NextButton"));
  ASSERT_TRUE(pilot.WaitUntil([&] { return run.log().Contains("Mission Loaded Safely: 1"); }, 3.5));
  EXPECT_EQ(SavedKeys::CurrentMissionNumber.Get(), 1);
  EXPECT_TRUE(FindObjectOfType<DrugDeal>());
  app::ReportMissions();
  EXPECT_TRUE(run.log().Contains("Missions: active yes, current 1, task started no, last panel complete"));
  EXPECT_TRUE(pilot.RecordIfAsked("mission_bank_robbery.txt", kBankHeader));
}

const char* const kDrugHeader =
    "# The drug deal, played headless in the boy's town and recorded by its game test:\n"
    "#   herotown --headless --scene 2 --input content/input/mission_drug_deal.txt --seconds 80\n"
    "# The missions button, mission 2's button, SKIP on the intro, START on the typed briefing, the\n"
    "# walk along the pavements behind the arrow to the quay, and the fight with the three soldiers\n"
    "# up to the complete panel. Recorded by frame (1280 x 720).";

TEST(StoryMissionRun, DrugDealSkippedIntoTheFightOnTheQuay) {
  testsupport::ShippedRun run(RunOptions());
  run.Load();
  testsupport::Autopilot pilot(run.t());
  OpenAndStart(pilot, run, 1);
  auto mission = FindObjectOfType<DrugDeal>();
  ASSERT_TRUE(mission);
  ASSERT_TRUE(pilot.WaitAndClick("SkipButton", 3));
  ASSERT_TRUE(pilot.WaitAndClick("StartButton", 10)) << "no briefing";
  ASSERT_TRUE(pilot.WaitUntil(ArrowSet, 2)) << "START set no target";
  EXPECT_TRUE(mission->isCutSceneSkip);
  ASSERT_TRUE(pilot.FollowArrow(Hero, 1.0f, 120)) << "never reached the quay: stopped at " << Hero()->position().x << ", " << Hero()->position().z;
  ASSERT_TRUE(pilot.WaitUntil([&] { return mission->fightingSoliders->activeSelf(); }, 2));
  ASSERT_TRUE(pilot.Fight(Hero, [&] { return mission->deadEnemy >= mission->totalEnemy; }, 30, 150))
      << "the soldiers still stand: " << mission->deadEnemy << " dead; " << Positions(*mission->fightingSoliders)
      << " hero " << Hero()->position().x << ", " << Hero()->position().y << ", " << Hero()->position().z;
  ASSERT_TRUE(pilot.WaitUntil([] { return Shown(MissionUiManager::instance->missionCompletePanel); }, 5));
  for (int i = 0; i < mission->fightingSoliders->transform().childCount(); ++i)
    EXPECT_FALSE(mission->fightingSoliders->transform().GetChild(i).gameObject().activeSelf());
  EXPECT_FALSE(MissionManager::IsMissionActive);
  app::ReportMissions();
  EXPECT_TRUE(run.log().Contains("Missions: active no, current 1, task started no, last panel complete"));
  EXPECT_TRUE(pilot.RecordIfAsked("mission_drug_deal.txt", kDrugHeader));
}

}  // namespace
