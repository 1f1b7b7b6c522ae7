#pragma once
// The route line drawn from the player to the mission target. What the hero's managers reach of
// it: the one instance, whose object moves onto the car and back. The drawing comes with the
// missions.
#include "engine/core/GameObject.h"

class PathMaker : public engine::Behaviour {
  ENGINE_COMPONENT(PathMaker, engine::Behaviour)
 public:
  static inline engine::Ref<PathMaker> instance;
  void Awake() override { instance = engine::Ref<PathMaker>(*this); }
};
