#pragma once
// Turns a car upright again (keeping its heading) once it has been off the ground for longer
// than rotationDelay, and lifts it once per flight so it lands on its wheels.
#include "engine/core/GameObject.h"
#include "kits/carphysics/Controller.h"

class VehicleRotationHandler : public engine::Behaviour {
  ENGINE_COMPONENT(VehicleRotationHandler, engine::Behaviour)
 public:
  engine::Ref<kit::car::Controller> carController;  // taken at start; gives the grounded flag
  float timeSinceNotGrounded = 0;
  float rotationDelay = 1;
  float liftHeight = 2;  // once per airborne episode

  void Start() override;
  void FixedUpdate() override;

 private:
  bool lifted_ = false;
};
