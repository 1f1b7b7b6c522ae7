#pragma once
// The edge of the world. Walls round the map (on their own layer, seen only by queries that
// ask for them) stop whatever walks, drives, swims or flies into them; under the sea floor a net
// catches whatever still falls out of the world (a body pushed through a wall or the floor) and
// puts it back at the nearest safe place, with a log line.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace content {

class TownBounds : public engine::Behaviour {
  ENGINE_COMPONENT(TownBounds, engine::Behaviour)
 public:
  // Well under the sea floor (y = -10): nothing that plays ever gets this low.
  static constexpr float kKillHeight = -30;

  // The inside faces of the walls.
  float west = 0, east = 0, south = 0, north = 0;
  float killHeight = kKillHeight;
  // What the net looks after: the hero, and whatever he drives.
  std::vector<engine::Ref<engine::Transform>> watched;
  // Where the fallen are put back: named places on dry ground.
  std::vector<engine::Ref<engine::Transform>> safePlaces;

  // Within the walls (on the ground plane) and above the net.
  bool Inside(const engine::Vector3& position) const;
  // The safe place nearest to `position` across the ground, missing when there is none.
  engine::Ref<engine::Transform> NearestSafePlace(const engine::Vector3& position) const;
  // Puts `body` down at the nearest safe place, at rest; false when there is none.
  bool PutBack(engine::Transform& body);

  void FixedUpdate() override;
};

}  // namespace content
