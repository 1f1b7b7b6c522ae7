#pragma once
// Plain records of an attack: its weapon state and the hit checks it makes.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

struct AbilityCollision {
  int type = 0;
  engine::Vector3 position, rotation;
  float range = 0, angle = 0, speed = 0, damage = 0;
  engine::Ref<engine::Transform> missile;
};

struct Ability {
  int weaponstate = 0;
  std::vector<AbilityCollision> collChecks;
};
