/*
 * Detects a main thread that has stopped producing frames and writes a text report about it. Each
 * heartbeat stores a time and raises a counter; a separate thread wakes at the poll interval,
 * compares that time with the clock and files one report when the gap passes the limit. One
 * supervisor object holds the state, reached through the free functions and the table of named
 * calls at the end. The mutex guards starting and stopping, while the beat and the counters are
 * atomics, so a heartbeat does not wait for a report being written.
 */
#include "sdk/wd/Watchdog.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "sdk/crash/Crash.h"
#include "sdk/kit/Clock.h"
#include "sdk/kit/Env.h"
#include "sdk/kit/KitLog.h"
#include "sdk/kit/Knobs.h"
#include "sdk/kit/Stamps.h"

namespace kit::wd {
namespace {

constexpr const char* kKit = "wd";

// The poll interval from the knobs, kept to what a watchdog can mean: at most a minute, so the
// wait's conversion to nanoseconds cannot overflow.
constexpr long long kMinPollMs = 10;
constexpr long long kMaxPollMs = 60000;
// A look at the heartbeat this much later than due means the watchdog itself did not run: the
// whole process was stopped (SIGSTOP, a desktop suspend). A stall we did not cause is no ANR.
constexpr std::chrono::milliseconds kPausedLateness{1000};

using Steady = std::chrono::steady_clock;

class ANRSupervisor {
 public:
  void Create() {
    std::lock_guard<std::mutex> lock(mutex_);
    created_ = true;
  }

  void Start() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (thread_.joinable()) return;  // a second start changes nothing
    if (!created_) {
      lock.unlock();
      KitLog::Warning(kKit, "ANRSupervisor.start before create; creating it");
      lock.lock();
      created_ = true;
    }
    stallSeconds_ = Knobs::Number("wd.stallSeconds", 5);
    poll_ = std::chrono::milliseconds(std::clamp<long long>(Knobs::Int("wd.pollMs", 250), kMinPollMs, kMaxPollMs));
    crashesDir_ = crash::Crash::CrashesDir();
    stop_ = false;
    // The beat count and its time live on across a stop, so the quiet time restarts here.
    // Otherwise the first look after a restart would measure from an old heartbeat and could
    // report a stall at once.
    quietSince_ = Clock::Now();
    lastLook_ = Steady::now();
    reportedAtBeat_ = ~0ULL;
    checks_.store(0);
    stalls_.store(0);
    paused_.store(0);
    // The static's initialiser runs once per process, so restarts add no further exit handlers.
    static bool atExit = (std::atexit([] { Shutdown(); }), true);
    (void)atExit;
    thread_ = std::thread([this] { Run(); });
    lock.unlock();
    char limit[32];
    std::snprintf(limit, sizeof limit, "%g", stallSeconds_);
    KitLog::Info(kKit, std::string("watching the main thread (stall limit ") + limit + " s)");
  }

  // Moves the thread out under the mutex and joins it after letting go, because Run must take the
  // same mutex to see stop_ and leave. A second call finds no thread to join. created_ is cleared
  // too, so a later start warns unless create comes first.
  void Stop() {
    std::thread thread;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
      thread.swap(thread_);
      created_ = false;
    }
    wake_.notify_all();
    // A thread cannot join itself, so a call from the watchdog thread detaches it instead.
    if (thread.joinable() && thread.get_id() != std::this_thread::get_id()) thread.join();
    else if (thread.joinable()) thread.detach();
  }

  // The time is stored before the counter is raised with release order. Check reads the counter
  // first with acquire order, so the time it then reads is at least as new as the beat it counted.
  void Beat() {
    lastBeat_.store(Clock::Now(), std::memory_order_relaxed);
    beats_.fetch_add(1, std::memory_order_release);
  }

