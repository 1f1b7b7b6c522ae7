/*
 * Each Update moves and turns the animal, then tests for a bite. One downward ray decides between
 * land and water, and its answer sets both the speed and the animator's swimming and walking
 * flags, so the two agree within a frame.
 */
#include "minigames/rides/CrocodileController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vin/VirtualInput.h"

using namespace engine;

void CrocodileController::Reflect(TypeBuilder<CrocodileController>& t) {
  t.Op("HandleMovement", &CrocodileController::HandleMovement);
  t.Op("HandleAttack", &CrocodileController::HandleAttack);
}

void CrocodileController::Start() {
  animator = GetComponent<Animator>();
  rb = GetComponent<Rigidbody>();
}

void CrocodileController::Update() {
  HandleMovement();
  HandleAttack();
}

bool CrocodileController::IsInWater() const {
  RaycastHit hit;
  // Only the hit this ray returns is judged, so another collider above the water can hide it.
  if (!Physics::Raycast(transform().position(), Vector3::down, hit, kWaterProbe)) return false;
  return hit.collider && hit.collider->gameObject().tag() == "Water";
}

bool CrocodileController::IsTargetInRange() const {
  return target && (target->position() - transform().position()).magnitude() <= attackRange;
}

void CrocodileController::HandleMovement() {
  const float vertical = kit::vin::GetAxis("Vertical"), horizontal = kit::vin::GetAxis("Horizontal");
  Transform& t = transform();
  // Normalised so that a diagonal is no faster: (1, 1) becomes about (0.71, 0.71). A half-pushed
  // stick also moves at full speed.
  const Vector3 direction = (t.forward() * vertical + t.right() * horizontal).normalized();
  const bool inWater = IsInWater();
  const float speed = inWater ? swimSpeed : moveSpeed;
  const Vector3 step = direction * (speed * Time::deltaTime());
  if (rb) rb->MovePosition(rb->position() + step);
  else t.SetPosition(t.position() + step);
  if (animator) {
    animator->SetFloat("Speed", vertical);
    animator->SetBool("IsSwimming", inWater);
    animator->SetBool("IsWalking", !inWater);
  }
  // Without input there is no direction to look along, so the heading stays. At 720 degrees per
  // second, a frame of 0.02 s turns at most 14.4 degrees.
  if (direction.sqrMagnitude() > 0)
    t.SetRotation(Quaternion::RotateTowards(t.rotation(), Quaternion::LookRotation(direction, Vector3::up),
                                            turnSpeed * Time::deltaTime()));
}

void CrocodileController::HandleAttack() {
  if (kit::vin::GetButtonDown("Fire1") && IsTargetInRange() && animator) animator->SetTrigger("Attack");
}
