#pragma once
// Routines: C++20 coroutines owned by the behaviour that started them.
//   Routine Blink() { while (true) { co_await WaitForSeconds{0.5f}; Toggle(); } }
//   StartRoutine(Blink());
// They run at once up to their first wait. Write them as member functions or
// capture-less lambdas: a capturing lambda's captures die with the lambda object.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Behaviour;
struct RoutineState;

struct NextFrame {};
struct WaitFrames { int frames = 1; };
struct WaitForSeconds { float seconds = 0; };
struct WaitForSecondsRealtime { float seconds = 0; };
struct WaitForFixedUpdate {};
struct WaitForEndOfFrame {};
struct WaitUntil { std::function<bool()> predicate; };
struct WaitWhile { std::function<bool()> predicate; };

enum class WaitKind { None, Ready, NextFrame, Frames, Seconds, Realtime, FixedUpdate, EndOfFrame, Until, While, Routine };

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  // True once the routine has ended (returned, stopped or its host went away).
  bool done() const;
  bool valid() const { return static_cast<bool>(state_); }
  explicit operator bool() const { return valid() && !done(); }
  bool operator==(const RoutineHandle& o) const { return state_ == o.state_; }
  const std::shared_ptr<RoutineState>& state() const { return state_; }

 private:
  std::shared_ptr<RoutineState> state_;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct WaitAwaiter {
    RoutineState* state;
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;
    std::size_t slot = 0;  // its place in the engine's list of routines
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    // Frames come from pools of their own, one per size: a long list of routines lies packed
    // in the order they started, not between every other allocation of the game.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(WaitFrames w);
    WaitAwaiter await_transform(WaitForSeconds w);
    WaitAwaiter await_transform(WaitForSecondsRealtime w);
    WaitAwaiter await_transform(WaitForFixedUpdate);
    WaitAwaiter await_transform(WaitForEndOfFrame);
    WaitAwaiter await_transform(WaitUntil w);
    WaitAwaiter await_transform(WaitWhile w);
    WaitAwaiter await_transform(const RoutineHandle& h);
    // Awaiting a routine runs it on the same host and waits for its end.
    WaitAwaiter await_transform(Routine r);
    // Anything with isDone() (scene loads, service tasks) is waited on by polling.
    template <class T>
      requires requires(const T& t) { { t.isDone() } -> std::convertible_to<bool>; }
    WaitAwaiter await_transform(const T& op) {
      const T* p = &op;
      return await_transform(WaitUntil{[p] { return p->isDone(); }});
    }
    template <class T>
      requires requires(const T& t) { { t->isDone() } -> std::convertible_to<bool>; }
    WaitAwaiter await_transform(const T& op) {
      T copy = op;
      return await_transform(WaitUntil{[copy] { return copy->isDone(); }});
    }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// Fields a routine needs only for some waits or once it fails.
struct RoutineExtra {
  std::function<bool()> predicate;
  std::shared_ptr<RoutineState> awaited;
  std::vector<std::weak_ptr<RoutineState>> waiters;
  std::exception_ptr error;
};

// What handles and the host hold of a routine; it outlives the routine, to say it is done.
struct RoutineState {
  std::coroutine_handle<Routine::promise_type> handle;  // null once done
  Behaviour* host = nullptr;
  bool done = false;
  std::unique_ptr<RoutineExtra> extra;
  std::weak_ptr<RoutineState> self;

  RoutineExtra& Extra() {
    if (!extra) extra = std::make_unique<RoutineExtra>();
    return *extra;
  }
};

inline bool RoutineHandle::done() const { return !state_ || state_->done; }

// The engine's record of a live routine, one array of them in start order: the Routines pass
// reads nothing else of a routine that is not due, and only its frame besides when it is.
struct RoutineSlot {
  std::coroutine_handle<Routine::promise_type> frame;  // null once finished: a hole until the list is compacted
  std::shared_ptr<RoutineState> state;
  Behaviour* host = nullptr;
  double until = 0;
  std::uint64_t suspendStep = 0;
  int frames = 0;
  int suspendFrame = 0;
  WaitKind wait = WaitKind::None;
  bool running = false;
  bool stopped = false;  // ends once its current segment returns
  bool failed = false;   // threw; the error is in the state's extra
};

}  // namespace engine
