#pragma once
// The selection screens' camera: orbits the item on show, turned by dragging and slowly on its
// own when left alone.
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

class GarageCameraTouchRotate : public engine::Behaviour {
  ENGINE_COMPONENT(GarageCameraTouchRotate, engine::Behaviour)
 public:
  engine::Ref<engine::Transform> target;
  float distance = 5.0f;
  float rotateSpeed = 0.3f;  // degrees per pixel of drag
  float smoothTime = 8.0f;
  float minY = -10.0f;
  float maxY = 40.0f;  // pitch limits, degrees
  bool enableIdleRotation = true;
  float idleRotateSpeed = 8.0f;  // degrees per second
  float idleDelay = 2.5f;
  float targetX = 0, targetY = 0, currentX = 0, currentY = 0;  // yaw and pitch
  float idleTimer = 0;

  void Start() override;
  void LateUpdate() override;

 private:
  engine::Vector2 lastMouse_;
};
