/*
 * Moves the rig by a fraction of the remaining gap on each step, position and rotation at separate
 * rates.
 */
#include "hero/FollowTargetCamera.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

using namespace engine;

void FollowTargetCamera::Reflect(TypeBuilder<FollowTargetCamera>&) {}

void FollowTargetCamera::FixedUpdate() {
  if (!Target) return;
  const float dt = Time::deltaTime();
  Vector3 heading = Target->forward();
  heading.y = 0;
  // Straight up or down: keep looking along the world's forward axis.
  heading = heading.sqrMagnitude() > 1e-8f ? heading.normalized() : Vector3::forward;
  Transform& rig = transform();
  // With force 5 and a dt of 0.02 this covers a tenth of the gap; the clamp stops a long step from
  // passing the target.
  rig.SetPosition(Vector3::Lerp(rig.position(), Target->position(), Mathf::Clamp01(PositionFolowForce * dt)));
  rig.SetRotation(Quaternion::Slerp(rig.rotation(), Quaternion::LookRotation(heading), RotationFolowForce * dt));
}
