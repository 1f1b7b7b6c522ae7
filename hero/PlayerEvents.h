#pragma once
// Animation events of the hero in a story level: the stand-up button once he has knelt.
#include "engine/core/GameObject.h"

class PlayerEvents : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerEvents, engine::Behaviour)
 public:
  void ShowStandUpButton();

  static void Reflect(engine::TypeBuilder<PlayerEvents>& t);
};
