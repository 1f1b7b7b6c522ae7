#include "hero/FollowTargetCamera.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

using namespace engine;

void FollowTargetCamera::FixedUpdate() {
  if (!Target) return;
  Vector3 heading = Target->forward();
  heading.y = 0;
  heading = heading.sqrMagnitude() > 1e-10f ? heading.normalized() : Vector3::forward;
  const float dt = Time::deltaTime();
  Transform& rig = transform();
  rig.SetPosition(Vector3::Lerp(rig.position(), Target->position(), Mathf::Clamp01(PositionFolowForce * dt)));
  rig.SetRotation(Quaternion::Slerp(rig.rotation(), Quaternion::LookRotation(heading), Mathf::Clamp01(RotationFolowForce * dt)));
}
