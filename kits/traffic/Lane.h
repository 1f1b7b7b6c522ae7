#pragma once
// The road data traffic drives on. A lane is one way of travel: a polyline in world space,
// driven in point order at its speed limit, with the lanes a vehicle may take at its end.
// Lanes that turn or run straight through a junction name it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace kit::traffic {

class Junction;

class Lane : public engine::Component {
  ENGINE_COMPONENT(Lane, engine::Component)
 public:
  float speedLimit = 13.9f;             // m/s (50 km/h)
  std::vector<engine::Ref<Lane>> next;  // where a vehicle may go on from the end
  engine::Ref<Junction> junction;       // the junction this lane crosses, if any
  bool deadEnd = false;                 // marked as ending with no way on

  // At least two points; fewer are refused (false) and the lane keeps its old ones.
  bool SetPoints(std::vector<engine::Vector3> points);
  const std::vector<engine::Vector3>& points() const { return points_; }
  float length() const { return along_.empty() ? 0 : along_.back(); }
  engine::Vector3 start() const { return points_.empty() ? engine::Vector3() : points_.front(); }
  engine::Vector3 end() const { return points_.empty() ? engine::Vector3() : points_.back(); }

  // The point `distance` metres along the lane (clamped to the ends).
  engine::Vector3 PointAt(float distance) const;
  // Unit direction of travel there (zero for a lane without points).
  engine::Vector3 DirectionAt(float distance) const;
  // Distance along the lane of the lane point nearest to `p`; the point itself in *nearest.
  float Project(const engine::Vector3& p, engine::Vector3* nearest = nullptr) const;

 private:
  // The segment holding `distance` and how far into it.
  std::size_t SegmentAt(float distance, float& into) const;

  std::vector<engine::Vector3> points_;
  std::vector<float> along_;  // distance from the start to each point
};

}  // namespace kit::traffic
