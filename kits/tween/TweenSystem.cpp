#include "kits/tween/TweenSystem.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/Transform.h"
#include "sdk/kit/KitLog.h"

namespace kit::tw {

using detail::Channel;
using detail::Item;
using detail::Motion;
using detail::Record;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Frame times are sums of doubles; a playhead this close to a loop end is at it.
constexpr double kEps = 1e-6;

double Total(const Record& r) {
  if (r.loops < 0) return std::numeric_limits<double>::infinity();
  return r.delay + r.duration * r.loops;
}

// Loop ends at or before `local` (seconds after the delay).
long long Reached(const Record& r, double local) {
  if (r.duration <= 0) return r.loops < 0 ? 0 : r.loops;
  double b = std::floor((local + kEps) / r.duration);
  if (r.loops >= 0 && b > r.loops) b = r.loops;
  return static_cast<long long>(b);
}

// The loop a local time falls in and the time inside it; a loop end belongs to the loop it ends.
void Split(const Record& r, double local, long long& cycle, double& t) {
  const double d = r.duration;
  if (d <= 0) {
    cycle = r.loops < 0 ? 0 : r.loops - 1;
    t = 0;
    return;
  }
  long long c = static_cast<long long>(std::floor((local + kEps) / d));
  double within = local - static_cast<double>(c) * d;
  if (c > 0 && within <= kEps) {
    cycle = c - 1;
    t = d;
  } else {
    cycle = c;
    t = std::max(within, 0.0);
  }
  if (r.loops >= 0 && cycle >= r.loops) {
    cycle = r.loops - 1;
    t = d;
  }
}

bool IsRotation(Channel c) { return c == Channel::Rotation || c == Channel::LocalRotation; }

engine::Transform* TransformOf(Record& r) { return static_cast<engine::Transform*>(r.subject.get()); }

Vector3 ReadVector(const engine::Transform& t, Channel c) {
  switch (c) {
    case Channel::Position: return t.position();
    case Channel::LocalPosition: return t.localPosition();
    case Channel::LocalScale: return t.localScale();
    default: return Vector3::zero;
  }
}

Quaternion ReadRotation(const engine::Transform& t, Channel c) {
  return c == Channel::Rotation ? t.rotation() : t.localRotation();
}

// Nearest whole number, halves to even, like the engine's rounding.
int RoundToInt(double v) {
  double r = std::floor(v + 0.5);
  if (r - v == 0.5 && std::fmod(r, 2.0) != 0.0) r -= 1.0;
  return engine::SaturateToInt(r);
}

// A punch or shake offset: smooth swings between the keys, spaced evenly over the tween.
Vector3 KeyOffset(const std::vector<Vector3>& keys, double f) {
  if (keys.size() < 2) return Vector3::zero;
  const std::size_t segments = keys.size() - 1;
  double x = std::clamp(f, 0.0, 1.0) * static_cast<double>(segments);
  std::size_t i = std::min(static_cast<std::size_t>(x), segments - 1);
  double w = x - static_cast<double>(i);
  float s = static_cast<float>((1.0 - std::cos(w * 3.14159265358979)) * 0.5);
  return Vector3::LerpUnclamped(keys[i], keys[i + 1], s);
}

Quaternion IncrementalTurn(const Record& r, long long cycles) {
  Quaternion delta = r.qTo * Quaternion::Inverse(r.qFrom);
  float degrees;
  Vector3 axis;
  delta.ToAngleAxis(degrees, axis);
  if (degrees > 180.0f) degrees -= 360.0f;
  return Quaternion::AngleAxis(static_cast<float>(degrees * static_cast<double>(cycles)), axis);
}

void Warn(const std::string& text) { KitLog::Warning("tween", text); }

}  // namespace

// ---------------------------------------------------------------- module

TweenSystem& TweenSystem::Get() {
  engine::Engine& e = engine::Engine::Current();
  if (auto* s = e.GetModule<TweenSystem>()) return *s;
  return e.AddModule(std::make_unique<TweenSystem>());
}

TweenSystem* TweenSystem::Find() {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  return e ? e->GetModule<TweenSystem>() : nullptr;
}

