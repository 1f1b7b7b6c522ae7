#pragma once
// A solid obstacle of the stunt course: the stunt car striking it loses the level's chance.
#include "engine/core/GameObject.h"

class RQ_JungleStuntGameManager;

class JungleStuntObstacleTrigger : public engine::Behaviour {
  ENGINE_COMPONENT(JungleStuntObstacleTrigger, engine::Behaviour)
 public:
  engine::Ref<RQ_JungleStuntGameManager> jungleStuntGameManager;  // taken at start

  void Start() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  static void Reflect(engine::TypeBuilder<JungleStuntObstacleTrigger>&) {}
};
