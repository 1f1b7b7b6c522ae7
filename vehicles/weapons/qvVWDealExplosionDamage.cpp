/*
 * Turns one overlap query round its own position into damage and pushes, both scaled by the same
 * falloff. For each collider found, damage is dealt first; then the push goes to a force receiver
 * on the object or its parents, or failing that to the attached rigidbody. targetObjectList
 * records what has been pushed and carries over between calls.
 */
#include "vehicles/weapons/qvVWDealExplosionDamage.h"

#include "engine/core/GameObject.h"
#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "vehicles/weapons/qvVWExternalForceReceiver.h"

namespace com::tarvel::games {

using engine::Vector3;

void qvVWDealExplosionDamage::Reflect(engine::TypeBuilder<qvVWDealExplosionDamage>& t) {
  t.Op("ApplyExplosionForce", &qvVWDealExplosionDamage::ApplyExplosionForce);
}

float qvVWDealExplosionDamage::Falloff(float r) const {
  const float lo = explosionRadius.min, hi = explosionRadius.max, span = hi - lo;
  if (r <= lo) return 1;
  // With equal radii there is no slope to divide by: the factor drops from 1 straight to 0.
  if (span <= 0) return 0;
  // For radii 5 and 10, a distance of 7.5 gives (5 - 2.5) / 5 = 0.5.
  return (span - engine::Mathf::Clamp(engine::Mathf::Min(r, hi) - lo, 0.0f, span)) / span;
}

bool qvVWDealExplosionDamage::Handled(const engine::GameObject& go) const {
  return std::any_of(targetObjectList.begin(), targetObjectList.end(),
                     [&](const engine::Ref<engine::GameObject>& g) { return g.get() == &go; });
}

void qvVWDealExplosionDamage::ApplyExplosionForce() {
  OnExplosion.Invoke();
  const Vector3 centre = transform().position();
  for (const auto& c : engine::Physics::OverlapSphere(centre, explosionRadius.max, targetLayerMask)) {
    if (!c) continue;
    engine::GameObject& go = c->gameObject();
    if (Handled(go)) continue;
    const Vector3 point = c->ClosestPointOnBounds(centre);
    const float r = Vector3::Distance(centre, point);
    const float factor = Falloff(r);
    // The ragdoll is asked for only in the inner half of the max radius, up to 5 of 10, and only
    // if the template wants it.
    ApplyDamage(go, point, static_cast<float>(damage.damageValue) * factor,
                r <= explosionRadius.max / 2 && damage.activeRagdoll);
    const float force = explosionForce * factor;
    if (auto receiver = go.GetComponentInParent<qvVWExternalForceReceiver>()) {
      targetObjectList.emplace_back(receiver->gameObject());
      receiver->SetExplosionForce(targetMass, force, point, r, upwardsModifier, forceMode);
    } else if (auto body = c->attachedRigidbody()) {
      // A body of several colliders is pushed once.
      if (Handled(body->gameObject())) continue;
      targetObjectList.emplace_back(go);
      targetObjectList.emplace_back(body->gameObject());
      // A targetMass of 0 or less leaves the body its own mass.
      if (targetMass > 0) body->SetMass(targetMass);
      body->AddExplosionForce(force, point, r, upwardsModifier, forceMode);
    }
  }
}

}  // namespace com::tarvel::games
