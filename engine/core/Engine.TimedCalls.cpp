/*
 * Runs a behaviour's named operations after a delay, once or repeatedly, on scaled game time.
 * Invoke appends an entry, CancelInvoke only marks entries, and RunTimedCalls fires what is due,
 * ordered by due time and then by request. RunTimedCalls removes entries only at its end, because
 * it works through indices into the same vector that the operations may append to.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// ---------------------------------------------------------------- timed calls

bool Engine::Invoke(Behaviour& host, std::string_view op, float delay, float rate, bool repeating) {
  const Operation* o = host.GetType().FindOperation(op);
  if (!o || o->kind != ArgKind::None) {
    Log::Warning("No operation '" + std::string(op) + "' on " + host.GetType().name, &host);
    return false;
  }
  // Written as a negation so that NaN is refused along with zero and negative rates.
  if (repeating && !(rate > 0)) {
    Log::Warning("InvokeRepeating '" + std::string(op) + "': rate must be positive; running once", &host);
    repeating = false;
  }
  TimedCall call;
  call.due = clock_.time + std::max(0.0f, delay);
  call.seq = NextSequence();
  call.host = Ref<Behaviour>(&host);
  call.hostRaw = &host;
  call.op = std::string(op);
  call.rate = rate;
  call.repeating = repeating;
  call.cancelled = false;
  call.passStamp = inTimedPass_ ? timedPass_ : -1;
  timedCalls_.push_back(std::move(call));
  return true;
}

void Engine::CancelInvoke(const Behaviour& host, std::string_view op, bool all) {
  for (auto& c : timedCalls_)
    if (c.hostRaw == &host && (all || c.op == op)) c.cancelled = true;
}

// Testing the handle as well as the address keeps an entry whose host is gone from matching a new
// behaviour at the same address.
bool Engine::IsInvoking(const Behaviour& host, std::string_view op, bool all) const {
  for (auto& c : timedCalls_)
    if (!c.cancelled && c.hostRaw == &host && c.host && (all || c.op == op)) return true;
  return false;
}

void Engine::RunTimedCalls() {
  if (clock_.timeScale == 0.0f) return;  // nothing comes due while time stands still
  ++timedPass_;
  inTimedPass_ = true;
  const double now = clock_.time + detail::kTimeEpsilon;

  // Delayed destroys become pending on game time.
  if (!delayedDestroys_.empty()) {
    std::vector<DelayedDestroy> due;
    // Those not yet due move to the front; the due ones follow in request order, whatever their
    // due times. RequestDestroy only marks and queues them, and ProcessDestroys frees them later.
    auto it = std::stable_partition(delayedDestroys_.begin(), delayedDestroys_.end(),
                                    [&](const DelayedDestroy& d) { return d.due > now; });
    due.assign(it, delayedDestroys_.end());
    delayedDestroys_.erase(it, delayedDestroys_.end());
    for (auto& d : due)
      if (Object* o = d.target.get()) RequestDestroy(*o, 0);
  }

  std::vector<std::size_t> dueIdx;
  for (std::size_t i = 0; i < timedCalls_.size(); ++i) {
    auto& c = timedCalls_[i];
    if (!c.cancelled && c.passStamp != timedPass_ && c.due <= now) dueIdx.push_back(i);
  }
  std::sort(dueIdx.begin(), dueIdx.end(), [this](std::size_t a, std::size_t b) {
    auto& x = timedCalls_[a];
    auto& y = timedCalls_[b];
    return x.due != y.due ? x.due < y.due : x.seq < y.seq;
  });
  for (std::size_t idx : dueIdx) {
    // Index stays valid: calls are only appended during the pass.
    TimedCall& c = timedCalls_[idx];
    // An operation run earlier in this pass may have cancelled this call or destroyed its host.
    if (c.cancelled) continue;
    Behaviour* host = c.host.get();
    if (!host || host->IsPendingDestroy()) {
      c.cancelled = true;
      continue;
    }
    // Counts from the due time, not from now, so lateness does not add up: due at 1.0 with rate
    // 0.5 and run at 1.02, the next is due at 1.5. Even far behind, a call runs once per pass.
    if (c.repeating) c.due += c.rate;
    else c.cancelled = true;
    // Copied because the operation may append to timedCalls_ and so invalidate c.
    std::string op = c.op;
    FrameProfile::Probe probe(FrameProfile::On() ? std::string_view(host->GetType().name) : "", op);
    if (const Operation* o = host->GetType().FindOperation(op)) Guard(host, [&] { o->call(*host, OpArg{}); });
  }
  inTimedPass_ = false;
  timedCalls_.erase(std::remove_if(timedCalls_.begin(), timedCalls_.end(),
                                   [](const TimedCall& c) { return c.cancelled || !c.host; }),
                    timedCalls_.end());
}

}  // namespace engine
