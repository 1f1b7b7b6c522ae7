/*
 * Assembles the lock-on markers and their overlay in code. The marker template carries a
 * qvIndicator whose references point at three sibling groups: a selected frame with its bars, an
 * on-screen dot and an off-screen pointer. BuildLockOnOverlay gives the target manager the
 * container for its indicators, and AddLockOnTarget hands the finished template to each target as
 * its prefab. The order is therefore overlay and template first, targets after.
 */
#include "content/ui/LockOnMarkers.h"

#include <cmath>
#include <vector>

#include "abilities/lockon/qvIndicator.h"
#include "abilities/lockon/qvTarget.h"
#include "abilities/lockon/qvTargetManager.h"
#include "content/ui/MenuWidgets.h"
#include "engine/math/Mathf.h"

namespace content::ui {

using namespace engine;
using com::tarvel::games::qvIndicator;
using com::tarvel::games::qvTarget;
using com::tarvel::games::qvTargetManager;

namespace {

constexpr int kLockOnCanvasOrder = 2;  // above the HUD and the minimap, below the menus

// Corner brackets round a square, and an arrow pointing up (the pointer turns it).
void RegisterLockOnSprites() {
  constexpr int kSize = 64;
  const auto paint = [&](const char* name, auto&& inside) {
    // Every template build comes through here, so a sprite already registered is kept rather than
    // painted again.
    if (Sprites::Has(name)) return;
    std::vector<std::uint8_t> px(kSize * kSize * 4, 0);
    // Pixel centres map to -1..1: column 0 gives 0.5 / 64 * 2 - 1 = -0.984 and column 63 gives
    // 0.984. Rows run from the bottom up, so a larger y is higher.
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if (inside((x + 0.5f) / kSize * 2 - 1, (y + 0.5f) / kSize * 2 - 1)) {
          std::uint8_t* p = &px[static_cast<std::size_t>((y * kSize + x) * 4)];
          p[0] = p[1] = p[2] = p[3] = 255;
        }
    Sprites::Register(name, kSize, kSize, px.data());
  };
  // The band past 0.84 makes a full square outline, and needing both axes past 0.45 leaves only
  // its corners: (0.9, 0.7) is painted, (0.9, 0.2) is not.
  paint("LockOnFrame", [](float x, float y) {
    const float ax = std::abs(x), ay = std::abs(y);
    const bool edge = (ax > 0.84f && ax <= 1) || (ay > 0.84f && ay <= 1);
    return edge && ax > 0.45f && ay > 0.45f;
  });
  // The half width shrinks linearly to the tip at y 0.9; at y 0 it is 0.9 * 0.55 = 0.495.
  paint("LockOnArrow", [](float x, float y) { return y < 0.9f && y > -0.6f && std::abs(x) < (0.9f - y) * 0.55f; });
  paint("LockOnDot", [](float x, float y) { return x * x + y * y < 0.8f; });
}

// A display-only slider: it has no handle and takes no input, so its value has to be set from
// code.
Slider& Bar(Transform& parent, const char* name, Vector2 position, const Color& colour) {
  RectTransform& rect = Rect(parent, name, {0.5f, 0.5f}, position, {150, 12});
  Slider& slider = rect.gameObject().AddComponent<Slider>();
  slider.SetInteractable(false);
  RectTransform& area = Fill(rect, "Fill Area");
  RectTransform& fill = Fill(area, "Fill");
  Panel(fill, colour, "Background").raycastTarget = false;
  slider.fillRect = Ref<RectTransform>(fill);
  return slider;
}

}  // namespace

GameObject& BuildLockOnMarkerTemplate(Transform& parent, const char* name, float smoothDamageDelay) {
  // Must come before the panels below, which look these sprites up by name.
  RegisterLockOnSprites();
  RectTransform& root = Rect(parent, name, {0.5f, 0.5f}, {0, 0}, {160, 160});
  root.SetPivot({0.5f, 0.5f});
  auto& marker = root.gameObject().AddComponent<qvIndicator>();
  marker.smoothDamageDelay = smoothDamageDelay;

  RectTransform& selected = Rect(root, "Selected", {0.5f, 0.5f}, {0, 0}, {160, 160});
  Image& frame = Panel(Fill(selected, "Frame"), Color::white, "LockOnFrame");
  frame.raycastTarget = false;
  marker.onSelectedRect = Ref<RectTransform>(selected);
  marker.onSelectedIcon = Ref<Image>(frame);
  marker.onSelectedNameText = Ref<Text>(Label(selected, "Name", "", 26, {0.5f, 1}, {0, 72}, {320, 36}));
  // Rect uses the anchor as the pivot too, so this box has its bottom edge 30 below the frame and
  // its top edge touching it.
  marker.onSelectedDistanceText = Ref<Text>(Label(selected, "Distance", "", 22, {0.5f, 0}, {0, -30}, {220, 30}));
  // The trailing bar under the health bar: only what was lost lately shows through.
  Panel(Rect(selected, "Health Back", {0.5f, 1}, {0, 16}, {156, 18}), {0.05f, 0.05f, 0.08f, 0.8f}, "Background").raycastTarget =
      false;
  // Both bars share one place and size, and later siblings draw on top. The trail has to be
  // created first, or it would cover the health bar.
  Slider& trail = Bar(selected, "Damage Bar", {0, 96}, {1, 0.85f, 0.2f, 1});
  Slider& health = Bar(selected, "Health Bar", {0, 96}, {0.9f, 0.15f, 0.15f, 1});
  marker.subHealthSlider = Ref<Slider>(trail);
  marker.healthSlider = Ref<Slider>(health);

  RectTransform& onScreen = Rect(root, "On Screen", {0.5f, 0.5f}, {0, 0}, {160, 160});
  Image& dot = Panel(Rect(onScreen, "Icon", {0.5f, 0.5f}, {0, 0}, {28, 28}), {1, 1, 1, 0.85f}, "LockOnDot");
  dot.raycastTarget = false;
  marker.onScreenRect = Ref<RectTransform>(onScreen);
  marker.onScreenIcon = Ref<Image>(dot);
  marker.onScreenNameText = Ref<Text>(Label(onScreen, "Name", "", 22, {0.5f, 0.5f}, {0, 34}, {320, 30}));

  RectTransform& offScreen = Rect(root, "Off Screen", {0.5f, 0.5f}, {0, 0}, {80, 80});
  RectTransform& pointer = Rect(offScreen, "Pointer", {0.5f, 0.5f}, {0, 0}, {64, 64});
  Panel(pointer, {1, 0.35f, 0.25f, 0.95f}, "LockOnArrow").raycastTarget = false;
  marker.offScreenRect = Ref<RectTransform>(offScreen);
  marker.offScreenPointerRect = Ref<RectTransform>(pointer);

  // Switched off once wired, so the template itself is never shown as a marker.
  root.gameObject().SetActive(false);
  return root.gameObject();
}

LockOnOverlay BuildLockOnOverlay() {
  LockOnOverlay o;
  o.canvas = &MakeCanvas("Lock-On Canvas", kLockOnCanvasOrder);
  o.container = &Fill(o.canvas->transform(), "Indicators");
  auto& manager = GameObject::Create("Target Manager").AddComponent<qvTargetManager>();
  manager.indicatorContainer = Ref<RectTransform>(*o.container);
  o.manager = &manager;
  return o;
}

qvTarget& AddLockOnTarget(GameObject& character, const std::string& targetName, float aimHeight, GameObject& markerTemplate) {
  GameObject& aim = GameObject::Create("Target");
  aim.SetActive(false);  // it registers as it wakes, with its fields set
  // As a child, the aim point follows the character, and its height is measured in the character's
  // local units.
  aim.transform().SetParent(&character.transform(), false);
  aim.transform().SetLocalPosition({0, aimHeight, 0});
  auto& target = aim.AddComponent<qvTarget>();
  target.targetName = targetName;
  target.indicatorPrefab = Ref<GameObject>(markerTemplate);
  // Has to stay last: waking registers the target, which needs its name, prefab and position by
  // then.
  aim.SetActive(true);
  return target;
}

}  // namespace content::ui
