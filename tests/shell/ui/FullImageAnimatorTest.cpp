/*
 * Drives a FullImageAnimator on a simulated clock and checks where its panel, its child buttons
 * and its own element end up. The fixture keeps the element inactive, so a test starts an
 * animation either by enabling it or by calling ShowPanelButtons directly. Disabling cuts whatever
 * is running, and stepping the engine moves time on in between. Many tests cut or repeat an
 * animation, because a rest pose read from a half-moved object would drift further with each open.
 * Counts of active tweens then show whether disabled or empty animations leave work behind.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/UI.h"
#include "kits/tween/TweenSystem.h"
#include "shell/ui/FullImageAnimator.h"
#include "support/TestEngine.h"

using namespace engine;
using Style = FullImageAnimator::PanelOpenAnimationStyle;
using ChildStyle = FullImageAnimator::ChildButtonAnimationStyle;
using Kind = FullImageAnimator::AnimationType;

namespace {

RectTransform& UiObject(const char* name, Transform* parent = nullptr) {
  GameObject& go = GameObject::CreateWith<RectTransform>(name);
  if (parent) go.transform().SetParent(parent, false);
  return static_cast<RectTransform&>(go.transform());
}

// A Transform without a CanvasGroup counts as opaque, so AtRest also works on objects that were
// not faded.
float Alpha(Transform& t) {
  auto group = t.GetComponent<CanvasGroup>();
  return group ? group->alpha : 1;
}

// The full rest pose: at the given local position, at unit scale, unrotated and opaque. The small
// tolerances absorb float error left by easing.
bool AtRest(Transform& t, const Vector3& position) {
  return (t.localPosition() - position).magnitude() < 1e-3f && (t.localScale() - Vector3::one).magnitude() < 1e-4f &&
         Quaternion::Angle(t.localRotation(), Quaternion::identity) < 0.01f && std::abs(Alpha(t) - 1) < 1e-4f;
}

// A button (the animator's own element) and a panel with three buttons, the middle one inactive.
class ImageAnimator : public ::testing::Test {
 protected:
  void SetUp() override {
    // One Step is 0.05 s, so a wait of 0.55 s is 11 frames. The wave test sets a finer delta of
    // its own.
    t.SetFrameDelta(0.05);
    element = &UiObject("Element");
    // Inactive before the animator is added, so the component gets its panel and styles before its
    // first enable.
    element->gameObject().SetActive(false);
    panel = &UiObject("Panel");
    // Off centre on both axes, so an animation that ends at zero instead of the panel's own place
    // fails.
    panel->SetLocalPosition({40, -20, 0});
    for (int i = 0; i < 3; ++i) {
      RectTransform& button = UiObject("Button", panel);
      button.SetLocalPosition({0, 100.0f - 100 * i, 0});
      buttons.push_back(&button);
    }
    buttons[1]->gameObject().SetActive(false);
    animator = &element->gameObject().AddComponent<FullImageAnimator>();
    animator->buttonPanel = Ref<Transform>(*panel);
  }
  void Enable() { element->gameObject().SetActive(true); }
  void Disable() { element->gameObject().SetActive(false); }

  engine::testing::TestEngine t;
  RectTransform* element = nullptr;
  RectTransform* panel = nullptr;
  std::vector<RectTransform*> buttons;
  FullImageAnimator* animator = nullptr;
};

// Three cycles for each side catch drift: if an open took the closed place as its target, the
// panel would end 600 units away.
TEST_F(ImageAnimator, DrawersCloseAndReopenAtTheSamePlace) {
  const Vector3 open{40, -20, 0};
  for (Style style : {Style::DrawerRight, Style::DrawerLeft}) {
    animator->panelOpenStyle = style;
    animator->ShowPanelButtons();
    const float side = style == Style::DrawerRight ? 1 : -1;
    // The start pose is set inside the call, before a frame has run: x is 640 for the right drawer
    // and -560 for the left.
    EXPECT_EQ(panel->localPosition(), open + Vector3(600 * side, 0, 0));
    for (int cycle = 0; cycle < 3; ++cycle) {
      t.StepSeconds(0.55);
      EXPECT_TRUE(AtRest(*panel, open)) << "open " << cycle << " at " << panel->localPosition().x;
      animator->CloseDrawerPanel();
      t.StepSeconds(0.45);
      EXPECT_FALSE(panel->gameObject().activeSelf());
      EXPECT_EQ(panel->localPosition(), open + Vector3(600 * side, 0, 0)) << cycle;
      EXPECT_FLOAT_EQ(Alpha(*panel), 0);
      animator->ShowPanelButtons();
      EXPECT_TRUE(panel->gameObject().activeSelf());
    }
    // The last cycle ended by reopening the panel. Letting it arrive means the next style starts
    // from the open place and not from the middle of a slide.
    t.StepSeconds(0.55);
  }
  EXPECT_EQ(animator->PanelOpenPosition(), open);
}

// The open place has to follow the anchors, not a local position remembered from the first open.
// The drawer hangs 100 units inside the right edge, so its local x changes with the screen's width
// while its anchored x stays -100.
TEST_F(ImageAnimator, ADrawerReopensAtItsAnchoredPlaceAfterTheScreenIsResized) {
  RectTransform& screen = UiObject("Screen");
  screen.SetSizeDelta({800, 600});
  RectTransform& drawer = UiObject("Drawer", &screen);
  drawer.SetAnchorMin({1, 0.5f});
  drawer.SetAnchorMax({1, 0.5f});
  drawer.SetAnchoredPosition({-100, 0});
  animator->buttonPanel = Ref<Transform>(drawer);
  animator->panelOpenStyle = Style::DrawerRight;
  animator->ShowPanelButtons();
  t.StepSeconds(0.55);
  // Half of 800 puts the right edge at 400, and 400 - 100 = 300.
  ASSERT_NEAR(drawer.localPosition().x, 300, 1e-3f);
  animator->CloseDrawerPanel();
  t.StepSeconds(0.45);
  screen.SetSizeDelta({1000, 600});  // the window got wider while the drawer was closed
  animator->ShowPanelButtons();
  t.StepSeconds(0.55);
  EXPECT_NEAR(drawer.anchoredPosition().x, -100, 1e-3f);
  // Half of 1000 puts the edge at 500, so the drawer opens at 400. A remembered 300 would fail
  // here.
  EXPECT_NEAR(drawer.localPosition().x, 400, 1e-3f);
  animator->CloseDrawerPanel();
  t.StepSeconds(0.45);
  // The closed place is measured from the new open one: 400 + 600 = 1000.
  EXPECT_NEAR(drawer.localPosition().x, 1000, 1e-3f);
}

// The slide belongs to the drawer styles. With ZoomIn the same close call leaves the position
// alone, both half way through the fade and after the panel has gone inactive.
TEST_F(ImageAnimator, ClosingAZoomPanelFadesItInPlace) {
  animator->panelOpenStyle = Style::ZoomIn;
  animator->ShowPanelButtons();
  t.StepSeconds(0.45);
  animator->CloseDrawerPanel();
  t.StepSeconds(0.2);
  EXPECT_EQ(panel->localPosition(), Vector3(40, -20, 0));
  EXPECT_GT(Alpha(*panel), 0);
  t.StepSeconds(0.25);
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_EQ(panel->localPosition(), Vector3(40, -20, 0));
}

TEST_F(ImageAnimator, EveryOpeningStyleEndsOpenAndInPlace) {
  // Walks the enum by value, with DrawerRight as its last entry. A style declared after it would
  // not be covered until this bound moves.
  for (int s = 0; s <= static_cast<int>(Style::DrawerRight); ++s) {
    animator->panelOpenStyle = static_cast<Style>(s);
    animator->enablePanelPopup = true;
    Enable();
    t.StepSeconds(0.7);
    EXPECT_TRUE(AtRest(*panel, {40, -20, 0})) << "style " << s;
    // Interrupted half way, the next open starts from the style's start pose and ends in place again.
    Disable();
    Enable();
    // Two frames in, the panel is away from rest. The cut must not turn that pose into the rest
    // pose of the next open.
    t.StepSeconds(0.1);
    Disable();
    Enable();
    t.StepSeconds(0.7);
    EXPECT_TRUE(AtRest(*panel, {40, -20, 0})) << "style " << s << " after a cut";
    Disable();
  }
}

// Button 0 runs from 0 to 1 s, then comes a gap of 0.08 s, so button 2 starts at 1.08 s and ends
// at 2.08 s. At 1.0 s it is still at zero, at 1.1 s it has begun and at 2.1 s it is done. If the
// inactive button took a turn, button 2 would not start before 2.16 s.
TEST_F(ImageAnimator, ChildrenComeInOneAfterAnotherSkippingInactiveOnes) {
  animator->useModernChildStyle = true;  // ModernScaleFade, 1 s each, 0.08 s apart
  Enable();
  EXPECT_EQ(buttons[0]->localScale(), Vector3::zero);
  EXPECT_EQ(buttons[1]->localScale(), Vector3::one);  // inactive: untouched
  t.StepSeconds(1.0);
  EXPECT_EQ(buttons[0]->localScale(), Vector3::one);
  EXPECT_EQ(buttons[2]->localScale(), Vector3::zero);
  t.StepSeconds(0.1);  // the inactive one takes no time either
  EXPECT_GT(buttons[2]->localScale().x, 0);
  t.StepSeconds(1.0);
  EXPECT_EQ(buttons[2]->localScale(), Vector3::one);
}

TEST_F(ImageAnimator, EveryChildStyleEndsAtRestEvenAfterACut) {
  // Read before the first enable, because afterwards a cut can leave a button in its start pose or
  // part way.
  const Vector3 rest0 = buttons[0]->localPosition(), rest2 = buttons[2]->localPosition();
  for (int s = 0; s <= static_cast<int>(ChildStyle::SlideSpin); ++s) {
    if (static_cast<ChildStyle>(s) == ChildStyle::ScaleBounce) continue;  // endless; below
    animator->childButtonStyle = static_cast<ChildStyle>(s);
    animator->useModernChildStyle = true;
    // Three cuts in a row, so an error in restoring the rest pose adds up before the final run of
    // 2.5 s is checked.
    for (int cut = 0; cut < 3; ++cut) {
      Enable();
      t.StepSeconds(0.3);
      Disable();
    }
    Enable();
    t.StepSeconds(2.5);
    EXPECT_TRUE(AtRest(*buttons[0], rest0)) << "style " << s << " " << buttons[0]->localPosition().x << ","
                                            << buttons[0]->localPosition().y;
    EXPECT_TRUE(AtRest(*buttons[2], rest2)) << "style " << s;
    Disable();
  }
}

// With a side drawn evenly at each enable, twelve opens would all land on one side about once in
// 2048 runs.
TEST_F(ImageAnimator, SlideFromSideComesFromBothSides) {
  animator->childButtonStyle = ChildStyle::SlideFromSide;
  animator->useModernChildStyle = true;
  std::set<int> sides;
  for (int i = 0; i < 12; ++i) {
    Enable();
    // Read before a step, while the button still stands in the start pose that enabling gave it.
    sides.insert(buttons[0]->localPosition().x < 0 ? -1 : 1);
    t.StepSeconds(0.5);
    Disable();
  }
  EXPECT_EQ(sides.size(), 2u);
}

// At the fixture's 0.05 s a frame would jump over four whole swings. At 0.005 s a swing spans two
// and a half frames, enough to see the peaks.
TEST_F(ImageAnimator, ScaleBounceWaveRebuildsItselfForEverWithoutGrowing) {
  t.SetFrameDelta(0.005);  // each swing lasts 0.0125 s
  animator->childButtonStyle = ChildStyle::ScaleBounce;
  animator->useModernChildStyle = true;
  Enable();
  float biggest = 0;
  t.StepSeconds(5);
  for (int i = 0; i < 100; ++i) {
    t.Step();
    // Frames need not fall exactly on a peak, so the largest scale of 100 frames is collected and
    // compared loosely with 1.1.
    biggest = std::max(biggest, buttons[0]->localScale().x);
    EXPECT_LE(buttons[2]->localScale().x, 1.1f + 1e-4f);
  }
  EXPECT_NEAR(biggest, 1.1f, 0.03f);  // the wave is still running after 5 s
  // Quick restarts would stack several waves on one button if a cut left the old one alive, and
  // the scale would then leave its range.
  for (int cut = 0; cut < 5; ++cut) {
    Disable();
    Enable();
    t.Step();
  }
  t.StepSeconds(2);
  for (int i = 0; i < 40; ++i) {
    t.Step();
    EXPECT_LE(buttons[0]->localScale().x, 1.1f + 1e-4f);
    EXPECT_GE(buttons[0]->localScale().x, 0.98f);  // out-back dips a little under on the way back
  }
  EXPECT_EQ(buttons[1]->localScale(), Vector3::one);

  // With no active child the wave is an empty sequence: rebuilt on each later update, never
  // inside its own build.
  Disable();
  for (RectTransform* b : buttons) b->gameObject().SetActive(false);
  Enable();
  t.Step(20);
  // Twenty frames of rebuilding must not pile up sequences, so the count stays at two or less.
  EXPECT_LE(kit::tw::TweenSystem::Get().ActiveCount(), 2);
}

TEST_F(ImageAnimator, SpritesCycleEveryIntervalWithAShrinkAndGrow) {
  Image& image = element->gameObject().AddComponent<Image>();
  animator->targetImage = Ref<Image>(image);
  for (const char* name : {"s0", "s1", "s2"}) {
    const std::uint8_t px[4] = {255, 255, 255, 255};
    animator->sprites.push_back(Sprites::Register(name, 1, 1, px));
  }
  image.sprite = animator->sprites[0];
  animator->enableSwitch = true;  // animationType None: only the changes move it
  Enable();
  std::string order;
  std::vector<int> switches;
  float smallest = 1;
  // 170 frames are 8.5 s, room for four changes at 2 s apart. Starting from s0 they show s1, s2,
  // s0 and s1, hence "1201".
  for (int frame = 0; frame < 170; ++frame) {
    const auto before = image.sprite;
    t.Step();
    // The smallest scale since the last change. It is reset after each change, so every new sprite
    // needs a shrink of its own.
    smallest = std::min(smallest, element->localScale().x);
    if (image.sprite != before) {
      order += image.sprite->name.back();
      switches.push_back(frame);
      EXPECT_NEAR(smallest, 0, 1e-4f);  // shrunk away before the new sprite shows
      smallest = 1;
    }
  }
  EXPECT_EQ(order, "1201");
  for (std::size_t i = 1; i < switches.size(); ++i) EXPECT_NEAR(switches[i] - switches[i - 1], 40, 1);  // 2 s
  // Lets the grow after the fourth change finish before the rest pose is checked.
  t.StepSeconds(0.3);
  EXPECT_EQ(element->localScale(), Vector3::one);
  EXPECT_EQ(element->anchoredPosition(), Vector2::zero);
}

TEST_F(ImageAnimator, LoopingAnimationsLandOnTheirEndsAndStopWhenDisabled) {
  // The pose expected a given number of seconds after the loop has started: height, uniform scale
  // and turn about z in degrees. Bounce, for one, is at its top of 10 units after 0.3 s.
  struct Case {
    Kind kind;
    double at;
    float y, scale, rotZ;
  } cases[] = {
      {Kind::Bounce, 0.3, 10, 1, 0},   {Kind::Jump, 0.4, 20, 1, 0},       {Kind::Pulse, 0.6, 0, 1.1f, 0},
      {Kind::PopSettle, 0.4, 0, 1, 0}, {Kind::DoubleTapRing, 0.1, 0, 1, 20}, {Kind::Shake, 1, 0, 1, 0},
      {Kind::Wiggle, 2, 0, 1, 0},     {Kind::TinyNudge, 0.2, 0, 1, 5},
  };
  for (const Case& c : cases) {
    engine::testing::TestEngine fresh;
    fresh.SetFrameDelta(0.05);
    RectTransform& r = UiObject("Element");
    auto& a = r.gameObject().AddComponent<FullImageAnimator>();
    a.animationType = c.kind;
    a.enableSwitch = true;
    fresh.Step();  // first run starts the loop
    fresh.StepSeconds(c.at);
    EXPECT_NEAR(r.anchoredPosition().y, c.y, 1e-3f) << static_cast<int>(c.kind);
    EXPECT_NEAR(r.localScale().x, c.scale, 1e-3f) << static_cast<int>(c.kind);
    const float z = r.localEulerAngles().z;
    // Euler angles read back from 0 to 360, so a tiny negative turn such as 359.9995 is folded to
    // -0.0005 before it is compared.
    EXPECT_NEAR(z > 180 ? z - 360 : z, c.rotZ, 1e-3f) << static_cast<int>(c.kind);
  }
  // Runs through the kinds by value up to TinyNudge, so a kind declared after it needs a new bound
  // here.
  for (int k = 0; k <= static_cast<int>(Kind::TinyNudge); ++k) {
    engine::testing::TestEngine fresh;
    RectTransform& r = UiObject("Element");
    Image& image = r.gameObject().AddComponent<Image>();
    auto& a = r.gameObject().AddComponent<FullImageAnimator>();
    a.targetImage = Ref<Image>(image);
    a.animationType = static_cast<Kind>(k);
    a.enableSwitch = true;
    fresh.StepSeconds(0.5);
    r.gameObject().SetActive(false);
    // Loops have no end of their own, so a tween that outlived the disable would go on moving a
    // hidden element.
    EXPECT_EQ(kit::tw::TweenSystem::Get().ActiveCount(), 0) << "kind " << k;
  }
}

}  // namespace
