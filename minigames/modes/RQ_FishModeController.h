#pragma once
// The crocodile's fishing mode. What the hero's managers read of it; the mode comes with the
// mini-games.
#include "engine/core/GameObject.h"

class RQ_FishModeController : public engine::Behaviour {
  ENGINE_COMPONENT(RQ_FishModeController, engine::Behaviour)
 public:
  bool isFishModeActive = false;
  // The mode's own steps come with the mini-games; a scene without the mode places none.
  virtual void SpawnCrocodileFishes() {}
  virtual void ExitFishMode() { isFishModeActive = false; }
  static void Reflect(engine::TypeBuilder<RQ_FishModeController>& t) {
    t.Op("SpawnCrocodileFishes", &RQ_FishModeController::SpawnCrocodileFishes)
        .Op("ExitFishMode", &RQ_FishModeController::ExitFishMode);
  }
};
