#pragma once
// A place in the town that introduces a task mission: the hero walking in shows its popup.
#include <string>

#include "engine/core/GameObject.h"

class MissionTrigger : public engine::Behaviour {
  ENGINE_COMPONENT(MissionTrigger, engine::Behaviour)
 public:
  std::string missionName;

  void OnTriggerEnter(engine::Collider& other) override;
};
