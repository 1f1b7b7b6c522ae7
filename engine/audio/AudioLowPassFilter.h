#pragma once
// Muffles its object's audio source (the hero under water) while enabled.
#include "engine/core/Behaviour.h"

namespace engine {

class AudioLowPassFilter : public Behaviour {
  ENGINE_COMPONENT(AudioLowPassFilter, Behaviour)
 public:
  static constexpr float kMinCutoff = 10.0f, kMaxCutoff = 22000.0f;

  AudioLowPassFilter() = default;
  AudioLowPassFilter(const AudioLowPassFilter& other) : Behaviour(other), cutoffFrequency_(other.cutoffFrequency_) {}

  // Hz, clamped to [10, 22000].
  float cutoffFrequency() const { return cutoffFrequency_; }
  void SetCutoffFrequency(float hz);

 private:
  float cutoffFrequency_ = 5000.0f;
};

}  // namespace engine
