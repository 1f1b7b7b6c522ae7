#pragma once
// Shows the boy or the girl model of the gameplay scene by the saved "Gender" and gives the
// shared animator the matching avatar.
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

class EnableCharacterOnStart : public engine::Behaviour {
  ENGINE_COMPONENT(EnableCharacterOnStart, engine::Behaviour)
 public:
  engine::Ref<engine::GameObject> boyCharacter, girlCharacter;
  engine::Ref<engine::Animator> animator;
  std::shared_ptr<const engine::Avatar> boyAvatar, girlAvatar;

  void Start() override;
};
