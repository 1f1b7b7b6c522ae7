#pragma once
// On whatever the hero throws or drops (stones, lifted wrecks): a contact pushes a loose car or
// blows a traffic car up and out of traffic, and hurts a melee enemy. Two independent passes, each
// firing once until the hero controller re-arms its flag; the stone pass also removes the object.
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "kits/character/Damage.h"

class StonePhysics : public engine::Behaviour {
  ENGINE_COMPONENT(StonePhysics, engine::Behaviour)
 public:
  float throwForce = 10;      // scale of the push a loose car gets
  bool hasHitObject = false;  // the stone pass has fired
  bool hasHitCar = false;     // the vehicle pass has fired

  void OnCollisionEnter(const engine::Collision& collision) override;
  // Gone 3 s from now.
  void DestroyStone();
  void ApplyDamage(kit::chr::IDamageReceiver& health, kit::chr::DamageRecord& damage);
  void DealDamage(kit::chr::IDamageReceiver&, float) {}

  static void Reflect(engine::TypeBuilder<StonePhysics>& t);

 private:
  // The effect on one collider; false when it was neither a traffic car nor an enemy.
  bool Hit(engine::Collider& other);
};
