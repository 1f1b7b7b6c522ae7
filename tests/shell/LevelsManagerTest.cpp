/*
 * Builds a level manager over small level templates and follows it from the cut scene through the
 * start panel, the typed instructions and the change to the next level. The manager plays a copy
 * of the template chosen by SavedKeys::CurrLevelNumber, so tests write that key before calling it
 * and recognise the running level by the copy's name. Destroying an object takes effect during a
 * step, and typed text needs time to appear, so some checks come only after stepping. The last
 * test covers bottle spawning in the separate LevelManager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/levels/CurrentLevel.h"
#include "shell/LevelManager.h"
#include "shell/LevelsManager.h"
#include "shell/SavedKeys.h"
#include "shell/ui/AutoType.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

class LevelsManagerTest : public ::testing::Test {
 protected:
  // A manager over `count` level templates, each with a start point, a trigger and its line.
  LevelsManager& Make(int count) {
    GameObject& host = GameObject::Create("Levels");
    // Kept inactive while the levels, panels and texts are wired up, so that the manager is not
    // enabled before its fields are set. The activation at the end of this method lets it run.
    host.SetActive(false);
    LevelsManager& levels = host.AddComponent<LevelsManager>();
    for (int i = 0; i < count; ++i) {
      GameObject& level = GameObject::Create("Level " + std::to_string(i));
      // Templates stay inactive, so the level that runs is the copy the manager makes and
      // activates.
      level.SetActive(false);
      auto& current = level.AddComponent<CurrentLevel>();
      current.levelStartInstruction = "Level " + std::to_string(i) + " starts";
      GameObject& start = GameObject::Create("Start");
      start.transform().SetParent(&level.transform(), false);
      // The x position equals the level's index, so the hero's position later tells which level's
      // start point was used: level 1 puts it at (1, 0, 3).
      start.transform().SetLocalPosition({static_cast<float>(i), 0, 3});
      current.playerStartPos = Ref<Transform>(start.transform());
      GameObject& trigger = GameObject::Create("Trigger");
      trigger.transform().SetParent(&level.transform(), false);
      current.triggers.emplace_back(trigger);
      levels.levels.emplace_back(current);
    }
    hero = &GameObject::Create("Hero");
    levels.playerTrans = Ref<Transform>(hero->transform());
    // Panels begin hidden, so a visible one in a test has been opened by the manager.
    auto panel = [](const char* name) -> RectTransform& {
      GameObject& go = GameObject::CreateWith<RectTransform>(name);
      go.SetActive(false);
      // The cast holds because CreateWith<RectTransform> gave the object that kind of transform.
      return static_cast<RectTransform&>(go.transform());
    };
    levels.levelStartPanel = Ref<RectTransform>(panel("Start Panel"));
    levels.levelsInstructionPanel = Ref<RectTransform>(panel("Instruction Panel"));
    levels.levelCompletePanelRect = Ref<RectTransform>(panel("Complete Panel"));
    // Left active, unlike the panels, so that a test can see it being hidden.
    skip = &GameObject::Create("Skip");
    levels.skipCutScenePanel = Ref<GameObject>(*skip);
    GameObject& startLine = GameObject::Create("Start Line");
    startLine.SetActive(false);
    levels.levelStartInstructionText = Ref<Text>(startLine.AddComponent<Text>());
    levels.levelStartInstructionAuto = Ref<AutoType>(startLine.AddComponent<AutoType>());
    GameObject& line = GameObject::Create("Instruction");
    line.SetActive(false);
    levels.instructionText = Ref<Text>(line.AddComponent<Text>());
    levels.autoType = Ref<AutoType>(line.AddComponent<AutoType>());
    group = &GameObject::Create("Gameplay Canvas").AddComponent<CanvasGroup>();
    levels.cutSceneHideCanvasGroup.emplace_back(*group);
    host.SetActive(true);
    return levels;
  }
  // Gives the name of the level being played, or an empty string when there is none, so a failed
  // comparison prints text instead of following a null Ref.
  std::string running(const LevelsManager& levels) const {
    return levels.currentLevel ? levels.currentLevel->gameObject().name() : "";
  }

  engine::testing::TestEngine t;
  GameObject* hero = nullptr;
  GameObject* skip = nullptr;
  CanvasGroup* group = nullptr;
};

TEST_F(LevelsManagerTest, AFreshInstallPlaysACopyOfLevelZero) {
  LevelsManager& levels = Make(3);
  levels.PlayCutScene();
  EXPECT_EQ(running(levels), "Level 0(Clone)");
  EXPECT_TRUE(levels.currentLevel->gameObject().activeSelf());
}

TEST_F(LevelsManagerTest, NextLevelFromLevelTwoSavesThreeAndReplacesTheCopy) {
  LevelsManager& levels = Make(4);
  SavedKeys::CurrLevelNumber.Set(2);
  levels.PlayCutScene();
  // A Ref to the copy being replaced, so the test can see when it is gone without touching a
  // destroyed object.
  Ref<CurrentLevel> old = levels.currentLevel;
  levels.OpenLevelCompletePanel();
  levels.LoadNextLevel();
  EXPECT_EQ(SavedKeys::CurrLevelNumber.Get(), 3);
  EXPECT_EQ(running(levels), "Level 3(Clone)");
  EXPECT_FALSE(levels.levelCompletePanelRect->gameObject().activeSelf());
  // The old copy is removed during this step, not inside LoadNextLevel.
  t.Step();
  EXPECT_FALSE(old);
}

TEST_F(LevelsManagerTest, AfterTheLastLevelTheStoryStartsOverAndABadSavedNumberStaysInTheList) {
  LevelsManager& levels = Make(3);
  SavedKeys::CurrLevelNumber.Set(2);
  // Level 2 is the last of three, so the next one wraps to 0, and that 0 is saved too.
  levels.LoadNextLevel();
  EXPECT_EQ(SavedKeys::CurrLevelNumber.Get(), 0);
  EXPECT_EQ(running(levels), "Level 0(Clone)");
  // Numbers outside the list are limited to its ends when read: -4 becomes 0, and 9 becomes 2, the
  // last index of three levels.
  for (int saved : {-4, 9}) {
    SavedKeys::CurrLevelNumber.Set(saved);
    EXPECT_EQ(levels.currLevelNumber(), saved < 0 ? 0 : 2);
  }
}

TEST_F(LevelsManagerTest, SkippingTheCutSceneShowsTheStartPanelTypedAndPlacesTheHero) {
  LevelsManager& levels = Make(2);
  SavedKeys::CurrLevelNumber.Set(1);
  levels.PlayCutScene();
  // Hides the gameplay canvas by setting its group's alpha to 0; it stays hidden until StartLevel
  // puts the alpha back to 1.
  levels.OffCutSceneObj();
  EXPECT_EQ(group->alpha, 0);
  levels.SkipCutScene();
  EXPECT_TRUE(levels.isCutSceneSkipped);
  EXPECT_FALSE(skip->activeSelf());
  EXPECT_TRUE(levels.levelStartPanel->gameObject().activeSelf());
  // The message is the whole line handed to the typing component. The visible text grows towards
  // it over time, which is why the later text checks step for two seconds first.
  EXPECT_EQ(levels.levelStartInstructionAuto->message, "Level 1 starts");
  EXPECT_TRUE(levels.levelStartInstructionText->gameObject().activeSelf());
  EXPECT_LT(Vector3::Distance(hero->transform().localPosition(), {1, 0, 3}), 1e-5f);

  levels.StartLevel();
  EXPECT_EQ(group->alpha, 1);
  EXPECT_FALSE(levels.levelStartPanel->gameObject().activeSelf());
  EXPECT_EQ(levels.autoType->message, LevelsManager::kGetIntoTheCar);
  EXPECT_TRUE(levels.levelsInstructionPanel->gameObject().activeSelf());
  t.StepSeconds(2);
  EXPECT_EQ(levels.instructionText->text, "Get Into The Car");
  // The next point's line while the panel is still open (OK never pressed) is typed over it.
  levels.OpenPanelAndSetText("Drive To The Accident");
  t.StepSeconds(2);
  EXPECT_EQ(levels.instructionText->text, "Drive To The Accident");
}

TEST_F(LevelsManagerTest, ASecondManagerRemovesItselfAndTheFirstStaysInstance) {
  LevelsManager& first = Make(1);
  GameObject& other = GameObject::Create("Other");
  auto second = Ref<LevelsManager>(other.AddComponent<LevelsManager>());
  // Checked before the step as well: the second manager must not take over Instance even for the
  // short time it still exists.
  EXPECT_EQ(LevelsManager::Instance.get(), &first);
  t.Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(LevelsManager::Instance.get(), &first);
}

TEST_F(LevelsManagerTest, BottlesStandOnTheirPointsAndAreCounted) {
  GameObject& host = GameObject::Create("Bottle Level");
  auto& level = host.AddComponent<LevelManager>();
  // With no templates or points the call logs an error and returns, so the same component can be
  // filled in and used again below.
  level.InstantiateBottles();
  EXPECT_TRUE(t.log().Contains(LogLevel::Error, "LevelManager: no bottle templates or spawn points are set"));
  for (const char* name : {"Green", "Brown"}) {
    GameObject& bottle = GameObject::Create(name);
    // Inactive like the level templates; the copies are expected to be active.
    bottle.SetActive(false);
    level.bottleTemplates.emplace_back(bottle);
  }
  for (int i = 0; i < 3; ++i) {
    GameObject& point = GameObject::Create("Point " + std::to_string(i));
    point.transform().SetPosition({static_cast<float>(i), 1, 0});
    level.bottleSpawnPoints.emplace_back(point.transform());
  }
  level.InstantiateBottles();
  ASSERT_EQ(level.GetBottleCount(), 3);
  // Bottle i must be a child of point i. There are three points for two templates, so the number
  // of bottles follows the points.
  for (int i = 0; i < 3; ++i) {
    GameObject& bottle = *level.bottles[static_cast<std::size_t>(i)];
    EXPECT_EQ(bottle.transform().parentRaw(), level.bottleSpawnPoints[static_cast<std::size_t>(i)].get());
    EXPECT_TRUE(bottle.activeSelf());
  }
  // Reporting one bottle as destroyed takes it off the count, 3 to 2, and DestroyBottles then
  // clears the rest.
  level.OnBottleDestroyed(level.bottles[1]);
  EXPECT_EQ(level.GetBottleCount(), 2);
  level.DestroyBottles();
  EXPECT_EQ(level.GetBottleCount(), 0);
}

}  // namespace
