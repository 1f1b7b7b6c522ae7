/*
 * Fits the hero's optional abilities into the kit's motor. Start looks each one up on the hero's
 * object, and the small predicates turn those references into yes-or-no states. The overrides
 * below ask the predicates whether to run the kit's step, skip it or hand over to an ability.
 * Damage takes the same path: the immunity rules combine an ability's state with its own switches,
 * and TakeDamage, which fall damage also goes through, weighs them together.
 */
#include "hero/qvThirdPersonMotor.h"

#include "abilities/air/qvLandingRoll.h"
#include "abilities/air/qvMultiJump.h"
#include "abilities/air/qvSoftFlying.h"
#include "abilities/grapple/qvGrapplingHook.h"
#include "abilities/grapple/qvGrapplingRope.h"
#include "abilities/lockon/qvLockOn.h"
#include "abilities/swimming/qvSwimming.h"
#include "abilities/walls/qvWallRun.h"
#include "hero/SwingingDone.h"
#include "vehicles/motorcycle/qvMotorcycleRider.h"
#include "vehicles/seated/qvVehicleRider.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"

// The one instantiation of this layer.
template class kit::chr::MotorLayer<com::tarvel::games::qvCharacter>;

namespace com::tarvel::games {

using engine::Mathf;
using engine::Vector3;

void qvThirdPersonMotor::Start() {
  Base::Start();
  // References are taken once, here. An ability that is absent stays null and its predicates
  // answer false; one added later is not noticed.
  kvxVehicleRider = GetComponent<qvVehicleRider>();
  kvxGrapplingHook = GetComponent<qvGrapplingHook>();
  kvxGrapplingRope = GetComponent<qvGrapplingRope>();
  kvxLandingRoll = GetComponent<qvLandingRoll>();
  kvxLockOn = GetComponent<qvLockOn>();
  kvxRider = GetComponent<qvMotorcycleRider>();
  kvxMultiJump = GetComponent<qvMultiJump>();
  kvxSoftFlying = GetComponent<qvSoftFlying>();
  kvxSwimming = GetComponent<qvSwimming>();
  kvxWallRun = GetComponent<qvWallRun>();
  swingingDone = GetComponent<::SwingingDone>();
}

// Action flags: "available" is present and IsAvailable; "on action" also needs its flag.
bool qvThirdPersonMotor::IsVehicleRiderAvailable() const { return kvxVehicleRider && kvxVehicleRider->IsAvailable(); }
bool qvThirdPersonMotor::IsVehicleRiderOnAction() const { return IsVehicleRiderAvailable() && kvxVehicleRider->isOnAction; }
bool qvThirdPersonMotor::IsGrapplingHookAvailable() const { return kvxGrapplingHook && kvxGrapplingHook->IsAvailable(); }
bool qvThirdPersonMotor::IsGrapplingHookOnAction() const { return IsGrapplingHookAvailable() && kvxGrapplingHook->isOnAction; }
// The hook and the rope carry a second flag for the move itself. Immunity and body ownership
// follow this one, not isOnAction.
bool qvThirdPersonMotor::IsGrapplingHookOnMoveAction() const { return IsGrapplingHookAvailable() && kvxGrapplingHook->isOnMoveAction; }
bool qvThirdPersonMotor::IsGrapplingRopeAvailable() const { return kvxGrapplingRope && kvxGrapplingRope->IsAvailable(); }
bool qvThirdPersonMotor::IsGrapplingRopeOnAction() const { return IsGrapplingRopeAvailable() && kvxGrapplingRope->isOnAction; }
bool qvThirdPersonMotor::IsGrapplingRopeOnMoveAction() const { return IsGrapplingRopeAvailable() && kvxGrapplingRope->isOnMoveAction; }
bool qvThirdPersonMotor::IsLandingRollAvailable() const { return kvxLandingRoll && kvxLandingRoll->IsAvailable(); }
bool qvThirdPersonMotor::IsLandingRollOnAction() const { return IsLandingRollAvailable() && kvxLandingRoll->isOnAction; }
bool qvThirdPersonMotor::IsLockOnAvailable() const { return kvxLockOn && kvxLockOn->IsAvailable(); }
bool qvThirdPersonMotor::IsLockOnHasTarget() const { return IsLockOnAvailable() && kvxLockOn->HasTarget(); }
bool qvThirdPersonMotor::IsRiderAvailable() const { return kvxRider && kvxRider->IsAvailable(); }
bool qvThirdPersonMotor::IsRiderOnAction() const { return IsRiderAvailable() && kvxRider->isOnAction; }
bool qvThirdPersonMotor::IsMultiJumpAvailable() const { return kvxMultiJump && kvxMultiJump->IsAvailable(); }
bool qvThirdPersonMotor::IsSoftFlyingAvailable() const { return kvxSoftFlying && kvxSoftFlying->IsAvailable(); }
bool qvThirdPersonMotor::IsSoftFlyingOnAction() const { return IsSoftFlyingAvailable() && kvxSoftFlying->isOnAction; }
bool qvThirdPersonMotor::IsSwimAvailable() const { return kvxSwimming && kvxSwimming->IsAvailable(); }
bool qvThirdPersonMotor::IsSwimOnAction() const { return IsSwimAvailable() && kvxSwimming->isOnAction; }
// Reads the swim mode instead of the action flag, so it can differ from IsSwimOnAction. The
// animator layer uses it to hold back the death animation.
bool qvThirdPersonMotor::IsSwimOn() const { return IsSwimAvailable() && kvxSwimming->SwimMode() != SwimModeAnimatorState::None; }
bool qvThirdPersonMotor::IsWallRunAvailable() const { return kvxWallRun && kvxWallRun->IsAvailable(); }
bool qvThirdPersonMotor::IsWallRunOnAction() const { return IsWallRunAvailable() && kvxWallRun->isOnAction; }
// The spring rope carries the body: walking speed written over it would cancel the arc.
bool qvThirdPersonMotor::IsSwingingOnAction() const {
  // The spring joint itself is the hanging state, so no separate flag has to be kept in step with
  // it.
  return swingingDone && swingingDone->isActiveAndEnabled() && swingingDone->joint;
}

qvVehicleType qvThirdPersonMotor::RidingVehicleType() const {
  // None covers both a hero who is not riding and a rider with no vehicle assistant.
  if (!IsVehicleRiderOnAction() || !kvxVehicleRider->vehicleAssistant) return qvVehicleType::None;
  return kvxVehicleRider->vehicleAssistant->vehicleType;
}

void qvThirdPersonMotor::ChangeMaxHealth(int value) { Base::ChangeMaxHealth(value); }

// Damage and ragdoll have separate switches in each ability: a landing roll with only
// noDamageWhileAction set loses no health but can still be knocked over.
bool qvThirdPersonMotor::IgnoreDamageLandingRoll() {
  return IsLandingRollOnAction() && kvxLandingRoll->noDamageWhileAction;
}
bool qvThirdPersonMotor::IgnoreDamageActiveRagdollLandingRoll() {
  return IsLandingRollOnAction() && kvxLandingRoll->noActiveRagdollWhileAction;
}
bool qvThirdPersonMotor::IgnoreDamageGrapplingRope() {
  return IsGrapplingRopeOnMoveAction() && kvxGrapplingRope->noDamageOnAction;
}
bool qvThirdPersonMotor::IgnoreDamageActiveRagdollGrapplingRope() {
  return IsGrapplingRopeOnMoveAction() && kvxGrapplingRope->noRagdollOnAction;
}
bool qvThirdPersonMotor::IgnoreDamageGrapplingHook() {
  return IsGrapplingHookOnMoveAction() && kvxGrapplingHook->noDamageOnAction;
}
bool qvThirdPersonMotor::IgnoreDamageActiveRagdollGrapplingHook() {
  return IsGrapplingHookOnMoveAction() && kvxGrapplingHook->noActiveRagdollWhileAction;
}

void qvThirdPersonMotor::TakeDamage(kit::chr::DamageRecord& damage) {
  // Any one rule that keeps the hero on his feet is enough to cancel a ragdoll request.
  const bool keepsRagdollOff = RollIgnoresActiveRagdoll() || IgnoreDamageActiveRagdollLandingRoll() ||
                               IgnoreDamageActiveRagdollGrapplingRope() || IgnoreDamageActiveRagdollGrapplingHook();
  // A hero with no health left counts as ignoring damage too, yet a ragdoll request can still get
  // through below.
  const bool ignored = currentHealth() <= 0 || RollIgnoresDamage() || IgnoreDamageLandingRoll() ||
                       IgnoreDamageGrapplingRope() || IgnoreDamageGrapplingHook();
  if (ignored) {
    // The kit's TakeDamage is skipped on this path, so the ragdoll event has to be raised here.
    if (damage.activeRagdoll && !keepsRagdollOff) onActiveRagdoll.Invoke(damage);
    return;
  }
  // Clears the request in the caller's own record, so the kit still takes the health but sees no
  // ragdoll to start.
  if (damage.activeRagdoll && keepsRagdollOff) damage.activeRagdoll = false;
  Base::TakeDamage(damage);
}

void qvThirdPersonMotor::AirControl() {
  // Starts a landing roll only in a fast fall and within a band above the ground. With
  // fallMinVerticalVelocity -10, groundMinDistance 0.25 and maxActionGroundDistance 3, a hero
  // falling at -12 rolls at distance 2, but at distance 5 still gets the kit's air control.
  if (IsLandingRollAvailable() && !isGrounded && verticalVelocity <= fallMinVerticalVelocity &&
      groundDistance > groundMinDistance && groundDistance < kvxLandingRoll->maxActionGroundDistance) {
    kvxLandingRoll->StartAction();
    return;
  }
  Base::AirControl();
}

void qvThirdPersonMotor::CheckGround() {
  // The kit's ground check would otherwise overrule the state of a hero who is flying or swimming.
  if (IsSoftFlyingOnAction() || IsSwimOnAction()) return;
  Base::CheckGround();
}

void qvThirdPersonMotor::ControlCapsuleHeight() {
  // Leaves the capsule height alone in these states, so the kit does not overwrite a height set
  // for them. Grappling and swinging are not among them and keep the kit's sizing.
  if (IsRiderOnAction() || IsVehicleRiderOnAction() || IsSoftFlyingOnAction() || IsSwimOnAction() ||
      IsWallRunOnAction())
    return;
  Base::ControlCapsuleHeight();
}

bool qvThirdPersonMotor::AbilityOwnsBody() {
  // A grapple counts only while it moves the hero; being on action is not enough. Riding is not
  // part of this answer.
  return IsSwimOnAction() || IsSoftFlyingOnAction() || IsWallRunOnAction() || IsGrapplingHookOnMoveAction() ||
         IsGrapplingRopeOnMoveAction() || IsSwingingOnAction();
}

void qvThirdPersonMotor::ResetStamina() { currentStamina = maxStamina; }

void qvThirdPersonMotor::RotateToDirection(const Vector3& direction, bool) {
  // In the air the hero turns only with jumpAndRotate set. The unnamed flag has no effect here.
  if (customAction || ragdolled || isSliding || (!isGrounded && !jumpAndRotate)) return;
  engine::Transform& t = transform();
  Vector3 dir(direction.x, 0, direction.z);
  dir = dir.normalized();
  // A direction that is zero or straight up has no heading once flattened, so the hero keeps
  // facing forward.
  if (dir.sqrMagnitude() == 0) dir = t.forward();
  Vector3 euler = t.eulerAngles();
  // Brings pitch and roll into the range -180 to 180: 350 becomes -10, while 90 stays. Both keep
  // their tilt; only the yaw is replaced.
  auto wrap = [](float a) { return a > 180 ? a - 360 : a; };
  const float yaw = engine::Quaternion::LookRotation(dir).eulerAngles().y;
  t.SetEulerAngles({wrap(euler.x), yaw, wrap(euler.z)});
}

bool qvThirdPersonMotor::CanExitCrouch(bool force) {
  if (isCrouching && !force) return true;
  if (!capsuleCollider) return true;
  const float r = capsuleCollider->radius();
  // Centre of the cast sphere, measured from the hero's position: a capsule 1.8 high with radius
  // 0.3 starts it 0.6 up.
  const Vector3 start = transform().position() + Vector3::up * (capsuleCollider->height() * 0.5f - r);
  engine::RaycastHit hit;
  // The sphere is a tenth thinner than the capsule, so a wall the hero merely brushes does not
  // count as a ceiling. Triggers are ignored for the same question of headroom.
  return !engine::Physics::SphereCast(start, r * 0.9f, Vector3::up, hit, crouchHeadDetect - r * 0.1f, autoCrouchLayer,
                                      engine::QueryTriggerInteraction::Ignore);
}

void qvThirdPersonMotor::KVXCheckFallDamage(float minHeight, float minVerticalVelocity) {
  // Falling speeds are negative, so -5 against a limit of -10 is too slow to hurt. A zero
  // minHeight or a zero factor switches fall damage off.
  if (verticalVelocity > minVerticalVelocity || minHeight == 0 || customAction || fallDamageFactor == 0) return;
  // Only the drop beyond minHeight counts: from 20 down to 4 with minHeight 6 leaves 10, and a
  // factor of 2.5 makes that 25 damage. The cast drops fractions, so a tiny excess can give 0.
  const float excess = heightReached - transform().position().y - minHeight;
  if (excess <= 0) return;
  kit::chr::DamageRecord damage(static_cast<int>(excess * fallDamageFactor), true);
  damage.damageType = "Fall";
  // Goes through the hero's own TakeDamage, so a landing roll or a grapple move with its immunity
  // on also cancels fall damage.
  TakeDamage(damage);
}

}  // namespace com::tarvel::games
