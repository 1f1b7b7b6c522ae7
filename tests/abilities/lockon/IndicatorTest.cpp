// The screen marker: its frame's size by distance, the health bar and the trailing damage bar,
// and forms or bars the template leaves out.
#include "abilities/lockon/qvIndicator.h"
#include "content/ui/LockOnMarkers.h"
#include "content/ui/MenuWidgets.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using com::tarvel::games::IndicatorType;
using com::tarvel::games::qvIndicator;

class Indicator : public ::testing::Test {
 protected:
  engine::testing::TestEngine t;
  Canvas& canvas = content::ui::MakeCanvas("Canvas", 0);
  qvIndicator& Marker(float trail) {
    GameObject& m = Instantiate(content::ui::BuildLockOnMarkerTemplate(canvas.transform(), "Marker", trail),
                                &canvas.transform(), false);
    m.SetActive(true);
    t.Step(1);
    return *m.GetComponent<qvIndicator>();
  }
};

TEST_F(Indicator, TheSelectedFrameShrinksBetweenNearAndFar) {
  qvIndicator& m = Marker(1);
  const std::pair<float, float> cases[] = {{0, 1}, {0.5f, 0.75f}, {1, 1}, {2, 2}};
  for (auto [s, k] : cases) {
    m.SetPosition({100, 200, 5}, s, nullptr);
    EXPECT_FLOAT_EQ(m.onSelectedRect->localScale().x, k) << s;
    EXPECT_FLOAT_EQ(m.onSelectedRect->localScale().z, 0);
  }
  EXPECT_EQ(m.transform().position(), Vector3(100, 200, 5));
}

TEST_F(Indicator, TheTrailCatchesUpStepByStepThenHolds) {
  qvIndicator& m = Marker(10);
  m.SetMaxHealth(200);
  m.SetDamage(50);
  EXPECT_FLOAT_EQ(m.healthSlider->value(), 150);
  EXPECT_FLOAT_EQ(m.subHealthSlider->value(), 190);  // its first step runs at once
  t.Step(1);
  EXPECT_FLOAT_EQ(m.subHealthSlider->value(), 180);
  t.Step(5);
  EXPECT_FLOAT_EQ(m.subHealthSlider->value(), 150);
  // Held for 1.5 s: a hit meanwhile lowers the health bar only.
  m.SetDamage(30);
  t.Step(10);
  EXPECT_FLOAT_EQ(m.healthSlider->value(), 120);
  EXPECT_FLOAT_EQ(m.subHealthSlider->value(), 150);
  t.StepSeconds(1.6);
  m.SetDamage(0);  // a new routine, which catches up again
  t.Step(4);
  EXPECT_FLOAT_EQ(m.subHealthSlider->value(), 120);
}

TEST_F(Indicator, MissingFormsAndBarsAreSkipped) {
  qvIndicator& m = Marker(1);
  Destroy(m.offScreenRect->gameObject());
  Destroy(m.healthSlider->gameObject());
  t.Step(1);
  m.DisplayIndicator(IndicatorType::OffScreen, true);
  const float trail = m.subHealthSlider->value();
  m.SetMaxHealth(200);
  m.SetDamage(50);
  m.SetCurrentHealth(10);
  EXPECT_FLOAT_EQ(m.subHealthSlider->value(), trail);  // untouched: the pair is incomplete
  m.DisplayIndicator(IndicatorType::OnScreen, true);
  EXPECT_TRUE(m.onScreenRect->gameObject().activeSelf());
}

TEST_F(Indicator, MarkersNeverCatchTouches) {
  qvIndicator& m = Marker(1);
  ASSERT_TRUE(m.canvasGroup);
  EXPECT_FALSE(m.canvasGroup->blocksRaycasts);
  EXPECT_FALSE(m.canvasGroup->interactable);
}

}  // namespace
