/*
 * Checks the toolkit's small records and static helpers, mostly by feeding them values at or just
 * beside a limit. Most calls are plain functions of their arguments; tests that need objects,
 * random numbers, the screen size or the clock construct a TestEngine first. The qvTime tests work
 * on global state: they change the engine's time scale and physics step, then read both back to
 * see which calls took effect and which were refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "shell/toolkit/AnimationHash.h"
#include "shell/toolkit/EightWayTypeExtension.h"
#include "shell/toolkit/KVXEngine.h"
#include "shell/toolkit/KVXMath.h"
#include "shell/toolkit/KVXTransform.h"
#include "shell/toolkit/qvExtensions.h"
#include "shell/toolkit/qvFloatMinMax.h"
#include "shell/toolkit/qvMatchTarget.h"
#include "shell/toolkit/qvTime.h"
#include "support/TestEngine.h"

using namespace com::tarvel::games;
using engine::Vector2;
using engine::Vector3;

TEST(ToolkitRecords, RangesOriginsAndHashes) {
  qvFloatMinMax r(1, 2, 1.5f);
  EXPECT_TRUE(r.IsInRange(1));
  EXPECT_TRUE(r.IsInRange(2));
  EXPECT_FALSE(r.IsInRange(2.0001f));
  // With min 2 and max 1 no value can be at least 2 and at most 1, so reversed ends give an empty
  // range and are not swapped.
  qvFloatMinMax backwards(2, 1, 0);
  for (float v : {0.5f, 1.0f, 1.5f, 2.0f}) EXPECT_FALSE(backwards.IsInRange(v));
  qvFloatMinMax scaled(r, 2);
  EXPECT_FLOAT_EQ(scaled.max, 4);

  qvFloatOrigin o(30, 0);
  EXPECT_EQ(o.origin, 30);
  EXPECT_EQ(o.current, 30);

  AnimationHash none("");
  EXPECT_EQ(none.animationHash, -1);
  EXPECT_TRUE(none.animationState.empty());
  AnimationHash roll("LandingRoll");
  EXPECT_EQ(roll.animationHash, engine::StringHash("LandingRoll"));

  qvMatchTarget m;
  EXPECT_FLOAT_EQ(m.matchTime.start, 0);
  EXPECT_FLOAT_EQ(m.matchTime.end, 0.9f);

  const std::vector<int>* missing = nullptr;
  // A null list pointer yields an empty list instead of a failure.
  EXPECT_TRUE(qvExtensions::ToList(missing).empty());
}

TEST(KVXMath, NearZeroRoundingAndRemap) {
  // The limit itself no longer counts as zero; only values below 0.0001 do.
  EXPECT_FALSE(KVXMath::IsCircaZero(0.0001f));
  EXPECT_TRUE(KVXMath::IsCircaZero(0.00009f));
  EXPECT_FALSE(KVXMath::IsCircaZero(Vector3(0, 0, 0.0002f)));
  // Ties go to the even digit: 2.125 becomes 2.12 while 2.375 becomes 2.38, and 2.5 becomes 2. The
  // literal 1.005f is stored slightly below 1.005, so it is no tie and goes down to 1.
  struct Case {
    float value;
    int digits;
    float want;
  } cases[] = {{2.125f, 2, 2.12f}, {2.375f, 2, 2.38f}, {1.005f, 2, 1.0f}, {2.5f, 0, 2.0f}, {-1.25f, 1, -1.2f}};
  for (auto& c : cases) EXPECT_FLOAT_EQ(KVXMath::Round(c.value, c.digits), c.want) << c.value;
  EXPECT_FLOAT_EQ(KVXMath::Remap(15, 10, 20, 0, 1), 0.5f);
  // The result is not clamped: (30 - 10) / (20 - 10) gives 2, beyond the target range of 0 to 1.
  EXPECT_FLOAT_EQ(KVXMath::Remap(30, 10, 20, 0, 1), 2.0f);
  KVXAABB box{{0, 0, 0}, {1, 1, 1}};
  // Each coordinate is clamped separately: 2 comes down to 1, 0.5 stays, and -1 goes up to 0.
  EXPECT_TRUE(KVXMath::ClosestPointToAABB({2, 0.5f, -1}, box) == Vector3(1, 0.5f, 0));
  // The centre is exactly one radius from the face x = 1, so touching counts as intersecting; at
  // 2.1 the gap of 1.1 is too wide.
  EXPECT_TRUE(KVXMath::SphereAABBIntersection({2, 0.5f, 0.5f}, 1.0f, box));
  EXPECT_FALSE(KVXMath::SphereAABBIntersection({2.1f, 0.5f, 0.5f}, 1.0f, box));
}

TEST(KVXTransform, SettersChangeOneComponentAndAMissingTransformIsAnError) {
  engine::testing::TestEngine t;
  auto& go = engine::GameObject::Create("wing");
  engine::Ref<engine::Transform> tr(go.transform());
  tr->SetLocalEulerAngles({10, 20, 30});
  tr->SetLocalScale({1, 2, 3});
  KVXTransform::SetLocalEulerX(tr, 40);
  KVXTransform::SetLocalEulerZ(tr, 50);
  KVXTransform::SetLocalScaleZ(tr, 5);
  Vector3 e = tr->localEulerAngles();
  EXPECT_NEAR(e.x, 40, 1e-3);
  EXPECT_NEAR(e.y, 20, 1e-3);
  EXPECT_NEAR(e.z, 50, 1e-3);
  EXPECT_TRUE(tr->localScale() == Vector3(1, 2, 5));
  EXPECT_THROW(KVXTransform::SetLocalEulerX(engine::Ref<engine::Transform>(), 1), engine::MissingReference);

  // Bounds takes a centre and a full size, so half of (2, 4, 6) is taken from and added to (1, 2,
  // 3).
  KVXAABB box = KVXAABB::FromBounds(engine::Bounds({1, 2, 3}, {2, 4, 6}));
  EXPECT_TRUE(box.min == Vector3(0, 0, 0));
  EXPECT_TRUE(box.max == Vector3(2, 4, 6));
}

TEST(ToolkitRecords, RandomValueStaysInsideBothEnds) {
  engine::testing::TestEngine t;
  qvFloatMinMax r(1, 3, 0);
  // Both start outside the range on the wrong side, so the first draw replaces them.
  float lo = 10, hi = -10;
  for (int i = 0; i < 2000; ++i) {
    float v = r.RandomValue();
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_GE(lo, 1.0f);
  EXPECT_LE(hi, 3.0f);
  // Staying inside the range is not enough: over 2000 draws the values must also come within 0.05
  // of each end.
  EXPECT_LT(lo, 1.05f);
  EXPECT_GT(hi, 2.95f);
  EXPECT_FLOAT_EQ(qvFloatMinMax(2, 2, 0).RandomValue(), 2.0f);
}

TEST(KVXEngine, ScreenTestsAndOffScreenMarker) {
  engine::testing::TestEngine t;  // 1280 x 720
  EXPECT_TRUE(KVXEngine::LayerMaskContains(1 << 8, 8));
  EXPECT_FALSE(KVXEngine::LayerMaskContains(~(1 << 2), 2));
  // The left edge at x = 0 and a depth of 0 both count as off screen.
  EXPECT_FALSE(KVXEngine::IsOnScreen({0, 100, 5}));
  EXPECT_FALSE(KVXEngine::IsOnScreen({100, 100, 0}));
  EXPECT_TRUE(KVXEngine::IsOnScreen({100, 100, 1}));

  Vector3 c = KVXEngine::ScreenCenter();
  float border = 0.1f;
  // The centre is (640, 360), and the smaller half, 360, sets the margin: 0.1 * 360 = 36 pixels on
  // both axes.
  float b = border * std::min(c.x, c.y);
  // Starts at a value neither call should return, so the 0 expected below proves that the angle
  // was written.
  float angle = 1;
  Vector3 up = KVXEngine::GetOffScreenPosition({c.x, c.y + 5000, 10}, angle, border);
  EXPECT_NEAR(angle, 0, 1e-5);
  EXPECT_NEAR(up.x, c.x, 1e-3);
  // The marker stops at the margin: 360 + 324 = 684 here, and 640 + 604 = 1244 for the point on
  // the right. The angle is 0 for up and turns negative towards the right.
  EXPECT_NEAR(up.y, c.y + (c.y - b), 1e-3);
  Vector3 right = KVXEngine::GetOffScreenPosition({c.x + 5000, c.y, 10}, angle, border);
  EXPECT_NEAR(angle, -engine::Mathf::PI / 2, 1e-5);
  EXPECT_NEAR(right.x, c.x + (c.x - b), 1e-2);
  EXPECT_NEAR(right.y, c.y, 1e-2);
}

// In these cases a component of 0.1 counts as centred and one of 0.5 or more as pushed. 0.4 lies
// between the two, so (0.4, 0.9) gives None despite its strong y.
TEST(EightWay, DirectionsAndDeadBands) {
  struct Case {
    Vector2 in;
    qv8WayType want;
  } cases[] = {{{0, 0}, qv8WayType::None},          {{0.4f, 0.9f}, qv8WayType::None},  {{0.1f, 0.6f}, qv8WayType::North},
               {{0.7f, 0.7f}, qv8WayType::NorthEast}, {{0.9f, 0.1f}, qv8WayType::East},  {{0.6f, -0.6f}, qv8WayType::SouthEast},
               {{0, -1}, qv8WayType::South},          {{-1, -1}, qv8WayType::SouthWest}, {{-1, 0}, qv8WayType::West},
               {{-0.5f, 0.5f}, qv8WayType::NorthWest}};
  for (auto& c : cases) EXPECT_EQ(EightWayTypeExtension::Get8WayType(c.in), c.want) << c.in.x << "," << c.in.y;
  EXPECT_EQ(EightWayTypeExtension::Get8WayType(Vector3(0, 5, 1)), qv8WayType::North);  // x and z
  // There is no dead band here: even -0.01 becomes a full -1, and only the sign matters.
  EXPECT_TRUE(EightWayTypeExtension::ClampInput(Vector2(0.3f, -0.01f)) == Vector2(1, -1));
  EXPECT_TRUE(EightWayTypeExtension::ClampInput(Vector3(0, 9, 0)) == Vector2(0, 0));
}

TEST(qvTime, MotionScaleMovesTheStepAndRefusesZero) {
  engine::testing::TestEngine t;
  qvTime::SetMotionTimeScale(0.5f);
  // The physics step shrinks with the scale, 0.02 * 0.5 = 0.01.
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.01f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
  qvTime::ResetMotionTimeScale();
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

  qvTime::SetMotionTimeScale(0);
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Warning, "qvTime: motion time scale 0 refused; nothing changed"));
  engine::Time::SetTimeScale(0);
  // A scale of 0 set directly on the engine survives the reset.
  qvTime::ResetMotionTimeScale();
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST(qvTime, AZeroOrBrokenPhysicsStepIsRefusedAndTheOldOneKept) {
  engine::testing::TestEngine t;
  // NaN compares false with every number, so a check for "zero or less" alone would let it
  // through.
  for (float bad : {0.0f, -0.02f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    qvTime::SetFixedDeltaTime(bad);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f) << bad;
  }
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Warning, "qvTime: physics step 0 refused; nothing changed"));
  EXPECT_EQ(t.log().Count(engine::LogLevel::Warning), 4);
  qvTime::SetFixedDeltaTime(0.01f);
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.01f);
}

TEST(qvTime, UnscaledModeOnlyAwayFromScaleOne) {
  engine::testing::TestEngine t;
  engine::Time::SetTimeScale(0.5f);
  // The scale must be in force for a step before the delta shows it: 0.02 * 0.5 = 0.01.
  t.Step();
  qvTime::UseUnscaledTime = false;
  EXPECT_FLOAT_EQ(qvTime::deltaTime(), 0.01f);
  qvTime::UseUnscaledTime = true;
  EXPECT_FLOAT_EQ(qvTime::deltaTime(), 0.02f);
  engine::Time::SetTimeScale(1);
  t.Step();
  EXPECT_FLOAT_EQ(qvTime::deltaTime(), engine::Time::deltaTime());
  // The flag is static and would otherwise carry over into later tests.
  qvTime::UseUnscaledTime = false;
}
