/*
 * Keeps melee input locked for the length of a ride: boarding locks it, starting to leave locks it
 * again while the action still runs, and ExitActionState or Interrupt releases it. The components
 * are looked up in Start once the base rider reports itself available, and each use checks for
 * null, so a character without them can still ride.
 */
#include "vehicles/seated/qvVehicleRiderMelee.h"

#include "hero/qvMeleeCombatInput.h"
#include "kits/character/MeleeManager.h"

namespace com::tarvel::games {

// The character kit has no melee draw/hide component, so hiding melee weapons is left out.
void qvVehicleRiderMelee::Start() {
  qvVehicleRider::Start();
  if (IsAvailable()) FindMelee();
}

void qvVehicleRiderMelee::FindMelee() {
  meleeCombatInput = GetComponent<qvMeleeCombatInput>();
  meleeManager = GetComponent<kit::chr::MeleeManager>();
}

// A weapon counts only while its object is active; one that is assigned but switched off gives
// false.
bool qvVehicleRiderMelee::HasWeapon() const {
  return meleeManager && ((meleeManager->rightWeapon && meleeManager->rightWeapon->activeSelf()) ||
                          (meleeManager->leftWeapon && meleeManager->leftWeapon->activeSelf()));
}

void qvVehicleRiderMelee::EnterEntry() {
  qvVehicleRider::EnterEntry();
  if (meleeCombatInput) meleeCombatInput->LockMeleeInput(true);
}

void qvVehicleRiderMelee::ExitEntry(bool useAnimation) {
  if (isOnAction && meleeCombatInput) meleeCombatInput->LockMeleeInput(true);
  qvVehicleRider::ExitEntry(useAnimation);
}

void qvVehicleRiderMelee::ExitActionState(bool byRagdoll) {
  if (meleeCombatInput) meleeCombatInput->LockMeleeInput(false);
  qvVehicleRider::ExitActionState(byRagdoll);
}

void qvVehicleRiderMelee::Interrupt() {
  if (meleeCombatInput) meleeCombatInput->LockMeleeInput(false);
  qvVehicleRider::Interrupt();
}

}  // namespace com::tarvel::games
