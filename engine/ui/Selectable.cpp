/*
 * Turns pointer, selection and navigation events into one visible state and finds the neighbour to
 * move to. The event handlers only set flags in state_ and call RefreshState, which works out the
 * state by priority and passes it to DoStateTransition when it differs from the one last applied.
 * OnMove asks the FindSelectableOn methods for a target, taken from explicit links or from a
 * search by position over the UI module's registered selectables, and Navigate selects it.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIModule.h"

namespace engine {

namespace {

// Automatic covers both axes. None and Explicit give false, so callers must deal with explicit
// links first.
bool Has(Navigation::Mode mode, bool horizontal) {
  if (mode == Navigation::Mode::Automatic) return true;
  return horizontal ? mode == Navigation::Mode::Horizontal : mode == Navigation::Mode::Vertical;
}

Vector3 PointOnRectEdge(const RectTransform& rt, Vector2 dir) {
  const Rect r = rt.rect();
  const float m = std::max(std::abs(dir.x), std::abs(dir.y));
  // Scaling the larger component to 1 pushes the point out to the border. For a 200 by 100 rect
  // centred on the origin, (0.5, 0.25) becomes (1, 0.5) and the point is (100, 25). A zero
  // direction gives the centre.
  if (m > 0) dir = dir / m;
  const Vector2 p = r.center() + Vector2(r.width * dir.x * 0.5f, r.height * dir.y * 0.5f);
  return {p.x, p.y, 0};
}

bool OnCanvas(const GameObject& go) {
  for (const Transform* t = &go.transform(); t; t = t->parentRaw())
    if (auto* rt = AsRect(t))
      if (auto* c = rt->FindPart<Canvas>(kUiCanvas); c && c->isActiveAndEnabled()) return true;
  return false;
}

}  // namespace

void Selectable::EngineEnable() {
  UIModule::Get().AddSelectable(*this);
  // No state has the value -1, so whatever was applied before doesn't count as current.
  state_->applied = -1;
  RefreshState(true);
}

void Selectable::EngineDisable() {
  if (UIModule* m = UIModule::Find()) m->RemoveSelectable(*this);
  State& s = state_.value;
  s.pointerInside = s.pointerDown = s.hasSelection = false;
  s.flashUntil = -1;
  s.applied = -1;
  // Called directly rather than through RefreshState, so the normal look is applied without an
  // IsActive test and applied stays at -1.
  DoStateTransition(SelectionState::Normal, true);
}

void Selectable::SetInteractable(bool on) {
  if (interactable_ == on) return;
  interactable_ = on;
  if (!on) {
    UIModule* m = UIModule::Find();
    EventSystem* es = m ? m->currentEventSystem() : nullptr;
    // A control that can no longer be used gives up the selection, but only if it holds it;
    // another object's selection is left alone.
    if (es && es->selectedObject() == &gameObject()) es->SetSelectedGameObject(nullptr);
  }
  RefreshState();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

void Selectable::Select() {
  EventSystem& es = EventSystem::current();
  // Avoids starting a second selection change from within one that is still running.
  if (es.alreadySelecting()) return;
  es.SetSelectedGameObject(&gameObject());
}

// The order of the tests is the priority. A selected control under the pointer shows Selected, not
// Highlighted, and a disabled one ignores all its flags. Pressed needs the pointer inside, so
// sliding off while holding drops it and sliding back restores it.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (IsPressed() || state_->flashUntil > Time::unscaledTimeAsDouble()) return SelectionState::Pressed;
  if (state_->hasSelection) return SelectionState::Selected;
  if (state_->pointerInside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::RefreshState(bool instant) {
  if (!IsActive()) return;
  const SelectionState s = currentSelectionState();
  // Repeated calls with an unchanged state stop here and don't restart the fade; instant gets past
  // this test.
  if (static_cast<int>(s) == state_->applied && !instant) return;
  state_->applied = static_cast<int>(s);
  DoStateTransition(s, instant);
}

Graphic* Selectable::tintTarget() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return rectTransform().FindPart<Graphic>(kUiGraphic);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  if (transition != Transition::ColorTint) return;
  Graphic* g = tintTarget();
  if (!g) return;
  Color c = colors.normalColor;
  switch (state) {
    case SelectionState::Normal: c = colors.normalColor; break;
    case SelectionState::Highlighted: c = colors.highlightedColor; break;
    case SelectionState::Pressed: c = colors.pressedColor; break;
    case SelectionState::Selected: c = colors.selectedColor; break;
    case SelectionState::Disabled: c = colors.disabledColor; break;
  }
  g->CrossFadeColor(c * colors.colorMultiplier, instant ? 0 : colors.fadeDuration, true, true);
}

void Selectable::FlashPressed() {
  // Nothing here schedules the end of the flash: the first RefreshState after flashUntil shows the
  // real state. With a fadeDuration of 0 there is no flash, as the comparison with the current
  // time is strict.
  state_->flashUntil = Time::unscaledTimeAsDouble() + colors.fadeDuration;
  RefreshState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  state_->pointerInside = true;
  RefreshState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  state_->pointerInside = false;
  RefreshState();
}

void Selectable::OnPointerDown(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  if (IsInteractable() && navigation.mode != Navigation::Mode::None) Select();
  // Recorded even when the control isn't interactable; currentSelectionState hides it behind
  // Disabled.
  state_->pointerDown = true;
  RefreshState();
}

void Selectable::OnPointerUp(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  state_->pointerDown = false;
  RefreshState();
}

void Selectable::OnSelect(BaseEventData&) {
  state_->hasSelection = true;
  RefreshState();
}

void Selectable::OnDeselect(BaseEventData&) {
  state_->hasSelection = false;
  RefreshState();
}

void Selectable::OnMove(AxisEventData& e) {
  switch (e.moveDir) {
    case MoveDirection::Left: Navigate(e, FindSelectableOnLeft()); break;
    case MoveDirection::Right: Navigate(e, FindSelectableOnRight()); break;
    case MoveDirection::Up: Navigate(e, FindSelectableOnUp()); break;
    case MoveDirection::Down: Navigate(e, FindSelectableOnDown()); break;
    case MoveDirection::None: break;
  }
}

void Selectable::Navigate(AxisEventData& e, Selectable* target) {
  if (!target || !target->IsActive()) return;
  // The event is used only when there is an active target, so a move that leads nowhere stays
  // unused.
  e.Use();
  target->Select();
}

// Measures from the point on this rect's edge that faces dir to the centre of each candidate, in
// world space. Inactive, blocked, covered and canvas-less selectables are skipped, as are those
// whose navigation mode is None, and with overlay-only input those off the overlay too.
Selectable* Selectable::FindSelectable(Vector3 dir) const {
  dir = dir.normalized();
  const Quaternion inverse = Quaternion::Inverse(transform().rotation());
  const Vector3 local = inverse * dir;
  const Vector3 from = transform().TransformPoint(PointOnRectEdge(rectTransform(), {local.x, local.y}));
  UIModule& m = UIModule::Get();
  const bool overlayOnly = m.inputOverlayOnly();
  float best = -Mathf::Infinity;
  Selectable* found = nullptr;
  for (Selectable* s : m.selectables()) {
    if (s == this || !s->IsActive() || !s->IsInteractable() || s->navigation.mode == Navigation::Mode::None) continue;
    if (overlayOnly && !m.IsOnOverlay(s->gameObject())) continue;
    if (!OnCanvas(s->gameObject()) || m.IsCovered(s->gameObject())) continue;
    const Vector2 c = s->rectTransform().rect().center();
    const Vector3 v = s->transform().TransformPoint(Vector3(c.x, c.y, 0)) - from;
    const float dot = Vector3::Dot(dir, v);
    // Drops what lies behind or exactly sideways, and also keeps a zero distance out of the
    // division below.
    if (dot <= 0) continue;
    // Near and straight ahead beats far or off to the side.
    const float score = dot / v.sqrMagnitude();
    if (score > best) {
      best = score;
      found = s;
    }
  }
  return found;
}

Selectable* Selectable::FindSelectableOnLeft() const {
  // An explicit link is final: an unset one gives null and doesn't fall back to the search.
  if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnLeft.get();
  // The direction turns with the control, so left means its own left even when it is rotated.
  return Has(navigation.mode, true) ? FindSelectable(transform().rotation() * Vector3::left) : nullptr;
}

Selectable* Selectable::FindSelectableOnRight() const {
  if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnRight.get();
  return Has(navigation.mode, true) ? FindSelectable(transform().rotation() * Vector3::right) : nullptr;
}

Selectable* Selectable::FindSelectableOnUp() const {
  if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnUp.get();
  return Has(navigation.mode, false) ? FindSelectable(transform().rotation() * Vector3::up) : nullptr;
}

Selectable* Selectable::FindSelectableOnDown() const {
  if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnDown.get();
  return Has(navigation.mode, false) ? FindSelectable(transform().rotation() * Vector3::down) : nullptr;
}

}  // namespace engine
