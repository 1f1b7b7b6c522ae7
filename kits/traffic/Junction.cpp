/*
 * Tests a world point in the junction's own axes by undoing the object's position and rotation;
 * scale plays no part, and the faces count as inside.
 */
#include "kits/traffic/Junction.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace kit::traffic {

bool Junction::Contains(const engine::Vector3& p) const {
  const engine::Vector3 local = engine::Quaternion::Inverse(transform().rotation()) * (p - transform().position());
  return std::abs(local.x) <= size.x * 0.5f && std::abs(local.y) <= size.y * 0.5f && std::abs(local.z) <= size.z * 0.5f;
}

}  // namespace kit::traffic
