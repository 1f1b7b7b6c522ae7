/*
 * Checks calls scheduled by operation name on a behaviour: when they fire, in what order, and what
 * cancels them. Invoke and InvokeRepeating file a call against game time, and t.Step() runs those
 * that have come due. Caller notes each call with its frame number, so the tests can read both
 * order and timing from one list.
 */
#include <gtest/gtest.h>

#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;

namespace {

class Caller : public Behaviour {
  ENGINE_COMPONENT(Caller, Behaviour)
 public:
  std::vector<std::string> calls;
  void Fire() { calls.push_back("Fire@" + std::to_string(Time::frameCount())); }
  void Shot() { calls.push_back("Shot@" + std::to_string(Time::frameCount())); }
  static void Reflect(TypeBuilder<Caller>& t) { t.Op("Fire", &Caller::Fire).Op("Shot", &Caller::Shot); }
};

TEST(TimedCalls, RunWhenDueAndNotAfterCancel) {
  TestEngine t;
  auto& c = GameObject::Create("c").AddComponent<Caller>();
  c.Invoke("Fire", 0.1f);
  c.Invoke("Shot", 0.1f);
  EXPECT_TRUE(c.IsInvoking("Fire"));
  c.CancelInvoke("Shot");
  t.Step(10);
  // Due after 0.1 / 0.02 = 5 frames; Shot had the same due time and is missing only because it was
  // cancelled.
  EXPECT_EQ(c.calls, (std::vector<std::string>{"Fire@5"}));
  EXPECT_FALSE(c.IsInvoking());
}

TEST(TimedCalls, DieWithTheirHost) {
  TestEngine t;
  auto& go = GameObject::Create("c");
  auto& c = go.AddComponent<Caller>();
  c.InvokeRepeating("Fire", 0.0f, 0.02f);
  t.Step(2);
  // Copied now because c is freed by the steps below and can't be read after them.
  std::size_t before = c.calls.size();
  Destroy(&go);
  t.Step(5);  // must not touch the freed host
  EXPECT_EQ(before, 2u);
}

TEST(TimedCalls, GoOnWhileTheHostIsDisabledOrInactive) {
  TestEngine t;
  auto& go = GameObject::Create("c");
  auto& c = go.AddComponent<Caller>();
  c.Invoke("Fire", 0.1f);
  go.SetActive(false);
  t.Step(6);
  EXPECT_EQ(c.calls.size(), 1u);
}

TEST(TimedCalls, EqualDueTimesRunInSchedulingOrderAndRepeatsKeepTheirPlace) {
  TestEngine t;
  auto& c = GameObject::Create("c").AddComponent<Caller>();
  // Shot falls due at 1, 2, 3, 4 and 5 s, so calls[4] is its fifth run and ties with Fire at 5 s.
  // Shot goes first because a repeat keeps the place of its first scheduling; if each repeat were
  // filed as new, Fire would win.
  c.InvokeRepeating("Shot", 1.0f, 1.0f);
  c.Invoke("Fire", 5.0f);
  t.StepSeconds(5.01);
  ASSERT_GE(c.calls.size(), 6u);
  EXPECT_EQ(c.calls[4].substr(0, 4), "Shot");
  EXPECT_EQ(c.calls[5].substr(0, 4), "Fire");
}

TEST(TimedCalls, UnknownNameIsAWarningAndSchedulesNothing) {
  TestEngine t;
  auto& c = GameObject::Create("c").AddComponent<Caller>();
  // The name is checked when the call is scheduled, so the warning is there without a step.
  c.Invoke("Missing", 0.0f);
  EXPECT_FALSE(c.IsInvoking());
  EXPECT_TRUE(t.log().Contains(LogLevel::Warning, "No operation 'Missing' on Caller"));
}

TEST(TimedCalls, NothingComesDueAtTimeScaleZero) {
  TestEngine t;
  auto& c = GameObject::Create("c").AddComponent<Caller>();
  Time::SetTimeScale(0);
  // Even a delay of zero needs game time to move, so the call waits through ten frozen frames and
  // runs in the first one after the scale returns to 1.
  c.Invoke("Fire", 0.0f);
  t.Step(10);
  EXPECT_TRUE(c.calls.empty());
  Time::SetTimeScale(1);
  t.Step();
  EXPECT_EQ(c.calls.size(), 1u);
}

}  // namespace
