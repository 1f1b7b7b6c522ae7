/*
 * Stores a sphere's centre and radius, which change through setters, and reports them to the
 * physics side as a shape description.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
  ENGINE_COMPONENT(SphereCollider, Collider)
 public:
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& c);
  float radius() const { return radius_; }
  void SetRadius(float r);
  ColliderShapeInfo ShapeInfo() const override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
};

}  // namespace engine
