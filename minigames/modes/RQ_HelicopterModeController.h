#pragma once
// The vehicle destruction mode. What the hero's managers reach of it; the mode comes with the
// mini-games.
#include "engine/core/GameObject.h"

class RQ_HelicopterModeController : public engine::Behaviour {
  ENGINE_COMPONENT(RQ_HelicopterModeController, engine::Behaviour)
 public:
  bool isHelicopterModeActive = false;
  virtual void EnterHelicopterMode() {}
  virtual void ExitHelicopterMode() { isHelicopterModeActive = false; }
  static void Reflect(engine::TypeBuilder<RQ_HelicopterModeController>& t) {
    t.Op("EnterHelicopterMode", &RQ_HelicopterModeController::EnterHelicopterMode)
        .Op("ExitHelicopterMode", &RQ_HelicopterModeController::ExitHelicopterMode);
  }
};
