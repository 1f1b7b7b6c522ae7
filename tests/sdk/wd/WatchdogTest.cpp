#include "sdk/wd/Watchdog.h"

#include <atomic>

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

}  // namespace
