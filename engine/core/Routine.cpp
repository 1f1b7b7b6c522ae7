#include "engine/core/Routine.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// The promise's way into the engine's list of routines.
struct RoutineScheduler {
  static RoutineSlot& Slot(const Routine::promise_type& p) { return Engine::CurrentFast()->routines_[p.slot]; }
};

namespace {
// How far ahead the Routines pass asks for the frames it is about to resume.
constexpr std::size_t kPrefetchAhead = 8;

Routine::WaitAwaiter Suspend(Routine::promise_type& p, WaitKind kind) {
  const auto& clock = Engine::CurrentFast()->clock();
  RoutineSlot& s = RoutineScheduler::Slot(p);
  s.wait = kind;
  s.suspendFrame = clock.frameCount;
  s.suspendStep = clock.fixedPass;
  return {p.state, false};
}

// A NaN wait (a duration worked out from bad data) would never end; it counts as no wait.
double WaitSeconds(float seconds) { return std::isnan(seconds) ? 0.0 : static_cast<double>(seconds); }
}  // namespace

#if !defined(__SANITIZE_ADDRESS__)
namespace {
// Size classes of 16 bytes up to 512; bigger frames go to the heap.
class FramePool {
 public:
  static constexpr std::size_t kStep = 16, kClasses = 32, kChunk = 64 * 1024;
  ~FramePool() {
    for (void* c : chunks_) ::operator delete(c);
  }
  void* Take(std::size_t size) {
    const std::size_t k = (size + kStep - 1) / kStep - 1;
    if (k >= kClasses) return ::operator new(size);
    if (Free* f = free_[k]) {
      free_[k] = f->next;
      return f;
    }
    const std::size_t bytes = (k + 1) * kStep;
    Run& run = runs_[k];
    if (run.left < bytes) {
      run.next = static_cast<char*>(::operator new(kChunk));
      run.left = kChunk;
      chunks_.push_back(run.next);
    }
    void* p = run.next;
    run.next += bytes;
    run.left -= bytes;
    return p;
  }
  void Give(void* p, std::size_t size) {
    const std::size_t k = (size + kStep - 1) / kStep - 1;
    if (k >= kClasses) return ::operator delete(p);
    free_[k] = new (p) Free{free_[k]};
  }

 private:
  struct Free {
    Free* next;
  };
  struct Run {
    char* next = nullptr;
    std::size_t left = 0;
  };
  Free* free_[kClasses] = {};
  Run runs_[kClasses];
  std::vector<void*> chunks_;
};

FramePool& Frames() {
  thread_local FramePool pool;
  return pool;
}
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) { return Frames().Take(size); }
void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept { Frames().Give(frame, size); }
#else
// The sanitizer watches each frame on its own, which a pool would hide from it.
void* Routine::promise_type::operator new(std::size_t size) { return ::operator new(size); }
void Routine::promise_type::operator delete(void* frame, std::size_t) noexcept { ::operator delete(frame); }
#endif

