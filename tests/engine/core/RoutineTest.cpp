/*
 * Checks when coroutines hosted by a behaviour start, resume and end. StartRoutine runs the body
 * up to its first wait at once, and t.Step() then resumes it as its wait comes due. Host's
 * routines report through fields or through pointers to the test's locals, so those locals must
 * outlive the routine's last resume. Deactivating or destroying the object ends its routines, as
 * does StopRoutine, while disabling the component doesn't. The handle from StartRoutine tells
 * whether a routine is done.
 */
#include <gtest/gtest.h>

#include <limits>

#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;

namespace {

class Host : public Behaviour {
  ENGINE_COMPONENT(Host, Behaviour)
 public:
  int ticks = 0;
  std::vector<int> frames;
  // Counts before it waits, so the start itself gives one tick and n frames bring the total to n +
  // 1.
  Routine Tick() {
    while (true) {
      ++ticks;
      frames.push_back(Time::frameCount());
      co_await NextFrame{};
    }
  }
  // Writes to out only after the wait, so a caller that presets -1 can tell a routine still
  // waiting from one that resumed.
  Routine WaitThenMark(float s, int* out) {
    co_await WaitForSeconds{s};
    *out = Time::frameCount();
  }
  Routine Child(int* steps) {
    ++*steps;
    co_await NextFrame{};
    ++*steps;
  }
  Routine Parent(int* steps, int* after) {
    // The parent stays suspended until Child has run to its end, not merely to its first wait.
    co_await Child(steps);
    *after = Time::frameCount();
  }
  Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
  }
  Routine Logs(int id, std::vector<int>* log) {
    while (true) {
      log->push_back(id);
      co_await NextFrame{};
    }
  }
  Routine FixedWaiter(int* count) {
    while (true) {
      // Waits before counting, so count equals the physics steps passed since the start, with
      // nothing added by the start itself.
      co_await WaitForFixedUpdate{};
      ++*count;
    }
  }
};

TEST(Routines, RunAtOnceToFirstWaitThenOncePerFrame) {
  TestEngine t;
  auto& h = GameObject::Create("h").AddComponent<Host>();
  h.StartRoutine(h.Tick());
  EXPECT_EQ(h.ticks, 1);  // synchronous first segment
  t.Step(3);
  EXPECT_EQ(h.ticks, 4);
  // The leading 0 comes from the start, before a frame has run; the three steps add 1, 2 and 3.
  EXPECT_EQ(h.frames, (std::vector<int>{0, 1, 2, 3}));
}

TEST(Routines, StopWhenTheirObjectIsDeactivatedAndDoNotRestart) {
  TestEngine t;
  auto& go = GameObject::Create("h");
  auto& h = go.AddComponent<Host>();
  RoutineHandle r = h.StartRoutine(h.Tick());
  t.Step(2);
  go.SetActive(false);
  // Already done without a step in between: deactivation ends the routine on the spot.
  EXPECT_TRUE(r.done());
  int before = h.ticks;
  go.SetActive(true);
  t.Step(3);
  EXPECT_EQ(h.ticks, before);
}

TEST(Routines, DisablingTheHostDoesNotStopThem) {
  TestEngine t;
  auto& h = GameObject::Create("h").AddComponent<Host>();
  h.StartRoutine(h.Tick());
  h.SetEnabled(false);
  t.Step(2);
  // One tick from the start and two from the frames, the same as with the host enabled.
  EXPECT_EQ(h.ticks, 3);
}

TEST(Routines, EndWithTheirHostAndByHandle) {
  TestEngine t;
  auto& go = GameObject::Create("h");
  auto& h = go.AddComponent<Host>();
  RoutineHandle a = h.StartRoutine(h.Tick());
  t.Step();
  h.StopRoutine(a);
  EXPECT_TRUE(a.done());
  int before = h.ticks;
  t.Step(2);
  EXPECT_EQ(h.ticks, before);

  RoutineHandle b = h.StartRoutine(h.Tick());
  Destroy(&go);
  t.Step(3);
  EXPECT_TRUE(b.done());
}

