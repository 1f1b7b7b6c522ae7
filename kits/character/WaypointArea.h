#pragma once
// A walk for AI characters: points in order, each with how long to wait there.
#include <vector>

#include "engine/core/Transform.h"
#include "kits/character/Behaviour.h"

namespace kit::chr {

struct Waypoint {
  engine::Ref<engine::Transform> point;
  float wait = 1;  // seconds at the point
};

class WaypointArea : public Behaviour {
 public:
  using Super = Behaviour;
  static constexpr const char* kTypeName = "chr::WaypointArea";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<WaypointArea>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  std::vector<Waypoint> waypoints;
  bool randomOrder = false;

  // The point after `index` (wrapping), or a random other one; -1 when there are none.
  int Next(int index) const;
};

}  // namespace kit::chr
