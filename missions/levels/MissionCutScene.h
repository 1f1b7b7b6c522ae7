#pragma once
// A character that waves each time its cut-scene object is switched on.
#include "engine/core/GameObject.h"

namespace engine {
class Animator;
}

class MissionCutScene : public engine::Behaviour {
  ENGINE_COMPONENT(MissionCutScene, engine::Behaviour)
 public:
  engine::Ref<engine::Animator> girlAnimator;  // may be none

  void OnEnable() override;
};
