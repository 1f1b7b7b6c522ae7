#pragma once
// Starts the game services in the "production" environment when the first scene is built.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

class ServicesInitializer : public engine::Behaviour {
  ENGINE_COMPONENT(ServicesInitializer, engine::Behaviour)
 public:
  void Awake() override;

 private:
  engine::Routine Initialize();
};
