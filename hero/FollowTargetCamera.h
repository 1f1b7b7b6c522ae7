#pragma once
// A camera rig that follows a target (a called-up helicopter, a ride) on the physics step, looking
// along the target's level heading.
#include "engine/core/GameObject.h"

class FollowTargetCamera : public engine::Behaviour {
  ENGINE_COMPONENT(FollowTargetCamera, engine::Behaviour)
 public:
  engine::Ref<engine::Transform> Target;
  float PositionFolowForce = 5;
  float RotationFolowForce = 5;

  void FixedUpdate() override;
};
