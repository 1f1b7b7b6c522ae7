/*
 * Relays each aiming change to the melee input once the base rope has handled it.
 */
#include "abilities/grapple/qvGrapplingRopeMelee.h"

#include "engine/core/Engine.h"
#include "hero/qvMeleeCombatInput.h"
#include "kits/character/MeleeManager.h"

namespace com::tarvel::games {

void qvGrapplingRopeMelee::FirstRun() {
  qvGrapplingRope::FirstRun();
  drawHideWeapons = GetComponent<kit::chr::DrawHideMeleeWeapons>();
  // Skipped while the base start-up leaves the rope unavailable; the reference then stays empty
  // and SetAimingMode locks nothing.
  if (IsAvailable()) meleeCombatInput = GetComponent<qvMeleeCombatInput>();
}

void qvGrapplingRopeMelee::SetAimingMode(bool enable, bool isCancled) {
  qvGrapplingRope::SetAimingMode(enable, isCancled);
  if (meleeCombatInput) meleeCombatInput->SetLockMeleeInput(enable);
}

}  // namespace com::tarvel::games
