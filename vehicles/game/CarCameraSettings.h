#pragma once
// A vehicle's settings for the car kit's camera (distance and height behind it), with the spot
// where the hero steps out and the marker effect shown while the vehicle stands parked. Only the
// vehicle the camera follows keeps its values applied, so parked cars never override it.
#include "engine/core/GameObject.h"

namespace kit::car {
class Camera;
}

class CarCameraSettings : public engine::Behaviour {
  ENGINE_COMPONENT(CarCameraSettings, engine::Behaviour)
 public:
  static engine::Ref<CarCameraSettings> Instance;  // the first one created

  engine::Ref<kit::car::Camera> carCam;  // found in the scene at enable and at start
  float cameraDistance = 10;
  float cameraHeight = 3;
  engine::Ref<engine::Transform> exitPosition;  // where the hero is put on leaving
  engine::Ref<engine::GameObject> particle;     // marker effect on the parked vehicle

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ApplyCameraSettings();
  // The car camera follows this vehicle.
  bool IsFollowed() const;
  static void SetCameraDistance(float value);
  static void SetCameraHeight(float value);

  static void Reflect(engine::TypeBuilder<CarCameraSettings>& t);
};
