#pragma once
// Base of the weapons' damage dealers: who may be hit (layers, tags), and one damage record
// copied from the template and delivered through the character kit.
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "kits/character/Damage.h"
#include "shell/toolkit/IKVXColliderFilter.h"

namespace com::tarvel::games {

class qvVWDealDamage : public kit::chr::Behaviour, public IKVXColliderFilter {
  ENGINE_COMPONENT(qvVWDealDamage, kit::chr::Behaviour)
 public:
  enum class DealTriggerType { Collider = 0, Raycast = 1 };

  kit::chr::DamageRecord damage{0, true};  // template of the damage dealt
  engine::Ref<engine::Transform> overrideDamageSender;
  int targetLayerMask = 1 << 9;       // the enemy layer
  std::vector<std::string> targetTagMask;  // empty: any tag
  bool debugMode = false;

  engine::Ref<engine::Rigidbody> rb;
  std::vector<engine::Ref<engine::Collider>> colliders;  // own, collected at creation
  bool activateRagdoll = false;

  void Awake() override;

  virtual bool IsAvailable() const { return isAvailable; }
  virtual void SetIsAvailable(bool on) { isAvailable = on; }
  // True for the dealer's own colliders, which it never hits.
  bool FilterCollider(engine::Collider& c) override;
  void SetOverrideDamageSender(const engine::Ref<engine::Transform>& t) { overrideDamageSender = t; }
  void SetDamage(const kit::chr::DamageRecord& d) { damage = d; }
  bool IsTheTarget(const engine::GameObject& target) const;
  void ApplyDamage(engine::GameObject& target, const engine::Vector3& hitPoint, float value, bool ragdoll);
  void RemoveParent() { transform().SetParent(nullptr, true); }
  void RemoveParentOfOther(engine::Transform& other) { other.SetParent(nullptr, true); }

 protected:
  bool isAvailable = false;
};

}  // namespace com::tarvel::games
