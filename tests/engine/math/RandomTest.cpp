/*
 * Pins the generator down from known states: seeding and the first outputs are compared with exact
 * values, while ranges, shapes, rotations and colours are checked by bounds over many draws.
 * Random keeps one shared state, so a test sets it before relying on particular draws. An Rng
 * carries its own state, but one built without a seed takes it from Random.
 */
#include <gtest/gtest.h>

#include "engine/math/Random.h"

using namespace engine;

TEST(Random, SeedingRuleAndFirstValues) {
  Random::SetSeed(42);
  Random::State s = Random::GetState();
  EXPECT_EQ(s.s0, 42u);
  EXPECT_EQ(s.s1, 1812433253u * 42u + 1u);
  EXPECT_EQ(s.s2, 1812433253u * s.s1 + 1u);
  EXPECT_EQ(s.s3, 1812433253u * s.s2 + 1u);
  // First step by hand: t = s0 ^ (s0 << 11); out = s3 ^ (s3 >> 19) ^ t ^ (t >> 8).
  uint32_t t = 42u ^ (42u << 11);
  uint32_t first = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
  EXPECT_EQ(first, 0xF3001C1Bu);
  EXPECT_EQ(Random::Next(), 0xF3001C1Bu);
  EXPECT_EQ(Random::Next(), 0xAE3578FAu);
  EXPECT_EQ(Random::Next(), 0x6556926Bu);
  EXPECT_EQ(Random::Next(), 0x9C365C9Bu);
  Random::InitState(42);
  // The float comes from the low 23 bits: 0xF3001C1B & 0x7FFFFF is 0x1C1B, so 7195 / 8388607,
  // about 0.00086.
  EXPECT_FLOAT_EQ(Random::value(), (0xF3001C1Bu & 0x7FFFFFu) / 8388607.0f);
  Random::SetState(s);
  EXPECT_EQ(Random::Next(), 0xF3001C1Bu);
}

TEST(Random, IntRangeExcludesMaxFloatRangeIncludesBothEnds) {
  Random::SetSeed(1);
  bool seen[5] = {};
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(10, 15);
    ASSERT_GE(v, 10);
    ASSERT_LT(v, 15);
    seen[v - 10] = true;
  }
  for (bool s : seen) EXPECT_TRUE(s);
  EXPECT_EQ(Random::Range(7, 7), 7);
  EXPECT_EQ(Random::Range(7, 3), 7);
  // The width of this range, 4294967295, does not fit a signed int.
  EXPECT_GE(Random::Range(-2147483647 - 1, 2147483647), -2147483647 - 1);
  // States whose next output has all 23 low bits set, or none.
  Random::SetState({0, 0, 0, 0x7FFFF0u});
  // With s0 = 0, t is 0 and the output is 0x7FFFF0 ^ 0xF = 0x7FFFFF, which maps to exactly the
  // upper end.
  EXPECT_EQ(Random::Range(2.0f, 5.0f), 5.0f);
  Random::SetState({0, 0, 0, 0});
  EXPECT_EQ(Random::Range(2.0f, 5.0f), 2.0f);
}

TEST(Random, ShapesAndRotations) {
  Random::SetSeed(3);
  for (int i = 0; i < 500; ++i) {
    ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f);
    ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f);
    ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
    Quaternion q = Random::rotation();
    ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    Color c = Random::ColorHSV(0, 1, 1, 1, 1, 1);
    ASSERT_EQ(c.a, 1.0f);
    ASSERT_EQ(Mathf::Max({c.r, c.g, c.b}), 1.0f);
  }
}

TEST(Rng, OwnStateSameAlgorithm) {
  Rng a(42);
  EXPECT_EQ(a.Next(), 0xF3001C1Bu);
  Random::SetSeed(5);
  Rng b, c;  // seeded from successive global values
  // Reseeding rewinds the shared sequence, so b2 takes the value b took, while c took the one
  // after it.
  Random::SetSeed(5);
  Rng b2;
  EXPECT_EQ(b.Next(), b2.Next());
  EXPECT_NE(b.GetState().s0, c.GetState().s0);
  Rng r(9);
  for (int i = 0; i < 2000; ++i) {
    int n = r.Next(6);
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 6);
    int m = r.Next(-3, 3);
    ASSERT_GE(m, -3);
    ASSERT_LT(m, 3);
    double d = r.NextDouble();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
    float f = r.NextFloat();
    ASSERT_GE(f, 0.0f);
    ASSERT_LT(f, 1.0f);
    float g = r.Range(1.0f, 2.0f);
    ASSERT_GE(g, 1.0f);
    ASSERT_LE(g, 2.0f);
  }
  EXPECT_EQ(r.Next(0), 0);
  EXPECT_EQ(r.Next(4, 4), 4);
  Rng d(0);
  d.SetState({0, 0, 0, 0xFFFFFFFFu});
  EXPECT_LT(d.NextDouble(), 1.0);
}
