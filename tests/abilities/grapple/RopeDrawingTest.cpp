// The drawn lines: the spring's step, the spring ropes' throw and release, the unrolling rope;
// and the pieces round the hook: pickups, counters and the screen crosshair.
#include "GrappleFixture.h"
#include "abilities/grapple/qvGrapplingHookCollectable.h"
#include "abilities/grapple/qvGrapplingHookUI.h"
#include "abilities/grapple/qvRope.h"
#include "abilities/grapple/qvScreenCrosshair.h"
#include "abilities/grapple/qvSpring.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace grappletest {
namespace {

using Drawing = GrappleFixture;

// The velocity is updated before the value. At rest the strength adds nothing and the damper takes
// 3 * 60 * 0.02 = 3.6 off the kick, leaving 56.4; times 0.02 s that is 1.128.
TEST(Spring, TheFirstStepFromRestWithAKickOf60Reaches1128) {
  qvSpring s;
  s.SetStrength(100);
  s.SetDamper(3);
  s.SetVelocity(60);
  s.Update(0.02f);
  EXPECT_NEAR(s.Value(), 1.128f, 1e-5f);
  // The wave rises sharply and has died down to a tenth within about two seconds.
  float peak = std::abs(s.Value()), late = 0;
  // Step 1 has already run, so counting starts at 2. The peak is sought in the first 15 steps (0.3
  // s) and the remainder from step 110 to 150 (2.2 to 3 s); what lies between is not checked.
  for (int i = 2; i <= 150; ++i) {
    s.Update(0.02f);
    if (i <= 15) peak = std::max(peak, std::abs(s.Value()));
    if (i >= 110) late = std::max(late, std::abs(s.Value()));
  }
  EXPECT_GT(peak, 1.128f);
  EXPECT_LT(late, peak * 0.1f);
}

TEST_F(Drawing, AThrowWithoutAHandLogsAndDrawsNothing) {
  LogCapture log;
  GameObject& a = GameObject::Create("A");
  auto& lineA = a.AddComponent<LineRenderer>();
  // Emptied beforehand, so a count that is still 0 at the end shows that neither rope drew.
  lineA.SetPositionCount(0);
  auto& hookRope = a.AddComponent<qvHookSpringRope>();
  GameObject& b = GameObject::Create("B");
  auto& lineB = b.AddComponent<LineRenderer>();
  lineB.SetPositionCount(0);
  auto& rope = b.AddComponent<qvSpringRope>();
  t.Step(1);
  // Neither rope has been given a throw transform. The hook's rope takes a transform to follow and
  // the other a fixed point, but both must log the error and carry on.
  hookRope.Throw(Ref<Transform>(b.transform()));
  rope.Throw({0, 0, 10});
  t.Step(1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[KVX-GrapplingHook]throwTransform must be set"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[KVX-GrapplingRope]throwTransform must be set"));
  EXPECT_EQ(lineA.positionCount(), 0);
  EXPECT_EQ(lineB.positionCount(), 0);
}

TEST_F(Drawing, AThrownRopeDrawsItsStripAndAnImmediateReleaseEmptiesItNextFrame) {
  GameObject& hand = GameObject::Create("Hand");
  GameObject& go = GameObject::Create("Rope");
  auto& line = go.AddComponent<LineRenderer>();
  auto& rope = go.AddComponent<qvSpringRope>();
  rope.SetThrowTransform(Ref<Transform>(hand.transform()));
  t.Step(1);
  rope.Throw({0, 0, 10});
  t.Step(1);
  EXPECT_EQ(line.positionCount(), 501);
  EXPECT_EQ(line.GetPosition(0), Vector3::zero);
  // The same value as the first step in the spring test, so this rope's defaults give the same
  // first step as the settings used there.
  EXPECT_NEAR(rope.spring.Value(), 1.128f, 1e-4f);
  // Even an immediate release is checked after a step, because the line is emptied by the next
  // frame and not promised by the call itself.
  rope.Release(true);
  t.Step(1);
  EXPECT_EQ(line.positionCount(), 0);
  EXPECT_EQ(rope.currentGrapplePosition, Vector3::zero);
}

TEST_F(Drawing, ATenMetreRopeUnrollsIn80PointsAndHalfASecond) {
  // The count grows with length: 10 m gives 4 points a metre at Low, 12 at High and 16 at Ultra.
  // The rope below keeps its default resolution and gets 8 a metre, hence 80.
  EXPECT_EQ(qvRope::PointCount(10, qvRope::RESOLUTION::Low), 40);
  EXPECT_EQ(qvRope::PointCount(10, qvRope::RESOLUTION::High), 120);
  EXPECT_EQ(qvRope::PointCount(10, qvRope::RESOLUTION::Ultra), 160);
  GameObject& hand = GameObject::Create("Hand");
  GameObject& go = GameObject::Create("Rope");
  auto& line = go.AddComponent<LineRenderer>();
  auto& rope = go.AddComponent<qvRope>();
  rope.SetThrowTransform(Ref<Transform>(hand.transform()));
  t.Step(1);
  bool done = false;
  // The points are laid out during the call, before any step. The callback holds `done` by
  // reference and runs when the rope is fully unrolled, about 25 frames later.
  rope.ThrowRope({0, 0, 10}, [&] { done = true; });
  EXPECT_EQ(line.positionCount(), 80);
  EXPECT_NEAR(rope.waveCount, 8.5f, 1e-4f);
  int frames = 0;
  while (!done && frames < 100) {
    t.Step(1);
    ++frames;
  }
  EXPECT_NEAR(frames * 0.02f, 0.5f, 0.05f);
  // Unlike the spring rope's release, this empties the line at once, with no step between.
  rope.RemoveRope();
  EXPECT_EQ(line.positionCount(), 0);
}

