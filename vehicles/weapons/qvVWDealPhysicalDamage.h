#pragma once
// An impact: damage by the speed of the object it sits on (rams, falling things), found by a box
// cast ahead each physics step or by collision contacts; the hit body is shoved along.
#include "engine/core/Events.h"
#include "engine/core/Routine.h"
#include "shell/toolkit/qvFloatMinMax.h"
#include "shell/toolkit/qvKVXBoxCast.h"
#include "vehicles/weapons/qvVWDealDamage.h"

namespace com::tarvel::games {

class qvVWDealPhysicalDamage : public qvVWDealDamage {
  ENGINE_COMPONENT(qvVWDealPhysicalDamage, qvVWDealDamage)
 public:
  float targetMass = 50;
  float upwardsModifier = 1;
  DealTriggerType dealTriggerType = DealTriggerType::Raycast;
  qvKVXBoxCast dealCaster;
  bool damageByVelocity = true;
  qvFloatMinMax damageVelocity{8, 20, 0};  // below min nothing; at max full damage and the speed cap
  engine::Event<engine::GameObject*> OnHit;

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  void ApplyPhysicalDamage(engine::GameObject* target, float speed, const engine::Vector3& point,
                           const engine::Vector3& direction);
  void ApplyForce(float speed, engine::GameObject& target, const engine::Vector3& point, const engine::Vector3& direction);

 private:
  engine::Routine FirstRun();
  float OwnSpeed() const { return rb ? rb->velocity().magnitude() : 0; }
};

}  // namespace com::tarvel::games
