#pragma once
// Marks a gun the hero can take; it does nothing itself.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class EquipGun : public engine::Behaviour {
  ENGINE_COMPONENT(EquipGun, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<EquipGun>&) {}
};
