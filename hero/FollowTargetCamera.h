#pragma once
// The helicopter's follow camera: each physics step it eases toward its target and turns to look
// along the target's heading, ignoring the target's pitch and roll.
#include "engine/core/GameObject.h"

class FollowTargetCamera : public engine::Behaviour {
  ENGINE_COMPONENT(FollowTargetCamera, engine::Behaviour)
 public:
  engine::Ref<engine::Transform> Target;
  float PositionFolowForce = 5;
  float RotationFolowForce = 5;

  void FixedUpdate() override;
  static void Reflect(engine::TypeBuilder<FollowTargetCamera>& t);
};
