/*
 * Decides whether a melee attack may start now, from the swim state first and the motor's state on
 * land after that.
 */
#include "hero/qvMeleeCombatInput.h"

#include "hero/qvThirdPersonMotor.h"

template class kit::chr::MeleeInputLayer<com::tarvel::games::qvThirdPersonInput>;

namespace com::tarvel::games {

qvThirdPersonMotor* qvMeleeCombatInput::Motor() {
  // Looked up on first use and kept; a missing motor is searched for again on the next call.
  if (!tpMotor_) tpMotor_ = GetComponent<qvThirdPersonMotor>();
  return tpMotor_.get();
}

bool qvMeleeCombatInput::MeleeAttackConditions() {
  if (!meleeManager) meleeManager = GetComponent<kit::chr::MeleeManager>();
  qvThirdPersonMotor* tp = Motor();
  // Comes before the ground test, which would refuse a swimmer.
  if (meleeManager && tp && tp->IsSwimOnAction()) return true;
  kit::chr::IMotor* m = motor();
  if (!m || !m->isGrounded || m->customAction || m->isJumping || m->isCrouching || m->isRolling || isEquipping)
    return false;
  // With no animator there is no transition to wait for, so the attack is allowed.
  return !(animator && animator->IsInTransition(0));
}

}  // namespace com::tarvel::games
