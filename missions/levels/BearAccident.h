#pragma once
// The bear of the bear-accident intro: it walks its path until the car hits it, then falls.
#include "engine/core/GameObject.h"

namespace engine {
class Animation;
}

class BearAccident : public engine::Behaviour {
  ENGINE_COMPONENT(BearAccident, engine::Behaviour)
 public:
  engine::Ref<engine::Animation> anim;

  // The car hit it: the clip "Death", and its path stops.
  void Hit();

  static void Reflect(engine::TypeBuilder<BearAccident>& t);
};
