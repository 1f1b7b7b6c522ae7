// The fatal path: signal and terminate handlers. Everything here runs on preallocated buffers with
// async-signal-safe calls only (open, write, close, clock_gettime, getpid, sigaction, raise).
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <exception>

#include "sdk/crash/Crash.h"
#include "sdk/kit/Env.h"

namespace kit::crash {
namespace {

constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};
constexpr std::size_t kPathBytes = 1024;
constexpr std::size_t kTextBytes = 1024;
constexpr int kStackFrames = 64;

char g_crashesDir[kPathBytes];
char g_path[kPathBytes + 64];
char g_exceptionText[kTextBytes];
char g_scene[128];
char g_build[128];
void* g_frames[kStackFrames];
alignas(16) char g_altStack[64 * 1024];  // a stack overflow still gets a report

std::atomic<bool> g_installed{false};
// The first crashing thread writes the report (1 while writing, 2 when done); a second one waits
// for the first to end the process. A fault inside the writing thread itself just ends it.
std::atomic<int> g_handling{0};
std::atomic<pid_t> g_writer{0};

pid_t ThreadId() { return static_cast<pid_t>(syscall(SYS_gettid)); }

// False when another path owns the report; then it either ends the process now (the report is
// done, or this thread faulted while writing it) or waits for the writer to.
bool ClaimReport() {
  int idle = 0;
  if (g_handling.compare_exchange_strong(idle, 1)) {
    g_writer.store(ThreadId());
    return true;
  }
  if (g_handling.load() == 2 || g_writer.load() == ThreadId()) return false;
  for (;;) pause();
}

// ---- signal-safe formatting -------------------------------------------------------------------

struct Out {
  int fd;
  void Text(const char* s) {
    if (fd < 0 || !s) return;
    std::size_t n = 0;
    while (s[n]) ++n;
    Bytes(s, n);
  }
  void Bytes(const char* s, std::size_t n) {
    while (fd >= 0 && n > 0) {
      ssize_t w = ::write(fd, s, n);
      if (w <= 0) return;
      s += w;
      n -= static_cast<std::size_t>(w);
    }
  }
  void Number(long long v) {
    char buf[24];
    int i = 0;
    bool negative = v < 0;
    unsigned long long u = negative ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    do {
      buf[i++] = static_cast<char>('0' + u % 10);
      u /= 10;
    } while (u);
    if (negative) buf[i++] = '-';
    while (i) Bytes(&buf[--i], 1);
  }
  void Hex(std::uintptr_t v) {
    char buf[2 + 2 * sizeof v];
    int n = 0;
    buf[n++] = '0';
    buf[n++] = 'x';
    bool started = false;
    for (int shift = static_cast<int>(sizeof v * 8) - 4; shift >= 0; shift -= 4) {
      int digit = static_cast<int>((v >> shift) & 0xF);
      if (!digit && !started && shift) continue;
      started = true;
      buf[n++] = "0123456789abcdef"[digit];
    }
    Bytes(buf, static_cast<std::size_t>(n));
  }
};

// Appends to a fixed buffer; cuts at the end.
struct Builder {
  char* buf;
  std::size_t size;
  std::size_t len = 0;
  void Text(const char* s) {
    while (*s && len + 1 < size) buf[len++] = *s++;
    buf[len] = '\0';
  }
  void Digits(long long v, int width) {
    char tmp[24];
    int i = 0;
    do {
      tmp[i++] = static_cast<char>('0' + v % 10);
      v /= 10;
    } while (v > 0 || i < width);
    while (i && len + 1 < size) buf[len++] = tmp[--i];
    buf[len] = '\0';
  }
};

struct UtcParts {
  long long year;
  int month, day, hour, minute, second;
};

// Days since 1970-01-01 to a civil date (Howard Hinnant's algorithm); gmtime is not signal-safe.
UtcParts SplitUtc(long long epoch) {
  long long days = epoch / 86400;
  long long rem = epoch % 86400;
  if (rem < 0) {
    rem += 86400;
    --days;
  }
  days += 719468;
  long long era = (days >= 0 ? days : days - 146096) / 146097;
  long long doe = days - era * 146097;
  long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long long mp = (5 * doy + 2) / 153;
  UtcParts p;
  p.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  p.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  p.year = yoe + era * 400 + (p.month <= 2 ? 1 : 0);
  p.hour = static_cast<int>(rem / 3600);
  p.minute = static_cast<int>(rem / 60 % 60);
  p.second = static_cast<int>(rem % 60);
  return p;
}

long long NowEpoch() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return static_cast<long long>(ts.tv_sec);
}

const char* SignalName(int sig) {
  switch (sig) {
    case SIGSEGV: return "SIGSEGV (segmentation fault)";
    case SIGABRT: return "SIGABRT (abort)";
    case SIGFPE: return "SIGFPE (floating-point error)";
    case SIGILL: return "SIGILL (illegal instruction)";
    case SIGBUS: return "SIGBUS (bus error)";
  }
  return "fatal signal";
}

// ---- the report -------------------------------------------------------------------------------

// What a signal's report says of where it came from.
struct SignalSource {
  const void* address = nullptr;  // the faulting address, for a fault the process made
  bool sent = false;              // sent by a process (kill, sigqueue, tgkill): no address then
  long long senderPid = 0, senderUid = 0;
  const char* code = "";
};

