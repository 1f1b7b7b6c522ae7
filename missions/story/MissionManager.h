#pragma once
// Runs the story missions. What the hero's managers read of it; the missions come with their
// own issue.
#include "engine/core/GameObject.h"

class MissionManager : public engine::Behaviour {
  ENGINE_COMPONENT(MissionManager, engine::Behaviour)
 public:
  static inline bool IsMissionActive = false;  // a mission runs
};
