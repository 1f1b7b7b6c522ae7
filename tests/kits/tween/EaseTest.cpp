/*
 * Evaluates easing curves directly, with no engine: first the ends and out-of-range input for
 * every listed curve, then values in between worked out by hand. The ends are compared exactly,
 * since a tween must land on its target without rounding error, while inner points get a small
 * tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kits/tween/Ease.h"

using kit::tw::Ease;
using kit::tw::Evaluate;

namespace {

// Kept by hand: a curve missing from this list is not covered by the end-point test.
constexpr Ease kAll[] = {Ease::Linear,     Ease::InSine,      Ease::OutSine,      Ease::InOutSine,  Ease::InQuad,
                         Ease::OutQuad,    Ease::InOutQuad,   Ease::InCubic,      Ease::OutCubic,   Ease::InOutCubic,
                         Ease::InExpo,     Ease::OutExpo,     Ease::InOutExpo,    Ease::InBack,     Ease::OutBack,
                         Ease::InOutBack,  Ease::InElastic,   Ease::OutElastic,   Ease::InOutElastic, Ease::InBounce,
                         Ease::OutBounce,  Ease::InOutBounce};

TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
  for (Ease e : kAll) {
    EXPECT_EQ(Evaluate(e, 0.0f), 0.0f) << static_cast<int>(e);
    EXPECT_EQ(Evaluate(e, 1.0f), 1.0f) << static_cast<int>(e);
    EXPECT_EQ(Evaluate(e, 1.5f), 1.0f) << static_cast<int>(e);
    EXPECT_EQ(Evaluate(e, -0.5f), 0.0f) << static_cast<int>(e);
    // NaN counts as the start of the curve, so a bad time cannot spread into the animated value.
    EXPECT_EQ(Evaluate(e, std::nanf("")), 0.0f) << static_cast<int>(e);
  }
}

TEST(Ease, HandComputedPoints) {
  // OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375, and InExpo at 0.5 is 2 to the power -5. The Back
  // and Elastic rows leave the range 0 to 1 on purpose.
  struct Case {
    Ease ease;
    float t, expected;
  } cases[] = {
      {Ease::Linear, 0.25f, 0.25f},      {Ease::OutQuad, 0.25f, 0.4375f},     {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InQuad, 0.5f, 0.25f},       {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InSine, 0.5f, 0.2928932f},  {Ease::OutSine, 0.5f, 0.7071068f},  {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InExpo, 0.5f, 0.03125f},    {Ease::OutExpo, 0.5f, 0.96875f},    {Ease::InOutExpo, 0.5f, 0.5f},
      {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::OutElastic, 0.1f, 1.25f},
      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f}, {Ease::InOutBounce, 0.5f, 0.5f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
}

}  // namespace
