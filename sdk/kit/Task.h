#pragma once
// Result of an asynchronous kit call. Completed by the kit (on the main thread, from a timer);
// continuations registered after completion are posted, never run inside the registering call.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "sdk/kit/Dispatch.h"

namespace kit {

template <class T>
class TaskSource;

template <class T>
class Task {
 public:
  using Continuation = std::function<void(const Task<T>&)>;

  Task() = default;  // never completes

  bool IsCompleted() const { return state_ && state_->Done(); }
  bool IsFaulted() const { return state_ && state_->Faulted(); }
  // The value once completed without a fault; T{} before that.
  T Result() const { return state_ ? state_->Value() : T{}; }
  std::string Error() const { return state_ ? state_->ErrorText() : std::string(); }

  // Runs fn through Dispatch at the drain after completion.
  void ContinueWithOnMainThread(Continuation fn) const { Add(std::move(fn), true); }
  // Runs fn where the task completes (inside the kit's completion step).
  void ContinueWith(Continuation fn) const { Add(std::move(fn), false); }

 private:
  friend class TaskSource<T>;

  struct State {
    std::mutex mutex;
    bool done = false;
    bool faulted = false;
    T value{};
    std::string error;
    std::vector<std::pair<Continuation, bool>> continuations;  // (fn, on main thread)

    bool Done() {
      std::lock_guard<std::mutex> lock(mutex);
      return done;
    }
    bool Faulted() {
      std::lock_guard<std::mutex> lock(mutex);
      return faulted;
    }
    T Value() {
      std::lock_guard<std::mutex> lock(mutex);
      return value;
    }
    std::string ErrorText() {
      std::lock_guard<std::mutex> lock(mutex);
      return error;
    }
  };

  explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

  void Add(Continuation fn, bool onMainThread) const {
    if (!fn || !state_) return;
    {
      std::lock_guard<std::mutex> lock(state_->mutex);
      if (!state_->done) {
        state_->continuations.emplace_back(std::move(fn), onMainThread);
        return;
      }
    }
    Task self = *this;
    Dispatch::Post([self, fn = std::move(fn)] { fn(self); });
  }

  std::shared_ptr<State> state_;
};

template <class T>
class TaskSource {
 public:
  TaskSource() : state_(std::make_shared<typename Task<T>::State>()) {}

  Task<T> GetTask() const { return Task<T>(state_); }

  // The first completion wins; later ones are ignored.
  void SetResult(T value) { Complete(false, std::move(value), {}); }
  void SetError(std::string error) { Complete(true, T{}, std::move(error)); }

 private:
  void Complete(bool faulted, T value, std::string error) {
    std::vector<std::pair<typename Task<T>::Continuation, bool>> continuations;
    {
      std::lock_guard<std::mutex> lock(state_->mutex);
      if (state_->done) return;
      state_->done = true;
      state_->faulted = faulted;
      state_->value = std::move(value);
      state_->error = std::move(error);
      continuations.swap(state_->continuations);
    }
    Task<T> task(state_);
    for (auto& [fn, onMainThread] : continuations) {
      if (onMainThread)
        Dispatch::Post([task, fn = std::move(fn)] { fn(task); });
      else
        RunGuarded("task continuation", [&] { fn(task); });
    }
  }

  std::shared_ptr<typename Task<T>::State> state_;
};

}  // namespace kit
