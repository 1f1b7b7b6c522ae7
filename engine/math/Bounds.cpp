/*
 * Clips the ray's parameter interval against the box's three pairs of faces, and reports a hit if
 * something is left that does not lie wholly behind the origin.
 */
#include "engine/math/Bounds.h"

#include <cmath>
#include <utility>

namespace engine {

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  Vector3 lo = min(), hi = max();
  double tNear = -INFINITY, tFar = INFINITY;
  for (int axis = 0; axis < 3; ++axis) {
    double o = ray.origin[axis], d = ray.direction[axis];
    if (d == 0.0) {
      // Parallel to this pair of faces: it must already lie between them.
      if (o < lo[axis] || o > hi[axis]) return false;
      continue;
    }
    double t1 = (lo[axis] - o) / d;
    double t2 = (hi[axis] - o) / d;
    // A negative direction component meets the high face first, so order the pair as entry, exit.
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tNear) tNear = t1;
    if (t2 < tFar) tFar = t2;
    if (tNear > tFar || tFar < 0.0) return false;
  }
  distance = tNear > 0.0 ? static_cast<float>(tNear) : 0.0f;
  return true;
}

}  // namespace engine
