/*
 * Keeps the newest log lines in a fixed ring in memory and files what is left behind by crashes
 * and caught exceptions. InstallHandlers settles the directory, hooks the log so that lines reach
 * the ring through RecordBreadcrumb, arms the signal path and then moves older reports to sent/.
 * Caught exceptions take a separate route: RecordException appends one JSON line below the same
 * directory. The ring is guarded by its own spin flag and the install state by a mutex, so
 * recording a breadcrumb does not touch that mutex.
 */
#include "sdk/crash/Crash.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/Log.h"
#include "sdk/kit/Env.h"
#include "sdk/kit/JsonLinesWriter.h"
#include "sdk/kit/KitLog.h"
#include "sdk/kit/Stamps.h"

namespace kit::crash {
namespace {

namespace fs = std::filesystem;
constexpr const char* kKit = "crash";

// Only stored and handed back here. RecordException does not consult it, so a caller reads the
// flag and passes it as the fatal argument.
std::atomic<bool> g_uncaughtFatal{false};

// Fixed slots so the signal path can read them without allocating.
struct Ring {
  char lines[Crash::kBreadcrumbs][Crash::kBreadcrumbBytes];
  // Slots have no terminator, so the length is what marks the end of a line.
  unsigned short lengths[Crash::kBreadcrumbs];
  // Counts lines since the last clear, not filled slots. The slot is written % 64: with written at
  // 69, the next line overwrites slot 5.
  unsigned long long written = 0;
  std::atomic_flag busy = ATOMIC_FLAG_INIT;

