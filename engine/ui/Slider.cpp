/*
 * Keeps a number within bounds and turns pointer drags, direction keys and calls from code into
 * changes of it. Apart from enabling, each change goes through Set, which clamps, drops repeats,
 * redraws and then notifies. UpdateVisuals shows the value by moving the anchors of the fill and
 * handle, and UpdateDrag goes the other way, from a pointer position on the bar to a value. Both
 * work in fractions from 0 to 1 along the slider's axis, flipped for the reversed directions.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

// Clamps directly rather than through Set, so enabling raises no event, and draws even when the
// value did not change.
void Slider::EngineEnable() {
  Selectable::EngineEnable();
  value_ = Clamp(value_);
  UpdateVisuals();
}

float Slider::Clamp(float v) const {
  float out = Mathf::Clamp(v, min_, max_);
  if (whole_) out = std::round(out);
  return out;
}

void Slider::Set(float v, bool notify) {
  if (std::isnan(v)) return;  // no value to clamp: keep the current one
  const float next = Clamp(v);
  // Stops repeat events, and also ends the recursion when a listener sets the same value again.
  // The value is stored and drawn before the event, so listeners read the new state.
  if (next == value_) return;
  value_ = next;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
  if (v == min_) return;
  min_ = v;
  // Clamps the current value again: 2 in 0..10 becomes 5, with an event, when the minimum rises to
  // 5.
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  if (v == max_) return;
  max_ = v;
  Set(value_, true);
  // Needed even when Set returns early: 5 stays 5 when the maximum goes from 10 to 20, but its
  // place moves from 0.5 to 0.25.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
  if (on == whole_) return;
  whole_ = on;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  // Equal bounds leave no span to divide by, so the bar counts as empty.
  if (Mathf::Approximately(min_, max_)) return 0;
  return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(min_, max_, v)); }

void Slider::UpdateVisuals() {
  const float nv = normalizedValue();
  const int a = axis();
  if (RectTransform* fill = fillRect.get()) {
    Vector2 aMin = Vector2::zero, aMax = Vector2::one;
    auto* image = fill->gameObject().GetComponent<Image>().get();
    // A filled image shows the fraction itself, so its rect keeps the full 0..1 anchors.
    if (image && image->type == Image::Type::Filled) {
      image->SetFillAmount(nv);
    } else if (reversed()) {
      // A reversed bar grows from the far end: at 0.3 the fill spans 0.7 to 1.
      aMin[a] = 1 - nv;
    } else {
      aMax[a] = nv;
    }
    if (fill->anchorMin() != aMin || fill->anchorMax() != aMax)
      fill->SetPlacement(aMin, aMax, fill->anchoredPosition(), fill->sizeDelta());
  }
  if (RectTransform* handle = handleRect.get()) {
    Vector2 aMin = Vector2::zero, aMax = Vector2::one;
    // Both anchors meet at one point along the axis, while the handle still stretches across the
    // other.
    aMin[a] = aMax[a] = reversed() ? 1 - nv : nv;
    if (handle->anchorMin() != aMin || handle->anchorMax() != aMax)
      handle->SetPlacement(aMin, aMax, handle->anchoredPosition(), handle->sizeDelta());
  }
}

bool Slider::MayDrag(const PointerEventData& e) const {
  return IsActive() && IsInteractable() && e.button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& e) {
  // The bar is the handle's (or the fill's) parent rect.
  RectTransform* bar = nullptr;
  if (RectTransform* h = handleRect.get()) bar = AsRect(h->parentRaw());
  if (!bar)
    if (RectTransform* f = fillRect.get()) bar = AsRect(f->parentRaw());
  if (!bar) return;
  const Rect r = bar->rect();
  const int a = axis();
  // A bar without size yet would mean dividing by zero below.
  if (r.size()[a] <= 0) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*bar, e.position, local)) return;
  // Measures from the rect's corner and takes off the grab offset. On a bar 200 wide, 50 from the
  // corner gives 0.25, or 0.75 when reversed.
  local = local - r.position() - grabOffset_.value;
  const float t = Mathf::Clamp01(local[a] / r.size()[a]);
  SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  if (!MayDrag(e)) return;
  Selectable::OnPointerDown(e);
  // An offset left from an earlier grab would shift a click on the bar.
  grabOffset_.value = Vector2::zero;
  RectTransform* handle = handleRect.get();
  if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, e.position)) {
    // Grabbing the handle keeps it under the finger instead of jumping to its centre.
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, e.position, local))
      grabOffset_.value = local - handle->rect().center();
  } else {
    UpdateDrag(e);
  }
}

void Slider::OnDrag(PointerEventData& e) {
  if (!MayDrag(e)) return;
  UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

float Slider::Step() const { return whole_ ? 1.0f : (max_ - min_) * 0.1f; }

void Slider::OnMove(AxisEventData& e) {
  if (!IsActive() || !IsInteractable()) {
    Selectable::OnMove(e);
    return;
  }
  const bool horizontal = axis() == 0;
  const float sign = reversed() ? -1.0f : 1.0f;
  switch (e.moveDir) {
    case MoveDirection::Left:
    case MoveDirection::Right:
      if (horizontal && navigation.mode != Navigation::Mode::Explicit) {
        // Reversal flips the sign, so the handle moves the way the key points: with RightToLeft,
        // the right key lowers the value.
        SetValue(value_ + Step() * sign * (e.moveDir == MoveDirection::Right ? 1.0f : -1.0f));
        e.Use();
        return;
      }
      break;
    case MoveDirection::Up:
    case MoveDirection::Down:
      if (!horizontal && navigation.mode != Navigation::Mode::Explicit) {
        SetValue(value_ + Step() * sign * (e.moveDir == MoveDirection::Up ? 1.0f : -1.0f));
        e.Use();
        return;
      }
      break;
    case MoveDirection::None: return;
  }
  Selectable::OnMove(e);
}

// Along its own axis the keys change the value, so there is no neighbour that way.
Selectable* Slider::FindSelectableOnLeft() const {
  // Only Automatic mode hides the neighbour; the other modes still ask the base class.
  return axis() == 0 && navigation.mode == Navigation::Mode::Automatic ? nullptr : Selectable::FindSelectableOnLeft();
}
Selectable* Slider::FindSelectableOnRight() const {
  return axis() == 0 && navigation.mode == Navigation::Mode::Automatic ? nullptr : Selectable::FindSelectableOnRight();
}
Selectable* Slider::FindSelectableOnUp() const {
  return axis() == 1 && navigation.mode == Navigation::Mode::Automatic ? nullptr : Selectable::FindSelectableOnUp();
}
Selectable* Slider::FindSelectableOnDown() const {
  return axis() == 1 && navigation.mode == Navigation::Mode::Automatic ? nullptr : Selectable::FindSelectableOnDown();
}

}  // namespace engine
