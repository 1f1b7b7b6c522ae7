#pragma once
// A headless engine with a 1280 x 720 screen and UI input fed from the test.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/RenderModule.h"
#include "engine/ui/UI.h"
#include "support/TestEngine.h"

namespace engine::testing {

class UiFixture : public ::testing::Test {
 public:
  UiFixture() {
    EventSystem::SetInputSource([this](UIInput& in) {
      in.pointers = pointers;
      in.navigation = keys;
    });
  }

  Canvas& MakeCanvas(const std::string& name = "Canvas", int order = 0, bool raycaster = true) {
    GameObject& go = GameObject::CreateWith<RectTransform>(name);
    Canvas& c = go.AddComponent<Canvas>();
    c.sortingOrder = order;
    if (raycaster) go.AddComponent<GraphicRaycaster>();
    return c;
  }

  // A rect anchored at the parent's centre.
  static RectTransform& MakeRect(Component& parent, const std::string& name, Vector2 position, Vector2 size) {
    GameObject& go = GameObject::CreateWith<RectTransform>(name);
    auto& rt = static_cast<RectTransform&>(go.transform());
    rt.SetParent(&parent.transform(), false);
    rt.SetAnchoredPosition(position);
    rt.SetSizeDelta(size);
    return rt;
  }

  static Image& MakeImage(Component& parent, const std::string& name, Vector2 position, Vector2 size) {
    return MakeRect(parent, name, position, size).gameObject().AddComponent<Image>();
  }

  static Button& MakeButton(Component& parent, const std::string& name, Vector2 position, Vector2 size, int* clicks = nullptr) {
    RectTransform& rt = MakeRect(parent, name, position, size);
    rt.gameObject().AddComponent<Image>();
    Button& b = rt.gameObject().AddComponent<Button>();
    if (clicks) b.onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }

  // The mouse at a screen point, held or not, for one frame.
  void Mouse(Vector2 p, bool down) {
    pointers = {PointerSample{-1, p, down, {}}};
    t.Step();
  }
  void Click(Vector2 p) {
    Mouse(p, false);
    Mouse(p, true);
    Mouse(p, false);
  }
  // A key held for one frame, then released for one.
  void Tap(bool NavigationSample::*key) {
    keys = {};
    keys.*key = true;
    t.Step();
    keys = {};
    t.Step();
  }
  static Vector2 ScreenPoint(const Component& c) { return RectTransformUtility::WorldToScreenPoint(c.transform().position()); }

  TestEngine t;
  std::vector<PointerSample> pointers;
  NavigationSample keys;
};

}  // namespace engine::testing
