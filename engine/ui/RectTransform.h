#pragma once
// The transform of every UI object: a rectangle placed by anchors in its parent's rectangle.
// On an overlay canvas the world position is the screen point in pixels (origin bottom-left),
// so a crosshair's screen point is simply its position().
#include <cstdint>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class UIBehaviour;

class RectTransform : public Transform {
  ENGINE_COMPONENT(RectTransform, Transform)
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  RectTransform() = default;
  // Copies the placement; the UI parts of the copy register themselves.
  RectTransform(const RectTransform& other);
  ~RectTransform() override;

  Vector2 anchorMin() const;
  void SetAnchorMin(const Vector2& v);
  Vector2 anchorMax() const;
  void SetAnchorMax(const Vector2& v);
  Vector2 pivot() const;
  void SetPivot(const Vector2& v);
  // The pivot relative to the anchor reference point, in the parent's units.
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(const Vector2& v);
  // Size minus the part the anchors give: equals the size when both anchors meet.
  Vector2 sizeDelta() const;
  void SetSizeDelta(const Vector2& v);
  // Lower-left and upper-right corners relative to their anchors.
  Vector2 offsetMin() const;
  void SetOffsetMin(const Vector2& v);
  Vector2 offsetMax() const;
  void SetOffsetMax(const Vector2& v);
  // Anchors, position and size in one go (layouts).
  void SetPlacement(const Vector2& anchorMin, const Vector2& anchorMax, const Vector2& anchoredPosition,
                    const Vector2& sizeDelta);

  // The rectangle in local space: its origin sits at the pivot.
  Rect rect() const;
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one parent edge, inset from it, with the given size along that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Corners bottom-left, top-left, top-right, bottom-right.
  void GetLocalCorners(Vector3 corners[4]) const;
  void GetWorldCorners(Vector3 corners[4]) const;

  // Engine side: the UI components on this object.
  const std::vector<UIBehaviour*>& uiParts() const { return parts_; }
  void RegisterPart(UIBehaviour* part);
  void UnregisterPart(UIBehaviour* part);
  template <class T>
  T* FindPart(std::uint32_t kind) const;
  // Re-places this rect if its parent's rectangle changed behind its back; cheap when not.
  void Validate() const;
  // Bumped whenever the rectangle's size or pivot changes (layouts compare it).
  std::uint32_t rectVersion() const { return rectVersion_; }

 protected:
  void OnParentChanged(bool worldPositionStays) override;

 private:
  // Anchor reference point inside the parent rect, relative to the parent's pivot.
  Vector2 AnchorReference(const Rect& parentRect) const;
  Rect ParentRect() const;
  // Picks up writes made through the plain Transform setters.
  void Sync() const;
  // Writes localPosition from anchoredPosition in the current parent rect.
  void Place();
  void RectChanged(const Rect& before);
  void ParentRectChanged();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  mutable Vector2 anchoredPosition_;
  mutable Rect parentRect_;             // the parent rect localPosition was placed in
  mutable std::uint32_t syncedVersion_ = 0;
  mutable bool initialized_ = false;
  std::uint32_t rectVersion_ = 0;
  std::vector<UIBehaviour*> parts_;
};

// The transform as a RectTransform, or null; cheaper than a dynamic_cast on hot paths.
inline RectTransform* AsRect(Transform* t) {
  return t && t->GetType().IsA(RectTransform::StaticType()) ? static_cast<RectTransform*>(t) : nullptr;
}
inline const RectTransform* AsRect(const Transform* t) { return AsRect(const_cast<Transform*>(t)); }

}  // namespace engine

#include "engine/ui/UIBehaviour.h"

namespace engine {

template <class T>
T* RectTransform::FindPart(std::uint32_t kind) const {
  for (UIBehaviour* p : parts_)
    if (p->uiKind() & kind) return static_cast<T*>(p);
  return nullptr;
}

}  // namespace engine
