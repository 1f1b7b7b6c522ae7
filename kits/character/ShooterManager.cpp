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
    if (dir.sqrMagnitude() > 1e-4f) w->muzzle->SetRotation(engine::Quaternion::LookRotation(dir));
  }
}

void ShooterManager::Update() {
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

void DrawHideShooterWeapons::SetWeaponsActive(bool active) {
  if (!shooterManager) return;
  for (auto* w : {shooterManager->rWeapon.get(), shooterManager->lWeapon.get()})
    if (w) w->gameObject().SetActive(active);
  hidden_ = !active;
}

void DrawHideShooterWeapons::ForceHideWeapons(bool immediate) {
  if (immediate) {
    hideTimer_ = -1;
    SetWeaponsActive(false);
  } else {
    hideTimer_ = hideDelay;
  }
}

void DrawHideShooterWeapons::DrawWeapons() {
  if (lockInput_) return;
  hideTimer_ = -1;
  SetWeaponsActive(true);
}

void DrawHideShooterWeapons::Update() {
  if (hideTimer_ < 0) return;
  hideTimer_ -= engine::Time::deltaTime();
  if (hideTimer_ < 0) SetWeaponsActive(false);
}

}  // namespace kit::chr
