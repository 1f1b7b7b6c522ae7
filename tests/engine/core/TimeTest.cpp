/*
 * Checks how real frame time becomes game time and physics steps. SetFrameDelta chooses the length
 * of the frames that t.Step() runs, and StepCounter counts the fixed steps that come out. Long
 * frames are cut twice, first in length and then in the number of steps. Time scale and suspension
 * slow or hold game time without stopping the frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;

namespace {

class StepCounter : public Behaviour {
  ENGINE_COMPONENT(StepCounter, Behaviour)
 public:
  int steps = 0;
  float seenDelta = 0;
  void FixedUpdate() override {
    ++steps;
    // Inside FixedUpdate deltaTime gives the fixed step, not the frame's length, so it reads 0.02
    // whatever the frame delta is.
    seenDelta = Time::deltaTime();
  }
};

TEST(Time, FixedStepsPerFrame) {
  // Steps are total time over 0.02: ten frames of 0.01 s make 0.1 s and 5 steps, four of 0.05 s
  // make 10. The last case wants 15 from 0.3 s but stops at the limit of 10 per frame.
  struct Case {
    double frame;
    int frames;
    int steps;
  } cases[] = {{0.02, 10, 10}, {0.01, 10, 5}, {0.05, 4, 10}, {0.3, 1, 10}};
  for (auto& c : cases) {
    TestEngine t;
    t.SetFrameDelta(c.frame);
    auto& s = GameObject::Create("s").AddComponent<StepCounter>();
    t.Step(c.frames);
    EXPECT_EQ(s.steps, c.steps) << "frame " << c.frame;
    EXPECT_FLOAT_EQ(s.seenDelta, 0.02f);
  }
}

TEST(Time, ALongFrameIsCappedAndExcessDropped) {
  TestEngine t;
  auto& s = GameObject::Create("s").AddComponent<StepCounter>();
  t.SetFrameDelta(2.0);  // capped to 1/3 s → 16 steps wanted, at most 10 run
  t.Step();
  EXPECT_EQ(s.steps, 10);
  EXPECT_NEAR(Time::deltaTime(), 1.0f / 3.0f, 1e-6);
  // Ten steps use 0.2 s of the capped 0.333333 s, and the remaining 0.133333 s is dropped, not
  // carried into the next frame.
  EXPECT_TRUE(t.log().Contains(LogLevel::Warning, "Time: physics fell behind, dropping 0.133333 s"));
}

TEST(Time, BadFixedStepOrTimeScaleIsRefusedWithALine) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // A fixed step is held between 0.0001 and 1, a time scale between 0 and 100. NaN lies on neither
  // side of a range, so it has its own result: 0.0001 for the step, 1 for the scale.
  struct Case {
    bool step;  // else the time scale
    float value, expected;
    const char* line;
  } cases[] = {
      {true, 0, 0.0001f, "Time: fixed step 0 out of range, using 0.0001"},
      {true, -0.02f, 0.0001f, "Time: fixed step -0.02 out of range, using 0.0001"},
      {true, nan, 0.0001f, "Time: fixed step NaN out of range, using 0.0001"},
      {true, inf, 1.0f, "Time: fixed step Infinity out of range, using 1"},
      {false, -2, 0.0f, "Time: time scale -2 out of range, using 0"},
      {false, 1000, 100.0f, "Time: time scale 1000 out of range, using 100"},
      {false, nan, 1.0f, "Time: time scale NaN out of range, using 1"},
  };
  for (const Case& c : cases) {
    TestEngine t;
    if (c.step) Time::SetFixedDeltaTime(c.value);
    else Time::SetTimeScale(c.value);
    EXPECT_FLOAT_EQ(c.step ? Time::fixedDeltaTime() : Time::timeScale(), c.expected) << c.line;
    EXPECT_TRUE(t.log().Contains(LogLevel::Warning, c.line)) << c.line;
    t.Step(3);  // a clamped step or scale never stalls the frame loop
    EXPECT_EQ(Time::frameCount(), 3);
  }
}

TEST(Time, ScaledAndUnscaledClocks) {
  TestEngine t;
  Time::SetTimeScale(0.5f);
  t.Step(10);
  EXPECT_NEAR(Time::time(), 0.1f, 1e-6);
  EXPECT_NEAR(Time::unscaledTime(), 0.2f, 1e-6);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.01f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.02f);
  EXPECT_EQ(Time::frameCount(), 10);
  // The real time one fixed step takes at half speed: 0.02 / 0.5 = 0.04.
  EXPECT_FLOAT_EQ(Time::fixedUnscaledDeltaTime(), 0.04f);
}

TEST(Time, SuspendedFramesHoldGameTime) {
  TestEngine t;
  auto& s = GameObject::Create("s").AddComponent<StepCounter>();
  t.Step(2);
  Application::SetSuspended(true);
  t.Step(5);
  EXPECT_EQ(s.steps, 2);
  EXPECT_NEAR(Time::time(), 0.04f, 1e-6);
  Application::SetSuspended(false);
  t.Step();
  // Just one more step after resuming: the five suspended frames aren't caught up.
  EXPECT_EQ(s.steps, 3);
}

}  // namespace
