#pragma once
// At the end of a level's cut-scene: the level-start panel, unless the player skipped to it.
#include "engine/core/GameObject.h"

class SetAnimatorBool : public engine::Behaviour {
  ENGINE_COMPONENT(SetAnimatorBool, engine::Behaviour)
 public:
  void Start() override;
};
