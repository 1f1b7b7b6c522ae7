#pragma once
// Which body part an animation matches to a transform, and in which window of it.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace com::tarvel::games {

struct qvMatchTargetTime {
  float start = 0, end = 0;
  qvMatchTargetTime() = default;
  qvMatchTargetTime(float start_, float end_) : start(start_), end(end_) {}
};

struct qvMatchTarget {
  std::string animation;
  engine::Ref<engine::Transform> matchTarget;
  qvMatchTargetTime matchTime{0.0f, 0.9f};
  qvMatchTarget() = default;
  explicit qvMatchTarget(std::string animation_) : animation(std::move(animation_)) {}
};

}  // namespace com::tarvel::games
