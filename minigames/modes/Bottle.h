#pragma once
// A bottle on a shelf of the bottle shooting game: a shot that reaches it shatters it into its
// broken pieces and reports it to the game, once.
#include "engine/core/GameObject.h"
#include "kits/character/Damage.h"

class Bottle : public engine::Behaviour, public kit::chr::IDamageReceiver {
  ENGINE_COMPONENT(Bottle, engine::Behaviour)
 public:
  engine::Ref<engine::GameObject> brokenBottlePrefab;

  // Later calls change nothing.
  void Explode();
  bool exploded() const { return exploded_; }

  void TakeDamage(kit::chr::DamageRecord& damage) override;
  // Debug builds only: K shatters the bottle.
  void Update() override;
  static void Reflect(engine::TypeBuilder<Bottle>& t);

 private:
  bool exploded_ = false;
};
