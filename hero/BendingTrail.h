#pragma once
// A line from the player to a target that bends round what stands between them.
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
class LineRenderer;
}

class BendingTrail : public engine::Behaviour {
  ENGINE_COMPONENT(BendingTrail, engine::Behaviour)
 public:
  engine::Ref<engine::Transform> target, playerTrans;
  int obstacleMask = 1;  // layers the line bends round
  int maxBounces = 3;
  float offsetDistance = 0.5f;  // the side step past each obstacle
  engine::Ref<engine::LineRenderer> lineRenderer;

  void Awake() override;
  void Update() override;
  // The bent path from `from` to `to`.
  std::vector<engine::Vector3> Path(const engine::Vector3& from, const engine::Vector3& to) const;
};
