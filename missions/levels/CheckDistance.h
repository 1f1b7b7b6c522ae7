#pragma once
// Shows the parked offers near the player and hides the far ones. What the hero's managers reach
// of it; the culling comes with the missions.
#include "engine/core/GameObject.h"

class CheckDistance : public engine::Behaviour {
  ENGINE_COMPONENT(CheckDistance, engine::Behaviour)
 public:
  engine::Ref<engine::Transform> player;  // the hero, the driven car or the ride
  // Every parked vehicle it hid is shown again; the culling that hides them comes with the missions.
  virtual void EnableAllVehicle() {}
};
