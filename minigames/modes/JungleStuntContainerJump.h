#pragma once
// Over a container of the stunt course: the car passing through its trigger has jumped it.
#include "engine/core/GameObject.h"

class RQ_JungleStuntGameManager;

class JungleStuntContainerJump : public engine::Behaviour {
  ENGINE_COMPONENT(JungleStuntContainerJump, engine::Behaviour)
 public:
  engine::Ref<RQ_JungleStuntGameManager> jungleStuntGameManager;  // taken at start

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  static void Reflect(engine::TypeBuilder<JungleStuntContainerJump>&) {}
};