SignalSource SourceOf(const siginfo_t* info) {
  SignalSource source;
  if (!info) return source;
  // Codes at or below zero come from a process, not the kernel; their si_addr is the sender's pid.
  if (info->si_code <= 0) {
    source.sent = true;
    source.senderPid = info->si_pid;
    source.senderUid = info->si_uid;
    source.code = info->si_code == SI_USER ? "SI_USER" : info->si_code == SI_QUEUE ? "SI_QUEUE"
                  : info->si_code == SI_TKILL ? "SI_TKILL" : "sent";
  } else {
    source.address = info->si_addr;
  }
  return source;
}

void WriteReport(const char* reason, int sig, const SignalSource& source, const char* exception) {
  long long epoch = NowEpoch();
  UtcParts t = SplitUtc(epoch);
  Builder path{g_path, sizeof g_path};
  path.Text(g_crashesDir);
  path.Text("/crash-");
  path.Digits(t.year, 4);
  path.Digits(t.month, 2);
  path.Digits(t.day, 2);
  path.Text("T");
  path.Digits(t.hour, 2);
  path.Digits(t.minute, 2);
  path.Digits(t.second, 2);
  path.Text("Z-");
  path.Digits(getpid(), 1);
  path.Text(".txt");

  Out out{::open(g_path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644)};
  if (out.fd < 0) return;  // nowhere to write; the exit status still tells the story
  out.Text("herotown crash report\nreason: ");
  out.Text(reason);
  out.Text("\n");
  if (sig) {
    out.Text("signal: ");
    out.Number(sig);
    out.Text("\n");
    if (source.sent) {
      out.Text("sent by: pid ");
      out.Number(source.senderPid);
      out.Text(" (uid ");
      out.Number(source.senderUid);
      out.Text(", ");
      out.Text(source.code);
      out.Text(")\n");
    } else if (sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE || sig == SIGILL) {
      out.Text("address: ");
      out.Hex(reinterpret_cast<std::uintptr_t>(source.address));
      out.Text("\n");
    }
  }
  if (exception && *exception) {
    out.Text("exception: ");
    out.Text(exception);
    out.Text("\n");
  }
  char stamp[32];
  Builder when{stamp, sizeof stamp};
  when.Digits(t.year, 4);
  when.Text("-");
  when.Digits(t.month, 2);
  when.Text("-");
  when.Digits(t.day, 2);
  when.Text("T");
  when.Digits(t.hour, 2);
  when.Text(":");
  when.Digits(t.minute, 2);
  when.Text(":");
  when.Digits(t.second, 2);
  when.Text("Z");
  out.Text("time: ");
  out.Text(stamp);
  out.Text("\npid: ");
  out.Number(getpid());
  Env::SnapshotBuild(g_build, sizeof g_build);
  Env::SnapshotScene(g_scene, sizeof g_scene);
  out.Text("\nbuild: ");
  out.Text(g_build);
  out.Text("\nscene: ");
  out.Text(g_scene);
  out.Text("\nframe: ");
  out.Number(Env::SnapshotFrame());
  out.Text("\n\nlast log lines:\n");
  Crash::WriteBreadcrumbs(out.fd);
  out.Text("\nstack:\n");
  int frames = backtrace(g_frames, kStackFrames);
  if (frames > 0) backtrace_symbols_fd(g_frames, frames, out.fd);
  ::close(out.fd);
}

// Back to the default action and deliver the signal again, so the exit status shows the crash.
void ReRaise(int sig) {
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(sig, &dfl, nullptr);
  raise(sig);  // pending while this handler runs; delivered when it returns
}

void OnSignal(int sig, siginfo_t* info, void*) {
  if (ClaimReport()) {
    WriteReport(SignalName(sig), sig, SourceOf(info), nullptr);
    g_handling.store(2);
  }
  ReRaise(sig);
}

void OnTerminate() {
  if (ClaimReport()) {
    const char* reason = "std::terminate (no active exception)";
    g_exceptionText[0] = '\0';
    if (std::exception_ptr current = std::current_exception()) {
      reason = "std::terminate (uncaught exception)";
      Builder text{g_exceptionText, sizeof g_exceptionText};
      try {
        std::rethrow_exception(current);
      } catch (const std::exception& e) {
        text.Text(e.what());
      } catch (...) {
        text.Text("exception of unknown type");
      }
    }
    WriteReport(reason, 0, SignalSource{}, g_exceptionText);
    g_handling.store(2);
  }
  // Reported: die by SIGABRT without a second report.
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(SIGABRT, &dfl, nullptr);
  std::abort();
}

}  // namespace

void Crash::InstallSignalPath(const std::string& crashesDir) {
  Builder dir{g_crashesDir, sizeof g_crashesDir};
  dir.len = 0;
  dir.Text(crashesDir.c_str());

  // backtrace loads its unwinder on first use, which allocates: do it now, not in the handler.
  backtrace(g_frames, 1);
  Env::RefreshSnapshot();
  if (g_installed.exchange(true)) return;

  stack_t alt{};
  alt.ss_sp = g_altStack;
  alt.ss_size = sizeof g_altStack;
  sigaltstack(&alt, nullptr);

  struct sigaction action {};
  action.sa_sigaction = OnSignal;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (int sig : kSignals) sigaction(sig, &action, nullptr);
  std::set_terminate(OnTerminate);
}

}  // namespace kit::crash
