/*
 * Gives the kits one time source, real or driven by hand, and holds one-shot timers measured
 * against it. After only stores a timer; its callback runs when Dispatch::Drain calls FireDue, on
 * the draining thread. The timers share a mutex, while the manual mode and its time are atomics,
 * so Now takes no lock.
 */
#include "sdk/kit/Clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "sdk/kit/Dispatch.h"

namespace kit {
namespace {

// Hand-advanced time adds up in steps (0.499 + 0.001); a timer due within this of now is due.
constexpr double kDueSlack = 1e-6;

struct Timer {
  double due;
  // Breaks ties between equal due times, so such timers fire in the order they were set.
  std::uint64_t order;
  std::function<void()> fn;
};

struct ClockState {
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  std::atomic<bool> manual{false};
  std::atomic<double> manualNow{0.0};

  std::mutex mutex;
  std::map<int, Timer> timers;
  int nextId = 1;
  std::uint64_t nextOrder = 1;
};

ClockState& State() {
  static ClockState* s = new ClockState();  // the watchdog thread may read it during exit
  return *s;
}

double RealNow(ClockState& s) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - s.start).count();
}

}  // namespace

double Clock::Now() {
  ClockState& s = State();
  return s.manual.load() ? s.manualNow.load() : RealNow(s);
}

void Clock::SetManual(bool manual) {
  ClockState& s = State();
  if (manual == s.manual.load()) return;
  // Stored before the mode flips, so a thread that sees manual mode finds the current time and not
  // a leftover value.
  if (manual) s.manualNow.store(RealNow(s));
  s.manual.store(manual);
}

bool Clock::IsManual() { return State().manual.load(); }

void Clock::Advance(double seconds) {
  ClockState& s = State();
  // Written as a negated comparison so that NaN is turned away too; once added, it would stay in
  // the time for good.
  if (!s.manual.load() || !(seconds > 0)) return;  // real time cannot be pushed; time never runs back
  double now = s.manualNow.load();
  // A failed exchange reloads now, so the retry adds to the fresh total. Two concurrent calls with
  // 0.5 move time by 1.0.
  while (!s.manualNow.compare_exchange_weak(now, now + seconds)) {
  }
}

int Clock::After(double seconds, std::function<void()> fn) {
  if (!(seconds > 0)) seconds = 0;  // negative or NaN: next drain
  ClockState& s = State();
  double due = Now() + seconds;
  std::lock_guard<std::mutex> lock(s.mutex);
  int id = s.nextId++;
  if (s.nextId <= 0) s.nextId = 1;
  s.timers.emplace(id, Timer{due, s.nextOrder++, std::move(fn)});
  return id;
}

bool Clock::Cancel(int id) {
  ClockState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.timers.erase(id) > 0;
}

int Clock::PendingTimers() {
  ClockState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return static_cast<int>(s.timers.size());
}

void Clock::FireDue() {
  ClockState& s = State();
  double now = Now();
  // Holds ids and sort keys, not iterators, because callbacks run without the mutex and may add or
  // cancel timers meanwhile.
  std::vector<std::pair<int, std::pair<double, std::uint64_t>>> due;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    std::uint64_t limit = s.nextOrder;
    for (auto& [id, t] : s.timers)
      if (t.due <= now + kDueSlack && t.order < limit) due.push_back({id, {t.due, t.order}});
  }
  std::sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.second < b.second; });
  for (auto& [id, key] : due) {
    std::function<void()> fn;
    {
      std::lock_guard<std::mutex> lock(s.mutex);
      auto it = s.timers.find(id);
      if (it == s.timers.end()) continue;  // cancelled by an earlier timer of this drain
      // Taken out and erased before the call, so the callback can use After or Cancel without
      // blocking on the mutex, and cancelling its own id returns false.
      fn = std::move(it->second.fn);
      s.timers.erase(it);
    }
    RunGuarded("timer", fn);
  }
}

void Clock::DropAllTimers() {
  ClockState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.timers.clear();
}

}  // namespace kit
