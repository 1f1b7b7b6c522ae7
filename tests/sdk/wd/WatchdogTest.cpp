#include "sdk/wd/Watchdog.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <thread>

#include "sdk/SdkTest.h"

using namespace sdktest;
namespace wd = kit::wd;

namespace {

class WatchdogTest : public SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    kit::Knobs::Set("wd.pollMs", 10);
    kit::Env::Current().isSuspended = [this] { return suspended.load(); };
    kit::Env::Current().isMinimised = [this] { return minimised.load(); };
  }
  void TearDown() override {
    wd::Shutdown();  // before the hooks above go away
    SdkTest::TearDown();
  }
  // Lets the watchdog look at the heartbeat a few more times at the current kit time.
  void LetItLook() {
    auto seen = wd::GetStatus().checks;
    ASSERT_TRUE(WaitFor([&] { return wd::GetStatus().checks >= seen + 3; }));
  }
  std::vector<fs::path> anrFiles() const { return FilesStartingWith(dataDir / "crashes", "anr-"); }

  std::atomic<bool> suspended{false};
  std::atomic<bool> minimised{false};
};

TEST_F(WatchdogTest, StallWritesOneReportAndOneWarningAndASecondStartChangesNothing) {
  EXPECT_TRUE(wd::CallStatic("ANRSupervisor", "create"));
  EXPECT_TRUE(wd::CallStatic("ANRSupervisor", "start"));
  EXPECT_TRUE(wd::CallStatic("ANRSupervisor", "start"));
  EXPECT_EQ(log.Count("[kit:wd] watching the main thread (stall limit 5 s)"), 1);
  EXPECT_TRUE(wd::GetStatus().running);

  wd::Heartbeat();
  kit::Clock::Advance(4.9);
  LetItLook();
  EXPECT_TRUE(anrFiles().empty());

  kit::Clock::Advance(1.2);  // 6.1 s since the last frame
  ASSERT_TRUE(WaitFor([] { return wd::GetStatus().stalls >= 1; }));
  LetItLook();
  EXPECT_EQ(wd::GetStatus().stalls, 1);
  auto files = anrFiles();
  ASSERT_EQ(files.size(), 1u);
  std::string text = ReadText(files[0]);
  EXPECT_NE(text.find("reason: main thread stalled for 6.1 s (limit 5 s)"), std::string::npos) << text;
  EXPECT_EQ(log.Count("[kit:wd] ANR: main thread stalled for 6.1 s; report " + files[0].filename().string()), 1)
      << log.Dump();

  // Frames again, then a new stall: a new report.
  wd::Heartbeat();
  kit::Clock::Advance(7);
  ASSERT_TRUE(WaitFor([] { return wd::GetStatus().stalls >= 2; }));
  EXPECT_EQ(anrFiles().size(), 2u);

  wd::Shutdown();
  EXPECT_FALSE(wd::GetStatus().running);
  wd::Shutdown();
}

TEST_F(WatchdogTest, NoReportWhileSuspendedOrMinimisedNorRightAfterResuming) {
  wd::CallStatic("ANRSupervisor", "create");
  wd::CallStatic("ANRSupervisor", "start");
  wd::Heartbeat();
  for (std::atomic<bool>* quiet : {&suspended, &minimised}) {
    quiet->store(true);
    kit::Clock::Advance(30);
    LetItLook();
    quiet->store(false);
    LetItLook();  // resumed with no frame yet: the quiet time does not count
    EXPECT_TRUE(anrFiles().empty());
  }
  kit::Clock::Advance(6);
  ASSERT_TRUE(WaitFor([] { return wd::GetStatus().stalls >= 1; }));
  EXPECT_EQ(anrFiles().size(), 1u);
}

TEST_F(WatchdogTest, UnknownClassOrMethodIsLoggedAndRunsNothing) {
  EXPECT_FALSE(wd::CallStatic("ANRWatcher", "start"));
  EXPECT_FALSE(wd::CallStatic("ANRSupervisor", "stop"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[kit:wd] no class 'ANRWatcher'"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[kit:wd] 'ANRSupervisor' has no static method 'stop'"));
  EXPECT_FALSE(wd::GetStatus().running);
}

TEST_F(WatchdogTest, ThePollIntervalIsKeptWithinReasonAtBothEnds) {
  // The top of the range once overflowed the wait's conversion to nanoseconds.
  for (long long poll : {LLONG_MAX, LLONG_MIN, -5LL, 0LL}) {
    SCOPED_TRACE(poll);
    kit::Knobs::Set("wd.pollMs", poll);
    wd::CallStatic("ANRSupervisor", "create");
    wd::CallStatic("ANRSupervisor", "start");
    wd::Heartbeat();
    // A huge interval waits a minute at most and still stops at once; a tiny one still polls.
    if (poll <= 0) {
      EXPECT_TRUE(WaitFor([] { return wd::GetStatus().checks >= 3; }));
    }
    wd::Shutdown();
    EXPECT_FALSE(wd::GetStatus().running);
  }
}

// A stall the process did not cause is no ANR: stopped with SIGSTOP and continued later (a
// desktop suspend), the main thread missed its beats, but so did the watchdog.
TEST_F(WatchdogTest, APauseOfTheWholeProcessIsNotAStall) {
  kit::Clock::SetManual(false);  // the stop happens in real time
  kit::Knobs::Set("wd.stallSeconds", 0.5);
  wd::CallStatic("ANRSupervisor", "create");
  wd::CallStatic("ANRSupervisor", "start");
  wd::Heartbeat();
  LetItLook();

  const pid_t test = getpid();
  const pid_t pauser = fork();
  if (pauser == 0) {
    kill(test, SIGSTOP);
    usleep(1'600'000);
    kill(test, SIGCONT);
    _exit(0);
  }
  ASSERT_GT(pauser, 0);
  int status = 0;
  waitpid(pauser, &status, 0);  // stopped in here for the 1.6 s
  // The watchdog looks before the main thread beats again, as after a real suspend.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  wd::Heartbeat();
  LetItLook();

  EXPECT_EQ(wd::GetStatus().stalls, 0);
  EXPECT_EQ(wd::GetStatus().pauses, 1);
  EXPECT_TRUE(anrFiles().empty());
  int lines = 0;
  for (const auto& e : log.entries()) lines += e.text.starts_with("[kit:wd] the process was stopped for 1.");
  EXPECT_EQ(lines, 1) << log.Dump();
}

}  // namespace
