/*
 * Turns the impact of a moving body into damage and a shove. dealTriggerType selects one of two
 * detectors, the box cast in FixedUpdate or the collision callback, and both hand target, speed
 * and direction to ApplyPhysicalDamage. That rejects missing, wrong and slow hits, then raises
 * OnHit, deals the damage, shoves the target and informs its force receiver. The detectors stay
 * idle until isAvailable is set, which FirstRun does once it has found a rigidbody.
 */
#include "vehicles/weapons/qvVWDealPhysicalDamage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collision.h"
#include "kits/character/Ragdoll.h"
#include "vehicles/weapons/qvVWExternalForceReceiver.h"

namespace com::tarvel::games {

using engine::Vector3;

void qvVWDealPhysicalDamage::Start() { StartRoutine(FirstRun()); }

engine::Routine qvVWDealPhysicalDamage::FirstRun() {
  co_await engine::NextFrame{};
  rb = GetComponent<engine::Rigidbody>();
  if (!rb) co_return;
  // Ragdolls are started by ApplyForce after the new velocity is set, not through the damage
  // record.
  activateRagdoll = true;
  damage.activeRagdoll = false;
  isAvailable = true;
}

void qvVWDealPhysicalDamage::FixedUpdate() {
  if (!isAvailable || dealTriggerType != DealTriggerType::Raycast) return;
  // The dealer passes itself as the collider filter, so FilterCollider can tell the cast which
  // colliders are its own.
  dealCaster.Cast(transform(), transform().forward(), transform().rotation(), transform().lossyScale(), targetLayerMask,
                  engine::QueryTriggerInteraction::Ignore, this, debugMode);
  if (!dealCaster.isDetected || !dealCaster.hit.collider) return;
  // The surface normal faces the dealer; negated, it points into the target and shoves it away.
  ApplyPhysicalDamage(&dealCaster.hit.collider->gameObject(), OwnSpeed(), dealCaster.hit.point,
                      -dealCaster.hit.normal.normalized());
}

void qvVWDealPhysicalDamage::OnCollisionEnter(const engine::Collision& collision) {
  if (!isAvailable || dealTriggerType != DealTriggerType::Collider || collision.contacts.empty()) return;
  const auto& contact = collision.contacts.front();
  ApplyPhysicalDamage(collision.gameObject.get(), OwnSpeed(), contact.point, -contact.normal.normalized());
}

void qvVWDealPhysicalDamage::ApplyPhysicalDamage(engine::GameObject* target, float speed, const Vector3& point,
                                                 const Vector3& direction) {
  if (!target) {
    if (debugMode) engine::Log::Error("Target object is null");
    return;
  }
  if (!IsTheTarget(*target)) {
    if (debugMode) engine::Log::Warning("This is not a target for this feature");
    return;
  }
  if (speed < damageVelocity.min) {
    if (debugMode) engine::Log::Warning("Low velocity");
    return;
  }
  OnHit.Invoke(target);
  // At speed 12 with a max of 20 the factor is 0.6, so 10 damage becomes 6. A max of 0 gives no
  // damage instead of a division by zero.
  float value = static_cast<float>(damage.damageValue);
  if (damageByVelocity)
    value *= damageVelocity.max == 0 ? 0 : engine::Mathf::Clamp(speed / damageVelocity.max, 0.0f, 1.0f);
  ApplyDamage(*target, point, value, false);
  ApplyForce(speed, *target, point, direction);
  if (auto receiver = target->GetComponentInParent<qvVWExternalForceReceiver>()) receiver->SetExternalForce(targetMass);
}

void qvVWDealPhysicalDamage::ApplyForce(float speed, engine::GameObject& target, const Vector3& point,
                                        const Vector3& direction) {
  if (speed <= 0) return;
  auto body = target.GetComponent<engine::Rigidbody>();
  if (!body) return;
  Vector3 v = direction * speed + body->velocity() + Vector3::up * upwardsModifier;
  // The cap covers the sum, not just the added part: a hit at 15 on a body already moving at 10
  // the same way makes about 25, cut to 20.
  if (v.magnitude() > damageVelocity.max) v = v.normalized() * damageVelocity.max;
  body->SetVelocity(v);
  if (activateRagdoll)
    if (auto ragdoll = target.GetComponent<kit::chr::Ragdoll>()) ragdoll->ActivateRagdoll();
  (void)point;
}

}  // namespace com::tarvel::games
