#pragma once
// A vehicle's blast when its health runs out: it is thrown, its effect plays, traffic lets it go,
// and a car of the car kit is removed, after whoever sits in it has been taken out. The hero's
// laser and the car handler read its effect; a revived vehicle clears isTriggered.
#include <string>

#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"
#include "kits/character/Behaviour.h"
#include "kits/character/Damage.h"

namespace kit::chr {
class HealthController;
}

namespace com::tarvel::games {

class qvVWDeadExplosion : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvVWDeadExplosion, kit::chr::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<qvVWDeadExplosion>& t);

  float explosionForce = 700;
  float forceDistance = 5;
  float upwardsModifier = 1.5f;
  int forceLayerMask = (1 << 0) | (1 << 9) | (1 << 30);  // kept; the push is the body's own
  engine::Ref<engine::GameObject> explosionFx;  // template, copied where a vehicle blows up
  bool setThisAsParent = true;
  std::string explosiveDamageType = "Explosion";  // empty: any damage pushes
  float targetMass = 50;
  engine::Event<> OnExplosion;

  engine::Ref<kit::chr::HealthController> healthController;
  engine::Ref<engine::Rigidbody> rb;
  bool isTriggered = false;  // has gone off; cleared when the vehicle is revived

  void Start() override;
  void OnDestroy() override;
  void OnReceiveDamage(const kit::chr::DamageRecord& damage);
  void ExplodeForce();
  // The last effect made (it outlives a destroyed vehicle).
  const engine::Ref<engine::GameObject>& LastEffect() const { return lastEffect_; }

 private:
  engine::Routine FirstRun();
  // Riders leave the seats and the hero the car he drives, so the vehicle does not take them along.
  void TakePlayerOut();
  bool Dead() const;
  int listener_ = 0;
  engine::Ref<engine::GameObject> lastEffect_;
};

}  // namespace com::tarvel::games
