/*
 * Runs rotation, punch and shake tweens on real transforms and samples them while they play.
 * Update callbacks record extremes or offsets into locals, the test steps the engine past the end,
 * and only then are the records checked. The shared rule is that an effect stays within its
 * strength and puts back the starting value exactly. The last test holds the same rule against
 * unusable durations and huge vibrato counts.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "tests/kits/tween/TweenFixture.h"

using namespace engine;
namespace tw = kit::tw;
using testmath::SameRotation;
using tw::Ease;
using tweentest::TweenTest;

namespace {

TEST_F(TweenTest, RotationsTurnTheShortWayOrThroughTheGivenAngles) {
  // Five steps make a quarter of a second here, so the one-second tweens below are sampled at
  // 0.25, 0.5 and 1.
  QuarterFrames();
  auto& shortest = Make({}, "shortest");
  auto& beyond = Make({}, "beyond");
  auto& twice = Make({}, "twice");
  auto& steps = Make({}, "steps");
  tw::Rotate(shortest, Vector3(0, 270, 0), 1).SetEase(Ease::Linear);
  tw::Rotate(beyond, Vector3(0, 270, 0), 1, tw::RotateMode::Beyond360).SetEase(Ease::Linear);
  tw::LocalRotate(twice, Vector3(0, 720, 0), 1, tw::RotateMode::Beyond360).SetEase(Ease::Linear);
  // Each incremental loop starts where the one before ended: 3 * 90 = 270 degrees after 1.5 s,
  // which is the 30 steps taken in total.
  tw::LocalRotate(steps, Vector3(0, 90, 0), 0.5f).SetLoops(3, tw::LoopType::Incremental);
  t.Step(5);
  EXPECT_TRUE(SameRotation(twice.localRotation(), Quaternion::Euler(0, 180, 0)));
  t.Step(5);
  // The short way to 270 degrees is -90, so halfway stands at -45. The other mode goes through the
  // full 270 and stands at 135.
  EXPECT_TRUE(SameRotation(shortest.rotation(), Quaternion::Euler(0, -45, 0)));
  EXPECT_TRUE(SameRotation(beyond.rotation(), Quaternion::Euler(0, 135, 0)));
  t.Step(10);
  EXPECT_TRUE(shortest.rotation() == Quaternion::Euler(0, 270, 0));
  EXPECT_TRUE(beyond.rotation() == Quaternion::Euler(0, 270, 0));
  // Two whole turns end where they began; only the sample at 180 degrees above proves that it
  // turned at all.
  EXPECT_TRUE(twice.localRotation() == Quaternion::identity);
  t.Step(10);
  EXPECT_TRUE(SameRotation(steps.localRotation(), Quaternion::Euler(0, 270, 0), 1e-3f));
}

TEST_F(TweenTest, PunchesSwingOutAndBackToWhereTheyStarted) {
  auto& scaled = Make({}, "scaled");
  float most = 1, least = 1;
  tw::PunchScale(scaled, Vector3(0.5f, 0.5f, 0.5f), 1.0f).OnUpdate([&] {
    most = std::max(most, scaled.localScale().x);
    least = std::min(least, scaled.localScale().x);
  });
  // No elasticity: no swing back past the start.
  auto& stiff = Make({1, 2, 3}, "stiff");
  // Starts at the transform's own y of 2, so any swing below the start would show up as a smaller
  // value.
  float lowest = 2;
  tw::PunchPosition(stiff, Vector3(0, 1, 0), 0.5f, 10, 0.0f).OnUpdate([&] {
    lowest = std::min(lowest, stiff.localPosition().y);
  });
  auto& turned = Make({}, "turned");
  const Quaternion start = Quaternion::Euler(10, 20, 30);
  turned.SetLocalRotation(start);
  float turnedMost = 0;
  tw::PunchRotation(turned, Vector3(0, 0, 30), 0.5f).OnUpdate([&] {
    turnedMost = std::max(turnedMost, Quaternion::Angle(turned.localRotation(), start));
  });
  t.Step(60);
  EXPECT_GT(most, 1.4f);
  EXPECT_LE(most, 1.5f + 1e-5f);
  EXPECT_LT(least, 0.7f);
  EXPECT_EQ(scaled.localScale().x, 1.0f);
  EXPECT_TRUE(scaled.localScale() == Vector3::one);
  EXPECT_GE(lowest, 2.0f - 1e-5f);
  EXPECT_EQ(stiff.localPosition().y, 2.0f);
  EXPECT_GT(turnedMost, 20.0f);
  // Components are compared exactly: the end must restore the stored start, not a rotation
  // recomputed close to it.
  EXPECT_EQ(turned.localRotation().x, start.x);
  EXPECT_EQ(turned.localRotation().w, start.w);
}

TEST_F(TweenTest, ShakesStayInsideTheirStrengthFadeAndEndAtTheStart) {
  for (tw::ShakeMode mode : {tw::ShakeMode::Default, tw::ShakeMode::Full}) {
    auto& tr = Make({5, 5, 5});
    std::vector<Vector3> offsets;
    tw::ShakePosition(tr, 1, Vector3(2, 1, 0), 10, 90, false, true, mode).OnUpdate([&] {
      // The callback refers to locals of this loop pass, so the tween has to finish within the 60
      // steps below, before they go out of scope.
      offsets.push_back(tr.localPosition() - Vector3(5, 5, 5));
    });
    t.Step(60);
    EXPECT_EQ(tr.localPosition().x, 5.0f);
    EXPECT_EQ(tr.localPosition().y, 5.0f);
    // One second gives 50 updates, so a step is 0.02 s and the 60 steps leave 10 to spare.
    ASSERT_EQ(offsets.size(), 50u);
    float early = 0, late = 0;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
      const Vector3& o = offsets[i];
      EXPECT_LE(std::fabs(o.x), 2.0f + 1e-4f);
      EXPECT_LE(std::fabs(o.y), 1.0f + 1e-4f);
      EXPECT_EQ(o.z, 0.0f);  // no strength, no movement
      // Compares the largest offset of the first 12 samples with that of the last 12, since a
      // single sample may happen to lie near zero.
      if (i < 12) early = std::max(early, o.magnitude());
      if (i >= 38) late = std::max(late, o.magnitude());
    }
    EXPECT_GT(early, 0.2f) << static_cast<int>(mode);
    // The fade is asserted for this mode only; the other one is held to the bounds and to moving
    // early on.
    if (mode == tw::ShakeMode::Default) {
      EXPECT_LT(late, early);
    }
  }

  auto& snapped = Make({1, 2, 3}, "snapped");
  bool whole = true, moved = false;
  tw::ShakePosition(snapped, 0.5f, 3.0f, 10, 90, true).OnUpdate([&] {
    Vector3 p = snapped.localPosition();
    // The start is already whole on each axis, so snapped positions must be whole too. The moved
    // flag keeps a shake that does nothing from passing.
    whole = whole && p.x == std::round(p.x) && p.y == std::round(p.y) && p.z == std::round(p.z);
    moved = moved || !(p == Vector3(1, 2, 3));
  });
  auto& turned = Make({}, "turned");
  const Quaternion start = Quaternion::Euler(0, 45, 0);
  turned.SetLocalRotation(start);
  float most = 0;
  tw::ShakeRotation(turned, 0.5f, 45).OnUpdate([&] {
    most = std::max(most, Quaternion::Angle(turned.localRotation(), start));
  });
  t.Step(30);
  EXPECT_TRUE(whole);
  EXPECT_TRUE(moved);
  EXPECT_TRUE(snapped.localPosition() == Vector3(1, 2, 3));
  EXPECT_GT(most, 5.0f);
  EXPECT_EQ(turned.localRotation().y, start.y);
  EXPECT_EQ(turned.localRotation().w, start.w);
}

TEST_F(TweenTest, ShakesAndPunchesOfUnusableDurationsStayBoundedAndEndAtTheStart) {
  const float nan = std::nanf("");
  const float inf = std::numeric_limits<float>::infinity();
  // A wild vibrato on an ordinary duration once asked for a billion swings.
  for (float duration : {nan, -1.0f, 0.0f, 0.1f}) {
    auto& tr = Make({1, 2, 3});
    // The shake drives the position and the punch the scale, so both can run on one transform
    // without disturbing each other.
    auto shake = tw::ShakePosition(tr, duration, 2.0f, 1 << 30);
    auto punch = tw::PunchScale(tr, Vector3::one, duration, 1 << 30);
    t.Step(10);
    EXPECT_FALSE(shake.IsActive()) << duration;
    EXPECT_FALSE(punch.IsActive()) << duration;
    EXPECT_EQ(tr.localPosition(), Vector3(1, 2, 3)) << duration;
    EXPECT_EQ(tr.localScale(), Vector3::one) << duration;
  }
  // An endless shake or a wild vibrato keeps a bounded shape and still stays in its strength.
  auto& endless = Make({}, "endless");
  auto forever = tw::ShakeRotation(endless, inf, 10.0f, 1 << 30);
  auto& wild = Make({}, "wild");
  tw::PunchPosition(wild, Vector3(0, 1, 0), 1e30f, 1 << 30);
  t.Step(3);
  EXPECT_TRUE(forever.IsPlaying());
  // Three axes of up to 10 degrees each combine to about 10 * 1.73 degrees; 1.8 rounds that up.
  EXPECT_LE(Quaternion::Angle(endless.localRotation(), Quaternion::identity), 10.0f * 1.8f);
  EXPECT_LE(std::fabs(wild.localPosition().y), 1.0f + 1e-4f);
  // An infinite duration never completes, so the test has to end this tween itself.
  forever.Kill();
}

}  // namespace
