/*
 * Fixes the numeric behaviour of the scalar maths helpers, mostly through tables of input and
 * expected output. The edge cases matter most: halves, NaN, overflow, reversed bounds and wrapped
 * angles. The damping tests carry a velocity variable from call to call, since SmoothDamp reads
 * and rewrites it. One of them also depends on which engine is alive, because the default time
 * step comes from there.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/math/TimeSource.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
}

TEST(Mathf, RoundsHalvesToEvenAndSaturatesIntConversions) {
  struct Case {
    float in;
    int out;
  };
  // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4. Values beyond the int range stop at its
  // limits and NaN becomes 0, since a plain cast would be undefined for them.
  const Case cases[] = {{2.5f, 2},     {3.5f, 4},         {-2.5f, -2},      {-3.5f, -4},      {0.5f, 0},
                        {1.5f, 2},     {-0.5f, 0},        {2.4999f, 2},     {2.5001f, 3},     {-2.51f, -3},
                        {1e10f, INT_MAX}, {-1e10f, INT_MIN}, {Mathf::Infinity, INT_MAX}, {kNaN, 0}};
  for (const Case& c : cases) EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
  EXPECT_EQ(Mathf::Round(2.5f), 2.0f);
  EXPECT_EQ(Mathf::Round(-1.5f), -2.0f);
  // This is 2^24 - 1. Adding 0.5 in float would already give 16777216, so rounding by floor(x +
  // 0.5) would fail here.
  EXPECT_EQ(Mathf::Round(16777215.0f), 16777215.0f);
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
  EXPECT_EQ(Mathf::FloorToInt(kNaN), 0);
  EXPECT_EQ(Mathf::CeilToInt(3e9f), INT_MAX);
  // One below INT_MIN is exact in a double, so it tests the limit itself; -7.9 shows that the
  // fraction is cut towards zero.
  EXPECT_EQ(SaturateToInt(-2147483649.0), INT_MIN);
  EXPECT_EQ(SaturateToInt(-7.9), -7);
}

TEST(Mathf, RoundDigitsRoundsTheDoubleHalvesToEven) {
  struct Case {
    double in;
    int digits;
    double out;
  };
  // 2.125 scales to 212.5 and goes to the even 212. 1.005f widened to double is slightly below
  // 1.005, so it gives 1.0 and not 1.01. Negative digit counts act as 0, and large counts or
  // values come back unchanged.
  const Case cases[] = {
      {2.125, 2, 2.12},  {2.375, 2, 2.38},       {static_cast<double>(1.005f), 2, 1.0},
      {2.5, 0, 2.0},     {3.5, 0, 4.0},          {-2.125, 2, -2.12},
      {1.23456, 3, 1.235}, {0.5, 0, 0.0},        {1e300, 2, 1e300},
      {1.25, 20, 1.25},  {7.45, -3, 7.0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(RoundDigits(c.in, c.digits), c.out) << c.in << " to " << c.digits;
}

TEST(Mathf, ClampLetsTheLowerBoundWinWhenBoundsAreReversed) {
  EXPECT_EQ(Mathf::Clamp(5.0f, 10.0f, 0.0f), 10.0f);
  EXPECT_EQ(Mathf::Clamp(-5.0f, 10.0f, 0.0f), 10.0f);
  EXPECT_EQ(Mathf::Clamp(5, 10, 0), 10);
  EXPECT_EQ(Mathf::Clamp(20, 0, 10), 10);
  // Mixed arguments resolve to the float version, as the ported code writes them.
  EXPECT_EQ(Mathf::Clamp(0.5f, 0, 1), 0.5f);
  EXPECT_EQ(Mathf::Max(0, 2.5f), 2.5f);
  EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
  EXPECT_EQ(Mathf::Max({3, 7, 2}), 7);
}

TEST(Mathf, RepeatPingPongAndDeltaAngleTables) {
  struct Case {
    float a, b, out;
  };
  // The result lies in [0, length), also for negative input: -1 over 3 gives 2, where fmod would
  // give -1.
  const Case repeat[] = {{5, 3, 2}, {-1, 3, 2}, {3, 3, 0}, {7.5f, 2.5f, 0}, {-0.5f, 1, 0.5f}, {0, 4, 0}};
  for (const Case& c : repeat) EXPECT_FLOAT_EQ(Mathf::Repeat(c.a, c.b), c.out) << c.a << " mod " << c.b;
  // The wave repeats every 2 * length: with length 2 it climbs to 2, is back at 1 for input 3 and
  // reaches 0 at 4.
  const Case pingPong[] = {{0, 2, 0}, {1, 2, 1}, {2, 2, 2}, {3, 2, 1}, {4, 2, 0}, {5, 2, 1}, {-1, 2, 1}};
  for (const Case& c : pingPong) EXPECT_FLOAT_EQ(Mathf::PingPong(c.a, c.b), c.out) << c.a << " in " << c.b;
  // Differences fall in (-180, 180], so a half turn reads +180 from either side and 190 becomes
  // -170.
  const Case delta[] = {{0, 90, 90},  {0, 270, -90}, {350, 10, 20},  {10, 350, -20}, {0, 180, 180},
                        {0, -180, 180}, {180, 0, 180}, {0, 540, 180}, {0, 190, -170}, {-720, 30, 30}};
  for (const Case& c : delta) EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.a, c.b), c.out) << c.a << " → " << c.b;
  // The result is not wrapped: 350 plus half of the 20 degree difference is 360, not 0.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
  // A step larger than the remaining 20 degrees returns the target as given, 10 and not 370.
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 50), 10);
}

TEST(Mathf, InterpolationHelpers) {
  // Equal ends would divide by zero; the answer is 0 instead.
  EXPECT_EQ(Mathf::InverseLerp(2, 2, 5), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(0, 10, 5), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(0, 10, 20), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 1.5f), 10);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 10 * (3 * 0.0625f - 2 * 0.015625f));
  EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
  EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
  EXPECT_EQ(Mathf::Sign(0), 1);
  // Zero counts as positive, and negative zero with it.
  EXPECT_EQ(Mathf::Sign(-0.0f), 1);
  EXPECT_EQ(Mathf::Sign(-2), -1);
}

TEST(Mathf, ApproximatelyScalesWithMagnitude) {
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  // Close to zero a small fixed tolerance takes over, between 5e-7 and 1e-6; at 1e6 the allowed
  // gap has grown to between 0.5 and 2.
  EXPECT_TRUE(Mathf::Approximately(0.0f, 5e-7f));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-6f));
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_FALSE(Mathf::Approximately(1e6f, 1e6f + 2.0f));
}

TEST(Mathf, SmoothDampMatchesAHandWorkedStep) {
  // smoothTime 1, dt 0.1: ω = 2, x = 0.2, e = 1/1.22108; tmp = −2; vel = 4e; out = 10 − 12e.
  float vel = 0;
  float out = Mathf::SmoothDamp(0, 10, vel, 1.0f, Mathf::Infinity, 0.1f);
  double e = 1.0 / (1.0 + 0.2 + 0.48 * 0.04 + 0.235 * 0.008);
  EXPECT_NEAR(out, 10 - 12 * e, 1e-5);
  EXPECT_NEAR(vel, 4 * e, 1e-5);
}

TEST(Mathf, SmoothDampReachesTheTargetWithoutOvershooting) {
  float cur = 0, vel = 0, previous = 0;
  // 300 steps of 0.02 make 6 seconds, twenty times the smooth time, so the value has settled by
  // the end.
  for (int i = 0; i < 300; ++i) {
    cur = Mathf::SmoothDamp(cur, 10, vel, 0.3f, Mathf::Infinity, 0.02f);
    ASSERT_LE(cur, 10.0f);
    ASSERT_GE(cur, previous);
    previous = cur;
  }
  EXPECT_NEAR(cur, 10, 1e-3);
  // A velocity that would carry past the target stops exactly on it.
  vel = 1000;
  EXPECT_EQ(Mathf::SmoothDamp(9.99f, 10, vel, 0.3f, Mathf::Infinity, 0.02f), 10.0f);
  EXPECT_EQ(vel, 0.0f);
  // maxSpeed limits the step.
  vel = 0;
  cur = 0;
  for (int i = 0; i < 50; ++i) cur = Mathf::SmoothDamp(cur, 100, vel, 0.1f, 5.0f, 0.02f);
  // At speed 5 for 50 * 0.02 = 1 second the value can cover at most 5; the extra 1e-3 allows for
  // rounding.
  EXPECT_LE(cur, 5.0f * 0.02f * 50 + 1e-3f);
}

TEST(Mathf, SmoothDampDefaultsToTheCurrentEnginesFrameStep) {
  // With no engine alive the step falls back to 0.02.
  EXPECT_EQ(MathDeltaTime(), 0.02f);
  float out = 0;
  {
    // The inner scope matters: the engine is destroyed at its closing brace, and the last check
    // then sees the fallback again. While it lives, the omitted step argument resolves to 0.1,
    // giving the hand-worked result.
    engine::testing::TestEngine t({.frameDelta = 0.1});
    t.Step();
    float vel = 0;
    out = Mathf::SmoothDamp(0, 10, vel, 1.0f);
  }
  EXPECT_NEAR(out, 10 - 12 / (1.0 + 0.2 + 0.48 * 0.04 + 0.235 * 0.008), 1e-5);
  EXPECT_EQ(MathDeltaTime(), 0.02f);
}

TEST(Mathf, SmoothDampAngleGoesTheShortWayRound) {
  float cur = 350, vel = 0;
  for (int i = 0; i < 200; ++i) {
    cur = Mathf::SmoothDampAngle(cur, 10, vel, 0.2f, Mathf::Infinity, 0.02f);
    // The angle climbs from 350 through 360 towards 370 without wrapping, which is why the final
    // check applies Repeat first.
    ASSERT_GE(cur, 350.0f);
    ASSERT_LE(cur, 370.0f);
  }
  EXPECT_NEAR(Mathf::Repeat(cur, 360), 10, 1e-2);
}

TEST(Mathf, PerlinNoiseIsSmoothBoundedAndDeterministic) {
  // The bounds start at the wrong ends so that the first sample replaces them.
  float lo = 1, hi = 0;
  for (int i = 0; i < 200; ++i) {
    for (int j = 0; j < 200; ++j) {
      float x = i * 0.173f - 17, y = j * 0.219f + 3;
      float n = Mathf::PerlinNoise(x, y);
      ASSERT_GE(n, 0.0f);
      ASSERT_LE(n, 1.0f);
      lo = Mathf::Min(lo, n);
      hi = Mathf::Max(hi, n);
      // Moving x by 0.001 may change the noise by at most 0.01, which would expose a jump at a
      // cell border.
      ASSERT_NEAR(Mathf::PerlinNoise(x + 1e-3f, y), n, 0.01f) << x << "," << y;
    }
  }
  EXPECT_LT(lo, 0.25f);
  EXPECT_GT(hi, 0.75f);
  // Whole-number coordinates sit on the lattice, where the noise is at its middle value. NaN and
  // huge inputs must give that same value.
  EXPECT_EQ(Mathf::PerlinNoise(3, 7), 0.5f);
  EXPECT_EQ(Mathf::PerlinNoise(1.5f, 2.25f), Mathf::PerlinNoise(1.5f, 2.25f));
  EXPECT_EQ(Mathf::PerlinNoise(kNaN, 1), 0.5f);
  EXPECT_EQ(Mathf::PerlinNoise(1e30f, -1e30f), 0.5f);
}

TEST(Mathf, PowersOfTwo) {
  EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
  EXPECT_TRUE(Mathf::IsPowerOfTwo(1));
  EXPECT_TRUE(Mathf::IsPowerOfTwo(64));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(65));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(-4));
  // INT_MAX yields 2^30, the largest power of two an int can hold, because 2^31 would overflow.
  const int next[][2] = {{0, 1}, {1, 1}, {5, 8}, {64, 64}, {65, 128}, {INT_MAX, 1 << 30}};
  for (const auto& c : next) EXPECT_EQ(Mathf::NextPowerOfTwo(c[0]), c[1]) << c[0];
  // Ties go up: 3 is midway between 2 and 4 and gives 4. The midpoint of 64 and 128 is 96, so 90
  // goes down and 100 up.
  const int closest[][2] = {{3, 4}, {5, 4}, {6, 8}, {7, 8}, {90, 64}, {100, 128}, {0, 1}};
  for (const auto& c : closest) EXPECT_EQ(Mathf::ClosestPowerOfTwo(c[0]), c[1]) << c[0];
}
