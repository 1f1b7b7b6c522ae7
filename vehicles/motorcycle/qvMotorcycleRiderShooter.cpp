/*
 * Layers guns and the bike's launchers on top of the melee rider. Update polls the toggle first
 * and then the two fire buttons, so a mode change takes effect in the same frame. The shooter
 * manager's hand IK and hip-fire settings are borrowed for the ride: EnterActionState saves them
 * and ExitActionState returns them after leaving vehicle weapon mode.
 */
#include "vehicles/motorcycle/qvMotorcycleRiderShooter.h"

#include "engine/core/GameObject.h"
#include "hero/qvShooterMeleeInput.h"
#include "hero/qvThirdPersonInput.h"
#include "kits/character/MeleeManager.h"
#include "kits/character/ShooterManager.h"
#include "vehicles/motorcycle/qvMotorcycle.h"
#include "vehicles/motorcycle/qvMotorcycleInput.h"

namespace com::tarvel::games {

void qvMotorcycleRiderShooter::AfterStart() {
  qvMotorcycleRiderMelee::AfterStart();
  if (!IsAvailable()) return;
  shooterMeleeInput = engine::Ref<qvShooterMeleeInput>(dynamic_cast<qvShooterMeleeInput*>(tpInput.get()));
  shooterManager = GetComponent<kit::chr::ShooterManager>();
  drawHideShooterWeapons = GetComponent<kit::chr::DrawHideShooterWeapons>();
}

// As with melee weapons, a gun counts only while its object is active in the scene.
bool qvMotorcycleRiderShooter::HasGun(bool left) const {
  if (!shooterManager) return false;
  const auto& gun = left ? shooterManager->lWeapon : shooterManager->rWeapon;
  return gun && gun->gameObject().activeInHierarchy();
}

bool qvMotorcycleRiderShooter::HasLeftHandWeapon() const { return HasGun(true) || HasMeleeWeapon(true); }
bool qvMotorcycleRiderShooter::HasRightHandWeapon() const { return HasGun(false) || HasMeleeWeapon(false); }

void qvMotorcycleRiderShooter::OnIKLimbs() {
  const bool reloading = shooterManager && shooterManager->isReloading;
  // The left hand also leaves its grip during a reload, even when it holds no weapon.
  PlaceLimbs(HasLeftHandWeapon() || reloading, HasRightHandWeapon(), inputSmooth.z >= 0.1f || IsAttacking());
}

// Replaces the basic rider's Update without calling it, so mounting and dismounting input has to
// be polled here too.
void qvMotorcycleRiderShooter::Update() {
  if (!IsAvailable()) return;
  EnterInput();
  ExitInput();
  if (!isOnAction || !vcBikeInput) return;
  SetRiderCapsuleCollider();
  ToggleWeaponInput();
  GunLaunchInput();
  RocketLaunchInput();
}

// Guards the toggle and both launch methods, which dereference vcBikeInput->vc after it returns
// true. Riding is required, so the launchers stay silent during a mount or dismount.
bool qvMotorcycleRiderShooter::CanUseBikeWeapons() const {
  return vcBikeInput && vcBikeInput->vc && riderState == MotorcycleRidingState::Riding;
}

void qvMotorcycleRiderShooter::ToggleWeaponInput() {
  if (!toggleWeaponInput.useInput || !toggleWeaponInput.GetButtonDown()) return;
  if (!CanUseBikeWeapons() || !vcBikeInput->vc->HasVehicleWeapon()) return;
  isVehicleWeaponMode = !isVehicleWeaponMode;
  // One flag drives both sides: the hero's own shooter and melee input are locked exactly when the
  // bike's launchers are switched on, so a fire button doesn't serve both.
  if (shooterMeleeInput) shooterMeleeInput->SetLockShooterInput(isVehicleWeaponMode);
  if (meleeCombatInput) meleeCombatInput->SetLockMeleeInput(isVehicleWeaponMode);
  if (isVehicleWeaponMode && drawHideShooterWeapons) drawHideShooterWeapons->ForceHideWeapons(false);
  // Hip fire is off while the bike's weapons are in use and back on when the hero's own return.
  if (useHipFireOnRiding && shooterManager) shooterManager->hipfireShot = !isVehicleWeaponMode;
  vcBikeInput->vc->EnableLaunchers(&transform(), isVehicleWeaponMode);
}

void qvMotorcycleRiderShooter::GunLaunchInput() {
  if (!gunInput.useInput || !gunInput.GetButton() || !isVehicleWeaponMode || !CanUseBikeWeapons()) return;
  if (vcBikeInput->vc->gunLauncher) vcBikeInput->vc->LaunchGun();
}

void qvMotorcycleRiderShooter::RocketLaunchInput() {
  if (!rocketInput.useInput || !rocketInput.GetButton() || !isVehicleWeaponMode || !CanUseBikeWeapons()) return;
  if (vcBikeInput->vc->rocketLauncher) vcBikeInput->vc->LaunchRocket();
}

void qvMotorcycleRiderShooter::EnterActionState() {
  qvMotorcycleRiderMelee::EnterActionState();
  // Saving twice would record the values set for riding as the originals, and the exit would then
  // restore the wrong ones.
  if (!shooterManager || shooterSaved_) return;
  oldUseLeftIK = shooterManager->useLeftIK;
  oldUseRightIK = shooterManager->useRightIK;
  // The rider's own limb placement pins the hands during the ride, so the manager's hand IK is
  // turned off.
  shooterManager->useLeftIK = shooterManager->useRightIK = false;
  if (useHipFireOnRiding) {
    oldHipFireShot = shooterManager->hipfireShot;
    shooterManager->hipfireShot = true;
  }
  shooterSaved_ = true;
}

void qvMotorcycleRiderShooter::LeaveVehicleWeaponMode() {
  // Every way off leaves the bike's weapons: otherwise the hero's own stay locked for good.
  if (!isVehicleWeaponMode) return;
  isVehicleWeaponMode = false;
  if (shooterMeleeInput) shooterMeleeInput->SetLockShooterInput(false);
  if (meleeCombatInput) meleeCombatInput->SetLockMeleeInput(false);
}

void qvMotorcycleRiderShooter::ExitActionState(bool byRagdoll) {
  qvMotorcycleRiderMelee::ExitActionState(byRagdoll);
  // Nothing is given back while the base class still reports the rider as seated.
  if (isOnAction) return;
  LeaveVehicleWeaponMode();
  if (!shooterSaved_) return;
  // Cleared even when the manager has gone, so a later ride saves fresh values.
  shooterSaved_ = false;
  if (!shooterManager) return;
  shooterManager->useLeftIK = oldUseLeftIK;
  shooterManager->useRightIK = oldUseRightIK;
  if (useHipFireOnRiding) shooterManager->hipfireShot = oldHipFireShot;
}

}  // namespace com::tarvel::games
