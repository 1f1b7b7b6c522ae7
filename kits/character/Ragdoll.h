#pragma once
// The character's ragdoll. Without a bone rig the capsule itself topples: rotation unfrozen
// and tipped over away from the hit, the motor told it is ragdolled. A living character stands
// up again once the body has lain still for a moment.
#include "engine/physics/Rigidbody.h"
#include "kits/character/Character.h"
#include "kits/character/Damage.h"

namespace kit::chr {

class Ragdoll : public Behaviour {
 public:
  using Super = Behaviour;
  static constexpr const char* kTypeName = "chr::Ragdoll";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<Ragdoll>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  bool isActive = false;
  float toppleSpeed = 3;       // rad/s the capsule tips over with
  float standUpDelay = 1.5f;   // seconds lying still before a living character gets up
  float stillSpeed = 0.3f;     // m/s below which the body counts as still
  // While down: a lone capsule thrown at speed would roll along the road for good and never
  // lie still to get up.
  float lyingDrag = 1.5f, lyingAngularDrag = 4;
  engine::Event<> onActiveRagdoll, onResetRagdoll;

  void Start() override;
  void Update() override;
  void ActivateRagdoll();
  // Falls away from where the damage came from.
  void ActivateRagdoll(const DamageRecord& damage);
  void ResetRagdoll();

 private:
  void Topple(const engine::Vector3& away);
  engine::Ref<engine::Rigidbody> body_;
  engine::Ref<HealthController> health_;
  engine::Ref<ICharacter> character_;
  bool wasFrozen_ = true;
  float drag_ = 0, angularDrag_ = 0;
  float still_ = 0;
};

}  // namespace kit::chr
