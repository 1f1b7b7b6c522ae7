/*
 * Moves a content rect by its anchored position and keeps it against the edges of a view rect.
 * UpdateBounds measures both boxes in the view's local space into view_ and content_, and
 * CalculateOffset, the drag code and the normalised positions work from that cache, so it must be
 * refreshed before they read it. Pointer events move the content directly, while Tick adds the
 * fling and the elastic return, derives the velocity during a drag and reports changes.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIModule.h"

namespace engine {

namespace {
bool Same(const Vector2& a, const Vector2& b) { return a.x == b.x && a.y == b.y; }
}  // namespace

void ScrollRect::EngineEnable() { UIModule::Get().AddScrollRect(*this); }

void ScrollRect::EngineDisable() {
  if (UIModule* m = UIModule::Find()) m->RemoveScrollRect(*this);
  // Ends the gesture here, so a drag or fling cut short by disabling doesn't carry on after the
  // next enable.
  motion_->dragging = false;
  motion_->velocity = Vector2::zero;
}

RectTransform& ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return *v;
  return rectTransform();
}

void ScrollRect::UpdateBounds() const {
  RectTransform& view = viewRect();
  const Rect vr = view.rect();
  view_ = {vr.center(), vr.size()};
  RectTransform* c = content.get();
  if (!c) {
    // Without content the box is emptied, so no stale bounds from an earlier content remain.
    content_ = {};
    return;
  }
  // The content's corners in the viewport's space.
  Vector3 corners[4];
  c->GetWorldCorners(corners);
  Vector2 lo(Mathf::Infinity, Mathf::Infinity), hi(-Mathf::Infinity, -Mathf::Infinity);
  for (const Vector3& w : corners) {
    // Taking the min and max over all four corners gives an upright box even when the content is
    // rotated or scaled against the view.
    const Vector3 p = view.InverseTransformPoint(w);
    lo = Vector2::Min(lo, {p.x, p.y});
    hi = Vector2::Max(hi, {p.x, p.y});
  }
  Vector2 size = hi - lo;
  Vector2 center = (lo + hi) * 0.5f;
  // Content smaller than the view behaves as if it filled it, anchored by its pivot.
  const Vector2 pivot = c->pivot();
  const Vector2 excess = view_.size - size;
  for (int a = 0; a < 2; ++a) {
    if (excess[a] > 0) {
      // With a view of 0..100 and content at 40..100 with pivot y 1, excess is 40 and the centre
      // goes from 70 to 50, so the box becomes 0..100 and content resting at the top counts as in
      // place.
      center[a] -= excess[a] * (pivot[a] - 0.5f);
      size[a] = view_.size[a];
    }
  }
  content_ = {center, size};
}

// Returns the shift that would close the gap between content and view edge once the content has
// moved by delta; zero means no gap. Disabled axes and unrestricted movement give zero. For a view
// starting at 0 and a content minimum of 30 after the move, the result is -30.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  const Vector2 lo = content_.min() + delta, hi = content_.max() + delta;
  const bool axes[2] = {horizontal, vertical};
  for (int a = 0; a < 2; ++a) {
    if (!axes[a]) continue;
    if (lo[a] > view_.min()[a]) offset[a] = view_.min()[a] - lo[a];
    else if (hi[a] < view_.max()[a]) offset[a] = view_.max()[a] - hi[a];
  }
  return offset;
}

float ScrollRect::RubberDelta(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result keeps the sign of over and approaches viewSize without reaching it. With over 100
  // and viewSize 200 it is (1 - 1 / 1.275) * 200, about 43.
  return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(over);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  const Vector2 current = c->anchoredPosition();
  // A disabled axis keeps its current value, whatever the caller worked out for it.
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (!Same(position, current)) {
    c->SetAnchoredPosition(position);
    // The move makes the cached content box stale, so it is measured again at once.
    UpdateBounds();
  }
}

float ScrollRect::NormalizedOnAxis(int a) const {
  UpdateBounds();
  if (content_.size[a] <= view_.size[a] || Mathf::Approximately(content_.size[a], view_.size[a]))
    return view_.min()[a] > content_.min()[a] ? 1.0f : 0.0f;
  // With a view of 0..200 and content of size 300 starting at -50, this is 50 / 100 = 0.5. The
  // branch above keeps the divisor from being zero or close to it.
  return (view_.min()[a] - content_.min()[a]) / (content_.size[a] - view_.size[a]);
}

void ScrollRect::SetNormalizedOnAxis(float value, int a) {
  RectTransform* c = content.get();
  if (!c) return;
  UpdateBounds();
  const float hidden = content_.size[a] - view_.size[a];
  const float wantMin = view_.min()[a] - value * hidden;
  Vector2 pos = c->anchoredPosition();
  // The distance the content's minimum must travel is added to the anchored position, which works
  // whatever the anchors and pivot are.
  const float next = pos[a] + wantMin - content_.min()[a];
  if (std::abs(next - pos[a]) > 0.01f) {
    pos[a] = next;
    c->SetAnchoredPosition(pos);
    // A leftover fling would carry the content away from the position just set.
    motion_->velocity[a] = 0;
    UpdateBounds();
  }
}

Vector2 ScrollRect::normalizedPosition() const { return {NormalizedOnAxis(0), NormalizedOnAxis(1)}; }
void ScrollRect::SetNormalizedPosition(const Vector2& v) {
  SetNormalizedOnAxis(v.x, 0);
  SetNormalizedOnAxis(v.y, 1);
}
float ScrollRect::horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedOnAxis(1); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 1); }

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  motion_->velocity = Vector2::zero;  // a touch stops a fling
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !IsActive() || !content) return;
  UpdateBounds();
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, local)) return;
  Motion& m = motion_.value;
  // Both start points are kept so that OnDrag can work from the total pointer movement; clamping
  // in one event then adds no error to the next.
  m.pointerStart = local;
  m.contentStart = content->anchoredPosition();
  m.dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  Motion& m = motion_.value;
  if (!m.dragging || e.button != PointerEventData::InputButton::Left || !IsActive() || !content) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, local)) return;
  UpdateBounds();
  Vector2 position = m.contentStart + (local - m.pointerStart);
  const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  // This puts the content exactly on the edge; the elastic case then gives back a damped part. A
  // pull 100 past the edge of a 200 wide view ends about 43 past it.
  position += offset;
  if (movementType == MovementType::Elastic) {
    // Past the edge the content follows the finger less and less.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, view_.size.x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, view_.size.y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  // The velocity is left alone, so Tick can carry it on as a fling.
  motion_->dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!IsActive() || !content) return;
  UpdateBounds();
  Vector2 delta = e.scrollDelta;
  delta.y *= -1;  // wheel up shows what is above: the content moves down
  if (vertical && !horizontal) {
    // With one axis enabled, the stronger wheel direction drives it, so a sideways wheel can
    // scroll a vertical list.
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
  // Only clamped movement is held at the edge here; elastic content may overshoot and is drawn
  // back by Tick.
  if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
  SetContentAnchoredPosition(position);
}

void ScrollRect::Tick(float dt) {
  RectTransform* c = content.get();
  // A zero step must stop here, because the drag velocity below divides by dt.
  if (!c || dt <= 0) return;
  Motion& m = motion_.value;
  UpdateBounds();
  const Vector2 offset = CalculateOffset(Vector2::zero);
  if (!m.dragging && (offset != Vector2::zero || m.velocity != Vector2::zero)) {
    Vector2 position = c->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      if (movementType == MovementType::Elastic && offset[a] != 0) {
        float speed = m.velocity[a];
        // The velocity passes in and out through speed, so a fling that crosses the edge runs
        // smoothly into the return.
        position[a] = Mathf::SmoothDamp(position[a], position[a] + offset[a], speed, elasticity, Mathf::Infinity, dt);
        if (std::abs(speed) < 1) speed = 0;
        m.velocity[a] = speed;
      } else if (inertia) {
        // The power makes the decay independent of frame rate: two half-second steps at 0.135 each
        // keep about 0.367, together 0.135.
        m.velocity[a] *= std::pow(decelerationRate, dt);
        if (std::abs(m.velocity[a]) < 1) m.velocity[a] = 0;
        position[a] += m.velocity[a] * dt;
      } else {
        m.velocity[a] = 0;
      }
    }
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (m.dragging && inertia) {
    const Vector2 fresh = (c->anchoredPosition() - m.prevPosition) / dt;
    // Blending evens out jerky pointer input: at dt 0.02 a fifth of the fresh velocity is taken
    // in.
    m.velocity = Vector2::Lerp(m.velocity, fresh, dt * 10);
  }
  const Vector2 now = c->anchoredPosition();
  const bool changed = !m.hasPrev || !Same(now, m.prevPosition) || !Same(view_.center, m.prevView.center) ||
                       !Same(view_.size, m.prevView.size) || !Same(content_.size, m.prevContent.size);
  if (changed) {
    // The first tick only records a baseline and raises no event. As now was read before the call,
    // a handler that moves the content causes another event on the next tick.
    if (m.hasPrev) onValueChanged.Invoke(normalizedPosition());
    m.prevPosition = now;
    m.prevView = view_;
    m.prevContent = content_;
    m.hasPrev = true;
  }
}

}  // namespace engine