  void Lock() {
    while (busy.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
  }
  // The signal path must not wait forever on a writer it interrupted.
  bool TryLockFor(int spins) {
    for (int i = 0; i < spins; ++i)
      if (!busy.test_and_set(std::memory_order_acquire)) return true;
    return false;
  }
  void Unlock() { busy.clear(std::memory_order_release); }
};

Ring g_ring;

struct InstallState {
  std::mutex mutex;
  std::string dataDir;  // empty until installed
  int observer = 0;
  JsonLinesWriter nonfatal{kKit};
};

InstallState& Installed() {
  static auto* s = new InstallState();  // crash paths run during exit
  return *s;
}

// Searching with rfind from position 0 can match only at the start, so this is a prefix test.
// crash-1.txt and anr-1.txt pass, while nonfatal.jsonl stays where it is.
bool IsReport(const fs::path& p) {
  std::string name = p.filename().string();
  auto starts = [&](const char* prefix) { return name.rfind(prefix, 0) == 0; };
  return (starts("crash-") || starts("anr-")) && p.extension() == ".txt";
}

// A rename would replace an existing file, so a taken name gets a number before its extension:
// crash-a.txt, then crash-a.1.txt, then crash-a.2.txt.
fs::path FreeName(const fs::path& dir, const fs::path& name) {
  fs::path target = dir / name;
  for (int i = 1; fs::exists(target); ++i)
    target = dir / (name.stem().string() + "." + std::to_string(i) + name.extension().string());
  return target;
}

// Stands in for the upload: each report of an earlier run is announced once and filed as sent.
void HandOverPreviousReports(const fs::path& crashes) {
  std::error_code ec;
  // Collected before anything is moved, because it is unspecified whether a directory walk notices
  // changes made during it.
  std::vector<fs::path> reports;
  for (auto& entry : fs::directory_iterator(crashes, ec))
    if (entry.is_regular_file(ec) && IsReport(entry.path())) reports.push_back(entry.path());
  if (reports.empty()) return;
  std::sort(reports.begin(), reports.end());
  fs::path sent = crashes / "sent";
  fs::create_directories(sent, ec);
  for (auto& report : reports) {
    KitLog::Info(kKit, "report from previous run: " + report.filename().string());
    fs::rename(report, FreeName(sent, report.filename()), ec);
    // Each rename sets or clears ec, so one failure does not taint the next report. A report that
    // could not be moved stays in place and is announced again at the next install.
    if (ec) KitLog::Error(kKit, "could not move " + report.filename().string() + " to sent/: " + ec.message());
  }
}

// Prefix and text straight into the slot: every log line passes here, so nothing is allocated.
void RecordBreadcrumb(std::string_view prefix, std::string_view text) {
  g_ring.Lock();
  int slot = static_cast<int>(g_ring.written % Crash::kBreadcrumbs);
  char* dst = g_ring.lines[slot];
  std::size_t n = 0;
  for (std::string_view part : {prefix, text})
    for (char c : part) {
      // Leaves only the inner loop. If the prefix alone fills the slot, the text part stops here
      // at its first character.
      if (n == static_cast<std::size_t>(Crash::kBreadcrumbBytes)) break;
      dst[n++] = (c == '\n' || c == '\r') ? ' ' : c;  // one line each in the report
    }
  g_ring.lengths[slot] = static_cast<unsigned short>(n);
  ++g_ring.written;
  g_ring.Unlock();
}

}  // namespace

App& App::DefaultInstance() {
  static App app;
  return app;
}

void Crash::InstallHandlers(const std::string& dataDir) {
  InstallState& s = Installed();
  std::string dir = dataDir.empty() ? Env::Current().dataDir : dataDir;
  fs::path crashes = fs::path(dir) / "crashes";
  std::error_code ec;
  fs::create_directories(crashes, ec);
  if (ec) KitLog::Error(kKit, "cannot create " + crashes.string() + ": " + ec.message());
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    s.dataDir = dir;
    // Zero means no observer yet. Without this test a repeated install would put each log line
    // into the ring twice.
    if (s.observer == 0) {
      s.observer = engine::Log::AddObserver(
          [](const engine::LogEntry& e) { RecordBreadcrumb(engine::Log::Prefix(e.level), e.text); });
    }
  }
  InstallSignalPath(crashes.string());
  HandOverPreviousReports(crashes);
}

bool Crash::HandlersInstalled() {
  InstallState& s = Installed();
  std::lock_guard<std::mutex> lock(s.mutex);
  // The directory doubles as the installed flag, so it stays false if both the argument and the
  // environment's directory were empty.
  return !s.dataDir.empty();
}

std::string Crash::CrashesDir() {
  InstallState& s = Installed();
  std::lock_guard<std::mutex> lock(s.mutex);
  return (s.dataDir.empty() ? Env::Current().dataDir : s.dataDir) + "/crashes";
}

void Crash::SetReportUncaughtExceptionsAsFatal(bool fatal) { g_uncaughtFatal.store(fatal); }
bool Crash::ReportUncaughtExceptionsAsFatal() { return g_uncaughtFatal.load(); }

// Passing fatal as true does not end the process; it is only a field of the record.
void Crash::RecordException(std::string_view what, bool fatal) {
  char scene[128];
  char build[128];
  Env::SnapshotScene(scene, sizeof scene);
  Env::SnapshotBuild(build, sizeof build);
  nlohmann::json line = {
      {"time", UtcIso()},     {"session", SessionId()}, {"what", std::string(what)},     {"fatal", fatal},
      {"build", build},       {"scene", scene},         {"frame", Env::SnapshotFrame()},
  };
  Installed().nonfatal.Append(CrashesDir() + "/nonfatal.jsonl", line);
}

void Crash::Breadcrumb(std::string_view line) { RecordBreadcrumb({}, line); }

std::vector<std::string> Crash::Breadcrumbs() {
  std::vector<std::string> out;
  g_ring.Lock();
  unsigned long long count = std::min<unsigned long long>(g_ring.written, kBreadcrumbs);
  // Starts at the oldest line still held. With 70 lines written, i runs from 6 to 69, so reading
  // begins at slot 6 and wraps round to slot 5.
  for (unsigned long long i = g_ring.written - count; i < g_ring.written; ++i) {
    int slot = static_cast<int>(i % kBreadcrumbs);
    out.emplace_back(g_ring.lines[slot], g_ring.lengths[slot]);
  }
  g_ring.Unlock();
  return out;
}

void Crash::ClearBreadcrumbs() {
  g_ring.Lock();
  // Resetting the counter is enough: readers derive their range from it, so the old bytes are no
  // longer reached.
  g_ring.written = 0;
  g_ring.Unlock();
}

int Crash::WriteBreadcrumbs(int fd) {
  // The lock holder may be the very thread the signal interrupted, which cannot release it until
  // the handler returns. After 65536 tries the ring is therefore read without the lock.
  bool locked = g_ring.TryLockFor(1 << 16);
  unsigned long long written = g_ring.written;
  unsigned long long count = written < kBreadcrumbs ? written : kBreadcrumbs;
  for (unsigned long long i = written - count; i < written; ++i) {
    int slot = static_cast<int>(i % kBreadcrumbs);
    unsigned short n = g_ring.lengths[slot];
    // Keeps the read inside the slot even if the length was read without the lock.
    if (n > kBreadcrumbBytes) n = kBreadcrumbBytes;
    if (::write(fd, g_ring.lines[slot], n) < 0) break;
    if (::write(fd, "\n", 1) < 0) break;
  }
  // Released only if taken here; otherwise this would clear the flag of the writer that still
  // holds it.
  if (locked) g_ring.Unlock();
  return static_cast<int>(count);
}

}  // namespace kit::crash
