#pragma once
// One travelling sine wave: the water height at a position now.
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"

class WaterHeightCalculator : public engine::Behaviour {
  ENGINE_COMPONENT(WaterHeightCalculator, engine::Behaviour)
 public:
  float waveAmplitude = 1, waveFrequency = 1, waveSpeed = 1;
  engine::Vector2 waveDirection{1, 0};  // world x, world z

  float GetWaterHeightAtPosition(const engine::Vector3& p) const;
};