TweenSystem::TweenSystem() : engine_(&engine::Engine::Current()) {
  lastTime_ = engine_->clock().time;
  lastUnscaled_ = engine_->clock().unscaledTime;
  active_.reserve(kBlock);
  pending_.reserve(kBlock);
}

TweenSystem::~TweenSystem() = default;

int TweenSystem::ActiveCount() const {
  int n = 0;
  for (const auto* list : {&active_, &pending_})
    for (const Record* r : *list) n += (r->alive && !r->parent) ? 1 : 0;
  return n;
}

Record* TweenSystem::Resolve(std::uint32_t slot, std::uint32_t generation) const {
  std::size_t block = slot / kBlock;
  if (block >= blocks_.size()) return nullptr;
  Record& r = blocks_[block][slot % kBlock];
  return (r.alive && r.generation == generation) ? &r : nullptr;
}

Record& TweenSystem::Create(Motion motion, Channel channel, float duration, const engine::Object* target) {
  if (freeSlots_.empty()) {
    auto block = std::make_unique<Record[]>(kBlock);
    const auto base = static_cast<std::uint32_t>(blocks_.size() * kBlock);
    for (std::size_t i = 0; i < kBlock; ++i) block[i].slot = base + static_cast<std::uint32_t>(i);
    blocks_.push_back(std::move(block));
    // Lowest slots first, so a small game keeps reusing the same few records.
    for (std::size_t i = kBlock; i-- > 0;) freeSlots_.push_back(base + static_cast<std::uint32_t>(i));
  }
  std::uint32_t slot = freeSlots_.back();
  freeSlots_.pop_back();
  Record& r = blocks_[slot / kBlock][slot % kBlock];
  r.alive = true;
  r.motion = motion;
  r.channel = channel;
  r.duration = duration > 1e-6f ? duration : 0.0;  // NaN too
  // Punches, shakes and sequences carry their own shape; they play their time linearly.
  r.ease = motion == Motion::Lerp ? kDefaultEase : Ease::Linear;
  if (target) {
    r.target = engine::Ref<engine::Object>(const_cast<engine::Object*>(target));
    r.hasTarget = true;
    if (channel != Channel::Custom && channel != Channel::None) r.subject = r.target;
  }
  r.createdFrame = engine_->clock().frameCount;
  pending_.push_back(&r);
  return r;
}

void TweenSystem::OnAfterUpdate() {
  const auto& clock = engine_->clock();
  const double scaled = clock.time - lastTime_;
  const double unscaled = clock.unscaledTime - lastUnscaled_;
  lastTime_ = clock.time;
  lastUnscaled_ = clock.unscaledTime;

  // Tweens made before this pass join it; ones made by its callbacks wait for the next, so a
  // tween rebuilt on completion never runs inside the call that completed it.
  active_.insert(active_.end(), pending_.begin(), pending_.end());
  pending_.clear();
  const std::size_t count = active_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Record* r = active_[i];
    if (!r->alive || r->parent) continue;
    if (r->hasTarget && !r->target) {
      Release(*r, false);
      continue;
    }
    if (r->paused || r->complete) continue;
    double dt = r->unscaled ? unscaled : scaled;
    if (r->fresh) {
      r->fresh = false;
      // Made earlier in this frame: no time has passed for it yet.
      if (r->createdFrame == clock.frameCount) dt = 0;
    }
    if (dt <= 0 && r->started) continue;
    Advance(*r, std::max(dt, 0.0));
  }

  auto gone = [](Record* r) { return !r->alive || r->parent; };
  std::erase_if(active_, gone);
  std::erase_if(pending_, gone);
  for (Record* r : killed_) Free(*r);
  killed_.clear();
}

// ---------------------------------------------------------------- playing

void TweenSystem::Advance(Record& r, double dt) {
  Run run = BeginRun(r);
  if (!MoveTo(r, std::max(r.pos, 0.0) + dt, Mode::Play, run)) return;
  Finish(r, run);
}

void TweenSystem::Finish(Record& r, const Run& run) {
  if (!run.live()) return;
  if (r.dropped) {
    Release(r, false);
    return;
  }
  if (r.complete && r.autoKill) Release(r, true);
}

