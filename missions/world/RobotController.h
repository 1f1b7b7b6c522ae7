#pragma once
// Walks and shoots a summoned robot or dino. What the hero's managers reach of it: its guns,
// whose first shooter weapon the hero's fire buttons use. The walking and shooting come with the
// missions.
#include <vector>

#include "engine/core/GameObject.h"

class RobotController : public engine::Behaviour {
  ENGINE_COMPONENT(RobotController, engine::Behaviour)
 public:
  std::vector<engine::Ref<engine::GameObject>> guns;  // each carries a shooter weapon
};