void Routine::promise_type::unhandled_exception() {
  if (!state) return;
  state->Extra().error = std::current_exception();
  RoutineScheduler::Slot(*this).failed = true;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) { return Suspend(*this, WaitKind::NextFrame); }
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitFrames w) {
  auto a = Suspend(*this, WaitKind::Frames);
  RoutineScheduler::Slot(*this).frames = std::max(1, w.frames);
  return a;
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds w) {
  auto a = Suspend(*this, WaitKind::Seconds);
  RoutineScheduler::Slot(*this).until = Engine::Current().clock().time + WaitSeconds(w.seconds);
  return a;
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  auto a = Suspend(*this, WaitKind::Realtime);
  RoutineScheduler::Slot(*this).until = Engine::Current().clock().unscaledTime + WaitSeconds(w.seconds);
  return a;
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForFixedUpdate) {
  return Suspend(*this, WaitKind::FixedUpdate);
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
  return Suspend(*this, WaitKind::EndOfFrame);
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntil w) {
  auto a = Suspend(*this, WaitKind::Until);
  state->Extra().predicate = std::move(w.predicate);
  return a;
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitWhile w) {
  auto a = Suspend(*this, WaitKind::While);
  state->Extra().predicate = std::move(w.predicate);
  return a;
}
Routine::WaitAwaiter Routine::promise_type::await_transform(const RoutineHandle& h) {
  if (!h.state() || h.state()->done) return {state, true};
  auto a = Suspend(*this, WaitKind::Routine);
  state->Extra().awaited = h.state();
  h.state()->Extra().waiters.push_back(state->self);
  return a;
}
Routine::WaitAwaiter Routine::promise_type::await_transform(Routine r) {
  if (!state || !state->host) return {state, true};
  RoutineHandle child = Engine::Current().StartRoutine(*state->host, std::move(r));
  return await_transform(child);
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// ---------------------------------------------------------------- engine side

RoutineHandle Engine::StartRoutine(Behaviour& host, Routine routine) {
  auto h = routine.release();
  if (!h) return {};
  if (!host.gameObject().activeInHierarchy()) {
    Log::Error("Routine not started: '" + host.name() + "' is inactive", &host);
    h.destroy();
    return {};
  }
  auto state = std::make_shared<RoutineState>();
  state->handle = h;
  state->host = &host;
  state->self = state;
  h.promise().state = state.get();
  h.promise().slot = routines_.size();
  RoutineSlot slot;
  slot.frame = h;
  slot.state = state;
  slot.host = &host;
  routines_.push_back(std::move(slot));
  host.routines_.push_back(state);
  ResumeRoutine(h.promise().slot);
  return RoutineHandle(state);
}

void Engine::ResumeRoutine(std::size_t index) {
  RoutineSlot* s = &routines_[index];
  if (!s->frame || s->stopped) return;
  const WaitKind was = s->wait;
  if (was == WaitKind::FixedUpdate) --fixedWaiters_;
  if (was == WaitKind::EndOfFrame) --endOfFrameWaiters_;
  s->wait = WaitKind::None;
  RoutineState* r = s->state.get();
  if (was == WaitKind::Until || was == WaitKind::While || was == WaitKind::Routine) {
    r->extra->predicate = nullptr;
    r->extra->awaited.reset();
  }
  // The slot holds the state while it runs (its host may go in the middle): a running routine
  // is only marked stopped, and the list is not compacted inside a pass.
  s->running = true;
  {
    FrameProfile::Probe probe(FrameProfile::On() && r->host ? std::string_view(r->host->GetType().name) : "", "routine");
    s->frame.resume();
  }
  s = &routines_[index];  // the list may have grown meanwhile
  s->running = false;
  if (s->failed) {
    s->failed = false;
    std::exception_ptr err = r->extra->error;
    r->extra->error = nullptr;
    try {
      std::rethrow_exception(err);
    } catch (const std::exception& e) {
      ReportException(e, r->host);
    } catch (...) {
      Log::ExceptionText("unknown exception in routine", r->host);
    }
    s->stopped = true;  // a throwing routine ends
  }
  if (s->wait == WaitKind::FixedUpdate) ++fixedWaiters_;
  if (s->wait == WaitKind::EndOfFrame) ++endOfFrameWaiters_;
  if (s->stopped || s->frame.done()) FinishRoutine(r);
}

void Engine::FinishRoutine(RoutineState* r) {
  if (r->done) return;
  RoutineSlot& s = routines_[r->handle.promise().slot];
  if (s.running) {
    s.stopped = true;  // ends after its current segment
    return;
  }
  // The slot's hold goes with the hole it leaves; this one sees the rest through.
  std::shared_ptr<RoutineState> keep = std::move(s.state);
  r->done = true;
  if (s.wait == WaitKind::FixedUpdate) --fixedWaiters_;
  if (s.wait == WaitKind::EndOfFrame) --endOfFrameWaiters_;
  s.wait = WaitKind::None;
  s.frame = {};
  ++routineHoles_;
  auto h = r->handle;
  r->handle = {};
  h.destroy();
  if (Behaviour* host = r->host) {
    auto& v = host->routines_;
    auto it = std::find_if(v.begin(), v.end(), [r](const auto& p) { return p.get() == r; });
    if (it != v.end()) {
      *it = v.back();
      v.pop_back();
    }
  }
  // Routines waiting on this one go on right away.
  if (!r->extra) return;
  auto waiters = std::move(r->extra->waiters);
  r->extra->waiters.clear();
  for (auto& w : waiters)
    if (auto ws = w.lock(); ws && !ws->done && ws->host && !ws->host->IsPendingDestroy()) {
      const std::size_t index = ws->handle.promise().slot;
      if (routines_[index].wait == WaitKind::Routine && ws->extra && ws->extra->awaited.get() == r) ResumeRoutine(index);
    }
}

void Engine::StopRoutine(const RoutineHandle& handle) {
  if (auto s = handle.state()) FinishRoutine(s.get());
}

void Engine::StopRoutinesOf(Behaviour& host) {
  auto list = host.routines_;
  for (auto& r : list) FinishRoutine(r.get());
}

void Engine::CompactRoutines() {
  // Order kept; each routine that moves learns its new place.
  std::size_t w = 0;
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    if (!routines_[i].frame) continue;
    if (w != i) {
      routines_[w] = std::move(routines_[i]);
      routines_[w].frame.promise().slot = w;
    }
    ++w;
  }
  routines_.resize(w);
  routineHoles_ = 0;
}

