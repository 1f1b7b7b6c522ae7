/*
 * Finds and caches the scene's camera, and on each physics step either runs the kit's rig or turns
 * the camera on the spot towards its target.
 */
#include "hero/qvThirdPersonCamera.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace com::tarvel::games {

engine::Ref<qvThirdPersonCamera> qvThirdPersonCamera::_instance;

engine::Ref<qvThirdPersonCamera> qvThirdPersonCamera::Instance() {
  // A destroyed camera reads as missing, so the next call searches again.
  if (!_instance) _instance = engine::FindObjectOfType<qvThirdPersonCamera>(true);
  return _instance;
}

void qvThirdPersonCamera::FixedUpdate() {
  if (!useRotateOnly) {
    kit::chr::ThirdPersonCamera::FixedUpdate();
    return;
  }
  if (!currentTarget) return;
  engine::Transform& cam = CameraTransform();
  const engine::Vector3 to = currentTarget->position() - cam.position();
  // Within 0.0001 units of the target there is no usable direction to look along.
  if (to.sqrMagnitude() < 1e-8f) return;
  // The mouse angles are multiplied on the right, so they turn the view relative to the line to
  // the target.
  const engine::Quaternion wanted =
      engine::Quaternion::LookRotation(to) * engine::Quaternion::Euler(mouseY + mouseOffsetY, mouseX + mouseOffsetX, 0);
  // Covers a share of the remaining turn: a smoothing of 10 with a 0.02 second step gives 0.2.
  cam.SetRotation(engine::Quaternion::Slerp(cam.rotation(), wanted, smoothCameraRotation * engine::Time::fixedDeltaTime()));
}

}  // namespace com::tarvel::games
