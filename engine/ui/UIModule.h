#pragma once
// The UI's place in the frame: pointer and key events in pass 4 (also while suspended), and
// in pass 10 layouts, scroll motion, fades and one batch of every canvas by sorting order,
// drawn after the world; the overlay GUI and the top overlay layer follow, in that order.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/device/UiBatch.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Canvas;
class Graphic;
class RectTransform;
class Selectable;
class ScrollRect;
class EventSystem;
class UIBehaviour;

// One pointer this frame: the mouse (id -1) or a touch (its finger id). A pointer missing
// from a frame has been released and left.
struct PointerSample {
  int id = -1;
  Vector2 position;  // pixels from the bottom-left
  bool down = false;
  Vector2 scroll;
};

// Keys held this frame; the event system makes presses and repeats out of them.
struct NavigationSample {
  bool up = false, down = false, left = false, right = false, submit = false, cancel = false;
};

struct UIInput {
  std::vector<PointerSample> pointers;
  NavigationSample navigation;
};
using UIInputSource = std::function<void(UIInput& input)>;

// World-space canvases are drawn and hit through whatever camera the game renders with.
struct UIWorldCamera {
  // World point to pixels from the bottom-left (z = distance in front); false when not visible.
  std::function<bool(const Vector3& world, Vector3& screen)> worldToScreen;
  std::function<Ray(const Vector2& screen)> screenPointToRay;
};

// A graphic as this frame draws and hits it.
struct UiNode {
  Graphic* graphic = nullptr;
  RectTransform* rect = nullptr;
  Canvas* canvas = nullptr;  // the root canvas
  Vector2 corners[4];
  Rect screenRect;
  bool axisAligned = true;
  float pixelScale = 1;
  float alpha = 1;
  bool blocksRaycasts = true;
  bool hittable = false;      // its canvas has a raycaster
  bool topOverlay = false;
  bool drawn = true;          // false: a mask hiding its own graphic
  bool clipped = false;
  Rect clip;
};

class UIModule : public Module {
 public:
  static UIModule& Get();
  static UIModule* Find();

  UIModule();
  ~UIModule() override;
  int order() const override { return 200; }

  // The top overlay layer: a pixel-sized canvas kept across scene loads, drawn after every
  // canvas and the overlay GUI. Put widgets under Overlay().transform().
  Canvas& Overlay();
  // An active capturing widget is on the overlay: nothing else gets pointer or key events.
  bool OverlayCapturesInput() const;

  void SetInputSource(UIInputSource source) { inputSource_ = std::move(source); }
  void SetWorldCamera(UIWorldCamera camera) { worldCamera_ = std::move(camera); }
  const UIWorldCamera& worldCamera() const { return worldCamera_; }

  SpriteRegistry& sprites() { return sprites_; }

  // The topmost hittable graphic's object at a screen point (null: none).
  GameObject* Raycast(const Vector2& screenPoint, bool overlayOnly) const;
  // A graphic of another canvas is the first hit at the control's centre: an open dialog's
  // backdrop hides it, so the keys must not reach it either.
  bool IsCovered(const GameObject& control) const;
  // Places every canvas and collects this frame's graphics (done by the passes; tests and
  // the layout rebuilder call it to see changes at once).
  void Refresh();
  const std::vector<UiNode>& nodes() const { return nodes_; }
  // Sizes and places a root overlay canvas on the screen (done each pass and on enable).
  void PlaceCanvas(Canvas& canvas);

  // What the last frame drew: canvases, the overlay GUI, the top overlay.
  const gfx::UiBatch& canvasBatch() const { return canvasBatch_; }
  const gfx::UiBatch& guiBatch() const { return guiBatch_; }
  const gfx::UiBatch& overlayBatch() const { return overlayBatch_; }

  void OnUIEvents() override;
  void OnPresent() override;
  void OnPresentOverlay() override;
  void OnObjectsDestroyed() override { nodesValid_ = false; }

  // Engine side: registration by the components.
  void AddCanvas(Canvas& c);
  void RemoveCanvas(Canvas& c);
  void AddSelectable(Selectable& s);
  void RemoveSelectable(Selectable& s);
  const std::vector<Selectable*>& selectables() const { return selectables_; }
  void AddScrollRect(ScrollRect& s);
  void RemoveScrollRect(ScrollRect& s);
  void AddLayoutController(UIBehaviour& c);
  void RemoveLayoutController(UIBehaviour& c);
  void AddEventSystem(EventSystem& e);
  void RemoveEventSystem(EventSystem& e);
  void AddLiveEventSystem(EventSystem& e);
  void RemoveLiveEventSystem(EventSystem& e);
  // The last enabled event system; null when there is none.
  EventSystem* currentEventSystem() const { return eventSystems_.empty() ? nullptr : eventSystems_.back(); }
  // The event system EventSystem::current() gives: the enabled one, a disabled one (which
  // then takes no input), or a new one.
  EventSystem& MakeEventSystem();
  // This frame's events went to the top overlay only (it captures input, or the game is
  // suspended).
  bool inputOverlayOnly() const { return overlayOnly_; }
  void AddFade(Graphic& g);
  // Whether an object belongs to the top overlay layer.
  bool IsOnOverlay(const GameObject& object) const;

  // Overlay GUI (immediate mode): collected while OnGUI runs.
  struct GuiState {
    Color color{1, 1, 1, 1};
    bool open = false;
    bool warned = false;
  };
  GuiState& gui() { return gui_; }
  gfx::UiBatch& guiBatch() { return guiBatch_; }
  gfx::Device& device();

 private:
  const UiNode* HitNode(const Vector2& screenPoint, bool overlayOnly) const;
  void PlaceCanvases();
  void SortCanvases();
  void RunLayouts();
  void TickMotion();
  void Draw(gfx::UiBatch& batch, size_t from, size_t to);
  void BindDevice();

  UIInputSource inputSource_;
  UIInput input_;
  UIWorldCamera worldCamera_;
  SpriteRegistry sprites_;
  Ref<Canvas> overlay_;
  std::vector<Canvas*> canvases_;     // registered (enabled)
  std::vector<Canvas*> roots_;        // this frame's root canvases, in draw order
  std::vector<Selectable*> selectables_;
  std::vector<ScrollRect*> scrollRects_;
  std::vector<UIBehaviour*> layoutControllers_;
  std::vector<EventSystem*> eventSystems_;      // enabled
  std::vector<EventSystem*> liveEventSystems_;  // awake, enabled or not
  std::vector<Ref<Graphic>> fades_;
  std::vector<UiNode> nodes_;
  size_t overlayFirstNode_ = 0;
  bool nodesValid_ = false;
  bool overlayOnly_ = false;
  gfx::UiBatch canvasBatch_, guiBatch_, overlayBatch_;
  gfx::Device* batchDevice_ = nullptr;
  std::vector<std::pair<int, RectTransform*>> layoutNodes_;
  GuiState gui_;
  struct VisitState;
  void Visit(RectTransform& rt, const VisitState& state);
  bool Place(const RectTransform& rt, bool world, UiNode& node) const;
};

}  // namespace engine
