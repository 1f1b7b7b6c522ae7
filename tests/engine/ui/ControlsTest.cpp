// Toggles and sliders: change events by click, key and code, clamping, groups, dragging.
#include <cmath>
#include <vector>

#include "UiFixture.h"

using namespace engine;

namespace {

using engine::testing::UiFixture;

class ControlsTest : public UiFixture {
 protected:
  // Builds a box with an Image and a checkmark child, and hands the checkmark to the toggle as the
  // graphic it fades. With changes given, each reported value is appended to it, so the vector has
  // to outlive the toggle's events.
  Toggle& MakeToggle(Component& parent, const char* name, Vector2 pos, std::vector<bool>* changes = nullptr) {
    RectTransform& rt = MakeRect(parent, name, pos, {40, 40});
    rt.gameObject().AddComponent<Image>();
    Toggle& toggle = rt.gameObject().AddComponent<Toggle>();
    Image& mark = MakeImage(rt, "Checkmark", {0, 0}, {30, 30});
    mark.sprite = Sprites::Get("Checkmark");
    toggle.graphic = Ref<Graphic>(&mark);
    // Captures the pointer by value, because the parameter itself is gone when the listener runs.
    if (changes) toggle.onValueChanged.AddListener([changes](bool on) { changes->push_back(on); });
    return toggle;
  }
};

TEST_F(ControlsTest, ToggleReportsEveryChangeByClickOrCodeButNotRepeatsOrSilentSets) {
  Canvas& canvas = MakeCanvas();
  std::vector<bool> changes;
  Toggle& toggle = MakeToggle(canvas, "Sound", {0, 0}, &changes);
  t.Step();
  toggle.SetIsOn(true);
  toggle.SetIsOn(true);  // no change
  // Puts the toggle off without an entry in changes, so the click that follows turns it on and
  // reports a second true in a row.
  toggle.SetIsOnWithoutNotify(false);
  EXPECT_FALSE(toggle.isOn());
  Click(ScreenPoint(toggle));
  toggle.SetIsOn(false);
  // The first true is from SetIsOn, the second from the click and the false from the last SetIsOn.
  // The repeated set and the silent one leave nothing.
  EXPECT_EQ(changes, (std::vector<bool>{true, true, false}));
  // The mark fades with the state.
  t.Step(10);
  // Ten frames give the fade time to end. The tint is checked rather than the graphic's own
  // colour, as the tint is what the toggle changes.
  EXPECT_FLOAT_EQ(toggle.graphic->tintColor().a, 0.0f);
}

TEST_F(ControlsTest, AGroupKeepsExactlyOneOnUnlessItMaySwitchOff) {
  Canvas& canvas = MakeCanvas();
  auto& group = canvas.gameObject().AddComponent<ToggleGroup>();
  std::vector<bool> aChanges, bChanges;
  Toggle& a = MakeToggle(canvas, "Easy", {-100, 0}, &aChanges);
  Toggle& b = MakeToggle(canvas, "Hard", {100, 0}, &bChanges);
  a.SetGroup(&group);
  b.SetGroup(&group);
  EXPECT_TRUE(a.isOn());  // a group that may not be empty switches its first one on
  b.SetIsOn(true);
  EXPECT_FALSE(a.isOn());
  EXPECT_TRUE(b.isOn());
  t.Step();
  Click(ScreenPoint(b));  // the only one on stays on
  EXPECT_TRUE(b.isOn());
  // One entry means that the refused click did not send off and on again behind the scenes.
  EXPECT_EQ(bChanges, std::vector<bool>{true});
  // The true comes from joining the group, which switched this toggle on, and the false from the
  // other one taking over.
  EXPECT_EQ(aChanges, (std::vector<bool>{true, false}));
  group.allowSwitchOff = true;
  // The same click that was refused above now goes through and leaves the group with none on.
  Click(ScreenPoint(b));
  EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(ControlsTest, SliderClampsAndReportsOnlyRealChanges) {
  Canvas& canvas = MakeCanvas();
  RectTransform& rt = MakeRect(canvas, "Volume", {0, 0}, {200, 20});
  Slider& slider = rt.gameObject().AddComponent<Slider>();
  std::vector<float> changes;
  slider.onValueChanged.AddListener([&](float v) { changes.push_back(v); });
  EXPECT_FLOAT_EQ(slider.minValue(), 0.0f);
  EXPECT_FLOAT_EQ(slider.maxValue(), 1.0f);
  // Clamped to 1 and reported as 1, not as 5. With the -3 below becoming 0, that gives the
  // expected list {1, 0}.
  slider.SetValue(5);
  slider.SetValue(1);     // already there once clamped
  slider.SetValue(-3);
  slider.SetValueWithoutNotify(0.5f);
  slider.SetValue(0.5f);  // unchanged
  // NaN differs from every number, itself included, so a plain test for change would let it in and
  // clamping by comparison might not stop it. The slider has to reject it explicitly.
  slider.SetValue(std::nanf(""));  // no value: ignored
  EXPECT_FLOAT_EQ(slider.value(), 0.5f);
  EXPECT_EQ(changes, (std::vector<float>{1, 0}));
  slider.SetMaxValue(10);
  slider.SetWholeNumbers(true);
  slider.SetValue(3.6f);
  EXPECT_FLOAT_EQ(slider.value(), 4.0f);
  // 3.6 was rounded to 4, and 4 of a range of 0 to 10 is 0.4.
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.4f);
  // Shrinking the range moves the value from 4 to 2, and that counts as a real change: it is
  // reported like any other.
  slider.SetMaxValue(2);  // the value follows the new range
  EXPECT_FLOAT_EQ(slider.value(), 2.0f);
  EXPECT_EQ(changes.back(), 2.0f);
}

TEST_F(ControlsTest, SliderFollowsClicksAndDragsOnItsBarAndMovesItsFill) {
  Canvas& canvas = MakeCanvas();
  RectTransform& rt = MakeRect(canvas, "Volume", {0, 0}, {200, 20});
  rt.gameObject().AddComponent<Image>();
  Slider& slider = rt.gameObject().AddComponent<Slider>();
  RectTransform& area = MakeRect(rt, "Fill Area", {0, 0}, {0, 0});
  // Anchored to all four sides with a size of zero, the area is exactly as large as the bar, so
  // the fill's width can be read as a share of 200 px.
  area.SetAnchorMin({0, 0});
  area.SetAnchorMax({1, 1});
  RectTransform& fill = MakeRect(area, "Fill", {0, 0}, {0, 0});
  fill.gameObject().AddComponent<Image>();
  slider.fillRect = Ref<RectTransform>(&fill);
  t.Step();
  // The bar is 200 px wide and ScreenPoint gives its middle, so 100 px to the left is where the
  // value is 0.
  const Vector2 left = ScreenPoint(rt) - Vector2(100, 0);
  Mouse(left + Vector2(50, 0), true);  // a quarter along the bar
  EXPECT_NEAR(slider.value(), 0.25f, 1e-4f);
  Mouse(left + Vector2(150, 0), true);
  // 300 of 200 px would be 1.5; the drag goes on outside the bar and the value stops at the
  // maximum.
  Mouse(left + Vector2(300, 0), true);  // past the end
  EXPECT_FLOAT_EQ(slider.value(), 1.0f);
  // The button comes up at a new place, and that last move still counts: 150 / 200 = 0.75, not the
  // 1 from before.
  Mouse(left + Vector2(150, 0), false);
  EXPECT_FLOAT_EQ(slider.value(), 0.75f);
  // Three quarters of the 200 px bar.
  EXPECT_NEAR(fill.rect().width, 150, 1e-3f);
  slider.SetInteractable(false);
  // Were the slider still listening, this press would set 10 / 200 = 0.05.
  Mouse(left + Vector2(10, 0), true);
  EXPECT_FLOAT_EQ(slider.value(), 0.75f);
}

TEST_F(ControlsTest, ButtonTintFollowsHoverPressAndDisabledStates) {
  Canvas& canvas = MakeCanvas();
  Button& b = MakeButton(canvas, "Play", {0, 0}, {100, 50});
  // Without a fade the tint reaches its target at once, so each state can be compared exactly
  // straight after the input.
  b.colors.fadeDuration = 0;
  t.Step();
  Graphic& g = *b.rectTransform().FindPart<Graphic>(kUiGraphic);
  EXPECT_EQ(g.tintColor(), b.colors.normalColor);
  Mouse(ScreenPoint(b), false);
  EXPECT_EQ(g.tintColor(), b.colors.highlightedColor);
  Mouse(ScreenPoint(b), true);
  EXPECT_EQ(g.tintColor(), b.colors.pressedColor);
  EXPECT_TRUE(b.isPressed());
  // A canvas group switched off greys it out on the next frame.
  canvas.gameObject().AddComponent<CanvasGroup>().interactable = false;
  t.Step();
  // The button was pressed when the group went off, so the disabled colour has to win over the
  // pressed one.
  EXPECT_EQ(g.tintColor(), b.colors.disabledColor);
}

}  // namespace
