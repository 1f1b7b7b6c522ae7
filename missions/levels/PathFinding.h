#pragma once
// Sends its navigation agent towards the target every frame.
#include "engine/core/GameObject.h"

namespace engine {
class NavMeshAgent;
}

class PathFinding : public engine::Behaviour {
  ENGINE_COMPONENT(PathFinding, engine::Behaviour)
 public:
  engine::Ref<engine::NavMeshAgent> agent;  // the one on this object when not set
  engine::Ref<engine::Transform> target;

  void Awake() override;
  void Update() override;
};
