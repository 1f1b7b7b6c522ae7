/*
 * Flies a rigid body at Player by setting its velocity outright. Update measures the distance,
 * Movement applies speed along the current forward, and SetDirection turns the drone last, so the
 * new facing steers the next frame. ActivateFlight raises the flags both steps depend on.
 */
#include "missions/world/PLO_FlyingEnemyAI.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

void PLO_FlyingEnemyAI::Reflect(TypeBuilder<PLO_FlyingEnemyAI>& t) {
  t.Op("ActivateFlight", &PLO_FlyingEnemyAI::ActivateFlight);
}

void PLO_FlyingEnemyAI::Start() {
  rb = GetComponent<Rigidbody>();
  ActivateFlight();
}

void PLO_FlyingEnemyAI::ActivateFlight() {
  isActive = true;
  isTargetTracking = true;
  // Restarts the acceleration window but keeps MoveSpeed, so a second call adds to the speed
  // already gained.
  accelerateActiveTime = Time::time();
}

void PLO_FlyingEnemyAI::Update() {
  // Without the player it neither steers nor changes speed.
  if (!Player) return;
  if (isActive) distanceToPlayer = Vector3::Distance(transform().position(), Player->position());
  Movement();
  SetDirection();
}

void PLO_FlyingEnemyAI::Movement() {
  if (Time::time() - accelerateActiveTime > accelerateTime) {
    isAccelerating = false;
  } else {
    isAccelerating = true;
    // With the defaults, 8 grows to about 11 over 3 seconds.
    if (isActive) MoveSpeed += Acceleration * Time::deltaTime();
  }
  if (!isActive || !rb) return;
  if (distanceToPlayer > StoppingDistance) {
    reachedTarget = false;
    rb->SetVelocity(transform().forward() * MoveSpeed);
  } else {
    reachedTarget = true;
    // Applied per frame: at 0.9, ten frames leave about 35%.
    rb->SetVelocity(rb->velocity() * velocityDropRate);
  }
}

void PLO_FlyingEnemyAI::SetDirection() {
  if (!Player || !isTargetTracking) return;
  const Vector3 to = Player->position() - transform().position();
  if (to.sqrMagnitude() > 1e-8f) transform().SetRotation(Quaternion::LookRotation(to));
}
