/*
 * Times how long the car has been ungrounded and, past the delay, eases it towards upright at each
 * physics step. Touching the ground resets both the timer and the lift flag.
 */
#include "vehicles/game/VehicleRotationHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;

void VehicleRotationHandler::Start() {
  carController = GetComponent<kit::car::Controller>();
  if (!carController) Log::Error("VehicleRotationHandler: no car physics controller (car::Controller) on " + name(), this);
}

void VehicleRotationHandler::FixedUpdate() {
  if (!carController || carController->isGrounded()) {
    timeSinceNotGrounded = 0;
    lifted_ = false;
    return;
  }
  const float dt = Time::fixedDeltaTime();
  timeSinceNotGrounded += dt;
  if (timeSinceNotGrounded <= rotationDelay) return;
  const Quaternion current = transform().rotation();
  // Only the yaw is kept: Euler angles (20, 90, 170) give the goal (0, 90, 0).
  const Quaternion upright = Quaternion::Euler(0, current.eulerAngles().y, 0);
  // With a 0.02 s step the factor is 0.04, so a step covers about 4% of the remaining turn.
  const Quaternion turned = Quaternion::Lerp(current, upright, 2 * dt);
  Vector3 position = transform().position();
  // Lifting every step would fling the car skywards; once per flight is enough to clear the ground.
  if (!lifted_) {
    position.y += liftHeight;
    lifted_ = true;
  }
  // Where there is a rigidbody the pose goes through it, so that physics works from the same pose;
  // the transform is written only without one.
  if (auto body = carController->rigidbody) {
    body->SetRotation(turned);
    body->SetPosition(position);
  } else {
    transform().SetPositionAndRotation(position, turned);
  }
}
