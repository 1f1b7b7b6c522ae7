#pragma once
// On a stunt car: once the car leaves the ground it is rolled about the world's x axis by a torque
// that grows from nothing to rotationForce over rotationDuration, again and again while it flies.
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "kits/carphysics/Controller.h"

class StuntController : public engine::Behaviour {
  ENGINE_COMPONENT(StuntController, engine::Behaviour)
 public:
  engine::Ref<kit::car::Controller> carController;  // its grounded state and body are used
  bool enableStuntRotation = false;
  float rotationForce = 10;    // the torque at the end of a rotation, as an acceleration
  float rotationDuration = 2;  // seconds
  bool isRotating = false;

  void FixedUpdate() override;

  static void Reflect(engine::TypeBuilder<StuntController>&) {}

 private:
  engine::Routine ApplySmoothRotation();
};
