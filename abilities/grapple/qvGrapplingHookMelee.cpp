/*
 * Each override runs the base hook's step first and then acts on the state that step left.
 * FirstRun caches the melee components, and a missing one skips its part of the work.
 * UpdateThrowInput sets the locks while the state is Throw; both endings go through UnlockWeapons.
 */
#include "abilities/grapple/qvGrapplingHookMelee.h"

#include "engine/core/Engine.h"
#include "hero/qvMeleeCombatInput.h"
#include "kits/character/MeleeManager.h"

namespace com::tarvel::games {

void qvGrapplingHookMelee::FirstRun() {
  qvGrapplingHook::FirstRun();
  meleeCombatInput = GetComponent<qvMeleeCombatInput>();
  meleeManager = GetComponent<kit::chr::MeleeManager>();
  drawHideWeapons = GetComponent<kit::chr::DrawHideMeleeWeapons>();
}

bool qvGrapplingHookMelee::HasWeapon() {
  if (!meleeManager) return false;
  return (meleeManager->rightWeapon && meleeManager->rightWeapon->activeInHierarchy()) ||
         static_cast<bool>(meleeManager->leftWeapon);
}

void qvGrapplingHookMelee::UpdateThrowInput() {
  qvGrapplingHook::UpdateThrowInput();
  // Tested after the base call, so a throw that began in this same call is locked at once.
  if (!lockWeapons || grapplingHookStateType != GrapplingHookStateType::Throw) return;
  if (drawHideWeapons) {
    if (hideWeapons && HasWeapon()) drawHideWeapons->ForceHideWeapons(true);
    drawHideWeapons->SetLockDrawHideInput(true);
  }
  if (meleeCombatInput) meleeCombatInput->SetLockMeleeInput(true);
}

void qvGrapplingHookMelee::UnlockWeapons() {
  // Unlocks without asking lockWeapons, so clearing that setting during a throw can't leave the
  // input locked.
  if (drawHideWeapons) drawHideWeapons->SetLockDrawHideInput(false);
  if (meleeCombatInput) meleeCombatInput->SetLockMeleeInput(false);
}

void qvGrapplingHookMelee::FinishGrapplingMove(bool byForce) {
  qvGrapplingHook::FinishGrapplingMove(byForce);
  UnlockWeapons();
}

void qvGrapplingHookMelee::Interrupt() {
  qvGrapplingHook::Interrupt();
  UnlockWeapons();
}

}  // namespace com::tarvel::games
