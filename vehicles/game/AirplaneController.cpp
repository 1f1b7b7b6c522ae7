/*
 * Update stores the control axes and the boost state each frame, and FixedUpdate turns them into
 * forces and torques on AirplaneModel. The collision callbacks flip isOnGround, which selects
 * taxiing or flight there and also holds the wheels down.
 */
#include "vehicles/game/AirplaneController.h"
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "kits/vin/VirtualInput.h"

using namespace engine;

float AirplaneController::LiftAt(float speed) const {
  if (speed <= StallSpeed) return 0;
  // With the defaults, a speed of 150 gives 150 * 100 / 300 = 50. Lift starts with a jump to about
  // 16.7 just above the stall speed.
  return Mathf::Clamp(speed * LiftForce / MaxSpeed, 0.0f, LiftForce);
}

void AirplaneController::Start() {
  if (EngineSound) {
    EngineSound->SetLoop(true);
    EngineSound->Play();
  }
  if (WheelAnimator) WheelAnimator->SetBool("WheelsDown", true);
}

void AirplaneController::Update() {
  throttleInput = Mathf::Clamp(kit::vin::GetAxis("Throttle"), 0.0f, 1.0f);
  pitchInput = kit::vin::GetAxis("Vertical");
  rollInput = kit::vin::GetAxis("Horizontal");
  yawInput = kit::vin::GetAxis("Yaw");
  if (Input::GetKeyDown("LeftShift")) isBoosting = true;
  if (Input::GetKeyUp("LeftShift")) isBoosting = false;
  // Pitch runs from 0.5 at idle to 1.5; with the default boost it tops out at two thirds throttle.
  if (EngineSound) EngineSound->SetPitch(0.5f + Mathf::Clamp01(Boost() * throttleInput));
  const float height = transform().position().y;
  if (WheelAnimator) WheelAnimator->SetBool("WheelsDown", isOnGround || height < GearToggleAltitude);
  if (DebugMode) {
    char line[96];
    std::snprintf(line, sizeof line, "Speed: %.2f | Altitude: %.2f", AirplaneModel ? AirplaneModel->velocity().magnitude() : 0.0f,
                  height);
    Log::Info(line, {this});
  }
}

void AirplaneController::FixedUpdate() {
  if (!AirplaneModel) return;
  Rigidbody& rb = *AirplaneModel;
  const Transform& t = rb.transform();
  const float dt = Time::fixedDeltaTime();
  if (isOnGround) {
    rb.AddForce(t.forward() * (kit::vin::GetAxis("Vertical") * TaxiSpeed));
    rb.AddRelativeTorque(Vector3::up * (kit::vin::GetAxis("Horizontal") * YawSpeed * dt));
    // Leaving here keeps thrust, lift, damping and drag to flight alone.
    return;
  }
  rb.AddForce(t.forward() * (throttleInput * ThrottleForce * Boost()));
  const float speed = rb.velocity().magnitude();
  if (speed > StallSpeed) rb.AddForce(Vector3::up * LiftAt(speed));
  else if (DebugMode) Log::Info("Stalling: Speed below stall threshold.", {this});
  rb.AddRelativeTorque(Vector3::right * (pitchInput * PitchSpeed * dt));
  rb.AddRelativeTorque(Vector3::back * (rollInput * RollSpeed * dt));
  rb.AddRelativeTorque(Vector3::up * (yawInput * YawSpeed * dt));
  // Angular velocity is a world-space vector, hence AddTorque rather than the relative form used
  // for the controls.
  rb.AddTorque(rb.angularVelocity() * -StabilizationFactor);
  // Drag grows linearly with speed: at 200 the default factor gives a force of 10 against the
  // motion.
  rb.AddForce(rb.velocity() * -DragFactor);
}
