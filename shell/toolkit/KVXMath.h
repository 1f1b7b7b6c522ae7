#pragma once
// Near-zero tests, rounding, remapping and box helpers shared by abilities and vehicles.
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace com::tarvel::games {

struct KVXAABB {
  engine::Vector3 min, max;
  static KVXAABB FromBounds(const engine::Bounds& b) { return {b.center - b.extents, b.center + b.extents}; }
};

struct KVXMath {
  static bool IsCircaZero(float x) { return -0.0001f < x && x < 0.0001f; }
  static bool IsCircaZero(const engine::Vector2& v) { return IsCircaZero(v.x) && IsCircaZero(v.y); }
  static bool IsCircaZero(const engine::Vector3& v) { return IsCircaZero(v.x) && IsCircaZero(v.y) && IsCircaZero(v.z); }
  // Halves go to the even digit, on the float's exact double value.
  static float Round(float value, int digits);
  static engine::Vector3 Round(const engine::Vector3& v, int digits);
  static float Remap(float value, float inMin, float inMax, float outMin, float outMax) {
    return ((value - inMin) * (outMax - outMin)) / (inMax - inMin) + outMin;
  }
  static engine::Vector3 ClosestPointToAABB(const engine::Vector3& p, const KVXAABB& box);
  static bool SphereAABBIntersection(const engine::Vector3& centre, float radius, const KVXAABB& box);
};

}  // namespace com::tarvel::games
