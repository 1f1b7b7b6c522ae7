/*
 * Passes camera settings on to the DolphineCameraFollow on the same object, in two ways.
 * ApplyCameraSettings copies all the stored values at once, while the setters go through the
 * shared Instance and write one value straight to the camera.
 */
#include "minigames/rides/DolphinCameraController.h"

#include "engine/core/Log.h"
#include "minigames/rides/DolphineCameraFollow.h"

using namespace engine;

Ref<DolphinCameraController> DolphinCameraController::Instance;

void DolphinCameraController::Reflect(TypeBuilder<DolphinCameraController>& t) {
  t.Op("ApplyCameraSettings", &DolphinCameraController::ApplyCameraSettings);
}

void DolphinCameraController::Awake() {
  // The first controller keeps the place; a later one does not replace it while it exists.
  if (!Instance) Instance = Ref<DolphinCameraController>(*this);
}

void DolphinCameraController::Start() { dolphinCam = GetComponent<DolphineCameraFollow>(); }

void DolphinCameraController::ApplyCameraSettings() {
  if (!dolphinCam) return;
  dolphinCam->distance = cameraDistance;
  dolphinCam->height = cameraHeight;
  dolphinCam->followSpeed = followSpeed;
  dolphinCam->rotationSpeed = rotationSpeed;
  dolphinCam->rotationOffset = rotationOffset;
  Log::Info("Dolphin Camera Settings Applied");
}

// Null without an instance or before its camera is found, and the setters then do nothing.
DolphineCameraFollow* DolphinCameraController::Camera() {
  return Instance && Instance->dolphinCam ? Instance->dolphinCam.get() : nullptr;
}

void DolphinCameraController::SetCameraDistance(float value) {
  // The stored cameraDistance is not changed, so a later ApplyCameraSettings overwrites this
  // value; the other setters work alike.
  if (auto cam = Camera()) cam->distance = value;
}
void DolphinCameraController::SetCameraHeight(float value) {
  if (auto cam = Camera()) cam->height = value;
}
void DolphinCameraController::SetFollowSpeed(float value) {
  if (auto cam = Camera()) cam->followSpeed = value;
}
void DolphinCameraController::SetRotationSpeed(float value) {
  if (auto cam = Camera()) cam->rotationSpeed = value;
}
void DolphinCameraController::SetRotationOffset(float x, float y, float z) {
  if (auto cam = Camera()) cam->rotationOffset = Vector3(x, y, z);
}
