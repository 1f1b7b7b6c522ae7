#pragma once
// Confetti bursting from a point in `parent`'s frame, made inactive: the shooting games', the
// warzone's and the driving levels' finishes.
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

namespace content {

struct ConfettiLook {
  engine::Color from{1, 0.2f, 0.3f, 1}, to{0.2f, 0.8f, 1, 1};  // the bits' colours lie between
  float smallest = 0.08f, largest = 0.18f;                       // the bits' sizes (m)
};

engine::GameObject& BuildConfetti(const char* name, engine::Transform& parent, const engine::Vector3& at,
                                  const ConfettiLook& look = {});

}  // namespace content
