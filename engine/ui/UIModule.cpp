// The UI module: canvas placement, event pass, registration and the top overlay layer.
#include "engine/ui/UIModule.h"

#include "engine/ui/DeviceInput.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

template <class T>
void AddOnce(std::vector<T*>& v, T* item) {
  if (std::find(v.begin(), v.end(), item) == v.end()) v.push_back(item);
}
template <class T>
void Remove(std::vector<T*>& v, T* item) {
  v.erase(std::remove(v.begin(), v.end(), item), v.end());
}

}  // namespace

UIModule* UIModule::Find() {
  Engine* e = Engine::CurrentOrNull();
  return e ? e->GetModule<UIModule>() : nullptr;
}

UIModule& UIModule::Get() {
  if (UIModule* m = Find()) return *m;
  return Engine::Current().AddModule(std::make_unique<UIModule>());
}

UIModule::UIModule() : inputSource_(DeviceInputSource()), worldCamera_(MainCameraView()) {
  RenderModule::Get();  // canvases draw after the world, into the frame it opens
}

UIModule::~UIModule() = default;

gfx::Device& UIModule::device() { return RenderModule::Get().device(); }

void UIModule::BindDevice() {
  gfx::Device& d = device();
  sprites_.Bind(d);
  if (batchDevice_ == &d) return;
  batchDevice_ = &d;
  canvasBatch_ = gfx::UiBatch(&d.fonts());
  guiBatch_ = gfx::UiBatch(&d.fonts());
  overlayBatch_ = gfx::UiBatch(&d.fonts());
}

// ---------------------------------------------------------------- registration

void UIModule::AddCanvas(Canvas& c) {
  AddOnce(canvases_, &c);
  nodesValid_ = false;
  // Placed at once, so positions read in Start are already screen points.
  if (c.isRootCanvas()) PlaceCanvas(c);
}
void UIModule::RemoveCanvas(Canvas& c) {
  Remove(canvases_, &c);
  Remove(roots_, &c);
  nodesValid_ = false;
}
void UIModule::AddSelectable(Selectable& s) { AddOnce(selectables_, &s); }
void UIModule::RemoveSelectable(Selectable& s) { Remove(selectables_, &s); }
void UIModule::AddScrollRect(ScrollRect& s) { AddOnce(scrollRects_, &s); }
void UIModule::RemoveScrollRect(ScrollRect& s) { Remove(scrollRects_, &s); }
void UIModule::AddLayoutController(UIBehaviour& c) { AddOnce(layoutControllers_, &c); }
void UIModule::RemoveLayoutController(UIBehaviour& c) { Remove(layoutControllers_, &c); }
void UIModule::AddEventSystem(EventSystem& e) {
  Remove(eventSystems_, &e);
  eventSystems_.push_back(&e);  // the last one enabled is current
}
void UIModule::RemoveEventSystem(EventSystem& e) { Remove(eventSystems_, &e); }
void UIModule::AddLiveEventSystem(EventSystem& e) { AddOnce(liveEventSystems_, &e); }
void UIModule::RemoveLiveEventSystem(EventSystem& e) { Remove(liveEventSystems_, &e); }

EventSystem& UIModule::MakeEventSystem() {
  if (EventSystem* es = currentEventSystem()) return *es;
  // Content switching its event system off blocks UI input; a new one would undo that.
  if (!liveEventSystems_.empty()) return *liveEventSystems_.back();
  EventSystem& made = GameObject::Create("EventSystem").AddComponent<EventSystem>();
  // Inside a scene build the new one wakes later; count it now so it is made only once.
  AddLiveEventSystem(made);
  return made;
}

void UIModule::AddFade(Graphic& g) {
  for (auto& f : fades_)
    if (f.get() == &g) return;
  fades_.emplace_back(&g);
}

// ---------------------------------------------------------------- top overlay

Canvas& UIModule::Overlay() {
  if (Canvas* c = overlay_.get()) return *c;
  GameObject& go = GameObject::CreateWith<RectTransform>("UI Overlay");
  Engine::Current().KeepAcrossLoads(go);
  Canvas& c = go.AddComponent<Canvas>();
  c.topOverlay_.value = true;
  go.AddComponent<GraphicRaycaster>();
  overlay_ = Ref<Canvas>(&c);
  return c;
}

bool UIModule::IsOnOverlay(const GameObject& object) const {
  Canvas* o = overlay_.get();
  return o && object.transform().IsChildOf(o->transform());
}

bool UIModule::OverlayCapturesInput() const {
  Canvas* o = overlay_.get();
  if (!o || !o->isActiveAndEnabled()) return false;
  if (o->capturesInput)
    for (Transform* child : o->transform().childrenRaw())
      if (child->gameObject().activeInHierarchy()) return true;
  for (Canvas* c : canvases_)
    if (c != o && c->capturesInput && c->isActiveAndEnabled() && IsOnOverlay(c->gameObject())) return true;
  return false;
}

// ---------------------------------------------------------------- canvases

void UIModule::PlaceCanvases() {
  roots_.clear();
  for (Canvas* c : canvases_) {
    if (!c->isActiveAndEnabled()) continue;
    if (!c->isRootCanvas()) {
      c->rectTransform().SetIgnoresParentPose(false);  // part of the canvas above it
      continue;
    }
    roots_.push_back(c);
    PlaceCanvas(*c);
  }
  SortCanvases();
}

