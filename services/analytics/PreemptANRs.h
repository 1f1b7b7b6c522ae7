#pragma once
// Starts the platform's not-responding watchdog for the rest of the run.
#include "engine/core/Behaviour.h"

class PreemptANRs : public engine::Behaviour {
  ENGINE_COMPONENT(PreemptANRs, engine::Behaviour)
 public:
  void Start() override;
};
