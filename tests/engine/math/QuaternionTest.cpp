/*
 * Pins down the rotation conventions: the sense of each axis, the Z, X, Y order of Euler angles
 * and products that apply their right-hand side first. Results are mostly judged by where they
 * send a vector or by SameRotation, because q and -q are different numbers for one rotation.
 * Further tests cover reading angles back, aiming, interpolation and input that defines no
 * rotation, such as a zero direction or axis.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "support/MathExpect.h"

using namespace engine;
using testmath::Near;
using testmath::SameRotation;

TEST(Quaternion, EulerSenseRules) {
  EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right));
  // A positive pitch tips the view down, and a positive yaw turns it to the right.
  EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down));
  EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 90) * Vector3::right, Vector3::up));
  EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::up) * Vector3::forward, Vector3::right));
}

TEST(Quaternion, EulerTurnsAboutZThenXThenY) {
  // Z first: right → up; then X 90: up → forward.
  EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 90) * Vector3::right, Vector3::forward));
  // X first leaves right alone; then Y 90: right → back.
  EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 0) * Vector3::right, Vector3::back));
  EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 0) * Vector3::forward, Vector3::down));
  const Vector3 angles[] = {{10, 20, 30}, {-45, 170, 5}, {89, -30, 200}, {123, 45, 67}};
  for (const Vector3& e : angles) {
    // The rightmost factor acts first, so this product rolls about Z, pitches about X and then
    // yaws about Y.
    Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up) * Quaternion::AngleAxis(e.x, Vector3::right) *
                          Quaternion::AngleAxis(e.z, Vector3::forward);
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), composed)) << testmath::Show(e);
  }
}

TEST(Quaternion, ProductAppliesTheRightHandSideFirst) {
  Quaternion yaw = Quaternion::AngleAxis(90, Vector3::up);
  Quaternion pitch = Quaternion::AngleAxis(90, Vector3::right);
  // The pitch sends forward to down, which the yaw about the vertical leaves alone. In the other
  // order the yaw gives right, which the pitch about that axis leaves alone.
  EXPECT_TRUE(Near((yaw * pitch) * Vector3::forward, Vector3::down));
  EXPECT_TRUE(Near((pitch * yaw) * Vector3::forward, Vector3::right));
  EXPECT_TRUE(Near((yaw * pitch) * Vector3::forward, yaw * (pitch * Vector3::forward)));
}

TEST(Quaternion, EulerAnglesReadBack) {
  struct Case {
    Vector3 in, out;
  };
  // Angles come back in one standard form: -10 reads as 350, and a pitch of 100 reads as 180 - 100
  // = 80 with yaw and roll turned by 180. For pitch 90 with yaw 30 and roll 20, the yaw reads 30 -
  // 20 = 10; for -90 it reads 50. The rows at 89.5 and 270.5 lie near the poles but must still
  // keep yaw and roll apart.
  const Case cases[] = {
      {{10, 20, 30}, {10, 20, 30}},   {{-10, 0, 0}, {350, 0, 0}},     {{0, -90, 0}, {0, 270, 0}},
      {{100, 0, 0}, {80, 180, 180}},  {{0, 0, 0}, {0, 0, 0}},         {{89.5f, 30, 20}, {89.5f, 30, 20}},
      {{270.5f, 30, 20}, {270.5f, 30, 20}},
      // At ±90 only yaw − roll (pitch +90) or yaw + roll (pitch −90) is defined; roll reads 0.
      {{90, 30, 20}, {90, 10, 0}},    {{-90, 30, 20}, {270, 50, 0}},  {{0, 360, 720}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    Vector3 e = Quaternion::Euler(c.in).eulerAngles();
    EXPECT_TRUE(Near(e, c.out, 2e-3f)) << "Euler" << testmath::Show(c.in);
    // The angles may differ from the input, so they must also rebuild the same rotation.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), Quaternion::Euler(c.in), 2e-3f)) << testmath::Show(c.in);
  }
}

TEST(Quaternion, EulerAnglesStayInRangeAndRoundTrip) {
  // A fixed seed makes a failure repeatable.
  Random::SetSeed(7);
  for (int i = 0; i < 2000; ++i) {
    Quaternion q = Random::rotation();
    Vector3 e = q.eulerAngles();
    // Pitch spans -90 to 90, with the negative half written as 270 up to but not including 360.
    ASSERT_TRUE((e.x >= 0 && e.x <= 90) || (e.x >= 270 && e.x < 360)) << e.x;
    ASSERT_TRUE(e.y >= 0 && e.y < 360) << e.y;
    ASSERT_TRUE(e.z >= 0 && e.z < 360) << e.z;
    ASSERT_TRUE(SameRotation(Quaternion::Euler(e), q, 0.1f)) << testmath::Show(e);
  }
  Quaternion q;
  q.SetEulerAngles(Vector3(0, 45, 0));
  EXPECT_TRUE(Near(q.eulerAngles(), Vector3(0, 45, 0), 1e-4f));
}

TEST(Quaternion, LookRotation) {
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward), Quaternion::identity));
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::back), Quaternion::Euler(0, 180, 0)));
  // Looking straight down is parallel to the default up, so another up vector is passed to settle
  // the roll.
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::down, Vector3::forward), Quaternion::Euler(90, 0, 0)));
  // Basis: z along forward, x = norm(cross(up, z)), y = cross(z, x).
  Vector3 dir(1, 2, 3), up(0.2f, 1, 0);
  // The forward length must not matter, and up is neither unit length nor at right angles to it,
  // so the basis has to be rebuilt.
  Quaternion q = Quaternion::LookRotation(dir * 5, up);
  Vector3 z = dir.normalized();
  Vector3 x = Vector3::Cross(up, z).normalized();
  EXPECT_TRUE(Near(q * Vector3::forward, z));
  EXPECT_TRUE(Near(q * Vector3::right, x));
  EXPECT_TRUE(Near(q * Vector3::up, Vector3::Cross(z, x)));
}

TEST(Quaternion, LookRotationDegenerateDirections) {
  LogCapture capture;
  // A zero direction cannot be aimed along, so it gives the identity and leaves one log entry.
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "LookRotation: zero direction"));
  // Parallel to up: the shortest arc from +Z.
  Quaternion straightUp = Quaternion::LookRotation(Vector3::up * 3);
  EXPECT_TRUE(SameRotation(straightUp, Quaternion::Euler(-90, 0, 0)));
  EXPECT_TRUE(SameRotation(straightUp, Quaternion::FromToRotation(Vector3::forward, Vector3::up)));
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3(0, -2, 0)) * Vector3::forward, Vector3::down));
  // The count is still 1: a direction parallel to up is handled without logging.
  EXPECT_EQ(capture.entries().size(), 1u);
}

TEST(Quaternion, FromToRotationTakesTheShortestArc) {
  Quaternion q = Quaternion::FromToRotation(Vector3::right, Vector3::up);
  EXPECT_TRUE(Near(q * Vector3::right, Vector3::up));
  // The shortest arc from right to up turns about Z, so forward must not move; a longer route
  // could add a twist.
  EXPECT_TRUE(Near(q * Vector3::forward, Vector3::forward));
  // Opposite vectors have many equally short arcs, so just the end direction is checked.
  EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::forward, Vector3::back) * Vector3::forward, Vector3::back));
  EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3(0, 0, 5), Vector3(0, 0, 2)) * Vector3::up, Vector3::up));
  // A zero vector has no direction to turn from, so nothing is rotated.
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
}

TEST(Quaternion, SlerpEndpointsMidpointAndShortestPath) {
  Quaternion a = Quaternion::Euler(0, 0, 0);
  Quaternion b = Quaternion::Euler(0, 90, 0);
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0), a));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 1), b));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 3), b));
  // Without clamping, a factor of 2 carries on past b: twice 90 degrees is 180.
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2), Quaternion::Euler(0, 180, 0)));
  // The same rotation with the opposite sign still takes the short way.
  Quaternion negB(-b.x, -b.y, -b.z, -b.w);
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));
  // Lerp may be compared with the exact angle here because the midpoint is symmetrical; at other
  // factors it can drift from Slerp.
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));
  // The dot product with itself is the squared length, so the blend must come back normalised.
  EXPECT_NEAR(Quaternion::Dot(Quaternion::Lerp(a, b, 0.3f), Quaternion::Lerp(a, b, 0.3f)), 1, 1e-6);
}

TEST(Quaternion, AngleRotateTowardsInverseAndAxis) {
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 30, 0)), 30, 1e-4);
  // The cosine of half this angle rounds to 1 in float, so taking the arccosine of a float dot
  // product would give 0 and miss the tolerance.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 0.01f, 0)), 0.01f, 1e-4);
  // The angle is measured the short way: 360 - 270 = 90.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 270, 0)), 90, 1e-3);
  Quaternion from = Quaternion::identity, to = Quaternion::Euler(0, 90, 0);
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 10), Quaternion::Euler(0, 10, 0)));
  // A step of 100 exceeds the 90 degrees left, so the result stops on the target.
  EXPECT_EQ(Quaternion::RotateTowards(from, to, 100), to);
  Quaternion q = Quaternion::Euler(20, 40, 60);
  EXPECT_TRUE(SameRotation(Quaternion::Inverse(q) * q, Quaternion::identity));
  EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3), 1e-5f));
  float degrees;
  Vector3 axis;
  // The axis is passed with length 2 and must come back as a unit vector.
  Quaternion::AngleAxis(70, Vector3(0, 2, 0)).ToAngleAxis(degrees, axis);
  EXPECT_NEAR(degrees, 70, 1e-4);
  EXPECT_TRUE(Near(axis, Vector3::up));
  Quaternion::identity.ToAngleAxis(degrees, axis);
  // With no turn the axis is arbitrary, so it is not checked.
  EXPECT_EQ(degrees, 0);
  EXPECT_EQ(Quaternion::AngleAxis(30, Vector3::zero), Quaternion::identity);
}

TEST(Quaternion, EqualityAndNormalisation) {
  Quaternion q = Quaternion::Euler(10, 20, 30);
  // Equality has a tolerance: a difference of 0.01 degrees compares equal, while 1 degree does
  // not.
  Quaternion nudged = Quaternion::Euler(10, 20, 30.01f);
  Quaternion moved = Quaternion::Euler(10, 20, 31);
  EXPECT_TRUE(q == nudged);
  EXPECT_TRUE(q != moved);
  Quaternion scaled(q.x * 3, q.y * 3, q.z * 3, q.w * 3);
  EXPECT_TRUE(scaled.normalized() == q);
  // A zero quaternion has no length to divide by, so normalising falls back to the identity.
  EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity);
  EXPECT_EQ(Quaternion(), Quaternion::identity);
}
