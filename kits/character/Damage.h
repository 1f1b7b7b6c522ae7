#pragma once
// Damage as one record handed from whatever hurts to whatever can be hurt.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "kits/character/Behaviour.h"

namespace kit::chr {

struct DamageRecord {
  int damageValue = 15;
  // No block reduction and no hit reaction (falls, the laser eye).
  bool ignoreDefense = false;
  bool activeRagdoll = false;
  engine::Ref<engine::Transform> sender;
  engine::Ref<engine::Transform> receiver;
  engine::Vector3 hitPosition;
  std::string damageType;  // "Explosion", "Fall", ...
  engine::Vector3 force;

  DamageRecord() = default;
  explicit DamageRecord(int value, bool ignoreReaction = false) : damageValue(value), ignoreDefense(ignoreReaction) {}
};

class IDamageReceiver {
 public:
  virtual ~IDamageReceiver() = default;
  virtual void TakeDamage(DamageRecord& damage) = 0;
};

// To the first receiver on the object or its parents, through the object's DamageReceiver
// when it has one. False when nothing there can take damage.
bool ApplyDamage(engine::GameObject& target, DamageRecord& damage);

// On hit colliders (limbs, a car's body parts): scales the damage and passes it to the
// receiver above.
class DamageReceiver : public Behaviour, public IDamageReceiver {
 public:
  using Super = Behaviour;
  static constexpr const char* kTypeName = "chr::DamageReceiver";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<DamageReceiver>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  float damageMultiplier = 1;

  void TakeDamage(DamageRecord& damage) override;
};

}  // namespace kit::chr
