#pragma once
// Turns its object about world up with the "Horizontal" axis.
#include "engine/core/GameObject.h"

class PlayerRotation : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerRotation, engine::Behaviour)
 public:
  float rotationSpeed = 100;  // degrees a second at full stick

  void Update() override;
};
