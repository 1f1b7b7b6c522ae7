#pragma once
// The town's pedestrians, kept round the body the player controls. What the hero's managers
// reach of it; the crowd itself comes with the missions.
#include "engine/core/GameObject.h"

class PedestrianManager : public engine::Behaviour {
  ENGINE_COMPONENT(PedestrianManager, engine::Behaviour)
 public:
  engine::Ref<engine::Transform> player;  // the hero, the driven car or the ride
};
