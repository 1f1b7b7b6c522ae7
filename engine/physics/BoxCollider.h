/*
 * Stores a box's centre and size in local space, size one per axis by default; the setters rebuild
 * the shape only on change.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  ENGINE_COMPONENT(BoxCollider, Collider)
 public:
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& c);
  const Vector3& size() const { return size_; }
  void SetSize(const Vector3& s);
  ColliderShapeInfo ShapeInfo() const override;

 private:
  Vector3 center_;
  Vector3 size_ = Vector3::one;
};

}  // namespace engine
