#pragma once
// A trigger zone that holds a car upright: the car that drives in is turned back towards the
// rotation it came in with until it leaves.
#include "engine/core/GameObject.h"

namespace kit::car {
class Controller;
}

class RotationStabilizer : public engine::Behaviour {
  ENGINE_COMPONENT(RotationStabilizer, engine::Behaviour)
 public:
  engine::Quaternion initialRotation;
  bool isVehicleInside = false;
  engine::Ref<kit::car::Controller> vehicleController;

  static constexpr float kHoldRate = 15;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void FixedUpdate() override;
};