bool TweenSystem::MoveTo(Record& r, double to, Mode mode, const Run& run) {
  const double from = r.pos;
  // Moving on past a shortened end still counts as moving on.
  const bool backwards = to < from;
  if (to > Total(r)) to = Total(r);

  if (to < r.delay - kEps) {
    // Before the start, or still waiting out the delay.
    const bool wasWaiting = from < r.delay - kEps;
    r.pos = to < 0 ? -1.0 : to;
    if (!r.started || wasWaiting) return true;
    r.loopsDone = 0;
    r.complete = false;
    if (r.motion == Motion::Timeline) {
      if (!Position(r, 0, 0.0, mode, run)) return false;
      r.tau = -1;  // its callbacks at 0 fire again next time
    } else {
      ApplyExact(r, false);
    }
    return true;
  }

  if (!r.started) {
    if (!Start(r)) return true;
    r.pos = r.delay;
    if (mode != Mode::Silent && !Call(r, detail::kOnStart, run)) return false;
  }
  const double l1 = std::max(to - r.delay, 0.0);
  r.pos = to;
  long long cycle;
  double t;

  if (backwards) {
    // Backwards: a jump, or a yoyo sequence playing its children back.
    r.complete = false;
    r.loopsDone = Reached(r, l1);
    Split(r, l1, cycle, t);
    if (!ApplyAt(r, cycle, t, mode, run)) return false;
    return mode == Mode::Silent || Call(r, detail::kOnUpdate, run);
  }

  const bool endless = r.loops < 0;
  const long long b0 = r.loopsDone;
  const long long b1 = r.duration > 0 ? Reached(r, l1) : (endless ? b0 + 1 : r.loops);
  const long long last = endless ? LLONG_MAX : r.loops;
  if (mode == Mode::Play) {
    // Every loop end passed lands exactly before its callback runs.
    for (long long b = b0 + 1; b <= b1 && b < last; ++b) {
      r.loopsDone = b;
      if (!ApplyCycleEnd(r, b - 1, mode, run)) return false;
      if (!Call(r, detail::kOnStepComplete, run)) return false;
    }
  }
  r.loopsDone = b1;
  const bool finished = !endless && b1 >= r.loops;
  if (finished) {
    if (!ApplyCycleEnd(r, r.loops - 1, mode, run)) return false;
  } else if (r.duration > 0) {
    Split(r, l1, cycle, t);
    if (!ApplyAt(r, cycle, t, mode, run)) return false;
  } else if (mode != Mode::Play && b1 > 0) {
    // A zero-length endless loop rests at a loop end.
    if (!ApplyCycleEnd(r, b1 - 1, mode, run)) return false;
  }
  if (mode == Mode::Silent) return true;
  if (!Call(r, detail::kOnUpdate, run)) return false;
  // Once per pass through the end (a top-level tween also when its loops were cut short).
  const bool justFinished = finished && (&r == run.root ? !r.complete : b0 < r.loops);
  if (justFinished) {
    if (&r == run.root) r.complete = true;
    if (!Call(r, detail::kOnStepComplete, run)) return false;
    if (!Call(r, detail::kOnComplete, run)) return false;
  }
  return true;
}

bool TweenSystem::Start(Record& r) {
  r.started = true;
  if (r.motion == Motion::Timeline) return true;
  if (r.channel == Channel::Custom) {
    try {
      std::visit(
          [&r](auto& a) {
            using A = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<A, detail::Access<float>> || std::is_same_v<A, detail::Access<int>>) {
              r.from[0] = a.get();
            } else if constexpr (std::is_same_v<A, detail::Access<engine::Vector2>>) {
              auto v = a.get();
              r.from[0] = v.x;
              r.from[1] = v.y;
            } else if constexpr (std::is_same_v<A, detail::Access<engine::Vector3>>) {
              auto v = a.get();
              r.from[0] = v.x;
              r.from[1] = v.y;
              r.from[2] = v.z;
            } else if constexpr (std::is_same_v<A, detail::Access<engine::Color>>) {
              auto c = a.get();
              r.from[0] = c.r;
              r.from[1] = c.g;
              r.from[2] = c.b;
              r.from[3] = c.a;
            }
          },
          r.access);
    } catch (const std::exception& e) {
      engine_->ReportException(e, r.target.get());
      r.dropped = true;
      return false;
    }
  } else {
    engine::Transform* tr = TransformOf(r);
    if (!tr) {
      r.dropped = true;
      return false;
    }
    if (IsRotation(r.channel)) {
      r.qFrom = ReadRotation(*tr, r.channel);
      if (r.motion != Motion::Lerp) {
        Vector3 e = r.qFrom.eulerAngles();
        r.from[0] = e.x;
        r.from[1] = e.y;
        r.from[2] = e.z;
        r.qTo = r.qFrom;
      } else if (r.rotateMode == RotateMode::Beyond360) {
        Vector3 e = r.qFrom.eulerAngles();
        r.from[0] = e.x;
        r.from[1] = e.y;
        r.from[2] = e.z;
      }
      return true;
    }
    Vector3 v = ReadVector(*tr, r.channel);
    r.from[0] = v.x;
    r.from[1] = v.y;
    r.from[2] = v.z;
  }
  if (r.motion != Motion::Lerp) {
    std::copy(std::begin(r.from), std::end(r.from), std::begin(r.to));
  } else if (r.axis >= 0) {
    for (int i = 0; i < 4; ++i)
      if (i != r.axis) r.to[i] = r.from[i];
  }
  return true;
}

