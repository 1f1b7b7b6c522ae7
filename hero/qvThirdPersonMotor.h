#pragma once
// The hero's motor. It answers, from the abilities' own flags, whether each of ten abilities
// is available and on action, and asks them in turn when it checks the ground, sizes its
// capsule, steers in the air and filters damage.
#include "hero/qvCharacter.h"
#include "hero/qvVehicleType.h"
#include "kits/character/Motor.h"

extern template class kit::chr::MotorLayer<com::tarvel::games::qvCharacter>;

class SwingingDone;  // the rope swing, on the same body

namespace com::tarvel::games {

// The abilities and riders live above the hero; the motor only holds handles to them.
class qvGrapplingHook;
class qvGrapplingRope;
class qvLandingRoll;
class qvLockOn;
class qvMotorcycleRider;
class qvMultiJump;
class qvSoftFlying;
class qvSwimming;
class qvVehicleRider;
class qvWallRun;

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
  engine::Ref<::SwingingDone> swingingDone;

  // Action flags: "available" is present and IsAvailable; "on action" also needs its flag.
  bool IsVehicleRiderAvailable() const;
  bool IsVehicleRiderOnAction() const;
  qvVehicleType RidingVehicleType() const;
  bool IsGrapplingHookAvailable() const;
  bool IsGrapplingHookOnAction() const;
  bool IsGrapplingHookOnMoveAction() const;
  bool IsGrapplingRopeAvailable() const;
  bool IsGrapplingRopeOnAction() const;
  bool IsGrapplingRopeOnMoveAction() const;
  bool IsLandingRollAvailable() const;
  bool IsLandingRollOnAction() const;
  bool IsLockOnAvailable() const;
  bool IsLockOnHasTarget() const;
  bool IsRiderAvailable() const;
  bool IsRiderOnAction() const;
  bool IsMultiJumpAvailable() const;
  bool IsSoftFlyingAvailable() const;
  bool IsSoftFlyingOnAction() const;
  bool IsSwimAvailable() const;
  bool IsSwimOnAction() const;
  bool IsSwimOn() const;
  bool IsWallRunAvailable() const;
  bool IsWallRunOnAction() const;
  // Hanging on the swing's rope.
  bool IsSwingingOnAction() const;

  void Start() override;
  void ChangeMaxHealth(int value) override;
  void TakeDamage(kit::chr::DamageRecord& damage) override;
  void AirControl() override;
  void CheckGround() override;
  void ControlCapsuleHeight() override;
  // Swimming, soft flying, the wall run, the hook's and the rope's pulls and the swing move the body.
  bool AbilityOwnsBody() override;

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
