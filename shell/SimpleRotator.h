#pragma once
// Spins the object clockwise (seen from the front) about its forward axis.
#include "engine/core/Engine.h"

class SimpleRotator : public engine::Behaviour {
  ENGINE_COMPONENT(SimpleRotator, engine::Behaviour)
 public:
  float speed = 100;  // degrees per second

  void Update() override;
};
