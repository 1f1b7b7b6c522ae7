#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// Height is the full length, caps included; direction 0 = X, 1 = Y, 2 = Z.
class CapsuleCollider : public Collider {
  ENGINE_COMPONENT(CapsuleCollider, Collider)
 public:
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& c);
  float radius() const { return radius_; }
  void SetRadius(float r);
  float height() const { return height_; }
  void SetHeight(float h);
  int direction() const { return direction_; }
  void SetDirection(int axis);
  ColliderShapeInfo ShapeInfo() const override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
