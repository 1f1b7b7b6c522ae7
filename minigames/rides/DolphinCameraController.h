#pragma once
// Tuning for the follow camera on its object: five settings applied at once, and static setters
// that write straight into the first controller's camera (nothing while there is none).
#include "engine/core/GameObject.h"

class DolphineCameraFollow;

class DolphinCameraController : public engine::Behaviour {
  ENGINE_COMPONENT(DolphinCameraController, engine::Behaviour)
 public:
  static engine::Ref<DolphinCameraController> Instance;  // the first one made

  engine::Ref<DolphineCameraFollow> dolphinCam;  // found on this object at start
  float cameraDistance = 10;
  float cameraHeight = 3;
  float followSpeed = 0.1f;
  float rotationSpeed = 5;
  engine::Vector3 rotationOffset;

  void Awake() override;
  void Start() override;
  void ApplyCameraSettings();

  static void SetCameraDistance(float value);
  static void SetCameraHeight(float value);
  static void SetFollowSpeed(float value);
  static void SetRotationSpeed(float value);
  static void SetRotationOffset(float x, float y, float z);

  static void Reflect(engine::TypeBuilder<DolphinCameraController>& t);

 private:
  static DolphineCameraFollow* Camera();
};
