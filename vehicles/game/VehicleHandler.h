#pragma once
// A single-instance holder of a vehicle; nothing reads it.
#include "engine/core/GameObject.h"

class VehicleHandler : public engine::Behaviour {
  ENGINE_COMPONENT(VehicleHandler, engine::Behaviour)
 public:
  static engine::Ref<VehicleHandler> instance;
  engine::Ref<engine::GameObject> Vehicle;

  void Awake() override { instance = engine::Ref<VehicleHandler>(*this); }
  void OnDestroy() override {
    if (instance.get() == this) instance = {};
  }
};
