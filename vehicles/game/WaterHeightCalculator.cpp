/*
 * Evaluates the wave from the engine clock and the horizontal position; p.y is ignored and nothing
 * is stored between calls.
 */
#include "vehicles/game/WaterHeightCalculator.h"

#include <cmath>

#include "engine/core/Time.h"

float WaterHeightCalculator::GetWaterHeightAtPosition(const engine::Vector3& p) const {
  const float t = engine::Time::time();
  return waveAmplitude * std::sin(waveSpeed * t + waveFrequency * (p.x * waveDirection.x + p.z * waveDirection.y));
}
