#pragma once
// The shooting games' targets and effects: a duck template of each kind with its animator, the
// bottles and their shattered copy of rigid pieces, and the puffs a hit leaves. Templates are
// inactive under `holder`.
#include <vector>

#include "engine/core/GameObject.h"

namespace content {

struct ShootingTemplates {
  std::vector<engine::GameObject*> ducks;    // floating, flying, idle, walking
  std::vector<engine::GameObject*> bottles;  // each with its broken copy
  engine::GameObject* feathers = nullptr;    // a shot duck's puff
  engine::GameObject* glass = nullptr;       // a shot bottle's splinters
};

ShootingTemplates BuildShootingTemplates(engine::Transform& holder);


}  // namespace content
