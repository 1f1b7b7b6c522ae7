#pragma once
// The boat chase mode. What the hero's managers read of it; the mode comes with the mini-games.
#include "engine/core/GameObject.h"

class RQ_BoatModeController : public engine::Behaviour {
  ENGINE_COMPONENT(RQ_BoatModeController, engine::Behaviour)
 public:
  bool isBoatModeActive = false;
  // The mode's own steps come with the mini-games; a scene without the mode places none.
  virtual void EnterBoatMode() {}
  virtual void ExitBoatMode() { isBoatModeActive = false; }
  virtual void SpawnBoats() {}
  virtual void DespawnBoats() {}
  static void Reflect(engine::TypeBuilder<RQ_BoatModeController>& t) {
    t.Op("EnterBoatMode", &RQ_BoatModeController::EnterBoatMode)
        .Op("ExitBoatMode", &RQ_BoatModeController::ExitBoatMode)
        .Op("SpawnBoats", &RQ_BoatModeController::SpawnBoats)
        .Op("DespawnBoats", &RQ_BoatModeController::DespawnBoats);
  }
};
