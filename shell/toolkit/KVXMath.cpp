/*
 * Holds the rounding and box tests; the sphere test builds on the closest-point search.
 */
#include "shell/toolkit/KVXMath.h"

#include "engine/math/Mathf.h"

namespace com::tarvel::games {

using engine::Vector3;

float KVXMath::Round(float value, int digits) {
  return static_cast<float>(engine::RoundDigits(static_cast<double>(value), digits));
}

Vector3 KVXMath::Round(const Vector3& v, int digits) { return Vector3(Round(v.x, digits), Round(v.y, digits), Round(v.z, digits)); }

// Clamps each axis on its own, so a point inside the box comes back unchanged. Needs min no
// greater than max on each axis.
Vector3 KVXMath::ClosestPointToAABB(const Vector3& p, const KVXAABB& box) {
  return Vector3(engine::Mathf::Clamp(p.x, box.min.x, box.max.x), engine::Mathf::Clamp(p.y, box.min.y, box.max.y),
                 engine::Mathf::Clamp(p.z, box.min.z, box.max.z));
}

// Compares squares to avoid a root. Touching counts: a closest point 2 away with radius 2 gives 4
// <= 4.
bool KVXMath::SphereAABBIntersection(const Vector3& centre, float radius, const KVXAABB& box) {
  Vector3 closest = ClosestPointToAABB(centre, box);
  return (closest - centre).sqrMagnitude() <= radius * radius;
}

}  // namespace com::tarvel::games
