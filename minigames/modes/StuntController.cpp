/*
 * Turns an airborne car about the world's right axis: FixedUpdate starts ApplySmoothRotation, and
 * isRotating keeps another from starting until that one has run its full duration.
 */
#include "minigames/modes/StuntController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

void StuntController::FixedUpdate() {
  if (!carController || carController->isGrounded() || !enableStuntRotation || isRotating) return;
  // A car still held before the drive is not flying, whatever its unsettled wheels say.
  if (!carController->enabled() || (carController->rigidbody && carController->rigidbody->isKinematic())) return;
  StartRoutine(ApplySmoothRotation());
}

Routine StuntController::ApplySmoothRotation() {
  isRotating = true;
  float elapsed = 0;
  const float force = rotationForce;
  Log::Info("yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy", this);
  while (elapsed < rotationDuration) {
    if (carController && carController->rigidbody) {
      // The push grows from zero and, as an acceleration, ignores mass: with rotationDuration 2
      // and rotationForce 10, half a second in the share is 0.25 and the torque 2.5.
      const float share = std::clamp(elapsed / rotationDuration, 0.0f, 1.0f);
      carController->rigidbody->AddTorque(Vector3::right * (share * force), ForceMode::Acceleration);
    }
    elapsed += Time::deltaTime();
    co_await NextFrame{};
    Log::Info("rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr", this);
  }
  isRotating = false;
}
