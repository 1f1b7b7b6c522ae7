#pragma once
// An animator state name with its hash (-1 when there is no name).
#include <string>

#include "engine/math/Hash.h"

namespace com::tarvel::games {

struct AnimationHash {
  std::string animationState;  // empty: no state
  int animationHash = -1;
  AnimationHash() = default;
  explicit AnimationHash(const std::string& stateName) {
    if (stateName.empty()) return;
    animationState = stateName;
    animationHash = engine::StringHash(stateName);
  }
};

}  // namespace com::tarvel::games
