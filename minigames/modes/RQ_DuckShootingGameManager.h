#pragma once
// The duck shooting game's manager, as far as the hero's mode entries reach it; the game comes
// with the mini-games.
#include "engine/core/GameObject.h"

class RQ_DuckShootingGameManager : public engine::Behaviour {
  ENGINE_COMPONENT(RQ_DuckShootingGameManager, engine::Behaviour)
 public:
  virtual void AcceptLevel() {}
};
