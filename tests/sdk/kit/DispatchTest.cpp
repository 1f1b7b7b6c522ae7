/*
 * Exercises posted work, timers on the kit clock and task continuations, whose callbacks mostly
 * wait for Dispatch::Drain. The tests queue callbacks, move the clock by hand where timers are
 * involved, drain, and compare what ran and in which order. The exception is a plain continuation
 * registered before completion, which runs inside SetResult. Callbacks that throw must not stop
 * the drain and are recorded as non-fatal or fatal by a flag in the crash kit.
 */
#include "sdk/kit/Dispatch.h"

#include <atomic>
#include <stdexcept>

#include "sdk/kit/Task.h"
#include "sdk/SdkTest.h"

using namespace sdktest;
using kit::Clock;
using kit::Dispatch;

namespace {

class DispatchTest : public SdkTest {};

TEST_F(DispatchTest, PostedWorkRunsAtTheNextDrainInOrderAndWorkPostedWhileDrainingWaits) {
  std::vector<std::string> ran;
  Dispatch::Post([&] {
    ran.push_back("a");
    // Held back for the following drain, so work that keeps posting itself cannot keep one drain
    // going for ever.
    Dispatch::Post([&] { ran.push_back("posted by a"); });
  });
  Dispatch::Post([&] { ran.push_back("b"); });
  EXPECT_TRUE(ran.empty());  // never inside the posting call

  Dispatch::Drain();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
  Dispatch::Drain();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "posted by a"}));
}

TEST_F(DispatchTest, PostIsSafeFromManyThreads) {
  std::atomic<int> ran{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 2000; ++i) Dispatch::Post([&] { ran.fetch_add(1); });
    });
  for (auto& t : threads) t.join();
  // All 4 x 2000 posts are queued once the threads are joined, so a single drain has to run every
  // one of them.
  Dispatch::Drain();
  EXPECT_EQ(ran.load(), 8000);
  EXPECT_EQ(Dispatch::Pending(), 0u);
}

TEST_F(DispatchTest, TimersFireFromTheDrainOnceDueEarliestFirstAndCanBeCancelled) {
  std::vector<std::string> ran;
  Clock::After(2.0, [&] { ran.push_back("2s"); });
  int cancelled = Clock::After(1.5, [&] { ran.push_back("cancelled"); });
  Clock::After(1.0, [&] {
    ran.push_back("1s");
    // Even a delay of 0 waits for the next drain, the same rule as for posted work.
    Clock::After(0, [&] { ran.push_back("set while draining"); });
  });
  EXPECT_TRUE(Clock::Cancel(cancelled));
  EXPECT_FALSE(Clock::Cancel(cancelled));

  // Just short of the first timer at 1.0 s. The 5 s added next make both remaining timers due
  // together, and they must run by due time although the 2 s one was set first.
  Advance(0.999);
  EXPECT_TRUE(ran.empty());
  Clock::Advance(5);
  EXPECT_TRUE(ran.empty());  // due, but only a drain fires timers
  Dispatch::Drain();
  EXPECT_EQ(ran, (std::vector<std::string>{"1s", "2s"}));
  Dispatch::Drain();
  EXPECT_EQ(ran, (std::vector<std::string>{"1s", "2s", "set while draining"}));
  EXPECT_EQ(Clock::PendingTimers(), 0);
}

TEST_F(DispatchTest, TimerCancelledByAnEarlierTimerOfTheSameDrainDoesNotRun) {
  bool late = false;
  // Due at 1.1 s, after the cancelling timer at 1.0 s, and both are due after the jump of 2 s. The
  // drain therefore has to honour a cancellation made while it is already firing timers.
  int second = Clock::After(1.1, [&] { late = true; });
  Clock::After(1.0, [&] { Clock::Cancel(second); });
  Advance(2);
  EXPECT_FALSE(late);
}

TEST_F(DispatchTest, ThrowingCallbackIsLoggedRecordedWithTheGameFlagAndTheDrainGoesOn) {
  bool after = false;
  // Set on another thread and joined before the drain, so the flag must hold for the whole process
  // and not just for the thread that set it.
  std::thread([] { kit::crash::Crash::SetReportUncaughtExceptionsAsFatal(true); }).join();
  Dispatch::Post([] { throw std::runtime_error("boom"); });
  Dispatch::Post([&] { after = true; });
  Dispatch::Drain();
  EXPECT_TRUE(after);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "[kit:dispatch] exception in posted work: boom")) << log.Dump();

  // The first exception was recorded during the drain above and keeps its true; only the timer's
  // exception comes under the new setting.
  kit::crash::Crash::SetReportUncaughtExceptionsAsFatal(false);
  Clock::After(0, [] { throw std::logic_error("timer fault"); });
  Dispatch::Drain();

  auto lines = ReadJsonLines(dataDir / "crashes/nonfatal.jsonl");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["what"], "boom");
  EXPECT_EQ(lines[0]["fatal"], true);
  EXPECT_EQ(lines[1]["what"], "timer fault");
  EXPECT_EQ(lines[1]["fatal"], false);
}

class TaskTest : public SdkTest {};

TEST_F(TaskTest, PlainContinuationRunsAtCompletionMainThreadOneAtTheNextDrain) {
  kit::TaskSource<int> source;
  kit::Task<int> task = source.GetTask();
  std::vector<std::string> ran;
  // Registered first but runs last: completion only queues it, while the plain continuation runs
  // at once.
  task.ContinueWithOnMainThread([&](const kit::Task<int>& t) { ran.push_back("main " + std::to_string(t.Result())); });
  task.ContinueWith([&](const kit::Task<int>& t) { ran.push_back("plain " + std::to_string(t.Result())); });

  source.SetResult(7);
  EXPECT_EQ(ran, (std::vector<std::string>{"plain 7"}));
  // Ignored without an error: the queued continuation still sees 7 and the task does not become
  // faulted.
  source.SetError("late");  // first completion wins
  Dispatch::Drain();
  EXPECT_EQ(ran, (std::vector<std::string>{"plain 7", "main 7"}));
  EXPECT_FALSE(task.IsFaulted());

  // Registered after completion: posted, never run inside the call.
  task.ContinueWith([&](const kit::Task<int>&) { ran.push_back("late plain"); });
  EXPECT_EQ(ran.size(), 2u);
  Dispatch::Drain();
  EXPECT_EQ(ran.back(), "late plain");
}

}  // namespace
