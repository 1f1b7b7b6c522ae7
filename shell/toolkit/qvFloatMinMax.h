#pragma once
// Float and int value records set in the editor and copied by value.
#include "engine/math/Random.h"

namespace com::tarvel::games {

struct qvFloatMinMax {
  float min = 0, max = 0, current = 0;
  qvFloatMinMax() = default;
  qvFloatMinMax(float min_, float max_, float current_) : min(min_), max(max_), current(current_) {}
  qvFloatMinMax(const qvFloatMinMax& other, float ratio)
      : min(other.min * ratio), max(other.max * ratio), current(other.current * ratio) {}
  float RandomValue() const { return engine::Random::Range(min, max); }
  bool IsInRange(float value) const { return min <= value && value <= max; }
};

struct qvFloatOrigin {
  float origin = 0, current = 0;
  qvFloatOrigin() = default;
  // The running value starts at the configured one; the second argument has no effect.
  qvFloatOrigin(float origin_, float /*current*/) : origin(origin_), current(origin_) {}
};

struct qvIntOrigin {
  int origin = 0, current = 0;
  qvIntOrigin() = default;
  qvIntOrigin(int origin_, int current_) : origin(origin_), current(current_) {}
};

}  // namespace com::tarvel::games
