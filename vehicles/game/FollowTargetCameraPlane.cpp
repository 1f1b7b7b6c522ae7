/*
 * Splits the work in two: Update chooses the offset from keys or speed, and FixedUpdate eases the
 * camera to it and turns it to face the target.
 */
#include "vehicles/game/FollowTargetCameraPlane.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

float FollowTargetCameraPlane::ZoomDistance(float speed) const {
  // With the defaults, speed 100 gives 20 + 10 = 30, and from 300 up the distance stays at 50.
  return Mathf::Clamp(BaseDistance + speed * SpeedZoomFactor, MinZoomDistance, MaxZoomDistance);
}

void FollowTargetCameraPlane::Start() { currentOffset = {0, BaseHeight, -BaseDistance}; }

void FollowTargetCameraPlane::Update() {
  if (Input::GetKeyDown(CockpitViewKey)) currentOffset = cockpitOffset;
  else if (Input::GetKeyDown(TailViewKey)) currentOffset = tailOffset;
  else if (Input::GetKeyDown(CinematicViewKey)) currentOffset = cinematicOffset;
  else if (Target) {
    if (auto body = Target->gameObject().GetComponent<Rigidbody>())
      currentOffset = {0, BaseHeight, -ZoomDistance(body->velocity().magnitude())};
  }
}

void FollowTargetCameraPlane::FixedUpdate() {
  if (!Target) return;
  const float dt = Time::fixedDeltaTime();
  // The target's rotation carries the offset along, so the camera swings round as the plane
  // pitches and banks.
  const Vector3 goal = Target->position() + Target->rotation() * currentOffset;
  transform().SetPosition(Vector3::Lerp(transform().position(), goal, Mathf::Clamp01(PositionFollowSpeed * dt)));
  const Vector3 look = Target->position() - transform().position();
  // With the camera on the target there is no direction to look in, so the old rotation stays.
  if (look.sqrMagnitude() > 1e-6f)
    transform().SetRotation(Quaternion::Slerp(transform().rotation(), Quaternion::LookRotation(look), RotationFollowSpeed * dt));
}
