/*
 * Finds who takes the damage by walking up the transform parents, with a DamageReceiver on the
 * struck object scaling the value on the way.
 */
#include "kits/character/Damage.h"

#include "engine/math/Mathf.h"

namespace kit::chr {

namespace {
// The nearest receiver at or above `from` that is not a hit collider's forwarder.
IDamageReceiver* FindReceiver(const engine::GameObject& from) {
  for (const engine::Transform* t = &from.transform(); t; t = t->parentRaw()) {
    for (auto& c : t->gameObject().components()) {
      auto* r = dynamic_cast<IDamageReceiver*>(c.get());
      // Skipping forwarders keeps a DamageReceiver from finding itself and calling TakeDamage
      // without end.
      if (r && !dynamic_cast<DamageReceiver*>(c.get())) return r;
    }
  }
  return nullptr;
}
}  // namespace

bool ApplyDamage(engine::GameObject& target, DamageRecord& damage) {
  if (auto forwarder = target.GetComponent<DamageReceiver>()) {
    forwarder->TakeDamage(damage);
    return true;
  }
  IDamageReceiver* receiver = FindReceiver(target);
  if (!receiver) return false;
  // A receiver already set by the caller is kept.
  if (!damage.receiver) damage.receiver = engine::Ref<engine::Transform>(target.transform());
  receiver->TakeDamage(damage);
  return true;
}

void DamageReceiver::TakeDamage(DamageRecord& damage) {
  IDamageReceiver* receiver = FindReceiver(gameObject());
  if (!receiver) return;
  // Scaling a copy leaves the caller's record as it was: 15 with a multiplier of 2 arrives as 30,
  // and the original still says 15.
  DamageRecord scaled = damage;
  scaled.damageValue = engine::Mathf::RoundToInt(static_cast<float>(damage.damageValue) * damageMultiplier);
  if (!scaled.receiver) scaled.receiver = engine::Ref<engine::Transform>(transform());
  receiver->TakeDamage(scaled);
}

}  // namespace kit::chr