// Finished routines leave holes that are closed later: the rest keep their start order and
// their handles keep working after they move.
TEST(Routines, ManyEndingKeepTheOthersInOrderAndTheirHandlesWorking) {
  TestEngine t;
  auto& h = GameObject::Create("h").AddComponent<Host>();
  std::vector<int> log;
  std::vector<RoutineHandle> handles;
  for (int i = 0; i < 300; ++i) handles.push_back(h.StartRoutine(h.Logs(i, &log)));
  // Stops the even ids, which leaves the 150 odd ones from 1 to 299 with a hole before each.
  for (int i = 0; i < 300; i += 2) h.StopRoutine(handles[static_cast<std::size_t>(i)]);
  t.Step();  // the holes are closed at the end of this pass
  EXPECT_EQ(t.engine().routineCount(), 150u);
  h.StopRoutine(handles[299]);  // moved by the closing: still found by its handle
  EXPECT_TRUE(handles[299].done());
  EXPECT_FALSE(handles[297].done());
  RoutineHandle late = h.StartRoutine(h.Logs(1000, &log));
  log.clear();
  t.Step();
  std::vector<int> expected;
  // The loop ends before 299 because that routine was stopped by its handle. The one started late
  // comes last, after 297.
  for (int i = 1; i < 299; i += 2) expected.push_back(i);
  expected.push_back(1000);
  EXPECT_EQ(log, expected);
  Destroy(&h.gameObject());
  t.Step();
  EXPECT_TRUE(late.done());
  EXPECT_EQ(t.engine().routineCount(), 0u);
}

TEST(Routines, StartingOnAnInactiveObjectIsAnError) {
  TestEngine t;
  auto& go = GameObject::Create("sleeper");
  auto& h = go.AddComponent<Host>();
  go.SetActive(false);
  RoutineHandle r = h.StartRoutine(h.Tick());
  // A refused start gives an invalid handle, which differs from a valid one whose routine is done.
  EXPECT_FALSE(r.valid());
  EXPECT_TRUE(t.log().Contains(LogLevel::Error, "Routine not started: 'sleeper' is inactive"));
}

TEST(Routines, WaitForSecondsOnGameTimeAndZeroMeansNextFrame) {
  TestEngine t;
  auto& h = GameObject::Create("h").AddComponent<Host>();
  int at1 = -1, at0 = -1, atNaN = -1;
  h.StartRoutine(h.WaitThenMark(1.0f, &at1));
  h.StartRoutine(h.WaitThenMark(0.0f, &at0));
  h.StartRoutine(h.WaitThenMark(std::numeric_limits<float>::quiet_NaN(), &atNaN));
  t.Step(60);
  EXPECT_EQ(at0, 1);
  EXPECT_EQ(atNaN, 1);  // a broken duration never strands the routine
  // The wait is counted in game time: 1.0 / 0.02 = 50 frames.
  EXPECT_EQ(at1, 50);  // 50 frames of 0.02 s
  // Standing still at time scale 0.
  int frozen = -1;
  Time::SetTimeScale(0);
  // At normal speed 0.1 s takes about 5 frames. The 20 frames at scale 0 add nothing to the wait,
  // and the 10 after it leave room to finish.
  h.StartRoutine(h.WaitThenMark(0.1f, &frozen));
  t.Step(20);
  EXPECT_EQ(frozen, -1);
  Time::SetTimeScale(1);
  t.Step(10);
  EXPECT_GT(frozen, 0);
}

TEST(Routines, AwaitingARoutineResumesRightAfterItEnds) {
  TestEngine t;
  auto& h = GameObject::Create("h").AddComponent<Host>();
  int steps = 0, after = -1;
  h.StartRoutine(h.Parent(&steps, &after));
  // Starting Parent also runs Child up to its wait, so the first step is counted before a frame
  // has passed.
  EXPECT_EQ(steps, 1);
  t.Step();
  EXPECT_EQ(steps, 2);
  // A parent resumed one pass later would have marked 2.
  EXPECT_EQ(after, 1);  // same pass the child ended
}

TEST(Routines, AThrowingRoutineEndsAndIsLogged) {
  TestEngine t;
  auto& h = GameObject::Create("h").AddComponent<Host>();
  RoutineHandle r = h.StartRoutine(h.Throws());
  t.Step(2);
  EXPECT_TRUE(r.done());
  // The exception is caught and logged by the engine, so it doesn't come out of t.Step().
  EXPECT_TRUE(t.log().Contains(LogLevel::Exception, "routine failed"));
}

TEST(Routines, FixedUpdateWaitsFollowPhysicsSteps) {
  TestEngine t;
  auto& h = GameObject::Create("h").AddComponent<Host>();
  int count = 0;
  h.StartRoutine(h.FixedWaiter(&count));
  t.Step(5);
  EXPECT_EQ(count, 5);
  // A frame of 0.1 s holds 0.1 / 0.02 = 5 physics steps. The routine must resume once for each,
  // not once per frame, to go from 5 to 10.
  t.SetFrameDelta(0.1);  // five steps in one frame
  t.Step();
  EXPECT_EQ(count, 10);
}

}  // namespace
