/*
 * Eases the camera's position and rotation towards a pose derived from the target, and leaves the
 * camera alone while there is no target.
 */
#include "minigames/rides/DolphineCameraFollow.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

using namespace engine;

void DolphineCameraFollow::Reflect(TypeBuilder<DolphineCameraFollow>&) {}

void DolphineCameraFollow::LateUpdate() {
  if (!target) return;
  Transform& cam = transform();
  const Vector3 wanted = target->position() - target->forward() * distance + Vector3::up * height;
  // At 0.1, a gap of 10 units shrinks to 9, then 8.1.
  cam.SetPosition(Vector3::Lerp(cam.position(), wanted, Mathf::Clamp01(followSpeed)));
  const Quaternion look = Quaternion::LookRotation(target->forward()) * Quaternion::Euler(rotationOffset);
  cam.SetRotation(Quaternion::Slerp(cam.rotation(), look, rotationSpeed * Time::deltaTime()));
}