void UIModule::PlaceCanvas(Canvas& c) {
  RectTransform& rt = c.rectTransform();
  // A screen canvas is placed on the screen: its parent's moves (a bike's gauge under the bike)
  // must not re-mark its whole subtree every frame.
  rt.SetIgnoresParentPose(c.renderMode == RenderMode::ScreenSpaceOverlay);
  if (c.renderMode != RenderMode::ScreenSpaceOverlay) return;
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  float scale = 1;
  if (!c.isTopOverlay())
    if (auto* scaler = rt.FindPart<CanvasScaler>(kUiScaler); scaler && scaler->isActiveAndEnabled())
      scale = scaler->ComputeScale(w, h);
  c.scale_ = scale;
  // The canvas covers the screen; its world position is the screen centre in pixels.
  const Vector2 size(w / scale, h / scale), zero(0, 0), half(0.5f, 0.5f);
  if (rt.pivot() != half) rt.SetPivot(half);
  if (rt.sizeDelta() != size || rt.anchorMin() != zero || rt.anchorMax() != zero)
    rt.SetPlacement(zero, zero, rt.anchoredPosition(), size);
  const Vector3 centre(w * 0.5f, h * 0.5f, 0);
  // One write when both changed: each write re-marks the canvas's whole subtree.
  const bool moved = rt.position() != centre, turned = rt.rotation() != Quaternion::identity;
  if (moved && turned) rt.SetPositionAndRotation(centre, Quaternion::identity);
  else if (moved) rt.SetPosition(centre);
  else if (turned) rt.SetRotation(Quaternion::identity);
  const Vector3 local(scale, scale, scale);
  if (rt.localScale() != local) rt.SetLocalScale(local);
}

void UIModule::SortCanvases() {
  // World canvases behind the overlay ones, by order; the top overlay last of all. A total
  // order, so a plain sort (which needs no buffer) is stable enough.
  std::sort(roots_.begin(), roots_.end(), [](const Canvas* a, const Canvas* b) {
    if (a->isTopOverlay() != b->isTopOverlay()) return b->isTopOverlay();
    const bool wa = a->renderMode == RenderMode::WorldSpace, wb = b->renderMode == RenderMode::WorldSpace;
    if (wa != wb) return wa;
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->creationSequence() < b->creationSequence();
  });
}

// ---------------------------------------------------------------- events

void UIModule::OnUIEvents() {
  PlaceCanvases();
  Refresh();
  overlayOnly_ = OverlayCapturesInput() || Application::isSuspended();
  input_.pointers.clear();
  input_.navigation = {};
  if (inputSource_) Engine::Current().Guard(nullptr, [&] { inputSource_(input_); });
  EventSystem* es = currentEventSystem();
  if (!es) {
    if (roots_.empty() || !liveEventSystems_.empty()) return;
    es = &MakeEventSystem();
    if (!es->isActiveAndEnabled()) return;
  }
  es->Process(input_, overlayOnly_);
}

GameObject* UIModule::Raycast(const Vector2& p, bool overlayOnly) const {
  const UiNode* n = HitNode(p, overlayOnly);
  return n ? &n->graphic->gameObject() : nullptr;
}

bool UIModule::IsCovered(const GameObject& control) const {
  const RectTransform* rect = AsRect(&control.transform());
  if (!rect) return false;
  const Canvas* own = nullptr;
  for (const Transform* t = &control.transform(); t; t = t->parentRaw())
    if (auto* rt = AsRect(t))
      if (auto* c = rt->FindPart<Canvas>(kUiCanvas); c && c->isActiveAndEnabled()) own = c;
  if (!own) return false;
  const Vector2 c = rect->rect().center();
  const Vector3 world = rect->TransformPoint(Vector3(c.x, c.y, 0));
  const Vector2 screen = own->renderMode == RenderMode::WorldSpace
                            ? RectTransformUtility::WorldToScreenPoint(worldCamera_, world)
                            : RectTransformUtility::WorldToScreenPoint(world);
  const UiNode* hit = HitNode(screen, false);
  return hit && hit->canvas != own;
}

const UiNode* UIModule::HitNode(const Vector2& p, bool overlayOnly) const {
  if (!nodesValid_) const_cast<UIModule*>(this)->Refresh();
  for (size_t i = nodes_.size(); i-- > 0;) {
    const UiNode& n = nodes_[i];
    if (!n.hittable || !n.blocksRaycasts || !n.graphic->raycastTarget) continue;
    if (overlayOnly && !n.topOverlay) continue;
    const Rect& b = n.screenRect;
    if (p.x < b.xMin() || p.x > b.xMax() || p.y < b.yMin() || p.y > b.yMax()) continue;
    if (n.clipped && !(p.x >= n.clip.xMin() && p.x <= n.clip.xMax() && p.y >= n.clip.yMin() && p.y <= n.clip.yMax()))
      continue;
    // Inside the quad: on the same side of all four edges (turning either way).
    bool pos = false, neg = false;
    for (int e = 0; e < 4; ++e) {
      const Vector2 a = n.corners[e], b = n.corners[(e + 1) % 4];
      const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
      if (cross > 0) pos = true;
      if (cross < 0) neg = true;
    }
    if (pos && neg) continue;
    return &n;
  }
  return nullptr;
}

}  // namespace engine
