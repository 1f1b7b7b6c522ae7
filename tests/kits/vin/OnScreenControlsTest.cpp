#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "kits/vin/OnScreenControls.h"
#include "kits/vin/VirtualInput.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;

namespace {

struct Screen {
  GameObject& canvas = GameObject::CreateWith<RectTransform>("Canvas");
  Screen() {
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<GraphicRaycaster>();
  }
  // A square of `size` pixels centred at (x, y) from the bottom-left.
  RectTransform& Square(const char* name, float x, float y, float size) {
    GameObject& go = GameObject::CreateWith<RectTransform>(name);
    auto& rt = static_cast<RectTransform&>(go.transform());
    rt.SetParent(&canvas.transform(), false);
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({0, 0});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetAnchoredPosition({x, y});
    rt.SetSizeDelta({size, size});
    go.AddComponent<Image>();
    return rt;
  }
};

TEST(OnScreenControls, ButtonPressesWhileHeldByItsOwnPointer) {
  TestEngine t;
  Screen s;
  auto& jump = s.Square("Jump", 1100, 150, 120).gameObject().AddComponent<kit::vin::Button>();
  jump.name = "X";
  Input::QueueTouch(7, TouchPhase::Began, 1100, 150);
  t.Step(1);
  EXPECT_TRUE(jump.pressed());
  t.Step(1);
  EXPECT_TRUE(kit::vin::GetButtonDown("X"));
  Input::QueueMouseMove(1100, 150);  // the mouse over it changes nothing
  Input::QueueMouseButton(0, true);
  t.Step(1);
  Input::QueueMouseButton(0, false);
  t.Step(2);
  EXPECT_TRUE(kit::vin::GetButton("X"));
  Input::QueueTouch(7, TouchPhase::Ended, 1100, 150);
  t.Step(2);
  EXPECT_TRUE(kit::vin::GetButtonUp("X"));
  EXPECT_FALSE(kit::vin::GetButton("X"));
}

TEST(OnScreenControls, JoystickFeedsBothAxesFromTheMouseAndLetsGo) {
  TestEngine t;
  Screen s;
  auto& stick = s.Square("Joystick", 200, 200, 220).gameObject().AddComponent<kit::vin::Joystick>();
  stick.range = 100;
  EXPECT_EQ(kit::vin::Joystick::Instance.get(), &stick);
  Input::QueueMouseMove(200, 200);
  Input::QueueMouseButton(0, true);
  t.Step(1);
  Input::QueueMouseMove(250, 300);  // half right, full up, past the edge
  t.Step(2);
  const float len = std::sqrt(0.5f * 0.5f + 1.0f);
  EXPECT_NEAR(kit::vin::GetAxis("Horizontal"), 0.5f / len, 0.02f);
  EXPECT_NEAR(kit::vin::GetAxis("Vertical"), 1.0f / len, 0.02f);
  Input::QueueMouseButton(0, false);
  t.Step(2);
  EXPECT_EQ(kit::vin::GetAxis("Horizontal"), 0);
  EXPECT_EQ(kit::vin::GetAxis("Vertical"), 0);
}

TEST(OnScreenControls, TouchPadTurnsByDragsOnlyWhileItsImageIsEnabled) {
  TestEngine t;
  Screen s;
  RectTransform& rect = s.Square("TouchPad", 900, 400, 500);
  auto& pad = rect.gameObject().AddComponent<kit::vin::TouchPad>();
  Input::QueueTouch(3, TouchPhase::Began, 900, 400);
  t.Step(1);
  Input::QueueTouch(3, TouchPhase::Moved, 940, 400);
  t.Step(2);
  EXPECT_NEAR(kit::vin::GetAxis("Mouse X"), 4, 1e-3f);
  t.Step(1);
  EXPECT_EQ(kit::vin::GetAxis("Mouse X"), 0);
  pad.image->SetEnabled(false);
  Input::QueueTouch(3, TouchPhase::Moved, 980, 400);
  t.Step(2);
  EXPECT_EQ(kit::vin::GetAxis("Mouse X"), 0);
}

// The right mouse button looks by the key map's scale, for the frame the mouse moves only.
TEST(OnScreenControls, TheMouseLooksByTheMapsScaleForTheFrameItMoves) {
  TestEngine t;
  kit::vin::KeyMap map = kit::vin::KeyMap::Defaults();
  map.mouseLookPerScreenWidth = 40;
  map.Apply();
  Screen s;
  s.Square("TouchPad", 900, 400, 500).gameObject().AddComponent<kit::vin::TouchPad>();
  Input::QueueMouseMove(100, 100);
  Input::QueueMouseButton(1, true);
  t.Step(2);
  const float quarter = static_cast<float>(engine::Screen::width()) / 4;
  Input::QueueMouseMove(100 + quarter, 100);
  t.Step(2);  // the pad sets the axis; it shows the frame after
  EXPECT_NEAR(kit::vin::GetAxis("Mouse X"), 10, 1e-3f);
  EXPECT_EQ(kit::vin::GetAxis("Mouse Y"), 0);
  t.Step(1);
  EXPECT_EQ(kit::vin::GetAxis("Mouse X"), 0);  // the mouse stopped, and so does the turn
  t.Step(5);
  EXPECT_EQ(kit::vin::GetAxis("Mouse X"), 0);
  Input::QueueMouseButton(1, false);
  Input::QueueMouseMove(100, 100);
  t.Step(3);
  EXPECT_EQ(kit::vin::GetAxis("Mouse X"), 0);  // no look without the button
}

// With the desktop map, a click on a control is that control's; on the look pad or the open
// screen the mouse key still fires what it is mapped to.
TEST(OnScreenControls, AMouseClickOnAControlDoesNotAlsoPressItsMappedButton) {
  TestEngine t;
  kit::vin::KeyMap::Defaults().Apply();  // "Shoot" on Mouse0
  Screen s;
  s.Square("Jump", 1100, 150, 120).gameObject().AddComponent<kit::vin::Button>().name = "X";
  s.Square("TouchPad", 500, 400, 300).gameObject().AddComponent<kit::vin::TouchPad>();
  t.Step(1);
  const struct {
    const char* where;
    float x, y;
    bool shoots;
  } cases[] = {{"on the jump button", 1100, 150, false}, {"on the look pad", 500, 400, true}, {"on the open screen", 1000, 600, true}};
  for (const auto& c : cases) {
    Input::QueueMouseMove(c.x, c.y);
    Input::QueueMouseButton(0, true);
    t.Step(1);
    EXPECT_EQ(kit::vin::GetButtonDown("Shoot"), c.shoots) << c.where;
    t.Step(1);
    EXPECT_EQ(kit::vin::GetButton("Shoot"), c.shoots) << c.where;
    Input::QueueMouseButton(0, false);
    t.Step(1);
    EXPECT_EQ(kit::vin::GetButtonUp("Shoot"), c.shoots) << c.where;
    t.Step(1);
    EXPECT_FALSE(kit::vin::GetButton("Shoot")) << c.where;
  }
  // The UI follows the left button only: a right press on the jump button still aims.
  Input::MapVirtualButton("Aim", {"Mouse1"}, {});
  Input::QueueMouseMove(1100, 150);
  Input::QueueMouseButton(1, true);
  t.Step(1);
  EXPECT_TRUE(kit::vin::GetButtonDown("Aim"));
  EXPECT_FALSE(kit::vin::GetButton("X"));
  Input::QueueMouseButton(1, false);
  t.Step(1);
  EXPECT_TRUE(kit::vin::GetButtonUp("Aim"));
}

}  // namespace
