/*
 * Update turns the joystick and two lift buttons into moveInput and an engine force, and
 * FixedUpdate turns those into forces on the rigid body. OnKeyPressed is a second way in, which
 * changes the same two values from a list of keys. On the ground FixedUpdate applies lift alone;
 * turning, forward push and tilt need the helicopter in the air.
 */
#include "vehicles/game/HelicopterController.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "kits/vin/VirtualInput.h"
#include "vehicles/game/HeliRotorController.h"

using namespace engine;

void HelicopterController::Reflect(TypeBuilder<HelicopterController>& t) {
  t.Op("IncreaseEngineForce", &HelicopterController::IncreaseEngineForce)
      .Op("DecreaseEngineForce", &HelicopterController::DecreaseEngineForce);
}

void HelicopterController::SetEngineForce(float v) { _engineForce = Mathf::Clamp(v, 0.0f, 20.0f); }

// Lift fades in a straight line with height and is zero from EffectiveHeight up, which makes a
// ceiling. At force 20 and half that height it is 10 times the mass. EffectiveHeight must not be
// zero, as it divides.
float HelicopterController::LiftAt(float height) const {
  const float mass = HelicopterModel ? HelicopterModel->mass() : 0;
  return mass * _engineForce * (1 - Mathf::Clamp01(height / EffectiveHeight));
}

void HelicopterController::Update() {
  if (!IsOnGround) {
    moveInput = joystick ? Vector2(kit::vin::GetAxis(joystick->horizontalAxisName), kit::vin::GetAxis(joystick->verticalAxisName))
                         : Vector2(0, 0);
  }
  // The step is per frame: 40 held frames take the force from 0 to 20. The release frame adds one
  // more.
  if (kit::vin::GetButton("Mouse X")) {
    SetEngineForce(_engineForce + 0.5f);
    isIncreaseButton = isPressing = true;
  } else if (kit::vin::GetButtonUp("Mouse X")) {
    SetEngineForce(_engineForce + 0.5f);
    isIncreaseButton = isPressing = false;
  }
  // Runs after the raise button, so with both held the force sinks by 0.1 a frame away from its
  // limits.
  if (kit::vin::GetButton("Mouse Y")) {
    SetEngineForce(_engineForce - 0.6f);
    isIncreaseButton = false;
    isPressing = true;
  } else if (kit::vin::GetButtonUp("Mouse Y")) {
    SetEngineForce(_engineForce - 0.6f);
    isIncreaseButton = isPressing = false;
  }
  if (MainRotorController) MainRotorController->_rotarSpeed = 1280;
  if (SubRotorController) SubRotorController->_rotarSpeed = 1240;
}

void HelicopterController::FixedUpdate() {
  if (!HelicopterModel) return;
  const float dt = Time::fixedDeltaTime();
  const float mass = HelicopterModel->mass();
  HelicopterModel->AddRelativeForce(Vector3::up * LiftAt(HelicopterModel->transform().position().y));
  if (IsOnGround) return;
  const float x = moveInput.x, y = moveInput.y;
  // Sideways input alone turns at full x. Forward input blends in the reduced value: x = 1, y = 1
  // and a TurnTiltForcePercent of 1.5 give 0.5 before TurnForce. Backward input is clamped to 0
  // here and reduces nothing.
  const float target = TurnForce * Mathf::Lerp(x, x * (TurnTiltForcePercent - Mathf::Abs(y)), Mathf::Clamp01(y));
  turn = Mathf::Lerp(turn, target, Mathf::Clamp01(dt * TurnForce));
  HelicopterModel->AddRelativeTorque({0, turn * mass, 0});
  // Pulling back gives no reverse push; it only tilts the body.
  HelicopterModel->AddRelativeForce(Vector3::forward * Mathf::Max(0.0f, ForwardForce * y * mass));
  tilt.x = Mathf::Lerp(tilt.x, x * TurnTiltForce, Mathf::Clamp01(dt));
  tilt.y = Mathf::Lerp(tilt.y, y * ForwardTiltForce, Mathf::Clamp01(dt));
  Transform& body = HelicopterModel->transform();
  // Pitch and roll are set outright from tilt, while yaw is read back so that the torque above
  // keeps its effect.
  body.SetLocalEulerAngles({tilt.y, body.localEulerAngles().y, -tilt.x});
}

void HelicopterController::OnKeyPressed(const std::vector<PressedKeyCode>& keys) {
  const float dt = Time::fixedDeltaTime();
  // Without a key an axis moves back towards zero by one time step per call; a direction key
  // replaces that step below.
  auto rest = [&](float v) { return v > 0 ? -dt : (v < 0 ? dt : 0.0f); };
  float sx = rest(moveInput.x), sy = rest(moveInput.y);
  const float mass = HelicopterModel ? HelicopterModel->mass() : 0;
  for (PressedKeyCode k : keys) {
    switch (k) {
      case PressedKeyCode::SpeedUpPressed: SetEngineForce(_engineForce + 0.1f); break;
      case PressedKeyCode::SpeedDownPressed: SetEngineForce(_engineForce - 0.12f); break;
      default:
        if (IsOnGround) break;
        if (k == PressedKeyCode::ForwardPressed) sy = dt;
        else if (k == PressedKeyCode::BackPressed) sy = -dt;
        else if (k == PressedKeyCode::LeftPressed) sx = -dt;
        else if (k == PressedKeyCode::RightPressed) sx = dt;
        else if (HelicopterModel) {
          // The turn weakens as forward or backward input grows: a TurnForcePercent of 1.5 with y
          // at 0.5 leaves 1 times the mass.
          const float torque = (TurnForcePercent - Mathf::Abs(moveInput.y)) * mass;
          HelicopterModel->AddRelativeTorque({0, k == PressedKeyCode::TurnLeftPressed ? -torque : torque, 0});
        }
    }
  }
  moveInput.x = Mathf::Clamp(moveInput.x + sx, -1.0f, 1.0f);
  moveInput.y = Mathf::Clamp(moveInput.y + sy, -1.0f, 1.0f);
}
