#pragma once
// The bottle shooting game's manager, as far as the hero's mode entries reach it; the game comes
// with the mini-games.
#include "engine/core/GameObject.h"

class RQ_BottleShootingGameManager : public engine::Behaviour {
  ENGINE_COMPONENT(RQ_BottleShootingGameManager, engine::Behaviour)
 public:
  virtual void AcceptLevel() {}
};
