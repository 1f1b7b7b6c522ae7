// A frame of a menu with 200 widgets (buttons with labels, icons, a grid, a scroll list):
// time of the UI's share of the frame and heap allocations per frame, headless.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/UI.h"
#include "bench/support/CountingNew.h"
#include "bench/support/Timing.h"

using namespace engine;

namespace {

using bench::Median;

// Creates a child of parent and returns its rectangle. The static_cast holds only because
// CreateWith gives the object a RectTransform as its transform. Position and size are set after
// parenting, as both are relative to the parent.
RectTransform& Rect(Transform& parent, const std::string& name, Vector2 pos, Vector2 size) {
  GameObject& go = GameObject::CreateWith<RectTransform>(name);
  auto& rt = static_cast<RectTransform&>(go.transform());
  rt.SetParent(&parent, false);
  rt.SetAnchoredPosition(pos);
  rt.SetSizeDelta(size);
  return rt;
}

// 200 widgets: 40 buttons with labels (80), 60 grid icons, 20 list rows with labels (40),
// a title, panels and the scroll view's parts.
int BuildMenu(Canvas& canvas) {
  int widgets = 0;
  Transform& root = canvas.transform();
  for (int i = 0; i < 40; ++i) {
    // Eight columns, 130 apart, and five rows, 60 apart: button 0 is at (-500, 300), button 8
    // starts the second row at (-500, 240) and button 39 ends at (410, 60).
    RectTransform& b = Rect(root, "Button", {static_cast<float>(-500 + (i % 8) * 130), static_cast<float>(300 - (i / 8) * 60)}, {120, 50});
    b.gameObject().AddComponent<Image>().sprite = Sprites::Get("RoundedRect");
    b.gameObject().GetComponent<Image>()->type = Image::Type::Sliced;
    b.gameObject().AddComponent<Button>();
    Text& t = Rect(b, "Label", {0, 0}, {110, 40}).gameObject().AddComponent<Text>();
    t.text = "Level " + std::to_string(i + 1);
    t.fontSize = 18;
    t.alignment = TextAnchor::MiddleCenter;
    widgets += 2;
  }
  RectTransform& grid = Rect(root, "Grid", {-300, -150}, {600, 300});
  auto& g = grid.gameObject().AddComponent<GridLayoutGroup>();
  g.cellSize = {50, 50};
  g.spacing = {6, 6};
  for (int i = 0; i < 60; ++i) {
    // The position and size given here are placeholders, since the grid's layout places the icons
    // in its 50 x 50 cells.
    Image& icon = Rect(grid, "Icon", {0, 0}, {10, 10}).gameObject().AddComponent<Image>();
    icon.sprite = Sprites::Get(i % 2 ? "Circle" : "Checkmark");
    ++widgets;
  }
  RectTransform& view = Rect(root, "List", {350, -150}, {300, 300});
  view.gameObject().AddComponent<Image>();
  view.gameObject().AddComponent<RectMask2D>();
  auto& scroll = view.gameObject().AddComponent<ScrollRect>();
  RectTransform& content = Rect(view, "Content", {0, 0}, {300, 10});
  // Anchors and pivot sit on the top edge of the view, so the content hangs from there and grows
  // downward when the fitter changes its height.
  content.SetAnchorMin({0, 1});
  content.SetAnchorMax({1, 1});
  content.SetPivot({0.5f, 1});
  auto& column = content.gameObject().AddComponent<VerticalLayoutGroup>();
  column.childControlHeight = column.childControlWidth = true;
  // Without forced expansion the rows keep their preferred height of 40 instead of sharing out
  // spare space. Twenty rows need at least 800, more than the 300 of the view, so the list really
  // scrolls and is clipped.
  column.childForceExpandHeight = false;
  content.gameObject().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  scroll.content = Ref<RectTransform>(&content);
  for (int i = 0; i < 20; ++i) {
    // The zero size is filled in by the column layout, which controls both width and height of its
    // children.
    RectTransform& row = Rect(content, "Row", {0, 0}, {0, 0});
    row.gameObject().AddComponent<Image>().color = Color(0.2f, 0.2f, 0.3f, 1);
    row.gameObject().AddComponent<LayoutElement>().SetPreferredHeight(40);
    Text& t = Rect(row, "Name", {0, 0}, {260, 30}).gameObject().AddComponent<Text>();
    t.text = "Mission " + std::to_string(i + 1);
    widgets += 2;
  }
  widgets += 2;  // the list and its viewport graphic
  Text& title = Rect(root, "Title", {0, 330}, {600, 50}).gameObject().AddComponent<Text>();
  title.text = "Choose a level";
  title.fontSize = 36;
  title.resizeTextForBestFit = true;
  widgets += 1;
  // These 17 panels bring the count to 200: 80 for buttons, 60 icons, 40 for rows, 2 for the list
  // and 1 title come before them.
  for (int i = 0; i < 17; ++i) {
    Rect(root, "Panel", {static_cast<float>(-600 + i * 70), -340}, {60, 30}).gameObject().AddComponent<Image>();
    ++widgets;
  }
  return widgets;
}

}  // namespace