bool TweenSystem::ApplyAt(Record& r, long long cycle, double t, Mode mode, const Run& run) {
  const double d = r.duration;
  if (d <= 0 || t >= d - kEps) return ApplyCycleEnd(r, cycle, mode, run);
  double u = t / d;
  if (r.loopType == LoopType::Yoyo && (cycle & 1)) u = 1.0 - u;
  const double f = r.ease == Ease::Linear ? u : static_cast<double>(Evaluate(r.ease, static_cast<float>(u)));
  if (r.motion == Motion::Timeline) return Position(r, cycle, std::clamp(f * d, 0.0, d), mode, run);
  ApplyFraction(r, static_cast<float>(f), cycle);
  return true;
}

bool TweenSystem::ApplyCycleEnd(Record& r, long long cycle, Mode mode, const Run& run) {
  const bool back = r.loopType == LoopType::Yoyo && (cycle & 1);
  if (r.motion == Motion::Timeline) return Position(r, cycle, back ? 0.0 : r.duration, mode, run);
  if (back) ApplyExact(r, false);
  else if (r.loopType == LoopType::Incremental && cycle > 0) ApplyFraction(r, 1.0f, cycle);
  else ApplyExact(r, true);
  return true;
}

bool TweenSystem::Position(Record& seq, long long cycle, double tau, Mode mode, const Run& run) {
  if (cycle != seq.tauCycle) {
    if (seq.loopType != LoopType::Yoyo && cycle > seq.tauCycle && seq.tau >= 0) {
      // A new loop starts over: everything back to its start, last first, quietly.
      for (std::size_t i = seq.items.size(); i-- > 0;) {
        Item& it = seq.items[i];
        if (it.tween && !MoveChild(*it.tween, it.at, -1.0, Mode::Silent, run)) return false;
      }
      seq.tau = -1;
    }
    seq.tauCycle = cycle;
  }
  const double prev = seq.tau;
  if (tau == prev) return true;
  seq.tau = tau;
  const bool forward = tau > prev;
  const std::size_t n = seq.items.size();
  for (std::size_t k = 0; k < n; ++k) {
    Item& it = seq.items[forward ? k : n - 1 - k];
    if (it.tween) {
      if (!MoveChild(*it.tween, it.at, tau, mode, run)) return false;
      continue;
    }
    const bool passed = forward ? (it.at > prev + kEps && it.at <= tau + kEps)
                                : (it.at >= tau - kEps && it.at < prev - kEps);
    if (!passed || mode == Mode::Silent || !it.callback) continue;
    std::function<void()> fn = std::move(it.callback);
    engine_->Guard(seq.target.get(), fn);
    if (!it.callback) it.callback = std::move(fn);
    if (!run.live()) return false;
  }
  return true;
}

bool TweenSystem::MoveChild(Record& child, double at, double tau, Mode mode, const Run& run) {
  if (child.dropped) return true;
  if (child.hasTarget && !child.target) {
    child.dropped = true;
    return true;
  }
  const double local = tau - at;
  if (local < 0) {
    if (child.pos < 0 || !child.started) {
      child.pos = -1;
      return true;
    }
  } else if (child.started && std::min(local, Total(child)) == child.pos) {
    return true;  // finished or not moved: leave later items on the same property alone
  }
  return MoveTo(child, local, mode, run);
}

