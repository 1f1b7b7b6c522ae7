/*
 * Fires and reloads the guns of both hands as one. Reloading is a countdown run by Update, and
 * Shoot refuses while it lasts. The second class switches the objects of the same two guns on and
 * off.
 */
#include "kits/character/ShooterManager.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

namespace kit::chr {

bool ShooterManager::Shoot(const engine::Vector3& aim) {
  if (isReloading) return false;
  aimPosition = aim;
  UpdateWeaponAim();
  const engine::Ref<engine::Transform> sender(transform());
  bool fired = false;
  if (rWeapon) fired |= rWeapon->Shoot(aim, sender);
  // Not short-circuited: the left gun is asked to fire even when the right one already has.
  if (lWeapon) fired |= lWeapon->Shoot(aim, sender);
  isShooting = fired;
  return fired;
}

void ShooterManager::ReloadWeapon() {
  if (isReloading || !HasWeapon()) return;
  isReloading = true;
  reloadTimer_ = reloadTime;
}

void ShooterManager::UpdateWeaponAim() {
  for (auto* w : {rWeapon.get(), lWeapon.get()}) {
    if (!w || !w->muzzle) continue;
    const engine::Vector3 dir = aimPosition - w->muzzle->position();
    // An aim point within 1 cm of the muzzle gives no reliable direction, so the rotation stays.
    if (dir.sqrMagnitude() > 1e-4f) w->muzzle->SetRotation(engine::Quaternion::LookRotation(dir));
  }
}

void ShooterManager::Update() {
  // Holds from a successful Shoot just until the next Update.
  isShooting = false;
  if (!isReloading) return;
  reloadTimer_ -= engine::Time::deltaTime();
  if (reloadTimer_ > 0) return;
  isReloading = false;
  if (rWeapon) rWeapon->Reload();
  if (lWeapon) lWeapon->Reload();
}

void DrawHideShooterWeapons::Start() {
  engine::Behaviour::Start();
  if (!shooterManager) shooterManager = GetComponent<ShooterManager>();
}

bool DrawHideShooterWeapons::ShowWeapons(bool active) {
  if (!shooterManager) return false;
  for (auto* w : {shooterManager->rWeapon.get(), shooterManager->lWeapon.get()})
    if (w) w->gameObject().SetActive(active);
  return true;
}

}  // namespace kit::chr
