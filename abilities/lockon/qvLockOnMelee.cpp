/*
 * Extends lock-on for melee heroes: during an attack, the camera locks onto the current target and
 * the body turns towards it. MeleeStartUp waits for the base start-up, and Update then runs the
 * base step before the melee part.
 */
#include "abilities/lockon/qvLockOnMelee.h"

#include "abilities/lockon/qvTarget.h"
#include "abilities/lockon/qvTargetManager.h"
#include "engine/core/GameObject.h"
#include "hero/qvMeleeCombatInput.h"
#include "hero/qvThirdPersonInput.h"
#include "hero/qvThirdPersonMotor.h"
#include "kits/character/MeleeManager.h"
#include "kits/character/ThirdPersonCamera.h"

namespace com::tarvel::games {

void qvLockOnMelee::Start() {
  qvLockOn::Start();
  meleeStartUpRoutine = StartRoutine(MeleeStartUp());
}

engine::Routine qvLockOnMelee::MeleeStartUp() {
  // The base routine fills in tpInput and availability, both read below.
  co_await startUpRoutine;
  if (!IsAvailable()) co_return;
  // The cast gives null for an input that is not a melee one, and Update then stops before the
  // base step.
  meleeCombatInput = engine::Ref<qvMeleeCombatInput>(dynamic_cast<qvMeleeCombatInput*>(tpInput.get()));
  meleeManager = GetComponent<kit::chr::MeleeManager>();
}

bool qvLockOnMelee::HasWeapon() {
  if (!meleeManager) return false;
  // A weapon counts only while its object is active in the scene, so a hidden one does not.
  const auto out = [](const engine::Ref<engine::GameObject>& w) { return w && w->activeInHierarchy(); };
  return out(meleeManager->rightWeapon) || out(meleeManager->leftWeapon);
}

void qvLockOnMelee::Update() {
  // Switching the manager off when unavailable is the base's job; it must run here too.
  if (!IsAvailable()) {
    qvLockOn::Update();
    return;
  }
  if (!meleeCombatInput || !meleeCombatInput->enabled()) return;
  MeleeUpdate();
}

void qvLockOnMelee::MeleeUpdate() {
  qvLockOn::Update();
  if (!rotateTowardsTarget || !meleeCombatInput) return;
  kit::chr::ThirdPersonCamera* camera = meleeCombatInput->tpCamera.get();
  if (!meleeCombatInput->isAttacking) {
    if (camera) camera->RemoveLockTarget();
    return;
  }
  if (!HasTarget()) return;
  // HasTarget has just confirmed both the manager and its target, so neither needs another check.
  engine::Ref<engine::Transform> body = qvTargetManager::Instance()->CurrentTarget()->tr;
  // The target's transform may sit below a parent, in which case the parent is what camera and
  // body face.
  if (body && body->parent()) body = body->parent();
  if (!body) return;
  if (camera) camera->SetLockTarget(body, 0, lockCameraSpeed);
  auto motor = GetComponent<qvThirdPersonMotor>();
  if (motor && !motor->IsRiderOnAction()) motor->RotateToDirection(body->position() - transform().position(), true);
}

}  // namespace com::tarvel::games
