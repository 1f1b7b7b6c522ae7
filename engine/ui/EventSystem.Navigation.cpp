// Keys: moving the selection, submit and cancel, with repeats while a direction is held.
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

// Opposite keys cancel out, and a diagonal goes to the vertical: right and up give x = 1, y = 1,
// which is Up.
MoveDirection DirectionOf(const NavigationSample& nav) {
  const int x = (nav.right ? 1 : 0) - (nav.left ? 1 : 0);
  const int y = (nav.up ? 1 : 0) - (nav.down ? 1 : 0);
  if (x == 0 && y == 0) return MoveDirection::None;
  if (std::abs(x) > std::abs(y)) return x > 0 ? MoveDirection::Right : MoveDirection::Left;
  return y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

Vector2 VectorOf(MoveDirection d) {
  switch (d) {
    case MoveDirection::Left: return Vector2::left;
    case MoveDirection::Right: return Vector2::right;
    case MoveDirection::Up: return Vector2::up;
    case MoveDirection::Down: return Vector2::down;
    case MoveDirection::None: break;
  }
  return Vector2::zero;
}

// The root canvas an object is drawn on, or null.
const Canvas* RootCanvasOf(const GameObject& go) {
  // The walk goes on to the top instead of stopping at the first canvas, so the outermost enabled
  // one is returned.
  const Canvas* root = nullptr;
  for (const Transform* t = &go.transform(); t; t = t->parentRaw())
    if (auto* rt = AsRect(t))
      if (auto* c = rt->FindPart<Canvas>(kUiCanvas); c && c->isActiveAndEnabled()) root = c;
  return root;
}

// An object without a Selectable counts as usable as long as it is active.
bool Usable(const GameObject& go) {
  if (!go.activeInHierarchy()) return false;
  auto s = go.GetComponent<Selectable>();
  return !s || (s->IsActive() && s->IsInteractable());
}

bool Covered(const GameObject& go) {
  const UIModule* m = UIModule::Find();
  return m && m->IsCovered(go);
}

}  // namespace

// The selection as the keys see it. A hidden, out of scope or covered object gives null here, but
// selected_ keeps it, so it takes keys again once it is reachable, unless another selection has
// replaced it.
GameObject* EventSystem::ScopedSelection() const {
  GameObject* go = selected_->get();
  // A control a dialog has since covered gives the keys up to the dialog.
  if (!go || !go->activeInHierarchy() || !InScope(go) || Covered(*go)) return nullptr;
  return go;
}

// Prefers firstSelectedGameObject when it can be reached; otherwise one pass over the selectables
// keeps the best so far. Null when nothing qualifies.
GameObject* EventSystem::DefaultSelection() const {
  if (GameObject* first = firstSelectedGameObject.get(); first && Usable(*first) && InScope(first) && !Covered(*first))
    return first;
  // Otherwise the top-left control of the topmost canvas.
  const Selectable* best = nullptr;
  int bestOrder = 0;
  bool bestOverlay = false;
  Vector3 bestPos;
  UIModule& m = UIModule::Get();
  for (const Selectable* s : m.selectables()) {
    if (!s->IsActive() || !s->IsInteractable() || s->navigation.mode == Navigation::Mode::None) continue;
    if (!InScope(&s->gameObject()) || Covered(s->gameObject())) continue;
    const Canvas* canvas = RootCanvasOf(s->gameObject());
    if (!canvas) continue;
    const Vector3 pos = s->transform().position();
    const bool overlay = canvas->isTopOverlay();
    const int order = canvas->sortingOrder;
    // Each criterion decides only when the ones before it tie: top overlay, higher sorting order,
    // higher position, then further left. With the canvases equal, a control at (90, 50) loses to
    // one at (10, 50), and both lose to one at (90, 60).
    bool better = !best;
    if (!better && overlay != bestOverlay) better = overlay;
    else if (!better && order != bestOrder) better = order > bestOrder;
    else if (!better && pos.y != bestPos.y) better = pos.y > bestPos.y;
    else if (!better) better = pos.x < bestPos.x;
    if (better) {
      best = s;
      bestOrder = order;
      bestOverlay = overlay;
      bestPos = pos;
    }
  }
  return best ? &best->gameObject() : nullptr;
}

void EventSystem::Navigate(const NavigationSample& nav) {
  NavState& s = nav_.value;
  // The old sample is copied before it is overwritten; submit and cancel act only on the change
  // from up to down, so holding the key does not repeat them.
  const NavigationSample before = s.previous;
  s.previous = nav;
  BaseEventData base;

  if (nav.submit && !before.submit) {
    if (GameObject* target = ScopedSelection()) {
      ExecuteEvents::Execute<ISubmitHandler>(target, base, &ISubmitHandler::OnSubmit);
    } else {
      SetSelectedGameObject(DefaultSelection());  // the first Enter picks a control
    }
  }
  if (nav.cancel && !before.cancel) {
    // Cancel bubbles, so a dialog can close from whichever of its controls is selected.
    GameObject* from = ScopedSelection();
    if (!from) from = DefaultSelection();
    // Submit and cancel can arrive in the same frame and share this object, so the used flag a
    // submit handler may have set is cleared.
    base.Reset();
    if (from) ExecuteEvents::ExecuteHierarchy<ICancelHandler>(from, base, &ICancelHandler::OnCancel);
  }

  const MoveDirection dir = DirectionOf(nav);
  // Unscaled time keeps the repeats going while game time is slowed or stopped.
  const double now = Time::unscaledTimeAsDouble();
  bool fire = false;
  if (dir == MoveDirection::None) {
    // Forgetting the direction on release makes the next press of the same key fire at once,
    // without waiting for nextRepeat.
    s.held = MoveDirection::None;
  } else if (dir != s.held) {
    fire = true;
    s.held = dir;
    s.nextRepeat = now + kRepeatDelay;
  } else if (now >= s.nextRepeat) {
    fire = true;
    // Counted from now and not from the missed time, so a long frame gives one move instead of a
    // burst.
    s.nextRepeat = now + kRepeatInterval;
  }
  if (!fire) return;
  // Looked up again, because a submit or cancel handler above may have changed the selection.
  GameObject* target = ScopedSelection();
  if (!target) {
    // With nothing reachable selected, the key only picks a control; the move itself starts with
    // the next one.
    SetSelectedGameObject(DefaultSelection());
    return;
  }
  AxisEventData axis;
  axis.moveDir = dir;
  axis.moveVector = VectorOf(dir);
  ExecuteEvents::Execute<IMoveHandler>(target, axis, &IMoveHandler::OnMove);
}

}  // namespace engine
