#pragma once
// The water creature's follow camera (the dolphin's, the crocodile's and the shark's): after every
// frame's updates it closes a share of the gap to a point behind and above its target and turns
// towards the target's heading.
#include "engine/core/GameObject.h"

class DolphineCameraFollow : public engine::Behaviour {
  ENGINE_COMPONENT(DolphineCameraFollow, engine::Behaviour)
 public:
  engine::Ref<engine::Transform> target;
  float distance = 5;
  float height = 2;
  float followSpeed = 0.1f;  // share of the gap closed a frame
  float rotationSpeed = 5;
  engine::Vector3 rotationOffset;  // degrees

  void LateUpdate() override;
  static void Reflect(engine::TypeBuilder<DolphineCameraFollow>& t);
};
