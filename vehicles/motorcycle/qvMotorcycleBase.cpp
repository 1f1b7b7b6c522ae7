/*
 * Holds what the motorcycle builds on: component lookup, stamina, gears, jumping, launchers and
 * parking. Awake finds the body and makes it kinematic, and Start makes the bike available.
 * Boosting and jumping draw on one stamina pool and set a delay that recovery has to wait out.
 * Once a ride is over, VehicleStabilizer waits for the bike to stand still and freezes it, and its
 * handle keeps new riders off until then.
 */
#include "vehicles/motorcycle/qvMotorcycleBase.h"

#include "engine/core/Time.h"
#include "engine/anim/Animator.h"
#include "shell/toolkit/KVXTransform.h"
#include "vehicles/wheels/qvEngineSound.h"
#include "vehicles/weapons/qvVWLauncher.h"
#include "vehicles/weapons/qvVWRocketLauncher.h"
#include "vehicles/motorcycle/qvMotorcycleRider.h"

namespace com::tarvel::games {

using namespace engine;

void qvMotorcycleBase::Reflect(TypeBuilder<qvMotorcycleBase>& t) {
  t.Op("UpdateFlip", &qvMotorcycleBase::UpdateFlip)
      .Op("RemoveComponents", &qvMotorcycleBase::RemoveComponents)
      .Op("ChangeStamina", &qvMotorcycleBase::ChangeStamina)
      .Op("ChangeMaxStamina", &qvMotorcycleBase::ChangeMaxStamina)
      .Op("Jump", &qvMotorcycleBase::Jump)
      .Op("LaunchGun", &qvMotorcycleBase::LaunchGun)
      .Op("LaunchRocket", &qvMotorcycleBase::LaunchRocket);
}

void qvMotorcycleBase::Awake() {
  qvHealthController::Awake();
  capsuleCollider = GetComponent<CapsuleCollider>();
  rb = GetComponent<Rigidbody>();
  if (rb) {
    if (centerOfMass) rb->SetCenterOfMass(transform().InverseTransformPoint(centerOfMass->position()));
    rb->SetIsKinematic(true);  // a parked bike does not move
  }
  engineSound = GetComponent<qvEngineSound>();
  steeringAngle.current = 0;
  engineRPM.current = 0;
}

void qvMotorcycleBase::Start() {
  qvHealthController::Start();
  heightReached = transform().position().y;
  if (steeringWheel) steeringWheelRest_ = steeringWheel->localRotation();
  SetIsAvailable(true);
}

void qvMotorcycleBase::Init() {
  animator = GetComponent<Animator>();
  // The capsule encloses other colliders of the bike and must not push against them. It comes from
  // Awake, so Init has to run later.
  if (capsuleCollider)
    for (auto& c : GetComponentsInChildren<Collider>(true))
      if (c.get() != capsuleCollider.get()) Physics::IgnoreCollision(*capsuleCollider, *c, true);
  SetCurrentHealth(static_cast<float>(maxHealth));
  currentHealthRecoveryDelay = healthRecoveryDelay;
  maxStamina.current = maxStamina.origin;
  staminaRecovery.current = staminaRecovery.origin;
}

bool qvMotorcycleBase::HasVehicleWeapon() const { return gunLauncher || rocketLauncher; }

void qvMotorcycleBase::ReduceStamina(float value, bool accumulative) {
  // In this mode the value is a cost per second: 10 takes 0.2 in a 0.02 s step.
  if (accumulative) value *= Time::fixedDeltaTime();
  maxStamina.current -= value;
  onChangeStamina.Invoke(maxStamina.current);
  if (maxStamina.current < 0) {
    maxStamina.current = 0;
    onStaminaEnd.Invoke();
  }
}

void qvMotorcycleBase::ChangeStamina(int value) {
  maxStamina.current = Mathf::Clamp(maxStamina.current + value, 0.0f, maxStamina.origin);
  onChangeStamina.Invoke(maxStamina.current);
}

void qvMotorcycleBase::ChangeMaxStamina(int value) {
  // Lowering the maximum leaves the current amount as it is; UpdateStaminaRecovery cuts it down
  // later.
  maxStamina.origin = Mathf::Max(0.0f, maxStamina.origin + value);
  onChangeMaxStamina.Invoke(maxStamina.origin);
}

void qvMotorcycleBase::RemoveComponents() {
  for (auto& b : GetComponents<Behaviour>())
    if (b.get() != this) Destroy(b.get());
  // This component goes last, after the loop has handled its siblings.
  Destroy(this);
}

void qvMotorcycleBase::UpdateBoostStamina(float /*deltaTime*/) {
  if (isDead()) {
    boostInput = false;
    return;
  }
  if (!boostInput || maxSpeed.current <= 1) return;  // rolling at walking pace costs nothing
  // Boost needs a full second's cost in the pool though a step takes just a part: with
  // boostStamina 10 it ends once less than 10 is left. A cost of 0 turns boost off.
  if (boostStamina > 0 && maxStamina.current >= boostStamina) {
    ReduceStamina(boostStamina, true);
    staminaRecoveryDelay = bostStaminaRecoveryDelay;
  } else {
    boostInput = false;
  }
}

void qvMotorcycleBase::UpdateStaminaRecovery(float deltaTime) {
  if (staminaRecoveryDelay > 0) {
    staminaRecoveryDelay -= deltaTime;
    return;
  }
  if (maxStamina.current > maxStamina.origin) maxStamina.current = maxStamina.origin;
  else if (maxStamina.current < maxStamina.origin) maxStamina.current += staminaRecovery.current;
  onChangeStamina.Invoke(maxStamina.current);
}

void qvMotorcycleBase::UpdateAirControl(float deltaTime) {
  heightReached = Mathf::Max(heightReached, transform().position().y);
  UpdateJump(deltaTime);
}

void qvMotorcycleBase::UpdateJump(float deltaTime) {
  if (!isJumping || !rb) return;
  jumpDuration.current -= deltaTime;
  if (jumpDuration.current <= 0) {
    jumpDuration.current = 0;
    isJumping = false;
  }
  Vector3 v = rb->velocity();
  // jumpHeight acts as an upward speed, renewed in each step of the jump so that gravity cannot
  // slow it: 4 m/s held for 0.5 s lifts the bike about 2 m. Forward and sideways speed are kept.
  v.y = jumpHeight;
  rb->SetVelocity(v);
  if (boostInput) rb->AddForce(transform().forward() * (jumpForce * jumpBoostForceMultiplier), ForceMode::Acceleration);
}

void qvMotorcycleBase::UpdateDownForce(float /*deltaTime*/) {
  // Grows with speed in km/h and acts along the bike's own down axis, so it presses the wheels
  // onto a slope too.
  if (isGrounded && rb) rb->AddForce(-transform().up() * (maxSpeed.current * downForce), ForceMode::Force);
}

void qvMotorcycleBase::UpdateFlip() { transform().SetRotation(transform().rotation() * Quaternion::Euler(0, 0, 180)); }

void qvMotorcycleBase::EnableLaunchers(Transform* sender, bool enable) {
  const Ref<Transform> from = sender ? Ref<Transform>(*sender) : Ref<Transform>();
  if (gunLauncher) gunLauncher->SetEnable(from, rb, enable);
  if (rocketLauncher) rocketLauncher->SetEnable(from, rb, enable);
}

void qvMotorcycleBase::LaunchGun() {
  if (gunLauncher) gunLauncher->Shoot();
}
void qvMotorcycleBase::LaunchRocket() {
  if (rocketLauncher) rocketLauncher->Shoot();
}

void qvMotorcycleBase::UpdateGear(float /*deltaTime*/) {
  int target = 0;
  if (isEngineOn && !handBrakeInput) {
    // Forward engages at once, while reverse steps down one gear per call: 1, 0, -1. The next
    // target of -2 is refused by SetGear, which keeps the bike in reverse.
    if (input.z > 0.2f) target = 1;
    else if (input.z < -0.2f) target = gear - 1;
  }
  SetGear(target);
}

void qvMotorcycleBase::SetGear(int target) {
  if (target < -1 || target > 1 || target == gear) return;
  if (engineSound) engineSound->PlayOneShot(AudioSourceType::GearShifting);
  gear = target;
}

void qvMotorcycleBase::Jump() {
  if (!isEngineOn || !rb) return;
  // The count restarts on the ground only, so an origin of 2 allows one jump from the ground and
  // one more in the air. Both limits are tested before any stamina is taken.
  if (isGrounded) maxJumpCount.current = 0;
  if (maxJumpCount.current >= maxJumpCount.origin || maxStamina.current < jumpStamina) return;
  ++maxJumpCount.current;
  if (jumpStamina > 0) {
    ReduceStamina(jumpStamina, false);
    staminaRecoveryDelay = jumpStaminaRecoveryDelay;
  }
  // The sideways push is the game's own.
  rb->AddForce(Vector3::up * jumpForce + Vector3::right * -0.7596879f, ForceMode::Impulse);
  isJumping = true;
  jumpDuration.current = jumpDuration.origin;
  if (isGrounded) OnJumpOnGround.Invoke();
  else OnJumpOnAir.Invoke();
}

Vector3 qvMotorcycleBase::ClampMaxVelocityBySpeed(const Vector3& v, float maxSpeedKmh) const {
  const float m = maxSpeedKmh / 3.6f;
  // Comparing squares avoids a root, and a zero velocity returns here before it could be
  // normalised. A limit of 36 km/h is 10 m/s.
  if (v.sqrMagnitude() <= m * m) return v;
  return v.normalized() * m;
}

void qvMotorcycleBase::OnActiveRagdoll(const kit::chr::DamageRecord* /*damage*/) {
  // Only a rider in the Riding state is thrown; in other states the call does nothing.
  if (rider && rider->RiderState() == MotorcycleRidingState::Riding) rider->ExitByForce(true);
}

bool qvMotorcycleBase::IsAvailableGetOn(const qvMotorcycleRider* who) const {
  // The bike's present rider passes this test, anyone else is refused.
  if (rider && rider.get() != who) return false;
  if (!IsAvailable() || isDead()) return false;
  // The handle is set from the end of a ride until the bike has been frozen, so nobody mounts one
  // that is still rolling.
  return !stabilizerRoutine;
}

Routine qvMotorcycleBase::VehicleStabilizer() {
  // The delay gives the bike time to settle before its speed is looked at. After that it has to be
  // grounded and slower than 0.001 m/s, checked once per frame with no time limit.
  co_await WaitForSeconds{stabilierCheckDelay};
  while (!(isGrounded && rb && rb->velocity().magnitude() < 0.001f)) co_await WaitForEndOfFrame{};
  // Clearing the handle lets riders on again and allows the next ExitActionState to start a new
  // routine.
  stabilizerRoutine = {};
  if (rb) rb->SetIsKinematic(true);
}

}  // namespace com::tarvel::games
