/*
 * Checks the vector types on small inputs whose results can be worked out by hand, including
 * degenerate ones such as zero, parallel and opposite vectors. Vector == tolerates tiny
 * differences, so tests use Near where rounding is larger and compare components where the result
 * must be exact. SmoothDamp keeps its velocity in a caller's variable, which has to survive from
 * one call to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"
#include "support/MathExpect.h"

using namespace engine;
using testmath::Near;

TEST(Vector3, NormalisingBelowTheThresholdGivesZero) {
  EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero);
  EXPECT_TRUE(Near(Vector3(3, 4, 0).normalized(), Vector3(0.6f, 0.8f, 0)));
  Vector3 v(0, 0, -2);
  v.Normalize();
  EXPECT_EQ(v, Vector3::back);
  EXPECT_FLOAT_EQ(Vector3(3, 4, 12).magnitude(), 13);
}

TEST(Vector3, EqualityToleratesTinyDifferencesOnly) {
  // The two cases bracket the tolerance: a difference of about 1e-6 still counts as equal, one of
  // 1e-4 does not.
  EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3 + 1e-6f));
  EXPECT_TRUE(Vector3(1, 2, 3) != Vector3(1, 2, 3.0001f));
  // Infinity minus infinity is NaN, so a comparison made only on the difference would call these
  // unequal.
  EXPECT_TRUE(Vector3::positiveInfinity == Vector3::positiveInfinity);
  EXPECT_TRUE(Vector3::positiveInfinity != Vector3::negativeInfinity);
}

TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
  EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
  EXPECT_EQ(Vector3::Cross(Vector3::forward, Vector3::up), Vector3::left);
  EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
}

TEST(Vector3, AnglesUnsignedAndSigned) {
  struct Case {
    Vector3 a, b;
    float degrees;
  };
  const Case cases[] = {{Vector3::right, Vector3::up, 90},
                        {Vector3::right, Vector3::left, 180},
                        {Vector3::zero, Vector3::up, 0},
                        {Vector3::forward, Vector3(1, 0, 1), 45},
                        {Vector3(2, 0, 0), Vector3(5, 0, 0), 0}};
  for (const Case& c : cases) EXPECT_NEAR(Vector3::Angle(c.a, c.b), c.degrees, 1e-4) << testmath::Show(c.b);
  // Nearly parallel vectors keep their small angle.
  float r = 0.01f * Mathf::Deg2Rad;
  // The cosine of 0.01 degrees is about 1 - 1.5e-8, which rounds to 1 in float, so an angle taken
  // from the acos of a float dot product would come out as 0.
  EXPECT_NEAR(Vector3::Angle(Vector3::forward, Vector3(std::sin(r), 0, std::cos(r))), 0.01f, 1e-4);
  // Seen from above, a right turn is positive about +Y.
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90, 1e-4);
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90, 1e-4);
}

TEST(Vector3, MoveProjectReflectClamp) {
  EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, Vector3(10, 0, 0), 3), Vector3(3, 0, 0));
  Vector3 target(10, 0.5f, -2);
  Vector3 reached = Vector3::MoveTowards(Vector3(9.5f, 0.5f, -2), target, 3);
  // The target is 0.5 away and the step is 3, so the move must land on it exactly; == would also
  // accept a near miss.
  EXPECT_TRUE(reached.x == target.x && reached.y == target.y && reached.z == target.z);
  // The length of the axis must cancel out: the dot product is 5, the squared length 25, and 5 /
  // 25 * 5 gives x = 1.
  EXPECT_EQ(Vector3::Project(Vector3(1, 1, 0), Vector3::right * 5), Vector3(1, 0, 0));
  EXPECT_EQ(Vector3::Project(Vector3(1, 1, 0), Vector3::zero), Vector3::zero);
  EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(1, 1, 0), Vector3::up), Vector3(1, 0, 0));
  EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up), Vector3(1, 1, 0));
  EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(3, 4, 0), 1), Vector3(0.6f, 0.8f, 0)));
  EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0.3f, 0.4f, 0), 1), Vector3(0.3f, 0.4f, 0));
  EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
  EXPECT_EQ(Vector3::Min(Vector3(1, 5, 3), Vector3(2, 3, 4)), Vector3(1, 3, 3));
  EXPECT_EQ(2.0f * Vector3(1, 2, 3) - Vector3(1, 1, 1) / 2, Vector3(1.5f, 3.5f, 5.5f));
}

TEST(Vector3, OrthoNormalizeCoversDegenerateInput) {
  Vector3 n(0, 2, 0), t(1, 1, 0);
  Vector3::OrthoNormalize(n, t);
  EXPECT_EQ(n, Vector3::up);
  // Removing the part of (1, 1, 0) along up leaves (1, 0, 0).
  EXPECT_EQ(t, Vector3::right);
  Vector3 n2(0, 0, 3), parallel(0, 0, 1);
  Vector3::OrthoNormalize(n2, parallel);
  // Nothing of the tangent is left once its part along the normal is removed, so some
  // perpendicular has to be picked. Only its length and right angle are checked, not which one it
  // is.
  EXPECT_NEAR(parallel.magnitude(), 1, 1e-6);
  EXPECT_NEAR(Vector3::Dot(n2, parallel), 0, 1e-6);
  Vector3 zeroNormal, t3(1, 0, 0);
  Vector3::OrthoNormalize(zeroNormal, t3);
  EXPECT_EQ(zeroNormal, Vector3::forward);
  EXPECT_EQ(t3, Vector3::right);
}

TEST(Vector3, SlerpTurnsDirectionAndBlendsLength) {
  // Length and direction blend separately: halfway between lengths 2 and 4 is 3, and halfway
  // through 90 degrees is 45. A plain lerp would give (1, 0, 2), about 63 degrees from right.
  Vector3 mid = Vector3::Slerp(Vector3::right * 2, Vector3::forward * 4, 0.5f);
  EXPECT_NEAR(mid.magnitude(), 3, 1e-5);
  EXPECT_NEAR(Vector3::Angle(mid, Vector3::right), 45, 1e-3);
  EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right, Vector3::forward, 2), Vector3::forward));
  // Opposite directions still turn through some perpendicular.
  Vector3 half = Vector3::Slerp(Vector3::right, Vector3::left, 0.5f);
  EXPECT_NEAR(half.magnitude(), 1, 1e-5);
  EXPECT_NEAR(half.x, 0, 1e-5);
}

TEST(Vector3, RotateTowardsLimitsTurnAndLength) {
  Vector3 step = Vector3::RotateTowards(Vector3::forward, Vector3::right, Mathf::PI / 4, 0);
  EXPECT_TRUE(Near(step, Vector3(std::sqrt(0.5f), 0, std::sqrt(0.5f))));
  // Ten radians is more than the 90 degrees needed, so the direction arrives, but the length may
  // grow by only 0.5, from 1 to 1.5 rather than 3.
  EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::forward, Vector3::right * 3, 10, 0.5f), Vector3::right * 1.5f));
  // Turning away stops when pointing opposite the target.
  EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::forward, Vector3::right, -10, 0), Vector3::left));
}

TEST(Vector3, SmoothDampArrivesWithoutPassingTheTarget) {
  Vector3 cur(0, 0, 0), vel, target(3, -4, 12);
  for (int i = 0; i < 400; ++i) {
    cur = Vector3::SmoothDamp(cur, target, vel, 0.25f, Mathf::Infinity, 0.02f);
    // This dot product turns negative once cur lies beyond the target; the small slack allows for
    // rounding.
    ASSERT_GE(Vector3::Dot(target - cur, target), -1e-4f);
  }
  EXPECT_TRUE(Near(cur, target, 1e-3f));
}

TEST(Vector3, IndexingIsChecked) {
  Vector3 v(1, 2, 3);
  v[2] = 7;
  EXPECT_EQ(v.z, 7);
  try {
    (void)v[3];
    FAIL() << "no throw";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "IndexOutOfRange: index 3, size 3");
  }
  EXPECT_THROW((void)Vector2()[-1], std::out_of_range);
  EXPECT_THROW((void)Vector4()[4], std::out_of_range);
}

TEST(Vector2, PlaneHelpersAndConversions) {
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90, 1e-4);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90, 1e-4);
  EXPECT_EQ(Vector2::Perpendicular(Vector2::right), Vector2::up);
  EXPECT_EQ(Vector2::FromXY(Vector3(1, 2, 3)), Vector2(1, 2));
  Vector3 lifted(Vector2(1, 2));
  EXPECT_EQ(lifted, Vector3(1, 2, 0));
  EXPECT_EQ(Vector2::MoveTowards(Vector2::zero, Vector2(0, 10), 4), Vector2(0, 4));
  EXPECT_EQ(Vector2(1e-7f, 0).normalized(), Vector2::zero);
  EXPECT_FLOAT_EQ(Vector2::Distance(Vector2(1, 1), Vector2(4, 5)), 5);
  Vector2 vel;
  Vector2 out = Vector2(0, 0);
  for (int i = 0; i < 300; ++i) out = Vector2::SmoothDamp(out, Vector2(5, 5), vel, 0.2f, Mathf::Infinity, 0.02f);
  EXPECT_TRUE(Near(out, Vector2(5, 5), 1e-3f));
}

TEST(Vector4, ConvertsFromAndToVector3) {
  Vector4 p(Vector3(1, 2, 3), 1);
  EXPECT_EQ(p.w, 1);
  EXPECT_EQ(p.xyz(), Vector3(1, 2, 3));
  EXPECT_EQ(Vector4::Dot(p, Vector4(1, 1, 1, 1)), 7);
  EXPECT_EQ(Vector4::Lerp(Vector4::zero, Vector4::one, 3), Vector4::one);
}

TEST(VectorInt, ArithmeticConversionsAndDivisionByZero) {
  Vector2Int a(3, -4);
  EXPECT_EQ(a + Vector2Int::one, Vector2Int(4, -3));
  EXPECT_EQ(a.sqrMagnitude(), 25);
  EXPECT_FLOAT_EQ(a.magnitude(), 5);
  Vector2 af = a;
  EXPECT_EQ(af, Vector2(3, -4));
  // Halves round to the even neighbour: 2.5 goes down to 2 and 3.5 goes up to 4.
  EXPECT_EQ(Vector2Int::RoundToInt(Vector2(2.5f, 3.5f)), Vector2Int(2, 4));
  // Floor differs from a cast for negatives: -0.5 becomes -1, where truncation would give 0.
  EXPECT_EQ(Vector3Int::FloorToInt(Vector3(-0.5f, 1.5f, 2)), Vector3Int(-1, 1, 2));
  Vector3Int c(5, 7, 9);
  c.Clamp(Vector3Int::zero, Vector3Int(6, 6, 6));
  EXPECT_EQ(c, Vector3Int(5, 6, 6));
  EXPECT_EQ(Vector3Int(7, 8, 9) / 2, Vector3Int(3, 4, 4));
  // Integer division by zero is undefined in C++, so the operator has to test the divisor and
  // throw before dividing.
  EXPECT_THROW((void)(Vector3Int(1, 1, 1) / 0), std::domain_error);
  EXPECT_THROW((void)(Vector2Int(1, 1) / 0), std::domain_error);
}
