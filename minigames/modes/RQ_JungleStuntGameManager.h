#pragma once
// The jungle stunt game's manager, as far as the hero's mode entries reach it; the game comes
// with the mini-games.
#include "engine/core/GameObject.h"

class RQ_JungleStuntGameManager : public engine::Behaviour {
  ENGINE_COMPONENT(RQ_JungleStuntGameManager, engine::Behaviour)
 public:
  virtual void AcceptLevel() {}
};
