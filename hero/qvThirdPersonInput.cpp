/*
 * Passes the basic lock and jump straight to the kit and sets the hero's own conditions for a
 * roll.
 */
#include "hero/qvThirdPersonInput.h"

namespace com::tarvel::games {

void qvThirdPersonInput::SetLockBasicInput(bool lock) { kit::chr::Input::SetLockBasicInput(lock); }

void qvThirdPersonInput::JumpInput() { kit::chr::Input::JumpInput(); }

bool qvThirdPersonInput::RollConditions() {
  kit::chr::IMotor* m = motor();
  if (!m) return false;
  if (m->isRolling && !m->CanRollAgain()) return false;
  // Compares a squared length, so input shorter than 0.00001 counts as no direction.
  if (!m->isGrounded || m->input.sqrMagnitude() < 0.0000000001f) return false;
  // Stamina must exceed the cost: exactly rollStamina is not enough.
  return !m->customAction && m->currentStamina > m->rollStamina && !m->isJumping && !m->isSliding;
}

}  // namespace com::tarvel::games
