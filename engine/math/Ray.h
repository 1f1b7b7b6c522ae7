/*
 * Pairs a start point with a direction in 3-D and in 2-D. GetPoint scales the direction by the
 * distance, so that distance is a true length only while the direction is unit length, as the
 * two-argument constructors and SetDirection leave it.
 */
#pragma once
// Half-lines for casts and picking. The constructors normalise the direction.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::forward;

  Ray() = default;
  Ray(const Vector3& origin, const Vector3& direction) : origin(origin), direction(direction.normalized()) {}

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
  // A vector of length 1e-5 or less is stored as zero, and GetPoint then stays at the origin.
  void SetDirection(const Vector3& d) { direction = d.normalized(); }
};

struct Ray2D {
  Vector2 origin;
  Vector2 direction = Vector2::right;

  Ray2D() = default;
  Ray2D(const Vector2& origin, const Vector2& direction) : origin(origin), direction(direction.normalized()) {}

  Vector2 GetPoint(float distance) const { return origin + direction * distance; }
  void SetDirection(const Vector2& d) { direction = d.normalized(); }
};

}  // namespace engine
