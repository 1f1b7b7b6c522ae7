#pragma once
// Game services start-up: an asynchronous initialisation a routine waits for.
#include <functional>
#include <string>
#include <variant>

#include "sdk/kit/Task.h"

namespace kit::svc {

class InitializationOptions {
 public:
  InitializationOptions& SetEnvironmentName(std::string name) {
    environmentName_ = std::move(name);
    return *this;
  }
  const std::string& environmentName() const { return environmentName_; }

 private:
  std::string environmentName_;
};

// What InitializeAsync hands back. A routine waits on isDone(); after a failure it throws error().
class Task {
 public:
  Task() = default;
  bool isDone() const { return task_.IsCompleted(); }
  bool failed() const { return task_.IsFaulted(); }
  std::string error() const { return task_.Error(); }
  void ContinueWithOnMainThread(std::function<void(const Task&)> fn) const;

 private:
  friend class Core;
  explicit Task(kit::Task<std::monostate> task) : task_(std::move(task)) {}
  kit::Task<std::monostate> task_;
};

class Core {
 public:
  // Completes after knob svc.initMs (500); fails when svc.fail is set, or at once (next drain)
  // without an environment name. While one is running, or after success, returns that one.
  static Task InitializeAsync(const InitializationOptions& options);
  static bool IsInitialized();
  static void Reset();  // tests
};

}  // namespace kit::svc
