/*
 * Adds aiming to the melee lock-on: start-up waits for the melee routine and then fetches the
 * shooter input and manager, and each update runs the melee steps before it settles the camera
 * lock. The lock is held only while aiming, on the root of the manager's current target.
 */
#include "abilities/lockon/qvLockOnShooter.h"

#include "abilities/lockon/qvTarget.h"
#include "abilities/lockon/qvTargetManager.h"
#include "engine/core/GameObject.h"
#include "hero/qvShooterMeleeInput.h"
#include "hero/qvThirdPersonInput.h"
#include "kits/character/ShooterManager.h"
#include "kits/character/ThirdPersonCamera.h"

namespace com::tarvel::games {

void qvLockOnShooter::Start() {
  qvLockOnMelee::Start();
  StartRoutine(ShooterStartUp());
}

engine::Routine qvLockOnShooter::ShooterStartUp() {
  co_await meleeStartUpRoutine;
  if (!IsAvailable()) co_return;
  // The cast gives null when the hero's input is of another type; Update then does nothing while
  // the lock-on is available.
  shooterMeleeInput = engine::Ref<qvShooterMeleeInput>(dynamic_cast<qvShooterMeleeInput*>(tpInput.get()));
  shooterManager = GetComponent<kit::chr::ShooterManager>();
}

bool qvLockOnShooter::HasWeapon() {
  if (shooterManager) {
    const auto out = [](const engine::Ref<kit::chr::ShooterWeapon>& w) { return w && w->gameObject().activeInHierarchy(); };
    if (out(shooterManager->rWeapon) || out(shooterManager->lWeapon)) return true;
  }
  return qvLockOnMelee::HasWeapon();
}

void qvLockOnShooter::Update() {
  if (!IsAvailable()) {
    qvLockOn::Update();
    return;
  }
  if (!shooterMeleeInput || !shooterMeleeInput->enabled()) return;
  MeleeUpdate();
  if (!rotateTowardsTarget) return;
  kit::chr::ThirdPersonCamera* camera = shooterMeleeInput->tpCamera.get();
  if (!shooterMeleeInput->isAiming) {
    // Runs on each update without aiming, so letting go of the aim frees the camera at once.
    if (camera) camera->RemoveLockTarget();
    return;
  }
  if (HasTarget() && camera) camera->SetLockTarget(qvTargetManager::Instance()->CurrentTarget()->trRoot, 0, lockCameraSpeed);
}

}  // namespace com::tarvel::games
