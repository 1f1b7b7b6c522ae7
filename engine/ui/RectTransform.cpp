/*
 * Derives a rect from the parent's rect, anchors, size delta and pivot, and keeps the anchored
 * position and the transform's local position in step. Sync reads a moved local position back into
 * the anchored one; Place writes the other way. Setters bring the state up to date, remember the
 * old rect, change fields, then let RectChanged pass a new rect down to the children. The cached
 * parentRect_ is what both directions measure against, so when it is replaced matters.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
Vector2 Mul(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
bool SameRect(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
// The rect is in local space with the pivot at the origin. A parent 800 wide, anchors 0 to 1 and a
// size delta of -20 give width 780, and pivot 0.5 puts x at -390.
Rect RectFor(const Rect& parentRect, const Vector2& aMin, const Vector2& aMax, const Vector2& sizeDelta,
             const Vector2& pivot) {
  const Vector2 size = Mul(parentRect.size(), aMax - aMin) + sizeDelta;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}
}  // namespace

// The part list is left out, so the copy does not point at the source object's parts.
RectTransform::RectTransform(const RectTransform& o)
    : Transform(o),
      anchorMin_(o.anchorMin_),
      anchorMax_(o.anchorMax_),
      pivot_(o.pivot_),
      sizeDelta_(o.sizeDelta_),
      anchoredPosition_(o.anchoredPosition_),
      parentRect_(o.parentRect_),
      initialized_(o.initialized_) {}

RectTransform::~RectTransform() = default;

Rect RectTransform::ParentRect() const {
  if (auto* p = AsRect(parentRaw())) return p->rect();
  // Without a rect parent the anchors contribute nothing and the size is just sizeDelta.
  return {};
}

// The point in the parent's space that anchoredPosition is measured from: the pivot's fraction of
// the way between the anchors. With parent x from -400 to 400, anchors 0 to 1 and pivot 0.25, it
// is -200.
Vector2 RectTransform::AnchorReference(const Rect& pr) const {
  const Vector2 t = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
  return pr.position() + Mul(pr.size(), t);
}

void RectTransform::Sync() const {
  if (!initialized_) {
    // A new rect (or one replacing a plain transform) keeps where it stands.
    initialized_ = true;
    parentRect_ = ParentRect();
    // The complement can never equal the current version, so the read below is sure to run.
    syncedVersion_ = ~poseVersion();
  }
  if (syncedVersion_ == poseVersion()) return;
  const Vector3& lp = localPosition();
  // Uses the cached parent rect, the one the local position was placed against, not the parent's
  // present one.
  const Vector2 ref = AnchorReference(parentRect_);
  anchoredPosition_ = {lp.x - ref.x, lp.y - ref.y};
  syncedVersion_ = poseVersion();
}

void RectTransform::Validate() const {
  Sync();
  // Getters reach this too, so merely reading a rect can move the transform and update its
  // children.
  if (!SameRect(ParentRect(), parentRect_)) const_cast<RectTransform*>(this)->ParentRectChanged();
}

void RectTransform::Place() {
  const Vector3 lp = localPosition();
  const Vector2 ref = AnchorReference(parentRect_);
  const Vector3 want(ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, lp.z);
  if (want.x != lp.x || want.y != lp.y) SetLocalPosition(want);
  // Recording the version after the write keeps Sync from reading our own move back as an outside
  // one.
  syncedVersion_ = poseVersion();
}

void RectTransform::RectChanged(const Rect& before) {
  const Rect now = RectFor(parentRect_, anchorMin_, anchorMax_, sizeDelta_, pivot_);
  // Stops the walk down the tree where nothing changed. Moving alone does not count, since the
  // rect is relative to the pivot.
  if (SameRect(before, now)) return;
  ++rectVersion_;
  for (Transform* c : childrenRaw())
    if (auto* rc = AsRect(c)) rc->ParentRectChanged();
}

void RectTransform::ParentRectChanged() {
  // Must come before parentRect_ is replaced: an outside move still pending would otherwise be
  // measured against the new parent rect and give a wrong offset.
  Sync();
  const Rect before = RectFor(parentRect_, anchorMin_, anchorMax_, sizeDelta_, pivot_);
  parentRect_ = ParentRect();
  Place();
  RectChanged(before);
}

Rect RectTransform::rect() const {
  Validate();
  return RectFor(parentRect_, anchorMin_, anchorMax_, sizeDelta_, pivot_);
}

Vector2 RectTransform::anchorMin() const { return anchorMin_; }
Vector2 RectTransform::anchorMax() const { return anchorMax_; }
Vector2 RectTransform::pivot() const { return pivot_; }
Vector2 RectTransform::sizeDelta() const { return sizeDelta_; }

Vector2 RectTransform::anchoredPosition() const {
  Validate();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(const Vector2& v) {
  Validate();
  anchoredPosition_ = v;
  Place();
}

// No Place here: the anchor reference does not depend on size, so the pivot stays where it is.
void RectTransform::SetSizeDelta(const Vector2& v) {
  Validate();
  const Rect before = RectFor(parentRect_, anchorMin_, anchorMax_, sizeDelta_, pivot_);
  sizeDelta_ = v;
  RectChanged(before);
}

void RectTransform::SetAnchorMin(const Vector2& v) {
  // The anchored position and size delta keep their numbers, so the rect itself may move or
  // resize.
  SetPlacement(v, anchorMax_, anchoredPosition(), sizeDelta_);
}

void RectTransform::SetAnchorMax(const Vector2& v) {
  SetPlacement(anchorMin_, v, anchoredPosition(), sizeDelta_);
}

void RectTransform::SetPivot(const Vector2& v) {
  Validate();
  const Rect before = RectFor(parentRect_, anchorMin_, anchorMax_, sizeDelta_, pivot_);
  pivot_ = v;
  // With separated anchors the reference point depends on the pivot, so the local position has to
  // be worked out again.
  Place();
  RectChanged(before);
}

void RectTransform::SetPlacement(const Vector2& aMin, const Vector2& aMax, const Vector2& position,
                                 const Vector2& size) {
  Validate();
  const Rect before = RectFor(parentRect_, anchorMin_, anchorMax_, sizeDelta_, pivot_);
  anchorMin_ = aMin;
  anchorMax_ = aMax;
  anchoredPosition_ = position;
  sizeDelta_ = size;
  Place();
  RectChanged(before);
}

// The lower-left corner measured from anchorMin; offsetMax is the upper-right one from anchorMax.
// A size delta of -20 at position 0 with pivot 0.5 gives 10 and -10.
Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const { return anchoredPosition() + Mul(sizeDelta_, Vector2::one - pivot_); }

void RectTransform::SetOffsetMin(const Vector2& v) {
  const Vector2 offset = v - offsetMin();
  // Keeps the opposite corner still: raising the offset by 10 with pivot 0.5 shrinks the size by
  // 10 and moves the position by 5. offsetMin() has already refreshed anchoredPosition_.
  SetPlacement(anchorMin_, anchorMax_, anchoredPosition_ + Mul(offset, Vector2::one - pivot_), sizeDelta_ - offset);
}

void RectTransform::SetOffsetMax(const Vector2& v) {
  const Vector2 offset = v - offsetMax();
  SetPlacement(anchorMin_, anchorMax_, anchoredPosition_ + Mul(offset, pivot_), sizeDelta_ + offset);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Validate();
  const int i = static_cast<int>(axis);
  Vector2 sd = sizeDelta_;
  // Takes off what the anchors already span: size 500 in an 800 wide parent with anchors 0.25 and
  // 0.75 needs a delta of 100.
  sd[i] = size - parentRect_.size()[i] * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool end = edge == Edge::Top || edge == Edge::Right;
  const float anchor = end ? 1.0f : 0.0f;
  Vector2 aMin = anchorMin_, aMax = anchorMax_, pos = anchoredPosition(), sd = sizeDelta_;
  aMin[axis] = anchor;
  aMax[axis] = anchor;
  sd[axis] = size;
  // Positive insets point inward from either edge. On the right, inset 10, size 100 and pivot 0.5
  // give -60.
  pos[axis] = end ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis];
  SetPlacement(aMin, aMax, pos, sd);
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
  const Rect r = rect();
  // Corners run clockwise from the lower left.
  corners[0] = {r.xMin(), r.yMin(), 0};
  corners[1] = {r.xMin(), r.yMax(), 0};
  corners[2] = {r.xMax(), r.yMax(), 0};
  corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  GetLocalCorners(corners);
  const Matrix4x4& m = localToWorldMatrix();
  for (int i = 0; i < 4; ++i) corners[i] = m.MultiplyPoint3x4(corners[i]);
}

void RectTransform::OnParentChanged(bool worldPositionStays) {
  if (!initialized_) {
    // A first Sync takes the present pose as the placement, so there is no older one to carry
    // over.
    Sync();
    return;
  }
  if (worldPositionStays) {
    // The world pose was kept: read the anchored position back in the new parent.
    const Rect before = RectFor(parentRect_, anchorMin_, anchorMax_, sizeDelta_, pivot_);
    // Replaced before Sync, the reverse of ParentRectChanged, because the local position already
    // belongs to the new parent.
    parentRect_ = ParentRect();
    syncedVersion_ = ~poseVersion();
    Sync();
    RectChanged(before);
  } else {
    // Local values were kept: the anchored placement holds in the new parent.
    ParentRectChanged();
  }
}

void RectTransform::RegisterPart(UIBehaviour* part) {
  // Registering twice has no effect. The list holds plain pointers, so a part must be unregistered
  // before it is destroyed.
  if (std::find(parts_.begin(), parts_.end(), part) == parts_.end()) parts_.push_back(part);
}

void RectTransform::UnregisterPart(UIBehaviour* part) {
  parts_.erase(std::remove(parts_.begin(), parts_.end(), part), parts_.end());
}

}  // namespace engine
