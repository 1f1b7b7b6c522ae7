// A busy menu: 99 animated buttons (every idle kind three times), 12 full image animators each
// opening a panel of six buttons (one with the endless scale wave), and the diagnostics overlay
// composed every frame. Prints the frame cost over an idle frame and the allocations a steady
// frame makes.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/UI.h"
#include "kits/tween/TweenSystem.h"
#include "shell/ButtonAnimator.h"
#include "shell/MobilePerformanceMonitor.h"
#include "shell/ui/FullImageAnimator.h"
#include "bench/support/CountingNew.h"
#include "bench/support/Timing.h"

using namespace engine;

namespace {

using bench::Median;
using bench::TimeMs;

// CreateWith gives the object a RectTransform as its transform, and the cast on return relies on
// that. A null parent leaves the object at the scene's root.
RectTransform& UiObject(const char* name, Transform* parent) {
  GameObject& go = GameObject::CreateWith<RectTransform>(name);
  if (parent) go.transform().SetParent(parent, false);
  return static_cast<RectTransform&>(go.transform());
}

// Needs a live Engine, which owns everything built here; the returned monitor is valid only as
// long as that engine.
MobilePerformanceMonitor& BuildMenu() {
  GameObject& canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
  canvasObject.AddComponent<Canvas>();
  Transform& root = canvasObject.transform();
  // Counts the kinds from the last enumerator, so FillLoop must stay last and the values must run
  // from 0 without gaps. The 99 in the printed text is fixed and holds for 33 kinds.
  constexpr int kKinds = static_cast<int>(ButtonAnimator::AnimationType::FillLoop) + 1;
  for (int i = 0; i < 3 * kKinds; ++i) {
    RectTransform& r = UiObject("Button", &root);
    // The object is off while its components are added and filled in, so the animator first
    // becomes active with its kind and image already set.
    r.gameObject().SetActive(false);
    Image& image = r.gameObject().AddComponent<Image>();
    auto& a = r.gameObject().AddComponent<ButtonAnimator>();
    a.animationType = static_cast<ButtonAnimator::AnimationType>(i % kKinds);
    a.targetImage = Ref<Image>(image);
    r.gameObject().SetActive(true);
  }
  for (int i = 0; i < 12; ++i) {
    RectTransform& panel = UiObject("Panel", &root);
    for (int b = 0; b < 6; ++b) UiObject("Item", &panel).gameObject().AddComponent<Image>();
    // The element is a sibling of its panel, not its parent, so switching it off leaves the panel
    // and its six items alone.
    RectTransform& element = UiObject("Element", &root);
    element.gameObject().SetActive(false);
    Image& image = element.gameObject().AddComponent<Image>();
    auto& a = element.gameObject().AddComponent<FullImageAnimator>();
    a.targetImage = Ref<Image>(image);
    a.buttonPanel = Ref<Transform>(panel);
    a.enablePanelPopup = true;
    a.enablePanel_useChild = true;
    a.enableSwitch = true;
    // The casts are unchecked, so all three enums must cover the range used: i = 0 to 11 gives
    // animation types 1, 3, up to 23, opening styles 1 to 12 and child styles 0 to 11.
    a.animationType = static_cast<FullImageAnimator::AnimationType>(1 + i * 2);
    a.panelOpenStyle = static_cast<FullImageAnimator::PanelOpenAnimationStyle>(1 + i);
    a.childButtonStyle = static_cast<FullImageAnimator::ChildButtonAnimationStyle>(i);
    element.gameObject().SetActive(true);
  }
  return GameObject::Create("Monitor").AddComponent<MobilePerformanceMonitor>();
}

}  // namespace

int main() {
  Log::SetConsole(false);
  std::vector<double> idle, busy;
  {
    // The baseline is a bare canvas. Its engine ends with this block, before the menu's engine is
    // made.
    Engine e;
    GameObject::CreateWith<RectTransform>("Canvas").AddComponent<Canvas>();
    for (int i = 0; i < 30; ++i) e.Frame(1.0 / 60);
    for (int i = 0; i < 200; ++i) idle.push_back(TimeMs([&] { e.Frame(1.0 / 60); }));
  }
  Engine e;
  MobilePerformanceMonitor& monitor = BuildMenu();
  // Past every opening, inside the looping part.
  for (int i = 0; i < 180; ++i) e.Frame(1.0 / 60);
  // Both passes run on the same menu, one after the other; clearing `busy` gives each its own
  // median.
  for (bool overlay : {false, true}) {
    monitor.show = overlay;
    busy.clear();
    // The growth of `busy` falls inside this count, but only in the first pass, since clear()
    // keeps the capacity. With doubling that is 11 allocations over 600 frames, about 0.02 a
    // frame.
    const long long before = bench::Allocations();
    for (int i = 0; i < 600; ++i) busy.push_back(TimeMs([&] { e.Frame(1.0 / 60); }));
    const double perFrame = static_cast<double>(bench::Allocations() - before) / 600;
    std::printf("busy menu (99 animated buttons, 12 panels of 6)%s: %.3f ms a frame over an idle %.3f ms, %.1f allocations a frame\n",
                overlay ? " with the diagnostics overlay" : "", Median(busy) - Median(idle), Median(idle), perFrame);
  }
  // Read while the menu's engine is still alive, so the looping tweens are in the count.
  std::printf("live tweens: %d\n", kit::tw::TweenSystem::Get().ActiveCount());
  return 0;
}