void TweenSystem::ApplyFraction(Record& r, float f, long long cycle) {
  const double k = r.loopType == LoopType::Incremental ? static_cast<double>(cycle) : 0.0;
  if (r.motion == Motion::Punch || r.motion == Motion::Shake) {
    Vector3 off = KeyOffset(r.keys, f);
    double v[4] = {r.from[0] + off.x, r.from[1] + off.y, r.from[2] + off.z, 0};
    if (IsRotation(r.channel))
      WriteRotation(r, Quaternion::Euler(static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])));
    else WriteVector(r, v);
    return;
  }
  if (IsRotation(r.channel)) {
    if (r.rotateMode == RotateMode::Shortest) {
      Quaternion q = Quaternion::SlerpUnclamped(r.qFrom, r.qTo, f);
      if (k > 0) q = IncrementalTurn(r, cycle) * q;
      WriteRotation(r, q);
    } else {
      float e[3];
      for (int i = 0; i < 3; ++i) e[i] = static_cast<float>(r.from[i] + (r.to[i] - r.from[i]) * (f + k));
      WriteRotation(r, Quaternion::Euler(e[0], e[1], e[2]));
    }
    return;
  }
  double v[4];
  for (int i = 0; i < 4; ++i) v[i] = r.from[i] + (r.to[i] - r.from[i]) * (f + k);
  WriteVector(r, v);
}

void TweenSystem::ApplyExact(Record& r, bool atEnd) {
  const bool ends = r.motion == Motion::Lerp && atEnd;
  if (IsRotation(r.channel)) WriteRotation(r, ends ? r.qTo : r.qFrom);
  else WriteVector(r, ends ? r.to : r.from);
}

void TweenSystem::WriteVector(Record& r, const double* in) {
  double v[4] = {in[0], in[1], in[2], in[3]};
  if (r.snap)
    for (double& x : v) x = engine::Mathf::Round(static_cast<float>(x));
  if (r.channel != Channel::Custom) {
    engine::Transform* tr = TransformOf(r);
    if (!tr) {
      r.dropped = true;
      return;
    }
    Vector3 out(static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]));
    if (r.axis >= 0) {
      Vector3 cur = ReadVector(*tr, r.channel);
      cur[r.axis] = out[r.axis];
      out = cur;
    }
    switch (r.channel) {
      case Channel::Position: tr->SetPosition(out); break;
      case Channel::LocalPosition: tr->SetLocalPosition(out); break;
      case Channel::LocalScale: tr->SetLocalScale(out); break;
      default: break;
    }
    return;
  }
  if (r.hasTarget && !r.target) {
    r.dropped = true;
    return;
  }
  try {
    std::visit(
        [&](auto& a) {
          using A = std::decay_t<decltype(a)>;
          auto f = [&](int i) { return static_cast<float>(v[i]); };
          if constexpr (std::is_same_v<A, detail::Access<float>>) {
            a.set(f(0));
          } else if constexpr (std::is_same_v<A, detail::Access<int>>) {
            a.set(RoundToInt(v[0]));
          } else if constexpr (std::is_same_v<A, detail::Access<engine::Vector2>>) {
            a.set(engine::Vector2(f(0), f(1)));
          } else if constexpr (std::is_same_v<A, detail::Access<engine::Vector3>>) {
            a.set(Vector3(f(0), f(1), f(2)));
          } else if constexpr (std::is_same_v<A, detail::Access<engine::Color>>) {
            engine::Color c(f(0), f(1), f(2), f(3));
            if (r.axis >= 0) {
              engine::Color cur = a.get();
              cur[r.axis] = c[r.axis];
              c = cur;
            }
            a.set(c);
          }
        },
        r.access);
  } catch (const std::exception& e) {
    engine_->ReportException(e, r.target.get());
    r.dropped = true;
  }
}