  Status GetStatus() {
    Status st;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      st.created = created_;
      st.running = thread_.joinable();
    }
    st.checks = checks_.load(std::memory_order_acquire);
    st.stalls = stalls_.load(std::memory_order_acquire);
    st.pauses = paused_.load(std::memory_order_acquire);
    return st;
  }

 private:
  void Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stop_) {
      // The predicate keeps stray wake-ups from cutting the wait short, and a stop ends it early.
      // The mutex is released again around Check, so GetStatus is not held up by file writing.
      wake_.wait_for(lock, poll_, [this] { return stop_; });
      if (stop_) break;
      lock.unlock();
      Check();
      lock.lock();
    }
  }

  void Check() {
    double now = Clock::Now();
    unsigned long long beats = beats_.load(std::memory_order_acquire);
    const Env& env = Env::Current();
    // Real time, whatever the kit clock does: how late this look is.
    const Steady::time_point look = Steady::now();
    const auto sinceLastLook = look - lastLook_;
    // With a 250 ms poll, a look more than 1250 ms after the previous one counts as a pause.
    const bool processWasPaused = sinceLastLook > poll_ + kPausedLateness;
    lastLook_ = look;
    // No frame yet: nothing to watch. Suspended for an advert or minimised: not a stall, and the
    // wait counts as a beat so the first frame after it is not taken for one either. The same
    // for a pause of the whole process.
    if (processWasPaused && beats != 0) {
      quietSince_ = now;
      paused_.fetch_add(1, std::memory_order_release);
      char seconds[32];
      std::snprintf(seconds, sizeof seconds, "%.1f", std::chrono::duration<double>(sinceLastLook).count());
      KitLog::Info(kKit, std::string("the process was stopped for ") + seconds + " s; not a stall");
    } else if (beats == 0 || env.Suspended() || env.Minimised()) {
      quietSince_ = now;
    } else {
      // Measures from the later of the last beat and the last excused moment. With a limit of 5 s
      // and the last beat at 10.0, a look at 15.2 gives 5.2 and reports. Later looks see the same
      // beat count and stay silent until a new beat arrives and goes stale too.
      double since = std::max(lastBeat_.load(std::memory_order_relaxed), quietSince_);
      if (now - since > stallSeconds_ && beats != reportedAtBeat_) {
        reportedAtBeat_ = beats;  // one report per stall
        Report(now - since);
        stalls_.fetch_add(1, std::memory_order_release);
      }
    }
    checks_.fetch_add(1, std::memory_order_release);
  }

  void Report(double stalled) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(crashesDir_, ec);
    std::string stamp = UtcCompact();
    std::string name = "anr-" + stamp + ".txt";
    int fd = -1;
    // O_EXCL refuses an existing file, so reports with the same stamp get separate names: the
    // plain one first, then one ending in -2, -3 and so on. An error other than EEXIST ends the
    // search, since it is not about the name being taken.
    for (int i = 2; i < 100; ++i) {
      fd = ::open((crashesDir_ + "/" + name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      if (fd >= 0 || errno != EEXIST) break;
      name = "anr-" + stamp + "-" + std::to_string(i) + ".txt";
    }
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", stalled);
    char limit[32];
    std::snprintf(limit, sizeof limit, "%g", stallSeconds_);
    char scene[128];
    char build[128];
    Env::SnapshotScene(scene, sizeof scene);
    Env::SnapshotBuild(build, sizeof build);
    if (fd >= 0) {
      std::string text = "herotown ANR report\nreason: main thread stalled for " + std::string(seconds) +
                         " s (limit " + limit + " s)\ntime: " + UtcIso() + "\npid: " + std::to_string(getpid()) +
                         "\nbuild: " + build + "\nscene: " + scene +
                         "\nframe: " + std::to_string(Env::SnapshotFrame()) + "\n\nlast log lines:\n";
      for (const std::string& line : crash::Crash::Breadcrumbs()) text += line + "\n";
      const char* p = text.data();
      std::size_t left = text.size();
      // write may take only part of the buffer, so the loop carries on from where it stopped; an
      // error or a zero leaves the report short.
      while (left > 0) {
        ssize_t w = ::write(fd, p, left);
        if (w <= 0) break;
        p += w;
        left -= static_cast<std::size_t>(w);
      }
      ::close(fd);
      KitLog::Warning(kKit, "ANR: main thread stalled for " + std::string(seconds) + " s; report " + name);
    } else {
      KitLog::Warning(kKit, "ANR: main thread stalled for " + std::string(seconds) + " s; cannot write " +
                                crashesDir_ + "/" + name);
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::thread thread_;
  bool created_ = false;
  bool stop_ = false;

  double stallSeconds_ = 5;
  std::chrono::milliseconds poll_{250};
  std::string crashesDir_;

  std::atomic<double> lastBeat_{0};
  std::atomic<unsigned long long> beats_{0};
  std::atomic<unsigned long long> checks_{0};
  std::atomic<int> stalls_{0};
  std::atomic<int> paused_{0};
  // Watchdog thread only.
  double quietSince_ = 0;
  Steady::time_point lastLook_;
  unsigned long long reportedAtBeat_ = ~0ULL;
};

ANRSupervisor& Supervisor() {
  static auto* s = new ANRSupervisor();  // outlives static destructors; Shutdown joins its thread
  return *s;
}

using StaticMethod = std::function<void()>;

std::map<std::string, std::map<std::string, StaticMethod, std::less<>>, std::less<>>& Classes() {
  static auto* classes = new std::map<std::string, std::map<std::string, StaticMethod, std::less<>>, std::less<>>{
      {"ANRSupervisor", {{"create", [] { Supervisor().Create(); }}, {"start", [] { Supervisor().Start(); }}}},
  };
  return *classes;
}

}  // namespace

// The method runs on the caller's thread. True means that it was found and called, not that it
// changed anything: a start while the watchdog runs also gives true.
bool CallStatic(std::string_view className, std::string_view method) {
  auto& classes = Classes();
  auto cls = classes.find(className);
  if (cls == classes.end()) {
    KitLog::Error(kKit, "no class '" + std::string(className) + "'");
    return false;
  }
  auto fn = cls->second.find(method);
  if (fn == cls->second.end()) {
    KitLog::Error(kKit, "'" + std::string(className) + "' has no static method '" + std::string(method) + "'");
    return false;
  }
  fn->second();
  return true;
}

void Heartbeat() { Supervisor().Beat(); }

void Shutdown() { Supervisor().Stop(); }

Status GetStatus() { return Supervisor().GetStatus(); }

}  // namespace kit::wd
