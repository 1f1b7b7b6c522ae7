// Lines and trails: point lists, refused indices, widths and colours at the ends, trail
// points laid by movement and aged on game time.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/TrailRenderer.h"
#include "support/MathExpect.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;
using testmath::Near;

namespace {

// Drives line and trail components through a TestEngine that each test builds before it creates
// objects. Setters, getters and bounds answer at once, while visibility, the line counter and
// trail points are brought up to date by Step, so those tests change state, step a frame and then
// look. Refusals show up as errors in the engine's log, which is cleared before the call being
// judged.
TEST(Lines, PositionsResizeKeepAndOutOfRangeIsRefused) {
  TestEngine t;
  auto& line = GameObject::Create("Route").AddComponent<LineRenderer>();
  EXPECT_EQ(line.positionCount(), 2);
  line.SetPositionCount(3);
  line.SetPosition(0, {1, 0, 0});
  line.SetPosition(2, {3, 0, 0});
  // Growing from 3 to 5 keeps the points already set and fills the new ones with zero.
  line.SetPositionCount(5);
  EXPECT_TRUE(Near(line.GetPosition(2), {3, 0, 0}));
  EXPECT_TRUE(Near(line.GetPosition(4), {0, 0, 0}));
  line.SetPositionCount(2);
  EXPECT_TRUE(Near(line.GetPosition(0), {1, 0, 0}));

  // With a count of 2 the valid indices are 0 and 1, so 2 is the first one past the end.
  for (int bad : {2, -1}) {
    t.log().Clear();
    line.SetPosition(bad, {9, 9, 9});
    EXPECT_TRUE(t.log().Contains(LogLevel::Error, "LineRenderer 'Route': index " + std::to_string(bad) + " out of range"))
        << t.log().Dump();
  }
  EXPECT_EQ(line.positionCount(), 2);

  // SetPositions fills up to the count; set the count first.
  const Vector3 pts[] = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}};
  line.SetPositions(pts);
  EXPECT_EQ(line.positionCount(), 2);
  EXPECT_TRUE(Near(line.GetPosition(1), {0, 1, 0}));
  line.SetPositionCount(3);
  line.SetPositions(pts);
  Vector3 out[4];
  // The return value is the number of points written: the buffer has room for 4, the line holds 3.
  EXPECT_EQ(line.GetPositions(out), 3);
  EXPECT_TRUE(Near(out[2], {0, 2, 0}));
}

TEST(Lines, EndWidthsAndColoursAreTheCurveAndGradientEnds) {
  TestEngine t;
  auto& line = GameObject::Create("l").AddComponent<LineRenderer>();
  line.SetStartWidth(0.5f);
  line.SetEndWidth(0.1f);
  EXPECT_FLOAT_EQ(line.startWidth(), 0.5f);
  EXPECT_FLOAT_EQ(line.endWidth(), 0.1f);
  // Halfway between 0.5 and 0.1 is 0.3, so the two ends are joined linearly.
  EXPECT_NEAR(line.widthCurve().Evaluate(0.5f), 0.3f, 1e-5f);
  line.SetStartColor(Color::red);
  line.SetEndColor(Color(0, 0, 1, 0));
  EXPECT_EQ(line.startColor(), Color::red);
  EXPECT_EQ(line.endColor(), Color(0, 0, 1, 0));
  const Color mid = line.colorGradient().Evaluate(0.5f);
  EXPECT_NEAR(mid.r, 0.5f, 1e-5f);
  EXPECT_NEAR(mid.a, 0.5f, 1e-5f);
  // Local points follow the object.
  line.SetUseWorldSpace(false);
  line.SetPosition(1, {0, 0, 2});
  line.transform().SetPosition({5, 0, 0});
  // Point 0 is at the origin and point 1 at z 2, giving a local centre of (0, 0, 1), which the
  // object's move shifts by 5 in x.
  EXPECT_TRUE(Near(line.bounds().center, {5, 0, 1}));
}

TEST(Lines, DrawnForCamerasWhoseMaskHasTheirLayer) {
  TestEngine t;
  Camera& cam = GameObject::Create("cam").AddComponent<Camera>();
  auto& line = GameObject::Create("l").AddComponent<LineRenderer>();
  line.SetPositionCount(500);
  for (int i = 0; i < 500; ++i) line.SetPosition(i, {static_cast<float>(i) * 0.1f, 0, 10});
  t.Step();
  EXPECT_EQ(RenderModule::Get().stats().lines, 1);
  EXPECT_TRUE(line.isVisible());
  line.gameObject().SetLayer(3);
  // Mask 1 has only bit 0 set, so layer 3 is left out.
  cam.SetCullingMask(1);
  t.Step();
  EXPECT_EQ(RenderModule::Get().stats().lines, 0);
  EXPECT_FALSE(line.isVisible());
}

TEST(Trails, PointsFollowMovementAndFadeOnGameTime) {
  TestEngine t;
  auto& go = GameObject::Create("bike");
  auto& trail = go.AddComponent<TrailRenderer>();
  trail.SetTime(0.1f);  // five frames
  trail.SetMinVertexDistance(0.5f);
  t.Step();
  EXPECT_EQ(trail.positionCount(), 1);
  go.transform().SetPosition({0.2f, 0, 0});  // closer than the minimum: no point
  t.Step();
  EXPECT_EQ(trail.positionCount(), 1);
  for (int i = 1; i <= 3; ++i) {
    go.transform().SetPosition({static_cast<float>(i), 0, 0});
    t.Step();
  }
  // One starting point plus three moves of at least 0.5. The oldest is four frames old here, still
  // under the five it may live.
  EXPECT_EQ(trail.positionCount(), 4);
  // Standing still, the old points expire after `time`.
  t.Step(6);
  // Expiry leaves one point at the object, unlike Clear below, which leaves none.
  EXPECT_EQ(trail.positionCount(), 1);
  // Frozen time freezes the trail.
  go.transform().SetPosition({10, 0, 0});
  t.Step();
  Time::SetTimeScale(0);
  t.Step(20);
  EXPECT_EQ(trail.positionCount(), 2);
  Time::SetTimeScale(1);
  trail.SetEmitting(false);
  go.transform().SetPosition({20, 0, 0});
  t.Step();
  // The object moved 10 units, but a trail that is not emitting lays no point.
  EXPECT_EQ(trail.positionCount(), 2);
  trail.Clear();
  EXPECT_EQ(trail.positionCount(), 0);
}

}  // namespace
