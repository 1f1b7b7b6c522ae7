/*
 * Runs the UI shortcuts for anchor position, alpha and fill for 0.6 s, longer than their 0.5 s,
 * and checks that each rests on its end value.
 */
#include <gtest/gtest.h>

#include "kits/tween/TweenUI.h"
#include "support/TestEngine.h"

using namespace engine;

TEST(TweenUI, WidgetShortcutsLandOnTheirEndValues) {
  engine::testing::TestEngine t;
  GameObject& go = GameObject::CreateWith<RectTransform>("panel");
  auto& rt = static_cast<RectTransform&>(go.transform());
  Image& image = go.AddComponent<Image>();
  CanvasGroup& group = go.AddComponent<CanvasGroup>();
  // Starts the fill at 0 so that its tween has a distance to cover.
  image.SetFillAmount(0);
  kit::tw::AnchorPos(rt, {100, -50}, 0.5f);
  kit::tw::Fade(group, 0, 0.5f);
  kit::tw::FillAmount(image, 1, 0.5f);
  kit::tw::Fade(image, 0.25f, 0.5f);
  t.StepSeconds(0.6);
  EXPECT_TRUE(rt.anchoredPosition() == Vector2(100, -50));
  EXPECT_FLOAT_EQ(group.alpha, 0);
  EXPECT_FLOAT_EQ(image.fillAmount(), 1);
  EXPECT_FLOAT_EQ(image.color.a, 0.25f);
}
