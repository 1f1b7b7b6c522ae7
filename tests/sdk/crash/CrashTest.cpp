/*
 * Crashes forked child processes on purpose and examines what each leaves behind, a wait status
 * and a report file in its data directory. The remaining tests work in the test process itself and
 * cover the pickup of old reports at the next start, recorded exceptions and the bounded list of
 * breadcrumbs. RunCrashingChild fixes the scene and frame hooks before it installs the handlers,
 * and the report texts are compared with those values.
 */
#include "sdk/crash/Crash.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>
#include <stdexcept>

#include "sdk/SdkTest.h"

using namespace sdktest;
using kit::crash::Crash;

namespace {

// Leaving the write uninstrumented lets the memory fault itself raise SIGSEGV, instead of a
// sanitizer check stepping in first.
__attribute__((noinline, no_sanitize("address", "undefined"))) void DereferenceNull() {
  // The pointer is volatile so that the compiler has to load it and cannot reason from a known
  // null, which is undefined behaviour it may drop or turn into a trap; the volatile target keeps
  // the store itself.
  volatile int* volatile p = nullptr;
  *p = 1;
}

// An exception that leaves a thread's function calls std::terminate. Thrown directly in the test
// body, it could be caught by GoogleTest and never get that far.
void ThrowFromThread() {
  std::thread([] { throw std::runtime_error("out of fuel"); }).join();
}

// Runs body in a child process set up like a game at frame 42 in "Harbour"; returns its wait status.
template <class Body>
int RunCrashingChild(const fs::path& dir, Body body) {
  // After the fork the child has its own copy of memory, so the hooks and handlers set below do
  // not reach the parent. Only the files under dir and the wait status come back.
  pid_t pid = fork();
  if (pid == 0) {
    // Deliberate crashes should not leave core files on the machine that runs the tests.
    rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    kit::Env::Current().dataDir = dir.string();
    kit::Env::Current().sceneName = [] { return std::string("Harbour"); };
    kit::Env::Current().frameCount = [] { return 42LL; };
    Crash::InstallHandlers(dir.string());
    kit::Dispatch::Drain();
    engine::Log::Info("last words before the crash");
    body();
    // _exit skips the atexit handlers and stream buffers inherited from the test process, which
    // would otherwise run or be flushed a second time.
    _exit(99);  // survived: the test fails on the status
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

class CrashTest : public SdkTest {};

TEST_F(CrashTest, FatalSignalOrTerminateInAChildLeavesExactlyOneReportAndTheSignalExitStatus) {
  struct Case {
    const char* name;
    void (*crash)();
    int signal;
    const char* reason;
    const char* exception;
    // Where the signal came from: the faulting address, or who sent it ({pid}: the process itself).
    const char* source;
  };
  // On Linux abort and raise signal the calling thread, which gives SI_TKILL, while kill gives
  // SI_USER. The terminate row ends in SIGABRT as well, yet its single report has to name
  // std::terminate as the reason. Rows with a null source or exception leave that part unchecked.
  const Case cases[] = {
      {"null", DereferenceNull, SIGSEGV, "reason: SIGSEGV (segmentation fault)", nullptr, "address: 0x0"},
      {"abort", [] { std::abort(); }, SIGABRT, "reason: SIGABRT (abort)", nullptr, "sent by: pid {pid} ({uid}, SI_TKILL)"},
      {"fpe", [] { raise(SIGFPE); }, SIGFPE, "reason: SIGFPE (floating-point error)", nullptr,
       "sent by: pid {pid} ({uid}, SI_TKILL)"},
      {"ill", [] { raise(SIGILL); }, SIGILL, "reason: SIGILL (illegal instruction)", nullptr, nullptr},
      {"bus", [] { raise(SIGBUS); }, SIGBUS, "reason: SIGBUS (bus error)", nullptr, nullptr},
      {"kill", [] { kill(getpid(), SIGSEGV); }, SIGSEGV, "reason: SIGSEGV (segmentation fault)", nullptr,
       "sent by: pid {pid} ({uid}, SI_USER)"},
      {"terminate", ThrowFromThread, SIGABRT, "reason: std::terminate (uncaught exception)", "exception: out of fuel",
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A directory per row keeps the count of exactly one report from picking up files of earlier
    // rows.
    const fs::path dir = dataDir / c.name;
    int status = RunCrashingChild(dir, c.crash);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << status;
    EXPECT_EQ(WTERMSIG(status), c.signal);

    auto reports = FilesStartingWith(dir / "crashes", "crash-");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(std::regex_match(reports[0].filename().string(), std::regex(R"(crash-\d{8}T\d{6}Z-\d+\.txt)")))
        << reports[0];
    std::string text = ReadText(reports[0]);
    EXPECT_NE(text.find(std::string(c.reason) + "\n"), std::string::npos) << text;
    if (c.exception) {
      EXPECT_NE(text.find(c.exception), std::string::npos) << text;
    }
    if (c.source) {
      std::string source = c.source;
      // The leading newline ties the match to the start of a line. The pattern is 6 characters
      // long, so with at = 100 and the next newline at 110 the pid is the 4 characters from 106.
      const std::size_t at = text.find("\npid: ");
      ASSERT_NE(at, std::string::npos) << text;
      const std::string pid = text.substr(at + 6, text.find('\n', at + 6) - at - 6);
      // Both placeholders are 5 characters long, hence the replace length. The pid is taken from
      // the report because RunCrashingChild returns only the status; a finished source reads like
      // "sent by: pid 4321 (uid 1000, SI_TKILL)".
      if (auto p = source.find("{pid}"); p != std::string::npos) source.replace(p, 5, pid);
      if (auto u = source.find("{uid}"); u != std::string::npos) source.replace(u, 5, "uid " + std::to_string(getuid()));
      EXPECT_NE(text.find(source + "\n"), std::string::npos) << text;
      // The sender's pid and the fault address share storage in siginfo_t, so an address printed
      // for a sent signal would be meaningless.
      if (std::string(c.source).starts_with("sent by")) {
        EXPECT_EQ(text.find("address: "), std::string::npos) << text;
      }
    }
    EXPECT_NE(text.find("scene: Harbour\n"), std::string::npos) << text;
    EXPECT_NE(text.find("frame: 42\n"), std::string::npos) << text;
    EXPECT_NE(text.find("build: " + kit::Env::Current().buildId + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[I] last words before the crash\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nstack:\n"), std::string::npos) << text;
  }
}

TEST_F(CrashTest, NextStartAnnouncesEachUnsentReportOnceAndFilesItAsSent) {
  // The child plays the previous run in the same data directory; the InstallHandlers call in the
  // parent is then the next start.
  int status = RunCrashingChild(dataDir, DereferenceNull);
  ASSERT_TRUE(WIFSIGNALED(status));
  auto reports = FilesStartingWith(dataDir / "crashes", "crash-");
  ASSERT_EQ(reports.size(), 1u);
  const std::string crashName = reports[0].filename().string();
  // Written by hand, as no watchdog runs here; it shows that stall reports are picked up along
  // with crash reports.
  WriteText(dataDir / "crashes/anr-20250101T000000Z.txt", "herotown ANR report\n");

  Crash::InstallHandlers(dataDir.string());
  EXPECT_EQ(log.Count("[kit:crash] report from previous run: " + crashName), 1) << log.Dump();
  EXPECT_EQ(log.Count("[kit:crash] report from previous run: anr-20250101T000000Z.txt"), 1);
  EXPECT_TRUE(fs::exists(dataDir / "crashes/sent" / crashName));
  EXPECT_TRUE(fs::exists(dataDir / "crashes/sent/anr-20250101T000000Z.txt"));
  EXPECT_TRUE(FilesStartingWith(dataDir / "crashes", "crash-").empty());

  log.Clear();
  // Both files now lie in crashes/sent, so another start has nothing left to announce.
  Crash::InstallHandlers(dataDir.string());
  EXPECT_EQ(log.Dump().find("report from previous run"), std::string::npos);

  // The installed observer feeds the breadcrumbs.
  engine::Log::Warning("seen by the crash kit");
  EXPECT_EQ(Crash::Breadcrumbs().back(), "[W] seen by the crash kit");
}

TEST_F(CrashTest, RecordedExceptionCarriesItsFlagSceneAndFrame) {
  kit::Env::Current().sceneName = [] { return std::string("Fairground"); };
  kit::Env::Current().frameCount = [] { return 900LL; };
  kit::Dispatch::Drain();
  Crash::RecordException("NullReference: Rigidbody is not set", false);
  Crash::RecordException("IndexOutOfRange: index 5, size 2", true);
  auto lines = ReadJsonLines(dataDir / "crashes/nonfatal.jsonl");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["what"], "NullReference: Rigidbody is not set");
  EXPECT_EQ(lines[0]["fatal"], false);
  EXPECT_EQ(lines[1]["fatal"], true);
  EXPECT_EQ(lines[1]["scene"], "Fairground");
  EXPECT_EQ(lines[1]["frame"], 900);
}

TEST_F(CrashTest, BreadcrumbsKeepTheLast64LinesWholeUnderConcurrentLogging) {
  for (int i = 0; i < 70; ++i) Crash::Breadcrumb("line " + std::to_string(i));
  auto crumbs = Crash::Breadcrumbs();
  ASSERT_EQ(crumbs.size(), 64u);
  EXPECT_EQ(crumbs.front(), "line 6");
  EXPECT_EQ(crumbs.back(), "line 69");

  Crash::Breadcrumb(std::string(300, 'x'));
  Crash::Breadcrumb("two\nlines");
  crumbs = Crash::Breadcrumbs();
  // The newest entry sits at index 63, so the 300-character line added just before it is at 62,
  // cut to the byte limit.
  EXPECT_EQ(crumbs[62], std::string(Crash::kBreadcrumbBytes, 'x'));
  EXPECT_EQ(crumbs[63], "two lines");  // one line each in the report

  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < 2000; ++i) Crash::Breadcrumb("thread " + std::to_string(t) + " line " + std::to_string(i));
    });
  // The 4 x 2000 lines push out all earlier breadcrumbs, so each entry left must match the
  // pattern; one torn between two writers would not. Reading starts after the joins, so only the
  // writers compete.
  for (auto& th : threads) th.join();
  const std::regex whole(R"(thread [0-3] line \d+)");
  for (const std::string& c : Crash::Breadcrumbs()) EXPECT_TRUE(std::regex_match(c, whole)) << c;
}

}  // namespace
