/*
 * Runs the splash and menu scenes on a stepped clock and checks which scene follows and when. The
 * splash, scene 0, seeds first-start values and leads to the menu, scene 1, which picks gameplay
 * scene 2 or 3 from the saved gender. Delays are bracketed: a check just before the due time finds
 * the old scene, and a short bounded run then has to reach the new one.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "shell/SavedKeys.h"
#include "shell/SplashLoading.h"
#include "shell/ui/RQ_MainMenu.h"
#include "support/GameFixture.h"

using namespace engine;
using shelltest::GameFixture;

namespace {

class SceneFlow : public GameFixture {};

TEST_F(SceneFlow, SplashSeedsTheFirstStartOnceAndOpensTheMenuAt14Seconds) {
  Start();
  t.Step();
  EXPECT_EQ(SavedKeys::FirstSession.Get(), 1);
  EXPECT_FLOAT_EQ(SavedKeys::SoundVolume.Get(), 1.0f);
  EXPECT_FLOAT_EQ(SavedKeys::MusicVolume.Get(), 0.35f);
  Ref<SplashLoading> bar = FindObjectOfType<SplashLoading>();
  ASSERT_TRUE(bar);
  Ref<Image> fill = bar->loadingBar;

  t.StepSeconds(3.9);
  EXPECT_TRUE(bar->gameObject().activeSelf());
  t.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 1);
  EXPECT_FALSE(bar->gameObject().activeSelf());

  // StepSeconds takes a duration, so subtracting the clock lands on 13.8 s whatever the earlier
  // steps added up to. The 0.3 s allowed below then ends just past 14 s.
  t.StepSeconds(13.8 - Time::time());
  EXPECT_EQ(scene(), 0);
  EXPECT_TRUE(RunUntilScene(1, 0.3));
  EXPECT_TRUE(t.log().Contains("Scene loaded: MainMenu (1)"));

  // The player turns the music down; a later start keeps it.
  SavedKeys::MusicVolume.Set(0.1f);
  // Both values differ from the seeded 1.0 and 0.35, so a second seeding by the reloaded splash
  // would show.
  SavedKeys::SoundVolume.Set(0.6f);
  SceneManager::LoadScene(0);
  t.Step(3);
  EXPECT_FLOAT_EQ(SavedKeys::MusicVolume.Get(), 0.1f);
  EXPECT_FLOAT_EQ(SavedKeys::SoundVolume.Get(), 0.6f);
}

TEST_F(SceneFlow, TheSavedGenderChoosesTheGameplayScene) {
  // The exact text "Boy" leads to scene 2. The other values listed, an empty one and lower-case
  // "boy" among them, lead to scene 3.
  const struct { const char* gender; int scene; } cases[] = {
      {"Boy", 2}, {"Girl", 3}, {"", 3}, {"boy", 3}, {"Robot", 3}};
  for (const auto& c : cases) {
    Start(1);
    t.Step();
    SavedKeys::Gender.Set(std::string(c.gender));
    Time::SetTimeScale(0);  // a game left paused
    RQ_MainMenu::instance->LoadSceneGame();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(RunUntilScene(c.scene, 1)) << "gender '" << c.gender << "'";
  }
}

TEST_F(SceneFlow, MenuCreationSavesTheBoyForAPlayerWhoNeverChose) {
  Start(1);
  t.Step();
  EXPECT_EQ(SavedKeys::Gender.Get(), "Boy");
  EXPECT_TRUE(RQ_MainMenu::instance->boy->activeSelf());
  EXPECT_FALSE(RQ_MainMenu::instance->girl->activeSelf());
  RQ_MainMenu::instance->LoadSceneGame();
  // An empty gender would lead to scene 3, so the menu has to save the boy it displays.
  EXPECT_TRUE(RunUntilScene(2, 1));  // the boy the menu showed

  SavedKeys::Gender.Set(std::string("Girl"));
  SceneManager::LoadScene(1);
  t.Step(2);
  EXPECT_EQ(SavedKeys::Gender.Get(), "Girl");
  EXPECT_TRUE(RQ_MainMenu::instance->girl->activeSelf());
}

TEST_F(SceneFlow, LoadGamePlayShowsTheLoadingPanelAndLoadsNineSecondsLater) {
  SavedKeys::Gender.Set(std::string("Girl"));
  Start(1);
  t.Step();
  RQ_MainMenu& menu = *RQ_MainMenu::instance;
  menu.LoadGamePlay();
  EXPECT_TRUE(menu.LoadingPannel->activeSelf());
  EXPECT_TRUE(t.log().Contains("LoadGamePlay"));
  // 8.9 s is still inside the nine-second wait, and the 0.5 s below carries the clock past it.
  t.StepSeconds(8.9);
  EXPECT_EQ(scene(), 1);
  EXPECT_TRUE(RunUntilScene(3, 0.5));
  EXPECT_TRUE(t.log().Contains("LoadSceneGame"));
}

TEST_F(SceneFlow, WaitingSceneLoadLeavesAfterFiveSeconds) {
  Start(1);
  t.Step();
  RQ_MainMenu::instance->WaitingSceneLoad();
  t.StepSeconds(4.9);
  EXPECT_EQ(scene(), 1);
  EXPECT_TRUE(RunUntilScene(2, 0.5));
}

TEST_F(SceneFlow, AFailedLoadHidesTheLoadingPanel) {
  Start(1);
  t.Step();
  RQ_MainMenu& menu = *RQ_MainMenu::instance;
  // Only the splash and the menu are left in the build.
  auto list = t.engine().buildList();
  // Two entries leave indexes 0 and 1, so the saved boy's scene 2 cannot be loaded. The menu scene
  // stays, which keeps the menu reference usable for the checks after the wait.
  list.resize(2);
  t.engine().SetBuildList(list);
  menu.LoadGamePlay();
  t.StepSeconds(9.5);
  EXPECT_EQ(scene(), 1);
  EXPECT_FALSE(menu.LoadingPannel->activeSelf());
  EXPECT_TRUE(menu.MainMenuPannel->activeSelf());
  EXPECT_TRUE(t.log().Contains(LogLevel::Error, "LoadSceneGame: scene 2 could not be loaded"));
}

}  // namespace
