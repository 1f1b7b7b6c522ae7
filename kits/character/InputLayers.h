/*
 * Adds melee attacks, blocking, aiming, shooting and reloading to a character input class through
 * two stackable templates. Each InputHandle runs its base's step first, so basic input comes
 * before melee and melee before shooting. The shooter layer calls LockMeleeInput on its base, so
 * it has to sit above the melee layer. Both layers share the base's motor, animator and lock
 * flags, and each looks up its own manager when first needed.
 */
#pragma once
// The melee and shooter layers of the character's input. Each derives from the toolkit
// class below it in the chain.
#include <string>

#include "engine/physics/Physics.h"
#include "kits/character/Input.h"
#include "kits/character/MeleeManager.h"
#include "kits/character/ShooterManager.h"

namespace kit::chr {

// B has to supply what Input offers, such as motor(), IsDead() and animator. Those names come from
// a dependent base, so they need the this-> prefix to compile.
template <class B>
class MeleeInputLayer : public B, public IMeleeInput {
  KIT_CHR_LAYER(MeleeInputLayer, B)
 public:
  InputBinding weakAttackInput{"Z", "RB", "WeakAttack"};
  InputBinding strongAttackInput{"V", "RT", "StrongAttack"};
  InputBinding blockInput{"LeftControl", "LB", "Block"};
  bool lockMeleeInput = false;
  bool isAttacking = false;
  bool isBlocking = false;
  bool isEquipping = false;
  int defaultMoveSetID = 0;
  int overrideWeaponMoveSetID = -1;  // -1: the default move set
  engine::Ref<MeleeManager> meleeManager;

  void LockMeleeInput(bool lock) override {
    lockMeleeInput = lock;
    // Locking drops the block and any attack still requested at once, without waiting for the next
    // frame. Unlocking needs no more than the flag, since InputHandle reads the buttons again.
    if (lock) {
      isBlocking = false;
      ResetAttackTriggers();
    }
  }

  // The per-frame input step: the basic input, then the attacks when they are allowed.
  void InputHandle() override {
    IMotor* m = this->motor();
    if (!m || this->IsDead()) return;
    B::InputHandle();
    // Attacking is taken from the animation tag, not from the button, so it follows the state
    // being played.
    isAttacking = m->IsAnimatorTag("Attack");
    // The conditions come first in the test, so the manager is looked up even while melee is
    // locked.
    if (MeleeAttackConditions() && !lockMeleeInput) {
      MeleeWeakAttackInput();
      MeleeStrongAttackInput();
      BlockingInput();
    } else {
      // Clears unused requests, so an attack pressed just before a jump is not left waiting to
      // play later.
      ResetAttackTriggers();
      isBlocking = false;
    }
    // Kept outside the branch so that a block ended by the lock or the conditions also reaches the
    // animator.
    UpdateMeleeAnimations();
  }

  virtual bool MeleeAttackConditions() {
    if (!meleeManager) meleeManager = this->template GetComponent<MeleeManager>();
    IMotor* m = this->motor();
    // Blocking is held to these conditions too, as InputHandle reads all three melee buttons
    // behind this one test. A blend on animator layer 0 also refuses them.
    return meleeManager && m->isGrounded && !m->customAction && !m->isJumping && !m->isCrouching && !m->isRolling &&
           !isEquipping && !(this->animator && this->animator->IsInTransition(0));
  }

  void ResetAttackTriggers() {
    if (!this->animator || !this->animator->hasController()) return;
    this->animator->ResetTrigger("WeakAttack");
    this->animator->ResetTrigger("StrongAttack");
  }

 protected:
  void MeleeWeakAttackInput() {
    if (weakAttackInput.GetButtonDown()) Trigger("WeakAttack");
  }
  void MeleeStrongAttackInput() {
    if (strongAttackInput.GetButtonDown()) Trigger("StrongAttack");
  }
  void BlockingInput() { isBlocking = blockInput.GetButton(); }
  void UpdateMeleeAnimations() {
    if (!this->animator || !this->animator->hasController()) return;
    this->animator->SetBool("IsBlocking", isBlocking);
    // An override of 0 counts as a real move set: with override 0 and default 3 the animator gets
    // 0; with -1 it gets 3.
    this->animator->SetInteger("MoveSet_ID", overrideWeaponMoveSetID >= 0 ? overrideWeaponMoveSetID : defaultMoveSetID);
  }
  void Trigger(const char* name) {
    if (this->animator && this->animator->hasController()) this->animator->SetTrigger(name);
  }
};

template <class B>
class ShooterMeleeInputLayer : public B, public IShooterInput {
  KIT_CHR_LAYER(ShooterMeleeInputLayer, B)
 public:
  InputBinding aimInput{"Mouse1", "LT", "Aim"};
  InputBinding shotInput{"Mouse0", "RT", "Shoot"};
  InputBinding reloadInput{"R", "X", "Reload"};
  bool lockShooterInput = false;
  bool isAiming = false;
  bool isReloading = false;
  engine::Ref<ShooterManager> shooterManager;
  std::string aimingCameraState = "Aiming";
  float aimDistance = 100;

