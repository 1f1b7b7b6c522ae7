#pragma once
// Switches a hand IK handler on while this object is enabled, off when it is not.
#include "hero/IKHandler.h"

class EnableIK : public engine::Behaviour {
  ENGINE_COMPONENT(EnableIK, engine::Behaviour)
 public:
  engine::Ref<IKHandler> kHandler;

  void OnEnable() override {
    if (kHandler) kHandler->ikActive = true;
  }
  void OnDisable() override {
    if (kHandler) kHandler->ikActive = false;
  }
  static void Reflect(engine::TypeBuilder<EnableIK>&) {}
};