void TweenSystem::WriteRotation(Record& r, const Quaternion& q) {
  engine::Transform* tr = TransformOf(r);
  if (!tr) {
    r.dropped = true;
    return;
  }
  if (r.channel == Channel::Rotation) tr->SetRotation(q);
  else tr->SetLocalRotation(q);
}

bool TweenSystem::Call(Record& r, int which, const Run& run) {
  auto& slot = r.callbacks[which];
  if (slot) {
    // Moved out while it runs: a callback that replaces itself must not free the running one.
    std::function<void()> fn = std::move(slot);
    engine_->Guard(r.target.get(), fn);
    if (!slot) slot = std::move(fn);
  }
  return run.live();
}

// ---------------------------------------------------------------- control

bool TweenSystem::Nested(const Record& r, const char* op) const {
  if (!r.parent) return false;
  Warn(std::string(op) + ": the tween is inside a sequence; control the sequence instead");
  return true;
}

void TweenSystem::SetDelay(Record& r, float seconds) {
  if (Nested(r, "SetDelay") || r.started) return;
  r.delay = seconds > 0 ? seconds : 0.0;  // NaN too
}

void TweenSystem::SetLoops(Record& r, int loops, LoopType type) {
  if (Nested(r, "SetLoops")) return;
  if (r.motion == Motion::Timeline && type == LoopType::Incremental) {
    Warn("SetLoops: a sequence loops Incremental as Restart");
    type = LoopType::Restart;
  }
  r.loops = loops < 0 ? -1 : std::max(loops, 1);
  r.loopType = type;
}

void TweenSystem::Pause(Record& r) {
  if (!Nested(r, "Pause")) r.paused = true;
}

void TweenSystem::Play(Record& r) {
  if (!Nested(r, "Play")) r.paused = false;
}

void TweenSystem::Restart(Record& r) {
  if (Nested(r, "Restart")) return;
  Run run = BeginRun(r);
  if (r.started && !MoveTo(r, -1.0, Mode::Silent, run)) return;
  if (!run.live()) return;
  r.pos = 0;
  r.loopsDone = 0;
  r.complete = false;
  r.paused = false;
}

void TweenSystem::Goto(Record& r, float seconds, bool andPlay) {
  if (Nested(r, "Goto")) return;
  Run run = BeginRun(r);
  double to = r.delay + (seconds > 0 ? seconds : 0.0);
  if (!MoveTo(r, to, Mode::Jump, run) || !run.live()) return;
  if (r.complete || r.dropped) {
    Finish(r, run);
    return;
  }
  r.paused = !andPlay;
}

void TweenSystem::Complete(Record& r) {
  if (Nested(r, "Complete") || r.complete) return;
  Run run = BeginRun(r);
  if (r.loops >= 0) {
    if (MoveTo(r, Total(r), Mode::Jump, run)) Finish(r, run);
    return;
  }
  // An endless tween rests at the end of the loop it is in.
  if (!r.started && !MoveTo(r, r.delay, Mode::Jump, run)) return;
  double end = r.delay + static_cast<double>(r.loopsDone + 1) * r.duration;
  if (!MoveTo(r, end, Mode::Jump, run) || !Call(r, detail::kOnStepComplete, run)) return;
  if (r.dropped || r.autoKill) Release(r, !r.dropped);
  else r.paused = true;
}

void TweenSystem::Kill(Record& r, bool complete) {
  if (Nested(r, "Kill")) return;
  if (complete) {
    Complete(r);
    if (!r.alive) return;
  }
  Release(r, true);
}

bool TweenSystem::Matches(const Record& r, const engine::Object* target) {
  return r.hasTarget && r.target.get() == target;
}

int TweenSystem::KillTarget(const engine::Object* target, bool complete) {
  if (!target) return 0;
  int n = 0;
  for (auto* list : {&active_, &pending_}) {
    // By index: callbacks may add tweens while this runs.
    for (std::size_t i = 0; i < list->size(); ++i) {
      Record* r = (*list)[i];
      if (!r->alive || r->parent) continue;
      if (Matches(*r, target)) {
        Kill(*r, complete);
        ++n;
      } else if (r->motion == Motion::Timeline) {
        n += KillNested(*r, target, complete, Run{r, r->moves});
      }
    }
  }
  return n;
}

