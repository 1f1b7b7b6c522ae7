/*
 * Pins down how a keyframe curve is sampled and edited. Sampling blends neighbouring keys with a
 * cubic Hermite, clamps to the end values outside the key range and turns into a step where a
 * tangent is infinite. Editing keeps keys in time order with one key per time, and reports the
 * resulting index, or -1 when a key is refused.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "engine/math/AnimationCurve.h"

using namespace engine;

TEST(AnimationCurve, HermiteBetweenKeys) {
  AnimationCurve curve{Keyframe(0, 1, 0, -1.25f), Keyframe(1, 0.25f, 0, 0)};
  // At t = 0.5 the Hermite weights are 0.5, 0.125, 0.5 and -0.125, so 0.5*1 + 0.125*(-1.25) +
  // 0.5*0.25 = 0.46875.
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.46875f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 0.25f);
  // Tangents scale with the segment length.
  AnimationCurve stretched{Keyframe(0, 1, 0, -1.25f / 4), Keyframe(4, 0.25f, 0, 0)};
  EXPECT_FLOAT_EQ(stretched.Evaluate(2), 0.46875f);
}

TEST(AnimationCurve, EndsEmptyAndSingleKeys) {
  EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
  AnimationCurve one{Keyframe(2, 7)};
  EXPECT_EQ(one.Evaluate(-100), 7);
  EXPECT_EQ(one.Evaluate(100), 7);
  AnimationCurve two{Keyframe(1, 3), Keyframe(2, 5)};
  EXPECT_EQ(two.Evaluate(0), 3);
  EXPECT_EQ(two.Evaluate(9), 5);
  // NaN has no place in the time order, so it must resolve to the first key's value.
  EXPECT_EQ(two.Evaluate(std::numeric_limits<float>::quiet_NaN()), 3);
}

TEST(AnimationCurve, InfiniteTangentHoldsTheLeftValue) {
  const float inf = std::numeric_limits<float>::infinity();
  // The first segment is stepped by its left key's out tangent, the second by its right key's in
  // tangent, so either one is enough.
  AnimationCurve step{Keyframe(0, 1, 0, inf), Keyframe(1, 5, 0, 0), Keyframe(2, 9, inf, 0)};
  EXPECT_EQ(step.Evaluate(0.99f), 1);
  EXPECT_EQ(step.Evaluate(1), 5);
  EXPECT_EQ(step.Evaluate(1.5f), 5);
  EXPECT_EQ(step.Evaluate(2), 9);
}

TEST(AnimationCurve, FactoryCurves) {
  AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 10);
  EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 2.5f);
  EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 7.5f);
  AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);
  EXPECT_EQ(AnimationCurve::Constant(0, 1, 3).Evaluate(0.3f), 3);
  // Equal start and end times collapse to one key, since two keys may not share a time.
  EXPECT_EQ(AnimationCurve::Linear(1, 4, 1, 8).length(), 1);
}

TEST(AnimationCurve, KeysStaySortedAndUnique) {
  AnimationCurve curve;
  EXPECT_EQ(curve.AddKey(2, 20), 0);
  EXPECT_EQ(curve.AddKey(0, 0), 0);
  EXPECT_EQ(curve.AddKey(1, 10), 1);
  EXPECT_EQ(curve.AddKey(1, 99), -1);
  ASSERT_EQ(curve.length(), 3);
  EXPECT_EQ(curve[0].time, 0);
  EXPECT_EQ(curve[2].value, 20);
  EXPECT_EQ(curve[1].inTangent, 0);
  // Moving the key at time 0 to time 3 puts it behind times 1 and 2, hence the new index 2.
  EXPECT_EQ(curve.MoveKey(0, Keyframe(3, 30)), 2);
  EXPECT_EQ(curve.keys().front().time, 1);
  EXPECT_EQ(curve.MoveKey(0, Keyframe(2, 0)), -1);  // collides: nothing changes
  EXPECT_EQ(curve.keys()[0].value, 10);
  curve.RemoveKey(5);
  curve.RemoveKey(0);
  EXPECT_EQ(curve.length(), 2);
  EXPECT_THROW((void)curve[2], std::out_of_range);
  // Of the two keys at time 1 the earlier argument wins, so its value is 1 and not 7.
  AnimationCurve unsorted{Keyframe(3, 3), Keyframe(1, 1), Keyframe(2, 2), Keyframe(1, 7)};
  ASSERT_EQ(unsorted.length(), 3);
  EXPECT_EQ(unsorted[0].value, 1);
  EXPECT_FLOAT_EQ(unsorted.Evaluate(1.5f), 1.5f);
}
