#include "engine/core/Routine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
Routine::WaitAwaiter Suspend(RoutineState* s, WaitKind kind) {
  auto& clock = Engine::CurrentFast()->clock();
  s->wait = kind;
  s->suspendFrame = clock.frameCount;
  s->suspendStep = clock.fixedPass;
  return {s, false};
}
}  // namespace

void Routine::promise_type::unhandled_exception() {
  if (state) state->Extra().error = std::current_exception();
}

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) { return Suspend(state, WaitKind::NextFrame); }
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitFrames w) {
  auto a = Suspend(state, WaitKind::Frames);
  state->frames = std::max(1, w.frames);
  return a;
}
// A NaN wait (a duration worked out from bad data) would never end; it counts as no wait.
static double WaitSeconds(float seconds) { return std::isnan(seconds) ? 0.0 : static_cast<double>(seconds); }

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds w) {
  auto a = Suspend(state, WaitKind::Seconds);
  state->until = Engine::Current().clock().time + WaitSeconds(w.seconds);
  return a;
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  auto a = Suspend(state, WaitKind::Realtime);
  state->until = Engine::Current().clock().unscaledTime + WaitSeconds(w.seconds);
  return a;
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForFixedUpdate) {
  return Suspend(state, WaitKind::FixedUpdate);
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
  return Suspend(state, WaitKind::EndOfFrame);
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntil w) {
  auto a = Suspend(state, WaitKind::Until);
  state->Extra().predicate = std::move(w.predicate);
  return a;
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitWhile w) {
  auto a = Suspend(state, WaitKind::While);
  state->Extra().predicate = std::move(w.predicate);
  return a;
}
Routine::WaitAwaiter Routine::promise_type::await_transform(const RoutineHandle& h) {
  if (!h.state() || h.state()->done) return {state, true};
  auto a = Suspend(state, WaitKind::Routine);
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
  state->seq = NextSequence();
  state->self = state;
  h.promise().state = state.get();
  routines_.push_back(state);
  host.routines_.push_back(state);
  ResumeRoutine(state.get());
  return RoutineHandle(state);
}

void Engine::ResumeRoutine(RoutineState* r) {
  if (r->done || r->stopped) return;
  if (r->wait == WaitKind::FixedUpdate) --fixedWaiters_;
  if (r->wait == WaitKind::EndOfFrame) --endOfFrameWaiters_;
  r->wait = WaitKind::None;
  if (r->extra) {
    r->extra->predicate = nullptr;
    r->extra->awaited.reset();
  }
  r->running = true;
  r->handle.resume();
  r->running = false;
  if (r->extra && r->extra->error) {
    std::exception_ptr err = r->extra->error;
    r->extra->error = nullptr;
    try {
      std::rethrow_exception(err);
    } catch (const std::exception& e) {
      ReportException(e, r->host);
    } catch (...) {
      Log::ExceptionText("unknown exception in routine", r->host);
    }
    r->stopped = true;  // a throwing routine ends
  }
  if (r->wait == WaitKind::FixedUpdate) ++fixedWaiters_;
  if (r->wait == WaitKind::EndOfFrame) ++endOfFrameWaiters_;
  if (r->stopped || r->handle.done()) FinishRoutine(r);
}

void Engine::FinishRoutine(RoutineState* r) {
  if (r->done) return;
  if (r->running) {
    r->stopped = true;  // ends after its current segment
    return;
  }
  r->done = true;
  if (r->wait == WaitKind::FixedUpdate) --fixedWaiters_;
  if (r->wait == WaitKind::EndOfFrame) --endOfFrameWaiters_;
  r->wait = WaitKind::None;
  if (r->handle) {
    auto h = r->handle;
    r->handle = {};
    h.destroy();
  }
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
    if (auto ws = w.lock(); ws && !ws->done && ws->wait == WaitKind::Routine && ws->extra && ws->extra->awaited.get() == r) {
      if (ws->host && !ws->host->IsPendingDestroy()) ResumeRoutine(ws.get());
    }
}

void Engine::StopRoutine(const RoutineHandle& handle) {
  if (auto s = handle.state()) {
    if (s->running) s->stopped = true;
    else FinishRoutine(s.get());
  }
}

void Engine::StopRoutinesOf(Behaviour& host) {
  auto list = host.routines_;
  for (auto& r : list) {
    if (r->running) r->stopped = true;
    else FinishRoutine(r.get());
  }
}

void Engine::RunRoutines(WaitKind phase) {
  if (phase == WaitKind::EndOfFrame && endOfFrameWaiters_ <= 0) return;
  const int frame = clock_.frameCount;
  std::uint64_t fixedPass = clock_.fixedPass;
  if (phase == WaitKind::FixedUpdate) fixedPass = ++clock_.fixedPass;
  const double now = clock_.time + detail::kTimeEpsilon;
  const double unow = clock_.unscaledTime + detail::kTimeEpsilon;
  // Raw pointers: the vector owns the states until the compaction below.
  std::size_t n = routines_.size();
  bool anyDone = false;
  for (std::size_t i = 0; i < n; ++i) {
    RoutineState* r = routines_[i].get();
    if (r->done) {
      anyDone = true;
      continue;
    }
    if (r->running || r->stopped) continue;
    Behaviour* host = r->host;
    if (!host || host->IsPendingDestroy()) continue;
    bool go = false;
    if (phase == WaitKind::FixedUpdate) {
      // Everything that began waiting before this step's hooks finished.
      go = r->wait == WaitKind::FixedUpdate && r->suspendStep < fixedPass;
    } else if (phase == WaitKind::EndOfFrame) {
      go = r->wait == WaitKind::EndOfFrame;
    } else {
      switch (r->wait) {
        case WaitKind::Ready: go = true; break;
        case WaitKind::NextFrame: go = frame > r->suspendFrame; break;
        case WaitKind::Frames: go = frame >= r->suspendFrame + r->frames; break;
        case WaitKind::Seconds: go = frame > r->suspendFrame && now >= r->until; break;
        case WaitKind::Realtime: go = frame > r->suspendFrame && unow >= r->until; break;
        case WaitKind::Until:
        case WaitKind::While:
          if (frame > r->suspendFrame) {
            bool v = false;
            try {
              v = (r->extra && r->extra->predicate) ? r->extra->predicate() : true;
            } catch (const std::exception& e) {
              ReportException(e, host);
              FinishRoutine(r);
              continue;
            }
            go = r->wait == WaitKind::Until ? v : !v;
          }
          break;
        default: break;
      }
    }
    // The state outlives this pass even if the vector grows: it is only freed below.
    if (go) ResumeRoutine(r);
    if (r->done) anyDone = true;
  }
  if (anyDone || routines_.size() > 64) {
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const auto& s) { return s->done; }), routines_.end());
  }
}

}  // namespace engine