void Engine::RunRoutines(WaitKind phase) {
  if (phase == WaitKind::EndOfFrame && endOfFrameWaiters_ <= 0) return;
  const int frame = clock_.frameCount;
  std::uint64_t fixedPass = clock_.fixedPass;
  if (phase == WaitKind::FixedUpdate) fixedPass = ++clock_.fixedPass;
  const double now = clock_.time + detail::kTimeEpsilon;
  const double unow = clock_.unscaledTime + detail::kTimeEpsilon;
  // By index: routines started meanwhile join the end of the list (and wait for the next pass).
  const std::size_t n = routines_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Frames lie wherever they were allocated: ask for them a little ahead, so a long list
    // costs memory bandwidth rather than a wait for every routine resumed.
    if (i + kPrefetchAhead < n)
      if (void* next = routines_[i + kPrefetchAhead].frame.address()) __builtin_prefetch(next);
    const RoutineSlot& s = routines_[i];
    if (!s.frame || s.running || s.stopped) continue;
    Behaviour* host = s.host;
    if (!host || host->IsPendingDestroy()) continue;
    bool go = false;
    if (phase == WaitKind::FixedUpdate) {
      // Everything that began waiting before this step's hooks finished.
      go = s.wait == WaitKind::FixedUpdate && s.suspendStep < fixedPass;
    } else if (phase == WaitKind::EndOfFrame) {
      go = s.wait == WaitKind::EndOfFrame;
    } else {
      switch (s.wait) {
        case WaitKind::Ready: go = true; break;
        case WaitKind::NextFrame: go = frame > s.suspendFrame; break;
        case WaitKind::Frames: go = frame >= s.suspendFrame + s.frames; break;
        case WaitKind::Seconds: go = frame > s.suspendFrame && now >= s.until; break;
        case WaitKind::Realtime: go = frame > s.suspendFrame && unow >= s.until; break;
        case WaitKind::Until:
        case WaitKind::While:
          if (frame > s.suspendFrame) {
            const WaitKind kind = s.wait;
            RoutineState* r = s.state.get();
            bool v = false;
            try {
              v = (r->extra && r->extra->predicate) ? r->extra->predicate() : true;
            } catch (const std::exception& e) {
              ReportException(e, host);
              FinishRoutine(r);
              continue;
            }
            go = kind == WaitKind::Until ? v : !v;
          }
          break;
        default: break;
      }
    }
    if (go) ResumeRoutine(i);
  }
  // Holes go once they are a good share of the list, so finishing routines cost no walk each.
  if (routineHoles_ > 0 && (routineHoles_ >= 64 || routineHoles_ * 4 >= routines_.size())) CompactRoutines();
}

}  // namespace engine
