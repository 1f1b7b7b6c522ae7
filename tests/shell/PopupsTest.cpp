/*
 * Exercises mission popups, the staggered pop-in of grid items, the sort-order toggle and the
 * button animations by stepping an engine with a chosen frame length and reading transforms, alpha
 * and text. Most objects are built inactive, configured and then activated, because activation is
 * what starts their behaviour. Expected values are tied to moments in time, so the frame length is
 * picked to make those moments fall on frames. Some components publish themselves through a static
 * Instance, which the tests clear when they are done.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/UI.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "kits/tween/TweenSystem.h"
#include "shell/ButtonAnimator.h"
#include "shell/CanvasSortOrderToggle.h"
#include "shell/GridPopupScale.h"
#include "shell/PopupPanelManager.h"
#include "support/TestEngine.h"

using namespace engine;
using Kind = ButtonAnimator::AnimationType;

namespace {

// Makes an object with a RectTransform, which is what makes the cast valid. Passing false to
// SetParent keeps the local values instead of preserving the world position.
RectTransform& UiObject(const char* name, Transform* parent = nullptr) {
  GameObject& go = GameObject::CreateWith<RectTransform>(name);
  if (parent) go.transform().SetParent(parent, false);
  return static_cast<RectTransform&>(go.transform());
}

// Find may return null, which is counted as no live tweens.
int LiveTweens() {
  kit::tw::TweenSystem* s = kit::tw::TweenSystem::Find();
  return s ? s->ActiveCount() : 0;
}

class Popups : public ::testing::Test {
 protected:
  // Instance is static and would outlast the test. It is cleared so that the next test's manager
  // is not taken for a second one.
  void TearDown() override { PopupPanelManager::Instance.reset(); }
  engine::testing::TestEngine t;
};

TEST_F(Popups, OneMissionPopupAtATimeAndClosingRestoresTime) {
  GameObject& a = UiObject("Popup A").gameObject();
  GameObject& b = UiObject("Popup B").gameObject();
  GameObject& host = GameObject::Create("Popups");
  // The popup list is set while the host is inactive. On activation the manager hides both popups,
  // which were created visible, and registers itself as Instance.
  host.SetActive(false);
  auto& popups = host.AddComponent<PopupPanelManager>();
  popups.missionPopups = {{"Race", Ref<GameObject>(a)}, {"Rescue", Ref<GameObject>(b)}};
  host.SetActive(true);
  EXPECT_FALSE(a.activeSelf());
  EXPECT_FALSE(b.activeSelf());
  EXPECT_EQ(PopupPanelManager::Instance.get(), &popups);

  popups.ShowPopup("Race");
  // Opening the second popup closes the first, so at most one is visible.
  popups.ShowPopup("Rescue");
  EXPECT_FALSE(a.activeSelf());
  EXPECT_TRUE(b.activeSelf());
  EXPECT_TRUE(t.log().Contains("Showing popup for mission: Rescue"));

  // Stands for a game paused behind the popup; closing has to bring the time scale back to 1.
  Time::SetTimeScale(0);
  popups.CloseActivePopup();
  EXPECT_FALSE(b.activeSelf());
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(popups.activePanel);

  // Closing with nothing open and asking for an unknown mission both end in a logged warning and
  // change nothing else that is checked here.
  popups.CloseActivePopup();
  popups.ShowPopup("Heist");
  EXPECT_TRUE(t.log().Contains(LogLevel::Warning, "No active popup to close."));
  EXPECT_TRUE(t.log().Contains(LogLevel::Warning, "No popup found for mission: Heist"));

  // The late manager destroys its whole object during the step, so a search by name no longer
  // finds it.
  GameObject& second = GameObject::Create("Popups 2");
  second.AddComponent<PopupPanelManager>();
  t.Step();
  EXPECT_EQ(PopupPanelManager::Instance.get(), &popups);
  EXPECT_FALSE(GameObject::Find("Popups 2"));
}

TEST_F(Popups, GridItemsPopInOneAfterAnotherOnRealTime) {
  t.SetFrameDelta(0.0125);  // 0.05 s between items is four frames
  RectTransform& panel = UiObject("Grid");
  // Items are added while the grid is hidden, so the pop-in starts on activation with all of them
  // in place.
  panel.gameObject().SetActive(false);
  panel.gameObject().AddComponent<GridLayoutGroup>();
  std::vector<RectTransform*> items;
  for (int i = 0; i < 6; ++i) items.push_back(&UiObject("Item", &panel));
  items[3]->gameObject().SetActive(false);
  panel.gameObject().AddComponent<GridPopupScale>();
  Time::SetTimeScale(0);  // a paused game still pops its menus in
  panel.gameObject().SetActive(true);

  // Highest scale seen for each item and the frame on which it was reached. The small margin in
  // the comparison keeps rounding noise from moving that frame later.
  std::vector<float> peak(6, 0);
  std::vector<int> peakFrame(6, -1);
  // 80 frames of 0.0125 s make one second. The fifth active item begins after 4 * 0.05 = 0.2 s and
  // takes 0.25 s, so all of them have settled well before the end.
  for (int frame = 0; frame < 80; ++frame) {
    t.Step();
    EXPECT_EQ(items[3]->localScale(), Vector3::one);  // the inactive item is left alone
    for (int i = 0; i < 6; ++i) {
      if (i == 3) continue;
      const float s = items[i]->localScale().x;
      if (s > peak[i] + 1e-6f) {
        peak[i] = s;
        peakFrame[i] = frame;
      }
    }
  }
  // Item 3 is inactive and takes no turn: item 4 peaks four frames after item 2, not eight.
  std::vector<int> active = {0, 1, 2, 4, 5};
  for (std::size_t k = 0; k < active.size(); ++k) {
    const int i = active[k];
    EXPECT_NEAR(peak[i], 1.1f, 2e-3f) << i;                   // the overshoot, at 70 % of 0.25 s
    EXPECT_EQ(items[i]->localScale(), Vector3::one) << i;     // settles on exactly 1
    if (k > 0) {
      EXPECT_EQ(peakFrame[i] - peakFrame[active[k - 1]], 4) << i;
    }
  }
}

// The toggle gives the canvas order 0 while its own panel is active and 1001 once it is hidden, so
// the order follows the panel's enabling and disabling.
TEST_F(Popups, SortOrderToggleLowersTheMinimapWhileThePanelIsShown) {
  GameObject& minimap = UiObject("Minimap Canvas").gameObject();
  Canvas& canvas = minimap.AddComponent<Canvas>();
  GameObject& panel = UiObject("Panel").gameObject();
  panel.SetActive(false);
  panel.AddComponent<CanvasSortOrderToggle>().canvas = Ref<Canvas>(canvas);
  panel.SetActive(true);
  EXPECT_EQ(canvas.sortingOrder, 0);
  panel.SetActive(false);
  EXPECT_EQ(canvas.sortingOrder, 1001);

  // Without a canvas of its own the panel takes the skins handler's minimap canvas.
  Canvas& handlerMap = UiObject("Handler Minimap").gameObject().AddComponent<Canvas>();
  handlerMap.sortingOrder = 1001;
  GameObject& hero = GameObject::Create("Skins Handler");
  // Activated only after its canvas is set, and before the pause panel, which looks for the
  // handler when it is enabled.
  hero.SetActive(false);
  hero.AddComponent<RQ_HeroPlayerSkinsHandler>()._MiniMapCanvas = Ref<Canvas>(handlerMap);
  hero.SetActive(true);
  GameObject& pause = UiObject("Pause Panel").gameObject();
  pause.SetActive(false);
  auto& toggle = pause.AddComponent<CanvasSortOrderToggle>();
  pause.SetActive(true);
  EXPECT_EQ(toggle.canvas.get(), &handlerMap);
  EXPECT_EQ(handlerMap.sortingOrder, 0);
  pause.SetActive(false);
  EXPECT_EQ(handlerMap.sortingOrder, 1001);
  // The handler's static Instance is not covered by the fixture's TearDown, so it is cleared here.
  RQ_HeroPlayerSkinsHandler::Instance.reset();
}

class Buttons : public ::testing::Test {
 protected:
  // The checked times in these tests are whole multiples of 0.05 s, so each one lands on a frame.
  void SetUp() override { t.SetFrameDelta(0.05); }
  // A button animator on an inactive object; the caller sets it up and enables it.
  ButtonAnimator& Make(Kind kind) {
    // Replaces `rect` and `image`, so the fixture's pointers refer to the button made last. Tests
    // with several buttons must finish with one before making the next.
    rect = &UiObject("Button");
    rect->gameObject().SetActive(false);
    image = &rect->gameObject().AddComponent<Image>();
    auto& animator = rect->gameObject().AddComponent<ButtonAnimator>();
    animator.animationType = kind;
    animator.targetImage = Ref<Image>(*image);
    return animator;
  }
  void RunFor(double seconds) { t.StepSeconds(seconds); }

  engine::testing::TestEngine t;
  RectTransform* rect = nullptr;
  Image* image = nullptr;
};

TEST_F(Buttons, IdleAnimationsReachTheirEndsOnTime) {
  // Names what a check reads from the button. Scale stands for the uniform scale and is read from
  // x alone.
  enum class Prop { X, Y, Scale, ScaleX, ScaleY, Alpha, RotZ, RotY, Fill };
  struct Check {
    // Seconds since the button was enabled, not since the previous check. Checks of one kind must
    // be in ascending order, and equal times read several properties on the same frame.
    double at;
    Prop prop;
    float value;
  };
  // Lists each kind with the values at its turning points. Checks beyond the first cycle show that
  // it repeats: PopSettle is at 1.4 after 0.1 s and again after 0.5 s. Shake, Wiggle, PhoneRing
  // and BuzzVibrate are checked only where they pass through 0. FlagWave and FadeInWithRaycast
  // have tests of their own.
  struct Case {
    Kind kind;
    std::vector<Check> checks;
  } cases[] = {
      {Kind::Bounce, {{0.3, Prop::Y, 10}, {0.6, Prop::Y, 0}, {0.9, Prop::Y, 10}}},
      {Kind::Scale, {{0.5, Prop::Scale, 1.2f}, {1.0, Prop::Scale, 1}}},
      {Kind::Fade, {{1, Prop::Alpha, 0.5f}, {2, Prop::Alpha, 1}}},
      {Kind::Rotate, {{0.5, Prop::RotZ, 10}, {1, Prop::RotZ, 0}}},
      {Kind::Pulse, {{0.6, Prop::Scale, 1.1f}, {1.2, Prop::Scale, 1}}},
      {Kind::Slide, {{0.5, Prop::X, 20}, {1, Prop::X, 0}}},
      {Kind::Jump, {{0.4, Prop::Y, 20}, {0.8, Prop::Y, 0}}},
      {Kind::Hover, {{1, Prop::Y, 5}, {2, Prop::Y, 0}}},
      {Kind::Flip, {{0.6, Prop::RotY, 180}, {1.2, Prop::RotY, 0}}},
      {Kind::Flash, {{0.3, Prop::Alpha, 0.2f}, {0.6, Prop::Alpha, 1}}},
      {Kind::ZoomInOut, {{0.5, Prop::Scale, 1.2f}, {1, Prop::Scale, 1}}},
      {Kind::Swing, {{0.5, Prop::RotZ, 15}}},
      {Kind::ElasticStretch, {{0.6, Prop::Scale, 0.9f}, {1.2, Prop::Scale, 1}}},
      {Kind::ElasticStretch2,
       {{0.2, Prop::ScaleX, 0.8f}, {0.2, Prop::ScaleY, 1.2f}, {0.6, Prop::ScaleX, 1.2f}, {0.9, Prop::Scale, 1}}},
      {Kind::SideToSideThin, {{1, Prop::X, 200}, {1, Prop::ScaleX, 0.5f}, {2, Prop::X, -200}, {2, Prop::ScaleX, 1}}},
      {Kind::CloudMoveEffect, {{5, Prop::X, 300}, {10, Prop::X, 0}}},
      {Kind::PhoneRingTwo, {{0.1, Prop::RotZ, 15}, {0.2, Prop::RotZ, 0}}},
      {Kind::Heartbeat, {{0.3, Prop::Scale, 1.1f}}},
      {Kind::PopSettle, {{0.1, Prop::Scale, 1.4f}, {0.4, Prop::Scale, 1}, {0.5, Prop::Scale, 1.4f}}},
      {Kind::GlowFade, {{1, Prop::Alpha, 0.6f}}},
      {Kind::TiltSwing, {{1, Prop::RotZ, 10}}},
      {Kind::Breathing, {{2, Prop::Scale, 1.05f}}},
      {Kind::DoubleTapRing,
       {{0.1, Prop::RotZ, 20}, {0.2, Prop::RotZ, -20}, {0.3, Prop::RotZ, 0}, {0.8, Prop::RotZ, 0}, {0.9, Prop::RotZ, 20}}},
      {Kind::TinyNudge, {{0.2, Prop::RotZ, 5}}},
      {Kind::Shake, {{1, Prop::X, 0}, {1, Prop::Y, 0}, {2.4, Prop::X, 0}}},
      {Kind::Wiggle, {{1, Prop::RotZ, 0}, {2, Prop::RotZ, 0}}},
      {Kind::PhoneRing, {{0.5, Prop::RotZ, 0}}},
      {Kind::BuzzVibrate, {{0.4, Prop::RotZ, 0}}},
      {Kind::FillLoop, {{0, Prop::Fill, 0}, {1, Prop::Fill, 1}, {2, Prop::Fill, 0}}},
  };
  auto read = [this](Prop p) -> float {
    // Brings angles from the 0 to 360 range into a signed one so they compare with the table: a
    // swing to -20 reads as 340 and becomes 340 - 360 = -20. Exactly 180 is left as it is, which
    // Flip expects.
    auto signedAngle = [](float a) { return a > 180 ? a - 360 : a; };
    switch (p) {
      case Prop::X: return rect->anchoredPosition().x;
      case Prop::Y: return rect->anchoredPosition().y;
      case Prop::Scale: return rect->localScale().x;
      case Prop::ScaleX: return rect->localScale().x;
      case Prop::ScaleY: return rect->localScale().y;
      case Prop::Alpha: return rect->GetComponent<CanvasGroup>()->alpha;
      case Prop::RotZ: return signedAngle(rect->localEulerAngles().z);
      case Prop::RotY: return signedAngle(rect->localEulerAngles().y);
      case Prop::Fill: return image->fillAmount();
    }
    return 0;
  };
  for (const Case& c : cases) {
    // Each kind gets its own engine, so tweens left running by one cannot touch the next. The
    // button is created in this engine and it is this engine that gets stepped, not the fixture's.
    engine::testing::TestEngine fresh;
    fresh.SetFrameDelta(0.05);
    Make(c.kind);
    rect->gameObject().SetActive(true);
    double now = 0;
    for (const Check& check : c.checks) {
      // Steps only the time still missing. For Bounce at 0.3, 0.6 and 0.9 that is 0.3 s three
      // times; for a repeated time it is 0.
      fresh.StepSeconds(check.at - now);
      now = check.at;
      EXPECT_NEAR(read(check.prop), check.value, 1e-3f) << "kind " << static_cast<int>(c.kind) << " at " << check.at;
    }
  }
}

TEST_F(Buttons, EveryKindStopsWhenDisabledAndRestartsFromRest) {
  // Runs over the numeric values from 0 to FillLoop, so a kind placed after FillLoop in the enum
  // would not be reached.
  for (int k = 0; k <= static_cast<int>(Kind::FillLoop); ++k) {
    engine::testing::TestEngine fresh;
    fresh.SetFrameDelta(0.05);
    Make(static_cast<Kind>(k));
    rect->gameObject().SetActive(true);
    // 0.35 s stops many kinds in mid-motion, so returning to rest is a real reset and not the
    // natural end of a cycle.
    fresh.StepSeconds(0.35);
    rect->gameObject().SetActive(false);
    EXPECT_EQ(LiveTweens(), 0) << "kind " << k;
    const Vector3 scale = rect->localScale();
    fresh.StepSeconds(0.5);
    EXPECT_EQ(rect->localScale(), scale) << "kind " << k;  // nothing moves a disabled button
    rect->gameObject().SetActive(true);
    // FadeInWithRaycast grows from scale zero, so right after enabling it is not at 1 like the
    // others.
    if (k != static_cast<int>(Kind::FadeInWithRaycast)) {
      EXPECT_EQ(rect->localScale(), Vector3::one) << "kind " << k;
    }
    EXPECT_EQ(rect->anchoredPosition(), Vector2::zero) << "kind " << k;
  }
}

TEST_F(Buttons, FlagWaveFollowsTheGameClock) {
  Make(Kind::FlagWave);
  rect->gameObject().SetActive(true);
  for (int i = 0; i < 3; ++i) {
    t.StepSeconds(0.35);
    // The expected position is computed from the engine's clock, not from the time since enabling.
    // At a clock of 0.35 s it is x = 5 * cos(0.7), about 3.82, and y = 10 * sin(1.4), about 9.85.
    const float time = Time::time();
    EXPECT_NEAR(rect->anchoredPosition().x, 5 * std::cos(2 * time), 1e-4f);
    EXPECT_NEAR(rect->anchoredPosition().y, 10 * std::sin(4 * time), 1e-4f);
  }
}

TEST_F(Buttons, FadeInWithRaycastIsPressableOnlyOnceGrown) {
  ButtonAnimator& animator = Make(Kind::FadeInWithRaycast);
  animator.buttonImage = Ref<Image>(*image);
  rect->gameObject().SetActive(true);
  CanvasGroup& group = *rect->GetComponent<CanvasGroup>();
  EXPECT_FALSE(image->enabled());
  EXPECT_EQ(rect->localScale(), Vector3::zero);
  EXPECT_FALSE(group.interactable);
  // The checks fall at 0.45, 0.55, 1.25 and 1.4 s after enabling. The image comes on between the
  // first two, and the group accepts input between the last two, once the scale has reached 1.
  t.StepSeconds(0.45);
  EXPECT_FALSE(image->enabled());
  t.StepSeconds(0.1);
  EXPECT_TRUE(image->enabled());
  t.StepSeconds(0.7);
  EXPECT_FALSE(group.interactable);
  EXPECT_FALSE(group.blocksRaycasts);
  t.StepSeconds(0.15);
  EXPECT_EQ(rect->localScale(), Vector3::one);
  EXPECT_TRUE(group.interactable);
  EXPECT_TRUE(group.blocksRaycasts);
}

TEST_F(Buttons, LoadingFillCountsToOneHundredOnceAndSkipsTheIdleAnimation) {
  ButtonAnimator& animator = Make(Kind::Pulse);
  animator.isLoading = true;
  GameObject& sliderObject = UiObject("Slider").gameObject();
  Slider& slider = sliderObject.AddComponent<Slider>();
  Text& label = UiObject("Label").gameObject().AddComponent<Text>();
  animator.loadingSlider = Ref<Slider>(slider);
  animator.loadingText = Ref<Text>(label);
  rect->gameObject().SetActive(true);
  t.Step();  // the fill starts on the first run
  EXPECT_EQ(label.text, "0%  LOADING  ");
  t.StepSeconds(0.75);
  // The fill is linear over six seconds: 0.75 / 6 = 0.125. The later 5.25 s complete the six and
  // bring it to 100%.
  EXPECT_NEAR(slider.value(), 0.125f, 1e-5f);
  EXPECT_EQ(label.text, "12%  LOADING  ");  // 12.5 goes to the even neighbour
  // Pulse would have the button above 1 at this moment, so a scale of exactly 1 shows that the
  // idle animation was not started.
  EXPECT_EQ(rect->localScale(), Vector3::one);
  t.StepSeconds(5.25);
  EXPECT_EQ(label.text, "100%  LOADING  ");
  EXPECT_FALSE(animator.isLoading);
  // A further second shows that the fill does not start over after it has finished.
  t.StepSeconds(1);
  EXPECT_EQ(slider.value(), 1);
}

TEST_F(Buttons, ALoadingButtonDestroyedMidFillLeavesItsSliderAlone) {
  ButtonAnimator& animator = Make(Kind::None);
  animator.isLoading = true;
  Slider& slider = UiObject("Slider").gameObject().AddComponent<Slider>();
  Text& label = UiObject("Label").gameObject().AddComponent<Text>();
  animator.loadingSlider = Ref<Slider>(slider);
  animator.loadingText = Ref<Text>(label);
  rect->gameObject().SetActive(true);
  t.StepSeconds(3);
  Destroy(rect->gameObject());
  t.Step();
  // Taken after the button is gone, as the values that must not change any more. Three of the six
  // seconds put the slider near a half, so the bound of 0.4 leaves room for the starting frame.
  const float left = slider.value();
  const std::string shown = label.text;
  EXPECT_GT(left, 0.4f);
  t.StepSeconds(4);  // the fill's callbacks would write through the destroyed button
  EXPECT_EQ(slider.value(), left);
  EXPECT_EQ(label.text, shown);
}

TEST_F(Buttons, GunShotFlashesScaleAndAlpha) {
  // Kind None leaves the scale and alpha to the flash alone.
  ButtonAnimator& animator = Make(Kind::None);
  rect->gameObject().SetActive(true);
  CanvasGroup& group = *rect->GetComponent<CanvasGroup>();
  animator.GunShootFlashEffect();
  // The steps add up to 0.1, 0.2, 0.3 and 0.5 s. Scale peaks at 1.3 and is back at 1 by 0.3 s,
  // while alpha dips to 0.2 at 0.2 s and has recovered by 0.5 s.
  t.StepSeconds(0.1);
  EXPECT_NEAR(rect->localScale().x, 1.3f, 1e-4f);
  EXPECT_NEAR(group.alpha, 1, 1e-4f);
  t.StepSeconds(0.1);
  EXPECT_NEAR(group.alpha, 0.2f, 1e-4f);
  t.StepSeconds(0.1);
  EXPECT_NEAR(rect->localScale().x, 1, 1e-4f);
  t.StepSeconds(0.2);
  EXPECT_NEAR(group.alpha, 1, 1e-4f);
}

}  // namespace
