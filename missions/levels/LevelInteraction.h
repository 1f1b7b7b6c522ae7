#pragma once
// The hero's (or the ambulance's) part in a story level: lets the level's trigger points know who
// reached them. Its steps come with the missions.
#include "engine/core/GameObject.h"

class LevelInteraction : public engine::Behaviour {
  ENGINE_COMPONENT(LevelInteraction, engine::Behaviour)
 public:
  int triggerWith = 0;  // 0 the hero, 1 the vehicle
};
