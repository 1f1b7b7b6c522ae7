/*
 * Collects work from other threads and runs it, together with due timers, on the thread that calls
 * Drain. Timers and posted work both go through RunGuarded, which turns an exception into a log
 * line and a crash record, so one failing callback does not stop those after it.
 */
#include "sdk/kit/Dispatch.h"

#include <deque>
#include <exception>
#include <mutex>
#include <string>

#include "engine/core/Log.h"
#include "sdk/crash/Crash.h"
#include "sdk/kit/Clock.h"
#include "sdk/kit/Env.h"

namespace kit {
namespace {

struct DispatchState {
  std::mutex mutex;
  std::deque<std::function<void()>> work;
  bool draining = false;  // main thread only
};

DispatchState& State() {
  static DispatchState* s = new DispatchState();
  return *s;
}

void ReportFault(std::string_view where, const std::string& what) {
  engine::Log::ExceptionText("[kit:dispatch] exception in " + std::string(where) + ": " + what);
  crash::Crash::RecordException(what, crash::Crash::ReportUncaughtExceptionsAsFatal());
}

}  // namespace

void RunGuarded(std::string_view where, const std::function<void()>& fn) {
  if (!fn) return;
  try {
    fn();
  } catch (const std::exception& e) {
    ReportFault(where, e.what());
  } catch (...) {
    ReportFault(where, "unknown exception");
  }
}

void Dispatch::Post(std::function<void()> fn) {
  if (!fn) return;
  DispatchState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.work.push_back(std::move(fn));
}

void Dispatch::Drain() {
  DispatchState& s = State();
  if (s.draining) return;
  s.draining = true;
  Env::RefreshSnapshot();
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    // Taking the whole queue before the timers fire means that work posted by a timer or a
    // callback lands in the emptied queue and waits for the next drain. It also leaves the mutex
    // free, so callbacks can call Post.
    batch.swap(s.work);
  }
  Clock::FireDue();
  for (auto& fn : batch) RunGuarded("posted work", fn);
  s.draining = false;
}

std::size_t Dispatch::Pending() {
  DispatchState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.work.size();
}

void Dispatch::Reset() {
  DispatchState& s = State();
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    s.work.clear();
  }
  Clock::DropAllTimers();
}

}  // namespace kit