int main() {
  Log::SetConsole(false);
  EngineConfig config;
  config.screenWidth = 1280;
  config.screenHeight = 720;
  Engine e(config);
  GameObject& cgo = GameObject::CreateWith<RectTransform>("Canvas");
  Canvas& canvas = cgo.AddComponent<Canvas>();
  cgo.AddComponent<GraphicRaycaster>();
  auto& scaler = cgo.AddComponent<CanvasScaler>();
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  const int widgets = BuildMenu(canvas);

  float mouseX = 100;
  bool moving = false;
  // The source captures mouseX and moving by reference, so main switches the pointer between
  // resting and sweeping by setting moving, without installing another source.
  EventSystem::SetInputSource([&](UIInput& in) {
    // A sweep goes from 100 in steps of 7 up to 1206, the first value above 1200, and then starts
    // again at 100.
    if (moving) mouseX = mouseX > 1200 ? 100 : mouseX + 7;
    in.pointers.push_back({-1, {mouseX, 560}, false, {}});  // along the top row of buttons
  });
  for (int i = 0; i < 10; ++i) e.Frame(0.02);  // layouts settle, glyphs bake

  // Runs the given number of frames and returns the median time with the mean allocations. The
  // mean keeps rare allocations visible: 30 in a single frame out of 300 still show as 0.1.
  auto measure = [&](int frames, auto&& before) {
    std::vector<double> ms;
    long long allocations = 0;
    for (int i = 0; i < frames; ++i) {
      // This runs before the counter and clock are read, so the cost of the change itself stays
      // out and only the frame's response to it is measured.
      before(i);
      const long long a0 = bench::Allocations();
      const auto t0 = std::chrono::steady_clock::now();
      e.Frame(0.02);
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
      // The push_back above falls inside the counted span, but the vector regrows only a few times
      // in 300 frames, too little to show at one decimal.
      allocations += bench::Allocations() - a0;
    }
    return std::make_pair(Median(ms), static_cast<double>(allocations) / frames);
  };

  auto still = measure(300, [](int) {});
  std::printf("ui frame, %d widgets, nothing changing:     median %.3f ms, %.1f allocations per frame\n", widgets,
              still.first, still.second);
  moving = true;
  auto hover = measure(300, [](int) {});
  std::printf("ui frame, %d widgets, mouse moving over it: median %.3f ms, %.1f allocations per frame\n", widgets,
              hover.first, hover.second);
  // The pointer rests again, so the next case differs from the first one by the changing row and
  // not by hovering.
  moving = false;
  // All twenty rows share this name and any one will do. It is looked up once, while active, and
  // the pointer stays good because the row is only switched off and on, not destroyed.
  GameObject* row = GameObject::Find("Row").get();
  // At i = 0 the row is already active, so the first frame changes nothing; from i = 1 on the
  // state flips every frame.
  auto relayout = measure(300, [&](int i) {
    // A list row appears and disappears every frame: the list and its fitter lay out again.
    row->SetActive(i % 2 == 0);
  });
  std::printf("ui frame, %d widgets, a list relaid each frame: median %.3f ms, %.1f allocations per frame\n", widgets,
              relayout.first, relayout.second);
  // The batch comes from the last frame run, i = 299, which hid the row, so these totals describe
  // the menu without it.
  const auto& batch = UIModule::Get().canvasBatch();
  std::printf("batch: %zu vertices, %zu draw commands\n", batch.vertices().size(), batch.commands().size());
  return 0;
}
