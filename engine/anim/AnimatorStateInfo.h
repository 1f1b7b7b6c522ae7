#pragma once
// What game code reads about a layer's current or next state.
#include <cstdint>
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/math/Hash.h"

namespace engine {

struct AnimatorStateInfo {
  int fullPathHash = 0;   // "Layer.State" (or "Layer.Machine.State")
  int shortNameHash = 0;  // "State"
  int tagHash = 0;
  float length = 0;       // seconds at the state's current speed
  float speed = 0;
  float speedMultiplier = 0;
  bool loop = false;
  // Time in the state ÷ length; grows past 1 for looping and non-looping states alike.
  float normalizedTime = 0;

  bool IsName(std::string_view name) const {
    int h = StringHash(name);
    return h == fullPathHash || h == shortNameHash;
  }
  bool IsTag(std::string_view tag) const { return StringHash(tag) == tagHash; }
};

struct AnimatorClipInfo {
  ClipPtr clip;
  float weight = 0;
};

}  // namespace engine
