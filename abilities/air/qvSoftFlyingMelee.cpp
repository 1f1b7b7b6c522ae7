/*
 * Ties melee attacks and weapon drawing to the flight that the base class runs. A start-up routine
 * fetches the melee components once, and entering, updating and leaving the flight then set or
 * release locks through them. A reference may stay empty, so each use is guarded.
 */
#include "abilities/air/qvSoftFlyingMelee.h"

#include "hero/qvMeleeCombatInput.h"
#include "kits/character/MeleeManager.h"

namespace com::tarvel::games {

void qvSoftFlyingMelee::Start() {
  qvSoftFlying::Start();
  StartRoutine(MeleeStartUp());
}

engine::Routine qvSoftFlyingMelee::MeleeStartUp() {
  // The lookups run only after startUpRoutine has finished.
  co_await startUpRoutine;
  meleeCombatInput = GetComponent<qvMeleeCombatInput>();
  meleeManager = GetComponent<kit::chr::MeleeManager>();
  drawHideWeapons = GetComponent<kit::chr::DrawHideMeleeWeapons>();
}

bool qvSoftFlyingMelee::HasWeapon() {
  if (!meleeManager) return false;
  const auto out = [](const engine::Ref<engine::GameObject>& w) { return w && w->activeInHierarchy(); };
  return out(meleeManager->rightWeapon) || out(meleeManager->leftWeapon);
}

void qvSoftFlyingMelee::Update() {
  if (!IsAvailable()) return;
  qvSoftFlying::Update();
  // Set again every frame: something else may have unlocked it mid-flight.
  if (flyingState != FlyingAnimatorState::None && meleeCombatInput) meleeCombatInput->LockMeleeInput(true);
}

void qvSoftFlyingMelee::EnterActionState(bool fromGround) {
  qvSoftFlying::EnterActionState(fromGround);
  // ExitActionState releases the locks only while isOnAction is set, so none may be taken without
  // it.
  if (!isOnAction) return;
  if (HasWeapon() && drawHideWeapons && lockMeleeWeapon) {
    drawHideWeapons->ForceHideWeapons(true);
    drawHideWeapons->SetLockDrawHideInput(true);
  }
  if (meleeCombatInput) meleeCombatInput->LockMeleeInput(true);
}

void qvSoftFlyingMelee::ExitActionState() {
  // The flag is read before the base exit can change it. The draw lock is released without asking
  // lockMeleeWeapon or HasWeapon again, so a change to either in mid-flight cannot leave it held.
  if (isOnAction) {
    if (drawHideWeapons) drawHideWeapons->SetLockDrawHideInput(false);
    if (meleeCombatInput) meleeCombatInput->LockMeleeInput(false);
  }
  qvSoftFlying::ExitActionState();
}

}  // namespace com::tarvel::games
