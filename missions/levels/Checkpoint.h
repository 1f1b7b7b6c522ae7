#pragma once
// A trigger that raises an event when anything enters it.
#include "engine/core/Engine.h"

class Checkpoint : public engine::Behaviour {
  ENGINE_COMPONENT(Checkpoint, engine::Behaviour)
 public:
  engine::Event<> CheckpointActivated;

  void OnTriggerEnter(engine::Collider& other) override;
};
