/*
 * Starts the services in the background and hands callers a task that reports the outcome. A
 * request creates the task and sets a Clock timer, and the timer's callback later completes it
 * with success or an error. The mutex-guarded state keeps the task on offer and the number of the
 * timer still waiting, which lets repeated calls share one run and lets a reset cancel it.
 */
#include "sdk/svc/Core.h"

#include <mutex>
#include <optional>

#include "sdk/kit/Clock.h"
#include "sdk/kit/KitLog.h"
#include "sdk/kit/Knobs.h"

namespace kit::svc {
namespace {

constexpr const char* kKit = "svc";

struct CoreState {
  std::mutex mutex;
  std::optional<kit::Task<std::monostate>> current;
  int timer = 0;
};

CoreState& State() {
  static auto* s = new CoreState();
  return *s;
}

void TimerFired() {
  CoreState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.timer = 0;
}

}  // namespace

void Task::ContinueWithOnMainThread(std::function<void(const Task&)> fn) const {
  if (!fn) return;
  task_.ContinueWithOnMainThread([fn = std::move(fn)](const kit::Task<std::monostate>& t) { fn(Task(t)); });
}

Task Core::InitializeAsync(const InitializationOptions& options) {
  CoreState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Only a finished failure makes way for a new attempt. A run in progress or a success is handed
  // out again, and the options of the later call are then ignored.
  if (s.current && !(s.current->IsCompleted() && s.current->IsFaulted())) return Task(*s.current);

  TaskSource<std::monostate> source;
  s.current = source.GetTask();
  std::string environment = options.environmentName();
  if (environment.empty()) {
    s.timer = Clock::After(0, [source]() mutable {
      // Clears the timer number and gives up the mutex before the task completes, so code that
      // SetError may run can call back into Core without locking the mutex twice.
      TimerFired();
      const std::string message = "Environment name must not be empty";
      KitLog::Error(kKit, "initialization failed: " + message);
      source.SetError(message);
    });
    return Task(*s.current);
  }
  bool fail = Knobs::Bool("svc.fail", false);
  std::string message = Knobs::Text("svc.failMessage", "Services initialization failed");
  double delay = Knobs::Number("svc.initMs", 500) / 1000.0;
  s.timer = Clock::After(delay, [source, fail, message, environment]() mutable {
    TimerFired();
    if (fail) {
      KitLog::Error(kKit, "initialization failed: " + message);
      source.SetError(message);
      return;
    }
    KitLog::Info(kKit, "initialized (environment '" + environment + "')");
    source.SetResult(std::monostate{});
  });
  return Task(*s.current);
}

bool Core::IsInitialized() {
  CoreState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.current && s.current->IsCompleted() && !s.current->IsFaulted();
}

void Core::Reset() {
  CoreState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.timer) Clock::Cancel(s.timer);
  s.timer = 0;
  s.current.reset();
}

}  // namespace kit::svc
