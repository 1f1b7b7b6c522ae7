#pragma once
// A coin of the jungle stunt course: the stunt car (any collider with a damage receiver) touching
// it collects it (hides it), with the course's coin effect and sound.
#include "engine/core/GameObject.h"

class RQ_JungleStuntGameManager;

class CoinCollector : public engine::Behaviour {
  ENGINE_COMPONENT(CoinCollector, engine::Behaviour)
 public:
  engine::Ref<RQ_JungleStuntGameManager> gameManager;  // taken at start

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  static void Reflect(engine::TypeBuilder<CoinCollector>&) {}
};