TEST_F(Drawing, APickupFillsUpToTheMaximumAndStaysWhenFull) {
  Start();
  hook().useUnlimitedHook = false;
  GameObject& go = GameObject::Create("Pickup");
  go.transform().SetPosition({0, 1, 0});
  auto& trigger = go.AddComponent<SphereCollider>();
  trigger.SetIsTrigger(true);
  auto& pickup = go.AddComponent<qvGrapplingHookCollectable>();
  int collected = 0, full = 0;
  pickup.onCollected.AddListener([&] { ++collected; });
  pickup.onReachedMaxAmount.AddListener([&] { ++full; });
  // Before the hero has touched it, collecting does nothing.
  hero.go->transform().SetPosition({20, 0, 0});
  // He was moved 20 m off before this first step with the pickup in the scene, since he started on
  // top of it and would have touched it.
  t.Step(2);
  pickup.CollectGrapplingHook();
  EXPECT_EQ(collected, 0);
  hero.go->transform().SetPosition({0, 0, 0});
  t.Step(2);
  // Touching the trigger is what fills this reference, and collecting depends on it.
  ASSERT_TRUE(pickup.grapplingHook);
  // At 10 of 10 the pickup reports that he is full and survives, which is why it can be collected
  // again below. At 9 it fills him to 10, raises onCollected and is gone after the next step.
  hook().hookAmount = 10;
  pickup.CollectGrapplingHook();
  EXPECT_EQ(full, 1);
  hook().hookAmount = 9;
  pickup.CollectGrapplingHook();
  EXPECT_EQ(hook().hookAmount, 10);
  EXPECT_EQ(collected, 1);
  t.Step(1);
  EXPECT_FALSE(GameObject::Find("Pickup"));
}

TEST_F(Drawing, TheCounterReadsAmountSlashMaximumAndShowsOnlyOnChange) {
  GameObject& go = GameObject::Create("Counter");
  GameObject& back = GameObject::Create("Back");
  back.transform().SetParent(&go.transform(), false);
  auto& text = go.AddComponent<Text>();
  auto& counter = go.AddComponent<qvGrapplingHookUI>();
  counter.background = Ref<GameObject>(back);
  counter.amountText = Ref<Text>(text);
  counter.isActivated = true;  // as it wakes with its background shown
  // No step is run in this test: the counter is driven by direct calls, so its per-frame work
  // cannot change the result.
  counter.UpdateAmount(3, 10);
  EXPECT_EQ(text.text, "3/10");
  counter.SetActive(false);
  EXPECT_FALSE(back.activeSelf());
  // The background is switched on behind the counter's back. The repeated SetActive(false)
  // compares with the counter's own remembered state, so it does not touch the object.
  back.SetActive(true);
  counter.SetActive(false);  // no change: left as it is
  EXPECT_TRUE(back.activeSelf());
}

TEST_F(Drawing, TheCrosshairRaisesItsEventsOnlyOnAChangeButAlwaysRecentres) {
  GameObject& go = GameObject::CreateWith<RectTransform>("Crosshair");
  GameObject& centre = GameObject::CreateWith<RectTransform>("Centre");
  GameObject& target = GameObject::CreateWith<RectTransform>("Target");
  auto& c = go.AddComponent<qvScreenCrosshair>();
  auto* centreRect = static_cast<RectTransform*>(&centre.transform());
  auto* targetRect = static_cast<RectTransform*>(&target.transform());
  c.aimCenter = Ref<RectTransform>(*centreRect);
  c.aimTarget = Ref<RectTransform>(*targetRect);
  t.Step(1);
  c.Init({});
  int valid = 0, invalid = 0;
  c.onCheckvalidAim.AddListener([&] { ++valid; });
  c.onCheckInvalidAim.AddListener([&] { ++invalid; });
  // The crosshair starts out valid, so the first true raises nothing. The first false raises
  // invalid, its repeat nothing, the next true raises valid and the last nothing: one event of
  // each kind.
  for (bool v : {true, false, false, true, true}) {
    // Pushed off centre on every pass, so that recentring shows even when no event is raised.
    targetRect->SetAnchoredPosition({40, 40});
    c.SetAimToCenter(v);
    EXPECT_EQ(targetRect->anchoredPosition(), centreRect->anchoredPosition());
  }
  EXPECT_EQ(valid, 1);
  EXPECT_EQ(invalid, 1);
  // Without its marks only the events run.
  c.aimTarget = {};
  // The loop ended on valid, so this is a real change and still raises its event without a target
  // to move.
  c.SetAimToCenter(false);
  EXPECT_EQ(invalid, 2);
}

}  // namespace
}  // namespace grappletest
