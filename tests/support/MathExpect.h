/*
 * Gives tests comparisons that return a gtest AssertionResult, so a failed EXPECT_TRUE prints both
 * values and the tolerance or angle. The Show overloads write the values out for those messages.
 */
#pragma once
// Near-comparisons for math types, with readable failure messages.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace testmath {

inline std::string Show(const engine::Vector3& v) {
  std::ostringstream s;
  s << "(" << v.x << ", " << v.y << ", " << v.z << ")";
  return s.str();
}

inline std::string Show(const engine::Vector2& v) {
  std::ostringstream s;
  s << "(" << v.x << ", " << v.y << ")";
  return s.str();
}

inline std::string Show(const engine::Quaternion& q) {
  std::ostringstream s;
  s << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
  return s.str();
}

inline ::testing::AssertionResult Near(const engine::Vector3& a, const engine::Vector3& b, float tol = 1e-5f) {
  // Each axis is checked alone, so the tolerance is a box and not a distance: 0.009 off on all
  // three axes passes at 0.01, though the points are about 0.0156 apart. A NaN fails, since its
  // comparisons are false.
  if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << Show(a) << " is not within " << tol << " of " << Show(b);
}

inline ::testing::AssertionResult Near(const engine::Vector2& a, const engine::Vector2& b, float tol = 1e-5f) {
  if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << Show(a) << " is not within " << tol << " of " << Show(b);
}

// Same orientation (q and −q are the same rotation), within `degrees`.
inline ::testing::AssertionResult SameRotation(const engine::Quaternion& a, const engine::Quaternion& b,
                                               float degrees = 1e-3f) {
  // Compares the angle between the two and not their components, which would differ in sign for q
  // and −q.
  float angle = engine::Quaternion::Angle(a, b);
  if (angle <= degrees) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << Show(a) << " and " << Show(b) << " differ by " << angle << " degrees";
}

}  // namespace testmath
