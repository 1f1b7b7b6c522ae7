// A busy menu: 99 animated buttons (every idle kind three times), 12 full image animators each
// opening a panel of six buttons (one with the endless scale wave), and the diagnostics overlay
// composed every frame. Prints the frame cost over an idle frame and the allocations a steady
// frame makes.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"  // the counting new and delete below pair up

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/UI.h"
#include "kits/tween/TweenSystem.h"
#include "shell/ButtonAnimator.h"
#include "shell/MobilePerformanceMonitor.h"
#include "shell/ui/FullImageAnimator.h"

namespace {
std::atomic<long long> g_allocations{0};
}

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace engine;

namespace {

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

template <class F>
double TimeMs(F&& f) {
  auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

RectTransform& UiObject(const char* name, Transform* parent) {
  GameObject& go = GameObject::CreateWith<RectTransform>(name);
  if (parent) go.transform().SetParent(parent, false);
  return static_cast<RectTransform&>(go.transform());
}

MobilePerformanceMonitor& BuildMenu() {
  GameObject& canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
  canvasObject.AddComponent<Canvas>();
  Transform& root = canvasObject.transform();
  constexpr int kKinds = static_cast<int>(ButtonAnimator::AnimationType::FillLoop) + 1;
  for (int i = 0; i < 3 * kKinds; ++i) {
    RectTransform& r = UiObject("Button", &root);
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
    RectTransform& element = UiObject("Element", &root);
    element.gameObject().SetActive(false);
    Image& image = element.gameObject().AddComponent<Image>();
    auto& a = element.gameObject().AddComponent<FullImageAnimator>();
    a.targetImage = Ref<Image>(image);
    a.buttonPanel = Ref<Transform>(panel);
    a.enablePanelPopup = true;
    a.enablePanel_useChild = true;
    a.enableSwitch = true;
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
    Engine e;
    GameObject::CreateWith<RectTransform>("Canvas").AddComponent<Canvas>();
    for (int i = 0; i < 30; ++i) e.Frame(1.0 / 60);
    for (int i = 0; i < 200; ++i) idle.push_back(TimeMs([&] { e.Frame(1.0 / 60); }));
  }
  Engine e;
  MobilePerformanceMonitor& monitor = BuildMenu();
  // Past every opening, inside the looping part.
  for (int i = 0; i < 180; ++i) e.Frame(1.0 / 60);
  for (bool overlay : {false, true}) {
    monitor.show = overlay;
    busy.clear();
    const long long before = g_allocations.load();
    for (int i = 0; i < 600; ++i) busy.push_back(TimeMs([&] { e.Frame(1.0 / 60); }));
    const double perFrame = static_cast<double>(g_allocations.load() - before) / 600;
    std::printf("busy menu (99 animated buttons, 12 panels of 6)%s: %.3f ms a frame over an idle %.3f ms, %.1f allocations a frame\n",
                overlay ? " with the diagnostics overlay" : "", Median(busy) - Median(idle), Median(idle), perFrame);
  }
  std::printf("live tweens: %d\n", kit::tw::TweenSystem::Get().ActiveCount());
  return 0;
}
