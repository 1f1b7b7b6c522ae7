#pragma once
// A warzone soldier, as far as the jeep reaches it: taking a seat and going ashore. Its fighting
// lands with the warzone issue.
#include "engine/core/GameObject.h"

class SoldierBehavior : public engine::Behaviour {
  ENGINE_COMPONENT(SoldierBehavior, engine::Behaviour)
 public:
  bool isSeated = false;
  bool hasDisembarkTarget = false;
  engine::Vector3 disembarkTarget;

  void SitAtSeat(engine::Transform& seat);
  void DisembarkToPosition(const engine::Vector3& position);
};
