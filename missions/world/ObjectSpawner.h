#pragma once
// A component without behaviour, kept for scenes that carry it.
#include "engine/core/GameObject.h"

class ObjectSpawner : public engine::Behaviour {
  ENGINE_COMPONENT(ObjectSpawner, engine::Behaviour)
 public:
  void Start() override {}
  void Update() override {}
};
