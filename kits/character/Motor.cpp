/*
 * Drives a character's rigidbody from input: ground probing, walking, jumping, rolling, crouching,
 * stamina and fall damage. InitMotor must succeed first; MotorUpdate then handles stamina and
 * animator values per frame, and MotorFixedStep runs the physics in a fixed order, ground check
 * first, because the later steps read isGrounded and groundHit. Operations such as Jump, Roll and
 * Sprint set flags and timers that these steps carry on from. UpdateMoveDirection supplies the
 * direction they move in.
 */
#include "kits/character/Motor.h"

#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/PhysicMaterial.h"

namespace kit::chr {

using engine::ForceMode;
using engine::Mathf;
using engine::Physics;
using engine::Quaternion;
using engine::RaycastHit;
using engine::Vector3;
using QTI = engine::QueryTriggerInteraction;

namespace {

constexpr float kTinyInput = 0.01f;

Vector3 Flat(Vector3 v) {
  v.y = 0;
  return v;
}

// Walls must not hold a hero that jumps into them; the motor stops the body itself.
std::shared_ptr<engine::PhysicMaterial> Frictionless() {
  // One material is shared by every motor that uses it, so a change to it would reach them all.
  // Minimum makes the zero win over whatever friction the other surface has.
  static auto material = [] {
    auto m = std::make_shared<engine::PhysicMaterial>("Character");
    m->dynamicFriction = 0;
    m->staticFriction = 0;
    m->frictionCombine = engine::PhysicMaterialCombine::Minimum;
    return m;
  }();
  return material;
}

float Gravity() { return -Physics::gravity().y; }

}  // namespace

void IMotor::InitMotor() {
  engine::Behaviour& self = body();
  rigidbody = self.GetComponent<engine::Rigidbody>();
  capsuleCollider = self.GetComponent<engine::CapsuleCollider>();
  if (!rigidbody || !capsuleCollider) {
    engine::Log::Error("Character motor needs a Rigidbody and a CapsuleCollider", &self);
    // motorInit_ stays false here, which makes MotorUpdate, MotorFixedStep, Jump and Roll return
    // at once.
    return;
  }
  // The standing shape, taken once; crouching and rolling are computed from it, so repeated
  // changes do not add up.
  defaultHeight = capsuleCollider->height();
  defaultRadius = capsuleCollider->radius();
  defaultCenter = capsuleCollider->center();
  if (!capsuleCollider->sharedMaterial()) capsuleCollider->SetSharedMaterial(Frictionless());
  rigidbody->SetFreezeRotation(true);
  heightReached = self.transform().position().y;
  ResetStamina();
  motorInit_ = true;
}

// ---- per frame ------------------------------------------------------------------------------

void IMotor::MotorUpdate() {
  if (!motorInit_) return;
  const float dt = engine::Time::deltaTime();
  if (health().isDead()) {
    isSprinting = false;
    inputMagnitude = 0;
    return;
  }
  // What the animator sees of the input.
  const bool free = !isStrafing;
  const Vector3 smooth = inputSmooth;
  // Free movement turns the body to its direction, so the input's length is its forward speed;
  // strafing keeps the two axes apart.
  verticalSpeed = free ? Mathf::Clamp01(smooth.magnitude()) : smooth.z;
  horizontalSpeed = free ? 0.0f : smooth.x;
  float m = Mathf::Clamp01(std::sqrt(verticalSpeed * verticalSpeed + horizontalSpeed * horizontalSpeed));
  if (lockMovement) m = 0;
  // Input of 0.8 gives 1.3 while sprinting, 0.4 when walkByDefault is set and 0.8 otherwise.
  // Sprint values go up to 1.5, above anything plain movement yields.
  if (isSprinting && m > kTinyInput) inputMagnitude = Mathf::Min(m + 0.5f, 1.5f);
  else inputMagnitude = currentSpeed().walkByDefault ? m * 0.5f : m;

  if (isSprinting) {
    ReduceStamina(sprintStamina, true);
    if (currentStamina <= 0) isSprinting = false;
  }
  StaminaRecovery(dt);
}

void IMotor::StaminaRecovery(float dt) {
  if (currentStaminaRecoveryDelay > 0) {
    currentStaminaRecoveryDelay -= dt;
    return;
  }
  if (currentStamina < maxStamina) currentStamina = Mathf::Min(maxStamina, currentStamina + staminaRecovery * dt);
}

void IMotor::ReduceStamina(float amount, bool accumulative) {
  if (customAction) return;
  // An accumulative amount is per second: 30 at a 0.02 s frame costs 0.6. Otherwise the whole
  // amount goes at once.
  currentStamina -= accumulative ? amount * engine::Time::deltaTime() : amount;
  // Restarted by every cost: recovery begins only after staminaRecoveryDelay has passed without
  // one.
  currentStaminaRecoveryDelay = staminaRecoveryDelay;
  if (currentStamina <= 0) {
    currentStamina = 0;
    onStaminaEnd.Invoke();
  }
}

// ---- per physics step -----------------------------------------------------------------------

void IMotor::MotorFixedStep() {
  if (!motorInit_ || !rigidbody || !capsuleCollider) return;
  const bool owned = AbilityOwnsBody();
  if (health().isDead()) {
    // A dead body still needs the ground check: once it is down, its horizontal speed is stopped,
    // while the vertical part is left alone.
    CheckGround();
    if (!owned && isGrounded && !rigidbody->isKinematic()) {
      Vector3 v = rigidbody->velocity();
      rigidbody->SetVelocity({0, v.y, 0});
    }
    return;
  }
  CheckGround();
  ControlCapsuleHeight();
  // isGrounded may still say what it said before the ability took over: it must not bring the
  // walking back.
  if (owned) return;
  ControlJumpBehaviour();
  AirControl();
  RollStep();
  if (!customAction && !character().ragdolled) {
    ControlLocomotion();
    ControlRotation();
  }
}

void IMotor::CheckGroundDistance() {
  const engine::Transform& t = body().transform();
  const Vector3 pos = t.position();
  const float height = capsuleCollider->height();
  const float radius = capsuleCollider->radius();
  // Stays 10 if nothing is found below, and groundHit is then emptied, which is why its collider
  // is tested before the normal is used.
  float distance = 10;
  RaycastHit hit;
  if (Physics::Raycast(pos + Vector3::up * (height * 0.5f), Vector3::down, hit, height * 0.5f + distance, groundLayer,
                       QTI::Ignore)) {
    distance = pos.y - hit.point.y;
    groundHit = hit;
  } else {
    groundHit = RaycastHit{};
  }
  // Edges and steps the centre ray misses (a hero half over a kerb stands on it).
  {
    RaycastHit sphere;
    if (Physics::SphereCast(pos + Vector3::up * radius, radius * 0.9f, Vector3::down, sphere, radius + groundMaxDistance,
                            groundLayer, QTI::Ignore)) {
      RaycastHit surface;
      // A sphere touching an edge can report a slanted normal; the short line through the contact
      // point fetches the surface's own.
      if (Physics::Linecast(sphere.point + Vector3::up * 0.1f, sphere.point + Vector3::down * 0.15f, surface, groundLayer,
                            QTI::Ignore))
        sphere.normal = surface.normal;
      const float d = pos.y - sphere.point.y;
      if (d < distance) {
        distance = d;
        groundHit = sphere;
      }
    }
  }
  groundDistance = Mathf::Max(0.0f, static_cast<float>(engine::RoundDigits(distance, 2)));
}

// Sorts the height above ground into three cases: up to groundMinDistance the hero stands, from
// groundMaxDistance on it is in the air, and between them the previous state holds, so small bumps
// do not flip isGrounded.
void IMotor::KitCheckGround() {
  CheckGroundDistance();
  if (disableCheckGround) return;
  const Vector3 pos = body().transform().position();
  // During an action or a ragdoll the fall height follows the body, so a later fall is measured
  // from where that ended.
  if (customAction || character().ragdolled) {
    isGrounded = true;
    heightReached = pos.y;
    return;
  }
  // While jumpCounter_ runs, the floor is still close; without this the hero would land again
  // right after take-off.
  const bool liftOff = isJumping && jumpCounter_ > 0;
  if (!liftOff && groundDistance <= groundMinDistance) {
    if (!isGrounded) {
      // Must come before the resets below: it reads the fall speed in verticalVelocity and the top
      // of the fall in heightReached.
      LandingDamage();
      verticalVelocity = 0;
      isGrounded = true;
      onLand.Invoke();
    }
    isJumping = false;
    isSliding = useSlide && groundHit.collider && GroundAngle() > slopeLimit;
    heightReached = pos.y;
    return;
  }
  if (liftOff || groundDistance >= groundMaxDistance || !isGrounded) {
    if (isGrounded) takeOffSpeed_ = Flat(rigidbody->velocity()).magnitude();
    isGrounded = false;
    isSliding = false;
    verticalVelocity = rigidbody->velocity().y;
    heightReached = Mathf::Max(heightReached, pos.y);
    return;
  }
  // A little above the ground but not off it: a step down, the hero is pulled onto it.
  heightReached = pos.y;
}

void IMotor::LandingDamage() {
  // Takes the faster of the last airborne speed and the present one, as the contact may already
  // have stopped the body.
  const float impact = Mathf::Min(verticalVelocity, rigidbody->velocity().y);
  if (impact > fallMinVerticalVelocity || fallMinHeight <= 0 || fallDamageFactor <= 0) return;
  const float landing = body().transform().position().y - groundDistance;
  // A fall from 9 to 2 with fallMinHeight 4 leaves an excess of 3; a fallDamageFactor of 10 makes
  // that 30 damage. The cast below cuts off fractions.
  const float excess = heightReached - landing - fallMinHeight;
  if (excess <= 0) return;
  DamageRecord damage(static_cast<int>(excess * fallDamageFactor), true);
  damage.damageType = "Fall";
  damage.sender = engine::Ref<engine::Transform>(body().transform());
  damage.receiver = damage.sender;
  damage.hitPosition = body().transform().position();
  health().TakeDamage(damage);
}

float IMotor::GroundAngle() const {
  if (!groundHit.collider) return 0;
  return Vector3::Angle(groundHit.normal, Vector3::up);
}

bool IMotor::JumpFwdCondition() const {
  if (!capsuleCollider) return false;
  const engine::Transform& t = const_cast<IMotor*>(this)->body().transform();
  const float h = capsuleCollider->height();
  const Vector3 p1 = t.position() + capsuleCollider->center() + Vector3::up * (-h * 0.5f);
  const Vector3 p2 = p1 + Vector3::up * h;
  return Physics::CapsuleCastAll(p1, p2, capsuleCollider->radius() * 0.5f, t.forward(), 0.6f, groundLayer, QTI::Ignore)
      .empty();
}

bool IMotor::IsAnimatorTag(std::string_view tag) const {
  auto* self = const_cast<IMotor*>(this);
  engine::Animator* a = self->character().animator.get();
  if (!a || !a->hasController()) return false;
  for (int layer = 0; layer < a->layerCount(); ++layer) {
    // A state being blended in counts already, and the old one counts until the blend is over, so
    // there is no gap between them.
    if (a->IsInTransition(layer) && a->GetNextAnimatorStateInfo(layer).IsTag(tag)) return true;
    if (a->GetCurrentAnimatorStateInfo(layer).IsTag(tag)) return true;
  }
  return false;
}

void IMotor::CrossFadeIfPresent(std::string_view state, float seconds) const {
  auto* self = const_cast<IMotor*>(this);
  engine::Animator* a = self->character().animator.get();
  if (!a || !a->hasController() || !a->HasState(0, engine::Animator::StringToHash(state))) return;
  a->CrossFadeInFixedTime(state, seconds, 0);
}

void IMotor::KitControlCapsuleHeight() {
  // Kept down by something overhead: up again once there is room.
  if (autoCrouch && CanExitCrouch(true)) {
    autoCrouch = false;
    isCrouching = false;
  }
  float height = defaultHeight;
  Vector3 center = defaultCenter;
  // With height 1.8 and centre 0.9, crouching gives 1.2 and 0.6, so the capsule's bottom stays at
  // the feet. Rolling halves both, though the height never falls below the diameter.
  if (isCrouching) {
    height = defaultHeight / 1.5f;
    center = defaultCenter / 1.5f;
  } else if (isRolling) {
    height = Mathf::Max(defaultHeight / 2.0f, defaultRadius * 2);
    center = defaultCenter / 2.0f;
  }
  if (capsuleCollider->height() != height) capsuleCollider->SetHeight(height);
  if (capsuleCollider->center() != center) capsuleCollider->SetCenter(center);
}

bool IMotor::KitCanExitCrouch(bool) const {
  auto* self = const_cast<IMotor*>(this);
  const Vector3 pos = self->body().transform().position();
  const float r = capsuleCollider->radius();
  const Vector3 start = pos + Vector3::up * (capsuleCollider->height() * 0.5f - r);
  RaycastHit hit;
  return !Physics::SphereCast(start, r * 0.9f, Vector3::up, hit, crouchHeadDetect - r * 0.1f, autoCrouchLayer,
                              QTI::Ignore);
}

void IMotor::ControlJumpBehaviour() {
  if (standingJump_ >= 0) {
    standingJump_ -= engine::Time::deltaTime();
    if (standingJump_ < 0) LiftOff();
  }
  if (!isJumping) return;
  jumpCounter_ = Mathf::Max(0.0f, jumpCounter_ - engine::Time::deltaTime());
  // The rise is plain gravity up to the top, so the top is jumpHeight above the take-off.
  if (jumpCounter_ <= 0 && rigidbody->velocity().y <= 0) isJumping = false;
}

// Costs stamina at the press, not at take-off, and acts once per frame however often it is called.
// It does not test the ground itself, so the caller decides whether a jump is allowed.
void IMotor::Jump(bool consumeStamina) {
  if (!motorInit_ || JumpedThisFrame()) return;
  jumpFrame_ = engine::Time::frameCount();
  if (consumeStamina) ReduceStamina(jumpStamina, false);
  CrossFadeIfPresent("Jump", 0.1f);
  // With almost no input (length under 0.1) the take-off waits for jumpStandingDelay while the
  // clip already plays; ControlJumpBehaviour counts it down.
  if (jumpStandingDelay > 0 && input.sqrMagnitude() < kTinyInput) {
    standingJump_ = jumpStandingDelay;
    return;
  }
  LiftOff();
}

bool IMotor::JumpedThisFrame() const { return jumpFrame_ == engine::Time::frameCount(); }

void IMotor::LiftOff() {
  standingJump_ = -1;
  isJumping = true;
  jumpCounter_ = jumpTimer;
  takeOffSpeed_ = Flat(rigidbody->velocity()).magnitude();
  isGrounded = false;
  heightReached = body().transform().position().y;
  // The body integrates velocity before position, so half a step of gravity is added for the
  // top to come out at jumpHeight.
  const float g = Gravity();
  // With gravity 9.81, jumpHeight 1.2 and a 0.02 s step this is 4.85 + 0.10 = 4.95.
  const float v0 = std::sqrt(2 * g * Mathf::Max(0.0f, jumpHeight)) + g * engine::Time::fixedDeltaTime() * 0.5f;
  if (jumpWithRigidbodyForce) {
    rigidbody->AddForce(Vector3::up * (v0 * rigidbody->mass()), ForceMode::Impulse);
  } else {
    Vector3 v = rigidbody->velocity();
    v.y = v0;
    rigidbody->SetVelocity(v);
  }
  onJump.Invoke();
}

void IMotor::KitAirControl() {
  if (isGrounded && !isJumping) return;
  if (isRolling || customAction || rigidbody->isKinematic()) return;
  const float dt = engine::Time::deltaTime();
  heightReached = Mathf::Max(heightReached, body().transform().position().y);
  // extraGravity is applied along up, so a negative value makes falls faster. It is left out
  // during the rise, which would otherwise not end at jumpHeight.
  if (!isJumping && rigidbody->useGravity()) rigidbody->AddForce(Vector3::up * extraGravity, ForceMode::Acceleration);
  if (!jumpAirControl || input.sqrMagnitude() < kTinyInput * kTinyInput) return;
  Vector3 v = rigidbody->velocity();
  const Vector3 horizontal = Flat(v);
  // A run-up carries over: with airSpeed 4 and a take-off at 6, the hero steers at up to 6.
  const float speed = Mathf::Max(airSpeed, takeOffSpeed_);
  const Vector3 wanted = Flat(moveDirection).normalized() * (speed * Mathf::Clamp01(input.magnitude()));
  if (jumpWithRigidbodyForce) {
    rigidbody->AddForce((wanted - horizontal) * airSmooth, ForceMode::Acceleration);
    return;
  }
  const Vector3 h = Vector3::Lerp(horizontal, wanted, airSmooth * dt);
  rigidbody->SetVelocity({h.x, v.y, h.z});
}

void IMotor::Roll() {
  // A new roll during a roll is accepted only after rollAgainTime; it restarts the timer and may
  // take a new direction.
  if (!motorInit_ || (isRolling && !CanRollAgain())) return;
  ReduceStamina(rollStamina, false);
  const engine::Transform& t = body().transform();
  Vector3 dir = Flat(moveDirection);
  if (dir.sqrMagnitude() < kTinyInput) dir = Flat(t.forward());
  rollDirection_ = dir.normalized();
  isRolling = true;
  rollCounter_ = rollDuration;
  // Turned at once, because ControlRotation does nothing during a roll.
  RotateToDirection(rollDirection_, true);
  CrossFadeIfPresent("Roll", 0.1f);
}

bool IMotor::CanRollAgain() const { return isRolling && rollDuration - rollCounter_ >= rollAgainTime; }

void IMotor::RollStep() {
  if (!isRolling) return;
  rollCounter_ -= engine::Time::deltaTime();
  if (rollCounter_ <= 0) {
    isRolling = false;
    return;
  }
  if (!isGrounded || rigidbody->isKinematic()) return;
  const Vector3 v = rigidbody->velocity();
  const Vector3 h = rollDirection_ * rollSpeed;
  // Upward speed is cut off, so a ramp cannot launch the rolling body.
  rigidbody->SetVelocity({h.x, Mathf::Min(v.y, 0.0f), h.z});
}

// With walkSpeed 2 and runningSpeed 4, input 0.25 gives 1, 0.5 gives 2, 0.75 gives 3 and 1 gives
// 4. Sprinting ignores how far the stick is pushed, and walkByDefault does not go past walkSpeed.
float IMotor::TargetSpeed() const {
  const MovementSpeed& s = currentSpeed();
  const float m = Mathf::Clamp01(input.magnitude());
  if (m < kTinyInput || lockMovement) return 0;
  if (isCrouching) return s.crouchSpeed * m;
  if (isSprinting) return s.sprintSpeed;
  if (s.walkByDefault || m <= 0.5f) return s.walkSpeed * Mathf::Min(1.0f, m / 0.5f);
  return Mathf::Lerp(s.walkSpeed, s.runningSpeed, (m - 0.5f) / 0.5f);
}

float IMotor::StepUpVelocity(const Vector3& direction) const {
  if (direction.sqrMagnitude() < kTinyInput) return 0;
  auto* self = const_cast<IMotor*>(this);
  const Vector3 pos = self->body().transform().position();
  // Looks down from the highest climbable step just ahead of the capsule; the ray ends at foot
  // level, so lower ground is not found.
  const Vector3 origin = pos + Vector3::up * stepOffsetMaxHeight + direction * (capsuleCollider->radius() + 0.05f);
  RaycastHit hit;
  if (!Physics::Raycast(origin, Vector3::down, hit, stepOffsetMaxHeight, groundLayer, QTI::Ignore)) return 0;
  const float rise = hit.point.y - pos.y;
  if (rise < stepOffsetMinHeight || rise > stepOffsetMaxHeight) return 0;
  if (Vector3::Angle(hit.normal, Vector3::up) > slopeLimit) return 0;
  // Up onto the step over a few physics steps.
  return rise / (engine::Time::deltaTime() * 4);
}

void IMotor::ControlLocomotion() {
  if (!isGrounded || isJumping || isRolling || rigidbody->isKinematic()) return;
  const float dt = engine::Time::deltaTime();
  const Vector3 v = rigidbody->velocity();
  Vector3 horizontal = Flat(v);
  // Sliding returns before gravity is cancelled further down, so gravity keeps pulling the body
  // along the slope.
  if (isSliding) {
    const Vector3 downhill = Vector3::ProjectOnPlane(Vector3::down, groundHit.normal).normalized();
    const Vector3 slide = Vector3::Lerp(horizontal, Flat(downhill) * slideSpeed, currentSpeed().movementSmooth * dt);
    rigidbody->SetVelocity({slide.x, Mathf::Min(v.y, 0.0f), slide.z});
    moveSpeed = slide.magnitude();
    return;
  }
  const Vector3 dir = Flat(moveDirection).normalized();
  const Vector3 wanted = dir * TargetSpeed();
  horizontal = Vector3::Lerp(horizontal, wanted, currentSpeed().movementSmooth * dt);
  if (lockSetMoveSpeed) horizontal = Flat(v);
  moveSpeed = horizontal.magnitude();

  // Follow the ground: along its slope, down onto it, up onto a step.
  float vy = 0;
  if (groundHit.collider && horizontal.sqrMagnitude() > 0) {
    const Vector3 n = groundHit.normal;
    // Solves for the vertical speed that keeps the velocity in the ground plane: on a 45 degree
    // rise with normal (-0.71, 0.71, 0), a horizontal x of 3 needs 3 up. Faces with n.y of 0.1 or
    // less are left out, as the division would give huge speeds.
    if (n.y > 0.1f) vy = -(n.x * horizontal.x + n.z * horizontal.z) / n.y;
  }
  // Closes half the gap per step: 0.04 at a 0.02 s step gives 1 downward.
  if (groundDistance > 0.02f) vy -= groundDistance / dt * 0.5f;
  // Scaled by the wanted speed, so a hero without input is not lifted onto a step.
  const float stepUp = StepUpVelocity(dir * Mathf::Min(1.0f, wanted.magnitude()));
  if (stepUp > 0) vy = Mathf::Max(vy, stepUp);
  rigidbody->SetVelocity({horizontal.x, vy, horizontal.z});
  // Standing on the ground: gravity is carried by the ground, the hero neither sinks nor creeps.
  if (rigidbody->useGravity()) rigidbody->AddForce(-Physics::gravity(), ForceMode::Acceleration);
}

void IMotor::ControlRotation() {
  if (lockRotation || isRolling || isSliding) return;
  if (!isGrounded && !jumpAndRotate) return;
  const MovementSpeed& s = currentSpeed();
  const bool hasInput = input.sqrMagnitude() > kTinyInput * kTinyInput;
  Vector3 dir;
  // Strafing faces the way of rotateTarget, and so does standing still with rotateWithCamera.
  // Otherwise the body turns to where it moves, and without input it keeps its heading.
  if (isStrafing || (s.rotateWithCamera && !hasInput)) {
    if (!rotateTarget) return;
    dir = rotateTarget->forward();
  } else if (hasInput) {
    dir = moveDirection;
  } else {
    return;
  }
  SmoothRotate(dir, s.rotationSpeed);
}

void IMotor::SmoothRotate(Vector3 direction, float speed) {
  direction = Flat(direction);
  if (direction.sqrMagnitude() < 1e-8f) return;
  engine::Transform& t = body().transform();
  const Vector3 forward = Flat(t.forward()).normalized();
  const Vector3 turned =
      Vector3::RotateTowards(forward.sqrMagnitude() > 0 ? forward : Vector3::forward, direction.normalized(),
                             speed * engine::Time::deltaTime(), 0.1f);
  t.SetRotation(Quaternion::LookRotation(Flat(turned)));
}

// Does nothing during a customAction, so a caller that starts one has to turn the body first, as
// LadderAction does.
void IMotor::KitRotateToDirection(Vector3 direction, bool immediate) {
  if (customAction || (!jumpAndRotate && !isGrounded)) return;
  direction = Flat(direction);
  if (direction.sqrMagnitude() < 1e-8f) return;
  if (immediate) body().transform().SetRotation(Quaternion::LookRotation(direction.normalized()));
  else SmoothRotate(direction, currentSpeed().rotationSpeed);
}

// ---- operations -----------------------------------------------------------------------------

void IMotor::Sprint(bool value) {
  const bool moving = input.sqrMagnitude() > 0.1f * 0.1f;
  // While strafing, a sprint needs mostly forward input: vertical 0.8 with horizontal 0.3 passes,
  // with horizontal 0.6 it is blocked. Both values are those of the last MotorUpdate. A
  // strafeSpeed with walkByDefault lifts the limit.
  const bool strafeBlocks = isStrafing && !strafeSpeed.walkByDefault &&
                            (horizontalSpeed >= 0.5f || horizontalSpeed <= -0.5f || verticalSpeed <= 0.1f);
  const bool able = moving && currentStamina > 0 && !customAction && !strafeBlocks;
  if (value && able && isGrounded) {
    if (isCrouching) {
      if (!CanExitCrouch(true)) return;
      isCrouching = false;
      autoCrouch = false;
    }
    isSprinting = true;
    return;
  }
  // A continuous sprint goes on while the hero keeps moving (through a jump too).
  if (isSprinting && !(able && (useContinuousSprint || value))) isSprinting = false;
}

void IMotor::Crouch() {
  if (customAction) return;
  if (isCrouching) {
    if (CanExitCrouch(true)) {
      isCrouching = false;
      autoCrouch = false;
    } else {
      autoCrouch = true;  // up as soon as there is room
    }
    return;
  }
  if (!isGrounded) return;
  isCrouching = true;
  isSprinting = false;
}

void IMotor::Strafe() { SetStrafing(!isStrafing); }

void IMotor::SetStrafing(bool strafe) {
  // A fixed locomotionType overrides the request, so Strafe cannot toggle out of it.
  if (locomotionType == LocomotionType::OnlyFree) strafe = false;
  if (locomotionType == LocomotionType::OnlyStrafe) strafe = true;
  isStrafing = strafe;
}

void IMotor::UpdateMoveDirection(const engine::Transform* reference) {
  const float dt = engine::Time::deltaTime();
  const MovementSpeed& s = currentSpeed();
  const Vector3 wanted(input.x, 0, input.y);
  inputSmooth = Vector3::Lerp(inputSmooth, wanted, s.movementSmooth * dt);
  if (wanted.magnitude() <= kTinyInput) {
    moveDirection = Vector3::Lerp(moveDirection, Vector3::zero, s.movementSmooth * dt);
    return;
  }
  if (reference) {
    Vector3 right = Flat(reference->right()).normalized();
    // Forward is derived from right because a camera looking steeply down has hardly any flat
    // forward left, while its right normally stays level.
    const Vector3 forward = Quaternion::AngleAxis(-90, Vector3::up) * right;
    moveDirection = right * inputSmooth.x + forward * inputSmooth.z;
  } else {
    moveDirection = Vector3(inputSmooth.x, 0, inputSmooth.z);
  }
  if (moveDirection.sqrMagnitude() > 1) moveDirection.Normalize();
}

}  // namespace kit::chr
