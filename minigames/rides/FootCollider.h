#pragma once
// The hit component on the hero's hand and foot colliders. The hero adds it at set-up; its punch
// routine comes with the punch powers.
#include "engine/core/Behaviour.h"

class FootCollider : public engine::Behaviour {
  ENGINE_COMPONENT(FootCollider, engine::Behaviour)
 public:
  float kickForce = 100000;
  bool isActive = false;
};