int TweenSystem::KillNested(Record& seq, const engine::Object* target, bool complete, const Run& run) {
  int n = 0;
  for (std::size_t i = 0; i < seq.items.size() && run.live(); ++i) {
    Record* c = seq.items[i].tween;
    if (!c || c->dropped) continue;
    if (Matches(*c, target)) {
      if (complete && !MoveTo(*c, Total(*c), Mode::Jump, run)) return n + 1;
      // It stays in the timeline, silent, so the sequence keeps its length.
      c->dropped = true;
      ++n;
      Call(*c, detail::kOnKill, run);
    } else if (c->motion == Motion::Timeline) {
      n += KillNested(*c, target, complete, run);
    }
  }
  return n;
}

void TweenSystem::Release(Record& r, bool callbacks) {
  if (!r.alive) return;
  r.alive = false;
  if (++r.generation == 0) r.generation = 1;  // every handle to it reads inactive from now on
  killed_.push_back(&r);
  for (Item& it : r.items)
    if (it.tween) Release(*it.tween, callbacks && !it.tween->dropped);
  // The record stays untouched until the end of the pass, so the callback can run in place.
  if (callbacks && r.callbacks[detail::kOnKill]) engine_->Guard(r.target.get(), r.callbacks[detail::kOnKill]);
}

void TweenSystem::Free(Record& r) {
  const std::uint32_t slot = r.slot, generation = r.generation;
  // Keep the vectors' storage for the next tween made in this slot.
  std::vector<Vector3> keys = std::move(r.keys);
  std::vector<Item> items = std::move(r.items);
  keys.clear();
  items.clear();
  r = Record{};
  r.keys = std::move(keys);
  r.items = std::move(items);
  r.slot = slot;
  r.generation = generation;
  freeSlots_.push_back(slot);
}

// ---------------------------------------------------------------- sequences

void TweenSystem::Add(Record& seq, Record* tween, Place place, float at, std::function<void()> callback,
                      const char* op) {
  if (seq.started || seq.parent) {
    Warn(std::string(op) + ": the sequence has already started or is nested; ignored");
    return;
  }
  double when = place == Place::Append ? seq.duration
                : place == Place::Join ? seq.lastStart
                                       : (at > 0 ? static_cast<double>(at) : 0.0);
  if (!tween) {
    Item it;
    it.callback = std::move(callback);
    it.at = when;
    seq.items.push_back(std::move(it));
    seq.duration = std::max(seq.duration, when);
    return;
  }
  if (tween == &seq || tween->parent || tween->started || !tween->fresh) {
    Warn(std::string(op) + ": only a tween that has not run yet can join a sequence; ignored");
    return;
  }
  if (tween->loops < 0) {
    Warn(std::string(op) + ": an endless tween plays once in a sequence");
    tween->loops = 1;
  }
  tween->parent = &seq;
  Item it;
  it.tween = tween;
  it.at = when;
  seq.items.push_back(std::move(it));
  seq.duration = std::max(seq.duration, when + Total(*tween));
  seq.lastStart = when;
}

void TweenSystem::AppendInterval(Record& seq, float seconds) {
  if (seq.started || seq.parent) {
    Warn("AppendInterval: the sequence has already started or is nested; ignored");
    return;
  }
  if (seconds > 0) seq.duration += seconds;
}

void TweenSystem::PrependInterval(Record& seq, float seconds) {
  if (seq.started || seq.parent) {
    Warn("PrependInterval: the sequence has already started or is nested; ignored");
    return;
  }
  if (!(seconds > 0)) return;
  for (Item& it : seq.items) it.at += seconds;
  seq.duration += seconds;
  seq.lastStart += seconds;
}

// ---------------------------------------------------------------- queries

float TweenSystem::Elapsed(const Record& r, bool includeLoops) const {
  const double local = std::max(r.pos - r.delay, 0.0);
  if (includeLoops) return static_cast<float>(local);
  long long cycle;
  double t;
  Split(r, local, cycle, t);
  return static_cast<float>(t);
}

float TweenSystem::Duration(const Record& r, bool includeLoops) const {
  if (!includeLoops) return static_cast<float>(r.duration);
  if (r.loops < 0) return std::numeric_limits<float>::infinity();
  return static_cast<float>(r.duration * r.loops);
}

}  // namespace kit::tw
