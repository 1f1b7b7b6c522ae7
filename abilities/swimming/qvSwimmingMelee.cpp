/*
 * Adds melee handling on top of the base swimming component: the overrides run the base step and
 * then deal with weapons, the preview camera or the walking speeds. MeleeStartUp fetches the
 * components and copies the motor's walking speeds, which WaterWalk later scales and puts back.
 * Update drives wading and the stroke lock, while EnterActionState and ExitActionState bracket a
 * swim. The private flags record what this component changed, so that leaving undoes just that.
 */
#include "abilities/swimming/qvSwimmingMelee.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "hero/qvMeleeCombatInput.h"
#include "hero/qvThirdPersonMotorExtension.h"
#include "kits/character/Inventory.h"
#include "kits/character/MeleeManager.h"
#include "shell/toolkit/KVXMath.h"

namespace com::tarvel::games {

using M = SwimModeAnimatorState;
using S = SwimStateAnimatorState;

qvSwimmingMelee::qvSwimmingMelee() {
  // Both curves start at 1, so shallow water costs nothing. At full depth a walk speed of 4
  // becomes 4 * 0.25 = 1, while turning keeps half its speed.
  waterWalkMoveSpeedCurve = engine::AnimationCurve({{0, 1, 0, -1.25f}, {1, 0.25f, 0, 0.25f}});
  waterWalkRotateSpeedCurve = engine::AnimationCurve({{0, 1, 0, -1.25f}, {1, 0.5f, 0, 0.5f}});
}

void qvSwimmingMelee::Start() {
  qvSwimming::Start();
  StartRoutine(MeleeStartUp());
}

engine::Routine qvSwimmingMelee::MeleeStartUp() {
  // The base start-up has to finish before IsAvailable is asked. If swimming is not available,
  // none of the references below are filled.
  co_await startUpRoutine;
  if (!IsAvailable()) co_return;
  meleeCombatInput = GetComponent<qvMeleeCombatInput>();
  meleeManager = GetComponent<kit::chr::MeleeManager>();
  drawHideWeapons = GetComponent<kit::chr::DrawHideMeleeWeapons>();
  // The camera is searched for from the inventory's parent, so it may sit beside the inventory
  // instead of under it. If none is found, the pose steps are skipped.
  if (auto inventory = GetComponentInChildren<kit::chr::Inventory>(true))
    if (auto holder = inventory->transform().parent())
      inventoryCamera = holder->GetComponentInChildren<engine::Camera>(true);
  if (startWaterWalkWaterDepth < waterThreshold) {
    if (debugMode)
      engine::Log::Warning("StartWaterWalkWaterDepth is smaller than WaterThreshold so that it is set to WaterThreshold value.",
                           this);
    startWaterWalkWaterDepth = waterThreshold;
  }
  // The depth at which the wading share reaches 1, and with it the strongest slowdown.
  maxWaterWalkDepth = WaterSurfaceTargetDistance();
  kit::chr::IMotor* m = Motor();
  // These copies are the baseline for all wading speeds. Scaling the motor's current values
  // instead would compound: at factor 0.5 a speed of 4 would fall to 2, then 1, then 0.5 on
  // successive frames.
  oldFreeMoveSpeed = qvThirdPersonMotorExtension::DeepCopyMovementSpeed(m->freeSpeed);
  oldStrafeMoveSpeed = qvThirdPersonMotorExtension::DeepCopyMovementSpeed(m->strafeSpeed);
  isWaterMove = false;
}

bool qvSwimmingMelee::HasWeapon() {
  if (!meleeManager) return false;
  // A weapon counts only while its object is active in the scene, so one that is assigned but
  // switched off does not slow the hero.
  const auto out = [](const engine::Ref<engine::GameObject>& w) { return w && w->activeInHierarchy(); };
  return out(meleeManager->rightWeapon) || out(meleeManager->leftWeapon);
}

void qvSwimmingMelee::SetTargetSpeed() {
  qvSwimming::SetTargetSpeed();
  // Works on the speed the base has just set, so it must come second: 3 becomes 2.4 with the
  // default 0.8. A multiplier of 1 skips the weapon lookup.
  if (holdingWeaponSpeedMultiplier != 1 && HasWeapon()) targetSwimSpeed *= holdingWeaponSpeedMultiplier;
}

void qvSwimmingMelee::SetDrowning() {
  qvSwimming::SetDrowning();
  if (meleeCombatInput) {
    meleeCombatInput->SetLockAllInput(true);
    meleeCombatInput->LockMeleeInput(true);
  }
}

// Takes the melee lock only when it is free and notes that in lockedMelee_; releases it only when
// that note is set. Repeating a call with the same value changes nothing, which lets Update call
// this each frame.
void qvSwimmingMelee::LockMelee(bool lock) {
  if (!meleeCombatInput) return;
  if (lock && !meleeCombatInput->lockMeleeInput) {
    meleeCombatInput->LockMeleeInput(true);
    lockedMelee_ = true;
  } else if (!lock && lockedMelee_) {
    meleeCombatInput->LockMeleeInput(false);
    lockedMelee_ = false;
  }
}

void qvSwimmingMelee::EnterActionState(SwimModeAnimatorState targetSwimMode, SwimStateAnimatorState targetSwimState) {
  // The base may refuse to enter, or the action may already be on. Only a real change from off to
  // on may go further, since a second pass would save the swimming pose as the camera's old one.
  const bool was = isOnAction;
  qvSwimming::EnterActionState(targetSwimMode, targetSwimState);
  if (was || !isOnAction) return;
  if (inventoryCamera) {
    engine::Transform& t = inventoryCamera->transform();
    oldInventoryCameraPosition = t.localPosition();
    oldInventoryCameraEuler = t.localEulerAngles();
    t.SetLocalPosition(inventoryCameraLocalPosition);
    t.SetLocalEulerAngles(inventoryCameraLocalEuler);
    savedCamera_ = true;
  }
  if (lockWeaponMode == LockWeaponMode::Always) {
    if (drawHideWeapons) {
      if (HasWeapon()) drawHideWeapons->ForceHideWeapons(true);
      // The lock is claimed only if nobody holds it yet, so the exit does not release one that was
      // set elsewhere.
      if (!drawHideWeapons->lockDrawHideInput()) {
        drawHideWeapons->SetLockDrawHideInput(true);
        lockedDrawHide_ = true;
      }
    }
    LockMelee(true);
  }
}

void qvSwimmingMelee::ExitActionState() {
  // Without savedCamera_, an exit with no matching entry would write a pose that was never saved
  // or is out of date.
  if (savedCamera_ && inventoryCamera) {
    engine::Transform& t = inventoryCamera->transform();
    t.SetLocalPosition(oldInventoryCameraPosition);
    t.SetLocalEulerAngles(oldInventoryCameraEuler);
  }
  savedCamera_ = false;
  if (lockedDrawHide_ && drawHideWeapons) drawHideWeapons->SetLockDrawHideInput(false);
  lockedDrawHide_ = false;
  LockMelee(false);
  qvSwimming::ExitActionState();
}

void qvSwimmingMelee::Update() {
  qvSwimming::Update();
  if (!IsAvailable()) return;
  if (useWaterWalk) WaterWalk();
  // The lock follows swimState from frame to frame, so melee comes back as soon as the stroke
  // stops, even in mid-swim.
  if (isOnAction && lockWeaponMode == LockWeaponMode::SwimMove) LockMelee(swimState != S::None);
}

void qvSwimmingMelee::WaterWalk() {
  kit::chr::IMotor* m = Motor();
  if (!isWaterMove) {
    // The start depth matters only for beginning. Once wading, a hero who steps back into
    // shallower water stays in this mode, with speeds that follow the depth, until he swims or
    // leaves the water.
    if (swimMode != M::None || !IsInWater() || characterWaterDepth < startWaterWalkWaterDepth) return;
    isWaterMove = true;
    if (meleeCombatInput) {
      meleeCombatInput->overrideWeaponMoveSetID = waterWalkMoveSetID;
      meleeCombatInput->defaultMoveSetID = waterWalkMoveSetID;
    }
  }
  if (swimMode != M::None || !IsInWater()) {
    // Swimming now, or out of the water: the walking speeds as they were at the start.
    isWaterMove = false;
    if (meleeCombatInput) {
      meleeCombatInput->overrideWeaponMoveSetID = -1;
      meleeCombatInput->defaultMoveSetID = 0;
    }
    m->freeSpeed = qvThirdPersonMotorExtension::DeepCopyMovementSpeed(oldFreeMoveSpeed);
    m->strafeSpeed = qvThirdPersonMotorExtension::DeepCopyMovementSpeed(oldStrafeMoveSpeed);
    return;
  }
  // At a depth of 0.6 with a maximum of 1.2 the share is 0.5. A maximum of zero or less counts as
  // full depth, which also avoids the division.
  waterWalkDepthRatio = maxWaterWalkDepth > 0 ? engine::Mathf::Clamp01(characterWaterDepth / maxWaterWalkDepth) : 1;
  SetWaterWalkSpeedByRatio(oldFreeMoveSpeed, m->freeSpeed, waterWalkDepthRatio);
  SetWaterWalkSpeedByRatio(oldStrafeMoveSpeed, m->strafeSpeed, waterWalkDepthRatio);
}

// Reads from reference and writes to current, so calling it again with the same ratio gives the
// same speeds.
void qvSwimmingMelee::SetWaterWalkSpeedByRatio(const kit::chr::MovementSpeed& reference, kit::chr::MovementSpeed& current,
                                               float ratio) {
  const float move = waterWalkMoveSpeedCurve.Evaluate(ratio);
  current.movementSmooth = reference.movementSmooth;
  current.animationSmooth = reference.animationSmooth;
  current.rotationSpeed = KVXMath::Round(reference.rotationSpeed * waterWalkRotateSpeedCurve.Evaluate(ratio), 2);
  // Forced off instead of copied. The hero's own setting returns with the saved speeds when wading
  // ends.
  current.walkByDefault = false;
  current.rotateWithCamera = reference.rotateWithCamera;
  current.walkSpeed = KVXMath::Round(reference.walkSpeed * move, 2);
  current.runningSpeed = KVXMath::Round(reference.runningSpeed * move, 2);
  current.sprintSpeed = KVXMath::Round(reference.sprintSpeed * move, 2);
  current.crouchSpeed = KVXMath::Round(reference.crouchSpeed * move, 2);
}

}  // namespace com::tarvel::games
