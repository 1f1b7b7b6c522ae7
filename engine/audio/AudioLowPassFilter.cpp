/*
 * Keeps the cutoff within its limits; NaN is ignored because std::clamp would let it through.
 */
#include "engine/audio/AudioLowPassFilter.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioLowPassFilter::SetCutoffFrequency(float hz) {
  if (std::isnan(hz)) return;
  cutoffFrequency_ = std::clamp(hz, kMinCutoff, kMaxCutoff);
}

}  // namespace engine
