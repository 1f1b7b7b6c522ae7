#include <gtest/gtest.h>

#include "engine/input/InputModule.h"
#include "engine/input/InputScript.h"
#include "engine/ui/UI.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// The real path: a script feeds the input snapshot, the UI reads it through its default source.
TEST(ScriptedInput, TapsAndClicksPressAMenuButton) {
  engine::testing::TestEngine t;
  GameObject& canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
  canvasObject.AddComponent<Canvas>();
  canvasObject.AddComponent<GraphicRaycaster>();
  GameObject& buttonObject = GameObject::CreateWith<RectTransform>("Play");
  auto& rt = static_cast<RectTransform&>(buttonObject.transform());
  rt.SetParent(&canvasObject.transform(), false);
  rt.SetSizeDelta({300, 120});
  buttonObject.AddComponent<Image>();
  int clicks = 0;
  buttonObject.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });

  InputModule::Get().Play(InputScript::Parse("at 3f tap 0.5 0.5\nat 8f click 0.5 0.5\nat 12f tap 0.05 0.05\n", "test"));
  t.Step(6);
  EXPECT_EQ(clicks, 1);
  t.Step(4);
  EXPECT_EQ(clicks, 2);
  t.Step(5);
  EXPECT_EQ(clicks, 2);  // a tap beside the button presses nothing
}

}  // namespace
