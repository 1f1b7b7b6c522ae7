/*
 * Plays mouse, touch and key input against the real main menu and checks the panels, scenes and
 * saved values that follow. A control's centre is found in screen points, written into a timed
 * script line and handed to the input module; the test must then step the game past the last of
 * those times. Points are taken when the script is built, so a control has to exist and be in
 * place by then.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/input/InputModule.h"
#include "engine/input/InputScript.h"
#include "engine/ui/UI.h"
#include "shell/SavedKeys.h"
#include "shell/ui/RQ_MainMenu.h"
#include "shell/ui/VolumeSettings.h"
#include "support/GameFixture.h"

using namespace engine;
using shelltest::GameFixture;

namespace {

class MenuInput : public GameFixture {
 public:
  // "Root/Child/..." or a name.
  static Vector2 PointOf(const std::string& path) {
    // With no slash, npos makes substr return the whole string, so a plain name and a path share
    // this lookup.
    const auto slash = path.find('/');
    Ref<GameObject> root = GameObject::Find(path.substr(0, slash));
    Ref<Transform> t = root ? Ref<Transform>(&root->transform()) : Ref<Transform>();
    if (t && slash != std::string::npos) t = t->Find(path.substr(slash + 1));
    // EXPECT, because ASSERT can't be used in a function that returns a value; the failure is
    // noted and a missing rect gives a default point.
    EXPECT_TRUE(t) << path;
    auto* rect = AsRect(t.get());
    if (!rect) return {};
    Vector3 c[4];
    rect->GetWorldCorners(c);
    // c[0] and c[2] are opposite corners, so their mean is the centre: (100, 200) and (300, 260)
    // give (200, 230).
    return RectTransformUtility::WorldToScreenPoint((c[0] + c[2]) * 0.5f);
  }
  // Plays script lines, each `after` seconds from now.
  void Script(const std::vector<std::pair<double, std::string>>& lines) {
    std::ostringstream text;
    // Script times are absolute, so the present time is added to each delay: at 14.5 s, an `after`
    // of 0.1 is written as "at 14.6s".
    const double now = Time::unscaledTimeAsDouble();
    for (const auto& [after, action] : lines) text << "at " << now + after << "s " << action << "\n";
    InputModule::Get().Play(InputScript::Parse(text.str(), "test"));
  }
  // The script line takes whole pixels, and the cast drops the fraction: 640.7 becomes 640.
  static std::string ClickOn(const char* name) {
    const Vector2 p = PointOf(name);
    return "click " + std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y));
  }
  static std::string TapOn(const char* name) {
    const Vector2 p = PointOf(name);
    return "tap " + std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y));
  }
};

TEST_F(MenuInput, TheMouseAndTouchTakeThePlayerFromTheSplashToTheBoysScene) {
  Start();
  ASSERT_TRUE(RunUntilScene(1, 14.5));
  t.Step();
  // Both daily panels are up on a first start; the mouse closes one, a finger the other.
  Script({{0.1, ClickOn("Later Button")}, {0.3, TapOn("Daily Reward Panel/Box/Close Button")}, {0.6, ClickOn("Play Button")}});
  t.StepSeconds(1);
  RQ_MainMenu& menu = *RQ_MainMenu::instance;
  EXPECT_TRUE(menu.LoadingPannel->activeSelf());
  t.StepSeconds(13.2);
  ASSERT_TRUE(menu.CharacterSelectionPannel->activeSelf());
  Script({{0.1, ClickOn("Start Button")}});
  t.StepSeconds(0.5);
  EXPECT_TRUE(menu.LoadingPannel->activeSelf());
  EXPECT_TRUE(RunUntilScene(2, 9.5));
  EXPECT_TRUE(t.log().Contains("Scene loaded: GameplayBoy (2)"));
}

// The settings a fresh install shows come from the splash's first-start seeding.
TEST_F(MenuInput, AFreshInstallShowsFullSoundAndQuietMusicInTheSettings) {
  Start();
  ASSERT_TRUE(RunUntilScene(1, 14.5));
  t.Step();
  Script({{0.1, ClickOn("Later Button")}, {0.3, ClickOn("Daily Reward Panel/Box/Close Button")}, {0.6, ClickOn("Settings Button")}});
  t.StepSeconds(1);
  Ref<VolumeSettings> volumes = FindObjectOfType<VolumeSettings>();
  ASSERT_TRUE(volumes && volumes->gameObject().activeInHierarchy());
  EXPECT_FLOAT_EQ(volumes->soundSlider->value(), 1.0f);
  EXPECT_FLOAT_EQ(volumes->musicSlider->value(), 0.35f);
}

TEST_F(MenuInput, ArrowsAndEnterWorkTheMenu) {
  SavedKeys::FirstSession.Set(1);
  Start(1);
  t.Step();
  for (const char* panel : {"Start Reward Panel", "Daily Reward Panel"}) GameObject::Find(panel)->SetActive(false);
  // The first Enter picks the Play button, Down moves to the calendar's button, Enter opens it.
  Script({{0.1, "key Return down"}, {0.15, "key Return up"}, {0.3, "key DownArrow down"}, {0.35, "key DownArrow up"},
          {0.5, "key Return down"}, {0.55, "key Return up"}});
  // Long enough to pass the last scripted event, at 0.55 s, and let its effect show.
  t.StepSeconds(0.8);
  EXPECT_TRUE(GameObject::Find("Daily Reward Panel")->activeSelf());

  GameObject::Find("Daily Reward Panel")->SetActive(false);
  // Down left the selection on the calendar's button, so Play is picked by hand before the next
  // Enter.
  EventSystem::current().SetSelectedGameObject(GameObject::Find("Play Button").get());
  Script({{0.1, "key Return down"}, {0.15, "key Return up"}});
  t.StepSeconds(0.4);
  EXPECT_TRUE(RQ_MainMenu::instance->LoadingPannel->activeSelf());
}

TEST_F(MenuInput, TheKeysWorkTheOpenDialogsNotTheMenuUnderThem) {
  SavedKeys::FirstSession.Set(1);
  Start(1);
  t.Step();
  Ref<GameObject> reward = GameObject::Find("Start Reward Panel");
  ASSERT_TRUE(reward && reward->activeSelf());
  ASSERT_TRUE(GameObject::Find("Daily Reward Panel"));
  RQ_MainMenu& menu = *RQ_MainMenu::instance;
  auto selected = [] { return EventSystem::current().selectedObject(); };
  // A null selection counts as outside, so the check fails rather than crashes when no control is
  // picked.
  auto inside = [](GameObject* go, const char* panel) {
    return go && go->transform().IsChildOf(GameObject::Find(panel)->transform());
  };

  // The menu's Play button is the default pick, but the dialogs cover it: the first key lands
  // on the topmost dialog, and Right stays inside it.
  Script({{0.1, "key RightArrow down"}, {0.15, "key RightArrow up"}});
  t.StepSeconds(0.3);
  EXPECT_TRUE(inside(selected(), "Start Reward Panel"));
  Script({{0.1, "key RightArrow down"}, {0.15, "key RightArrow up"}});
  t.StepSeconds(0.3);
  EXPECT_EQ(selected(), GameObject::Find("Later Button").get());
  Script({{0.1, "key Return down"}, {0.15, "key Return up"}});
  t.StepSeconds(0.3);
  EXPECT_FALSE(reward->activeSelf());
  // The Enter that closed the dialog must not have pressed Play beneath it as well.
  EXPECT_FALSE(menu.LoadingPannel->activeSelf());

  // A control chosen on the menu before a dialog opened over it gives the keys up too.
  EventSystem::current().SetSelectedGameObject(GameObject::Find("Play Button").get());
  // Enter is sent first: with Play still selected, it would start loading if the dialog didn't
  // take the keys.
  Script({{0.1, "key Return down"}, {0.15, "key Return up"}, {0.3, "key DownArrow down"}, {0.35, "key DownArrow up"}});
  t.StepSeconds(0.6);
  EXPECT_FALSE(menu.LoadingPannel->activeSelf());
  EXPECT_TRUE(inside(selected(), "Daily Reward Panel"));
}

}  // namespace

TEST_F(MenuInput, ThePoliceRowSavesTheOfficerTheTownsPoliceStandAs) {
  Start();
  ASSERT_TRUE(RunUntilScene(1, 14.5));
  t.Step();
  Script({{0.1, ClickOn("Later Button")}, {0.3, ClickOn("Daily Reward Panel/Box/Close Button")},
          {0.6, ClickOn("Police Button 4")}});
  t.StepSeconds(1);
  // The saved index counts from 0, so button 4 stores 3.
  EXPECT_EQ(SavedKeys::SelectedPoliceCharacter.Get(), 3);
  Script({{0.1, ClickOn("Police Button 1")}});
  t.StepSeconds(0.5);
  // Choosing button 1 after button 4 shows that 0 is written over the 3, and isn't just what an
  // unset key reads as.
  EXPECT_EQ(SavedKeys::SelectedPoliceCharacter.Get(), 0);
}
