#include "hero/RotationStabilizer.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "kits/carphysics/Controller.h"

using namespace engine;

void RotationStabilizer::OnTriggerEnter(Collider& other) {
  Ref<kit::car::Controller> car = other.GetComponentInParent<kit::car::Controller>();
  if (!car) return;
  vehicleController = car;
  initialRotation = car->transform().rotation();
  isVehicleInside = true;
}

void RotationStabilizer::OnTriggerExit(Collider& other) {
  // Only the car body's own collider lets go: a wheel or a bumper leaving keeps the hold.
  Ref<kit::car::Controller> own = other.GetComponent<kit::car::Controller>();
  if (!own || own.get() != vehicleController.get()) return;
  isVehicleInside = false;
  vehicleController.reset();
}

// Once a step, however many of the car's colliders are inside.
void RotationStabilizer::FixedUpdate() {
  if (!isVehicleInside || !vehicleController) return;
  Transform& car = vehicleController->transform();
  car.SetRotation(Quaternion::Slerp(car.rotation(), initialRotation, Mathf::Clamp01(kHoldRate * Time::deltaTime())));
}
