#pragma once
// The water creature's follow camera. What the hero's rides set of it; its following comes with
// the mini-games.
#include "engine/core/GameObject.h"

class DolphineCameraFollow : public engine::Behaviour {
  ENGINE_COMPONENT(DolphineCameraFollow, engine::Behaviour)
 public:
  engine::Ref<engine::Transform> target;
  float distance = 5;
  float height = 2;
  float followSpeed = 0.1f;
  float rotationSpeed = 5;
  engine::Vector3 rotationOffset;  // degrees
};
