/*
 * Answers distance queries on a lane's polyline. SetPoints fills points_ and the running distances
 * in along_ together, so the two stay equally long; PointAt and DirectionAt find their segment
 * through SegmentAt, while Project tries each segment in turn.
 */
#include "kits/traffic/Lane.h"

#include <algorithm>

namespace kit::traffic {

using engine::Vector3;

bool Lane::SetPoints(std::vector<Vector3> points) {
  if (points.size() < 2) return false;
  points_ = std::move(points);
  along_.assign(points_.size(), 0);
  for (std::size_t i = 1; i < points_.size(); ++i)
    along_[i] = along_[i - 1] + Vector3::Distance(points_[i - 1], points_[i]);
  return true;
}

// Needs at least two points, which the callers check. With along_ {0, 10, 30}, distance 15 gives
// segment 1 and into 5; 40 gives segment 1 and into 20. The search skips the first entry, so a
// distance of 0 or less lands in segment 0.
std::size_t Lane::SegmentAt(float distance, float& into) const {
  // First segment whose end lies at or past the distance.
  auto it = std::lower_bound(along_.begin() + 1, along_.end(), distance);
  std::size_t seg = it == along_.end() ? along_.size() - 2 : static_cast<std::size_t>(it - along_.begin()) - 1;
  into = std::clamp(distance - along_[seg], 0.0f, along_[seg + 1] - along_[seg]);
  return seg;
}

Vector3 Lane::PointAt(float distance) const {
  if (points_.size() < 2) return start();
  float into = 0;
  const std::size_t seg = SegmentAt(distance, into);
  const float span = along_[seg + 1] - along_[seg];
  // A repeated point makes a segment of no length, which must not be divided by.
  return span > 0 ? Vector3::Lerp(points_[seg], points_[seg + 1], into / span) : points_[seg];
}

Vector3 Lane::DirectionAt(float distance) const {
  if (points_.size() < 2) return Vector3();
  float into = 0;
  std::size_t seg = SegmentAt(distance, into);
  // A repeated point has no direction of its own: take the next segment that has one.
  while (seg + 1 < points_.size() - 1 && (points_[seg + 1] - points_[seg]).sqrMagnitude() == 0) ++seg;
  return (points_[seg + 1] - points_[seg]).normalized();
}

float Lane::Project(const Vector3& p, Vector3* nearest) const {
  if (points_.size() < 2) {
    if (nearest) *nearest = start();
    return 0;
  }
  // Negative means nothing found yet; on a tie the earlier segment stays.
  float best = -1, bestAlong = 0;
  Vector3 bestPoint;
  for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
    const Vector3 a = points_[i], ab = points_[i + 1] - a;
    const float len2 = ab.sqrMagnitude();
    const float t = len2 > 0 ? std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0;
    const Vector3 q = a + ab * t;
    const float d = (p - q).sqrMagnitude();
    if (best < 0 || d < best) {
      best = d;
      bestPoint = q;
      bestAlong = along_[i] + (along_[i + 1] - along_[i]) * t;
    }
  }
  if (nearest) *nearest = bestPoint;
  return bestAlong;
}

}  // namespace kit::traffic
