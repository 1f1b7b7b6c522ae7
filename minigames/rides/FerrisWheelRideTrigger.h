#pragma once
// Marks the ferris wheel's group, so the sky wheel's mission and the rides can find it.
#include "engine/core/GameObject.h"

class FerrisWheelRideTrigger : public engine::Behaviour {
  ENGINE_COMPONENT(FerrisWheelRideTrigger, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<FerrisWheelRideTrigger>&) {}
};
