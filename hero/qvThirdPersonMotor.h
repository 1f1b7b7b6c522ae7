#pragma once
// The hero's motor. It answers, from the abilities' own flags, whether each of ten abilities
// is available and on action, and asks them in turn when it checks the ground, sizes its
// capsule, steers in the air and filters damage.
#include "abilities/qvGrapplingHook.h"
#include "abilities/qvGrapplingRope.h"
#include "abilities/qvLandingRoll.h"
#include "abilities/qvLockOn.h"
#include "abilities/qvMultiJump.h"
#include "abilities/qvSoftFlying.h"
#include "abilities/qvSwimming.h"
#include "abilities/qvWallRun.h"
#include "hero/qvCharacter.h"
#include "kits/character/Motor.h"
#include "vehicles/qvMotorcycleRider.h"
#include "vehicles/qvVehicleRider.h"

extern template class kit::chr::MotorLayer<com::tarvel::games::qvCharacter>;

namespace com::tarvel::games {

class qvThirdPersonMotor : public kit::chr::MotorLayer<qvCharacter> {
  ENGINE_COMPONENT(qvThirdPersonMotor, kit::chr::MotorLayer<qvCharacter>)
 public:
  using Base = kit::chr::MotorLayer<qvCharacter>;

  // Looked up on this object at first run; each may be missing.
  engine::Ref<qvVehicleRider> kvxVehicleRider;
  engine::Ref<qvGrapplingHook> kvxGrapplingHook;
  engine::Ref<qvGrapplingRope> kvxGrapplingRope;
  engine::Ref<qvLandingRoll> kvxLandingRoll;
  engine::Ref<qvLockOn> kvxLockOn;
  engine::Ref<qvMotorcycleRider> kvxRider;
  engine::Ref<qvMultiJump> kvxMultiJump;
  engine::Ref<qvSoftFlying> kvxSoftFlying;
  engine::Ref<qvSwimming> kvxSwimming;
  engine::Ref<qvWallRun> kvxWallRun;

  // Action flags: "available" is present and IsAvailable; "on action" also needs its flag.
  bool IsVehicleRiderAvailable() const { return kvxVehicleRider && kvxVehicleRider->IsAvailable(); }
  bool IsVehicleRiderOnAction() const { return IsVehicleRiderAvailable() && kvxVehicleRider->isOnAction; }
  qvVehicleAssistant::VehicleType RidingVehicleType() const;
  bool IsGrapplingHookAvailable() const { return kvxGrapplingHook && kvxGrapplingHook->IsAvailable(); }
  bool IsGrapplingHookOnAction() const { return IsGrapplingHookAvailable() && kvxGrapplingHook->isOnAction; }
  bool IsGrapplingHookOnMoveAction() const { return IsGrapplingHookAvailable() && kvxGrapplingHook->isOnMoveAction; }
  bool IsGrapplingRopeAvailable() const { return kvxGrapplingRope && kvxGrapplingRope->IsAvailable(); }
  bool IsGrapplingRopeOnAction() const { return IsGrapplingRopeAvailable() && kvxGrapplingRope->isOnAction; }
  bool IsGrapplingRopeOnMoveAction() const { return IsGrapplingRopeAvailable() && kvxGrapplingRope->isOnMoveAction; }
  bool IsLandingRollAvailable() const { return kvxLandingRoll && kvxLandingRoll->IsAvailable(); }
  bool IsLandingRollOnAction() const { return IsLandingRollAvailable() && kvxLandingRoll->isOnAction; }
  bool IsLockOnAvailable() const { return kvxLockOn && kvxLockOn->IsAvailable(); }
  bool IsLockOnHasTarget() const { return IsLockOnAvailable() && kvxLockOn->HasTarget(); }
  bool IsRiderAvailable() const { return kvxRider && kvxRider->IsAvailable(); }
  bool IsRiderOnAction() const { return IsRiderAvailable() && kvxRider->isOnAction; }
  bool IsMultiJumpAvailable() const { return kvxMultiJump && kvxMultiJump->IsAvailable(); }
  bool IsSoftFlyingAvailable() const { return kvxSoftFlying && kvxSoftFlying->IsAvailable(); }
  bool IsSoftFlyingOnAction() const { return IsSoftFlyingAvailable() && kvxSoftFlying->isOnAction; }
  bool IsSwimAvailable() const { return kvxSwimming && kvxSwimming->IsAvailable(); }
  bool IsSwimOnAction() const { return IsSwimAvailable() && kvxSwimming->isOnAction; }
  bool IsSwimOn() const { return IsSwimAvailable() && kvxSwimming->SwimMode() != SwimModeAnimatorState::None; }
  bool IsWallRunAvailable() const { return kvxWallRun && kvxWallRun->IsAvailable(); }
  bool IsWallRunOnAction() const { return IsWallRunAvailable() && kvxWallRun->isOnAction; }

  void Start() override;
  void ChangeMaxHealth(int value) override;
  void TakeDamage(kit::chr::DamageRecord& damage) override;
  void AirControl() override;
  void CheckGround() override;
  void ControlCapsuleHeight() override;

  virtual bool IgnoreDamageLandingRoll();
  virtual bool IgnoreDamageActiveRagdollLandingRoll();
  virtual bool IgnoreDamageGrapplingRope();
  virtual bool IgnoreDamageActiveRagdollGrapplingRope();
  virtual bool IgnoreDamageGrapplingHook();
  virtual bool IgnoreDamageActiveRagdollGrapplingHook();
  void ResetStamina() override;
  // Always turns at once; pitch and roll are kept.
  void RotateToDirection(const engine::Vector3& direction, bool immediate) override;
  bool CanExitCrouch(bool force) override;
  // Fall damage while flying: the part of the drop from the highest point beyond minHeight.
  virtual void KVXCheckFallDamage(float minHeight, float minVerticalVelocity);
};

}  // namespace com::tarvel::games
