/*
 * Supplies damage dealers with their target test and with the record they deliver. Awake gathers
 * the colliders that FilterCollider later recognises as the dealer's own.
 */
#include "vehicles/weapons/qvVWDealDamage.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace com::tarvel::games {

void qvVWDealDamage::Awake() {
  colliders = GetComponentsInChildren<engine::Collider>(true);
}

bool qvVWDealDamage::FilterCollider(engine::Collider& c) {
  return std::any_of(colliders.begin(), colliders.end(), [&](const engine::Ref<engine::Collider>& own) { return own.get() == &c; });
}

bool qvVWDealDamage::IsTheTarget(const engine::GameObject& target) const {
  if (!targetTagMask.empty() && std::find(targetTagMask.begin(), targetTagMask.end(), target.tag()) == targetTagMask.end())
    return false;
  // The layer number picks one bit: layer 9 gives 1 << 9 = 512, which the default mask contains.
  return (targetLayerMask & (1 << target.layer())) != 0;
}

void qvVWDealDamage::ApplyDamage(engine::GameObject& target, const engine::Vector3& hitPoint, float value, bool ragdoll) {
  // Works on a copy, so the template keeps its own values for the next hit.
  kit::chr::DamageRecord d = damage;
  d.sender = overrideDamageSender ? overrideDamageSender : engine::Ref<engine::Transform>(transform());
  d.receiver = engine::Ref<engine::Transform>(target.transform());
  d.hitPosition = hitPoint;
  d.activeRagdoll = ragdoll;
  // The cast drops the fraction: 7.9 deals 7.
  d.damageValue = static_cast<int>(value);
  kit::chr::ApplyDamage(target, d);
}

}  // namespace com::tarvel::games
