/*
 * Drives the bike from two loops: the fixed step advances motor and animator, the frame step
 * raises the event and then polls buttons if a rider is set. Both stop at time scale zero. Button
 * results are written straight into the bike's fields.
 */
#include "vehicles/motorcycle/qvMotorcycleInput.h"

#include "engine/core/Time.h"
#include "vehicles/motorcycle/qvMotorcycle.h"

namespace com::tarvel::games {

using namespace engine;

void qvMotorcycleInput::Reflect(TypeBuilder<qvMotorcycleInput>& t) {
  t.Op("SetLockAllInput", &qvMotorcycleInput::SetLockAllInput)
      .Op("ExternalBrakeInput", &qvMotorcycleInput::ExternalBrakeInput)
      .Op("ExternalHandBrakeInput", &qvMotorcycleInput::ExternalHandBrakeInput);
}

void qvMotorcycleInput::Awake() { vc = GetComponent<qvMotorcycle>(); }

void qvMotorcycleInput::Start() {
  if (vc) vc->Init();
}

void qvMotorcycleInput::FixedUpdate() {
  if (!vc || Time::timeScale() == 0) return;
  deltaTime = Time::fixedDeltaTime();
  vc->UpdateMotor(deltaTime);
  vc->UpdateAnimator(deltaTime);
}

void qvMotorcycleInput::Update() {
  if (!vc || Time::timeScale() == 0) return;
  deltaTime = Time::deltaTime();
  onUpdate.Invoke(deltaTime);
  if (vc->rider) InputHandle();
}

void qvMotorcycleInput::SetLockAllInput(bool value) { lockInput = lockMoveInput = value; }

void qvMotorcycleInput::InputHandle() {
  if (lockInput) return;
  // Rewrites the flag from the key each frame, so a manual BoostInput(true) lasts only until the
  // next pass here.
  BoostInput(false);
  HandbrakeInput();
  JumpInput();
}

void qvMotorcycleInput::MoveInput(float x, float y, float z) {
  if (lockMoveInput || !vc) return;
  vc->input = Vector3(x, y, z);
  // The time passed on is whichever of Update or FixedUpdate stored last.
  vc->UpdateInput(vc->input, deltaTime);
}

void qvMotorcycleInput::JumpInput() {
  if (vc && jumpInput.GetButtonDown()) vc->Jump();
}

void qvMotorcycleInput::BoostInput(bool isManual) {
  if (!vc) return;
  vc->boostInput = isManual || (boostInput.useInput && boostInput.GetButton());
}

void qvMotorcycleInput::HandbrakeInput() {
  if (vc) vc->handBrakeInput = handBrakeInput.useInput && handBrakeInput.GetButton();
}

void qvMotorcycleInput::ExternalBrakeInput(float value) {
  if (vc) vc->brakeInput = value;
}
// While someone rides with input unlocked, HandbrakeInput overwrites this value on the next frame.
void qvMotorcycleInput::ExternalHandBrakeInput(bool value) {
  if (vc) vc->handBrakeInput = value;
}

}  // namespace com::tarvel::games
