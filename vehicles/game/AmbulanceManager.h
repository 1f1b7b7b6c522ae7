#pragma once
// The ambulance's list of patients, which the ambulance levels walk; no behaviour of its own.
#include <vector>

#include "engine/core/GameObject.h"

class AmbulanceManager : public engine::Behaviour {
  ENGINE_COMPONENT(AmbulanceManager, engine::Behaviour)
 public:
  std::vector<engine::Ref<engine::GameObject>> patients;
};
