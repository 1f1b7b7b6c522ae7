#pragma once
// Draws the route its object's navigation agent walks to a target: the agent is sent on each
// frame and the line shows its path, ending at the target itself.
#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"

namespace engine {
class LineRenderer;
class NavMeshAgent;
}  // namespace engine

class HybridPathDrawer : public engine::Behaviour {
  ENGINE_COMPONENT(HybridPathDrawer, engine::Behaviour)
 public:
  engine::Ref<engine::LineRenderer> lineRenderer;  // the one on this object
  engine::Ref<engine::NavMeshAgent> agent;         // the one on this object
  engine::Ref<engine::Transform> targetTransform;

  void Awake() override;
  void Update() override;

 private:
  engine::NavMeshPath path_;
};