  void SetLockShooterInput(bool lock) override {
    lockShooterInput = lock;
    // Aiming ends immediately here. After unlocking, AimInput starts it again if the button is
    // still held.
    if (lock) StopAiming();
  }
  void SetLockAllInput(bool lock) override {
    B::SetLockAllInput(lock);
    this->LockMeleeInput(lock);
    SetLockShooterInput(lock);
  }

  void InputHandle() override {
    B::InputHandle();
    if (!shooterManager) shooterManager = this->template GetComponent<ShooterManager>();
    IMotor* m = this->motor();
    // The basic input lock ends aiming as well, even when the shooter lock is off.
    if (!m || this->IsDead() || lockShooterInput || this->lockInput) {
      StopAiming();
      return;
    }
    AimInput(*m);
    ShotInput();
    ReloadInput();
  }

  void ResetShooterAnimations() {
    StopAiming();
    // StopAiming leaves the animator's flag alone, so it is cleared here explicitly, even if the
    // character was not aiming.
    if (this->animator && this->animator->hasController()) this->animator->SetBool("IsAiming", false);
  }
  void SetCustomIKAdjustState(const std::string& state) { customIKAdjustState_ = state; }
  void ResetCustomIKAdjustState() { customIKAdjustState_.clear(); }
  const std::string& customIKAdjustState() const { return customIKAdjustState_; }

  // Where the screen centre points, up to aimDistance.
  engine::Vector3 AimPoint() const {
    const engine::Camera* cam = this->cameraMain.get();
    if (!cam) return this->transform().position() + this->transform().forward() * aimDistance;
    const engine::Transform& c = cam->transform();
    engine::RaycastHit hit;
    // The ray starts at the camera and may strike the character first. Such a hit is dropped in
    // favour of the far point, without looking for anything behind the character. Trigger volumes
    // don't stop the ray.
    if (engine::Physics::Raycast(c.position(), c.forward(), hit, aimDistance, engine::Physics::DefaultRaycastLayers,
                                 engine::QueryTriggerInteraction::Ignore) &&
        !hit.collider->transform().IsChildOf(this->transform()))
      return hit.point;
    return c.position() + c.forward() * aimDistance;
  }

 protected:
  void AimInput(IMotor& m) {
    const bool wants = shooterManager && shooterManager->HasWeapon() && aimInput.GetButton() && !m.customAction;
    if (wants && !isAiming) {
      isAiming = true;
      // Must be saved before strafing is forced on, or StopAiming would always restore true.
      wasStrafing_ = m.isStrafing;
      m.SetStrafing(true);
      this->ChangeCameraState(aimingCameraState, true);
      if (shooterManager->rWeapon) shooterManager->rWeapon->onEnableAim.Invoke();
    } else if (!wants && isAiming) {
      StopAiming();
    }
    if (this->animator && this->animator->hasController()) this->animator->SetBool("IsAiming", isAiming);
  }
  void ShotInput() {
    if (!shooterManager || !shooterManager->HasWeapon()) return;
    // Tests for a held button, so Shoot is called on every frame the button stays down.
    if ((isAiming || shooterManager->hipfireShot) && shotInput.GetButton()) shooterManager->Shoot(AimPoint());
  }
  void ReloadInput() {
    if (shooterManager && reloadInput.GetButtonDown()) shooterManager->ReloadWeapon();
    // Copied from the manager every time, after the request above, so the manager alone decides
    // when a reload ends.
    isReloading = shooterManager && shooterManager->isReloading;
  }
  void StopAiming() {
    // InputHandle calls this on every locked frame; without the early return it would keep
    // overwriting the strafe mode and resetting the camera state.
    if (!isAiming) return;
    isAiming = false;
    if (IMotor* m = this->motor()) m->SetStrafing(wasStrafing_);
    if (shooterManager && shooterManager->rWeapon) shooterManager->rWeapon->onDisableAim.Invoke();
    this->ResetCameraState();
  }

 private:
  // Meaningful only while isAiming is true: the strafe mode to go back to afterwards.
  bool wasStrafing_ = false;
  std::string customIKAdjustState_;
};

}  // namespace kit::chr
