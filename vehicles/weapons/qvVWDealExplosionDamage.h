#pragma once
// An explosion: damage and a push to everything on the target layers within explosionRadius.max,
// full up to explosionRadius.min and falling to none at the max; each object once. What sets
// it off (ApplyExplosionForce) is the effect it sits on.
#include "engine/core/Events.h"
#include "engine/physics/Rigidbody.h"
#include "shell/toolkit/qvFloatMinMax.h"
#include "vehicles/weapons/qvVWDealDamage.h"

namespace com::tarvel::games {

class qvVWDealExplosionDamage : public qvVWDealDamage {
  ENGINE_COMPONENT(qvVWDealExplosionDamage, qvVWDealDamage)
 public:
  static void Reflect(engine::TypeBuilder<qvVWDealExplosionDamage>& t);

  float targetMass = 50;
  qvFloatMinMax explosionRadius{5, 10, 0};
  float explosionForce = 500;
  float upwardsModifier = 1;
  engine::ForceMode forceMode = engine::ForceMode::Impulse;
  engine::Event<> OnExplosion;
  std::vector<engine::Ref<engine::GameObject>> targetObjectList;  // already handled

  void ApplyExplosionForce();
  // 1 up to the min radius, falling linearly to 0 at the max.
  float Falloff(float distance) const;
  float GetPercentageForce(float distance, float value) const { return value * Falloff(distance); }

 private:
  bool Handled(const engine::GameObject& go) const;
};

// On an explosion effect: sets its explosion off when the effect appears.
class qvVWExplodeOnStart : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvVWExplodeOnStart, kit::chr::Behaviour)
 public:
  void Start() override {
    if (auto blast = GetComponent<qvVWDealExplosionDamage>()) blast->ApplyExplosionForce();
  }
};

}  // namespace com::tarvel::games
