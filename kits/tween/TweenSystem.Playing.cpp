/*
 * Moves a record's playhead and writes the values that follow from it. Advance and the control
 * operations go through MoveTo, which takes the start values on the first run, works out the loop
 * and the time inside it, and applies them with ApplyAt or ApplyCycleEnd. A sequence continues in
 * Position, which moves its children through MoveTo again; other tweens end in WriteVector or
 * WriteRotation. A false return means a callback killed or moved the root, so callers must stop at
 * once. A lost target or failing accessor sets dropped instead and returns true, and Finish
 * releases the root afterwards.
 */
#include "kits/tween/TweenSystem.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/Transform.h"
#include "kits/tween/TweenRecord.h"

namespace kit::tw {

using detail::Channel;
using detail::Item;
using detail::Motion;
using detail::Record;
using detail::kEps;
using detail::Reached;
using detail::Split;
using detail::Total;
using engine::Quaternion;
using engine::Vector3;

namespace {

bool IsRotation(Channel c) { return c == Channel::Rotation || c == Channel::LocalRotation; }

// Null once the transform is gone, so callers check before use. The cast relies on subject holding
// nothing but a Transform.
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
  // 2.5 first gives 3, which is exactly 0.5 above and odd, so it steps down to 2; 3.5 gives 4 and
  // stays.
  double r = std::floor(v + 0.5);
  if (r - v == 0.5 && std::fmod(r, 2.0) != 0.0) r -= 1.0;
  return engine::SaturateToInt(r);
}

// A punch or shake offset: smooth swings between the keys, spaced evenly over the tween.
Vector3 KeyOffset(const std::vector<Vector3>& keys, double f) {
  if (keys.size() < 2) return Vector3::zero;
  const std::size_t segments = keys.size() - 1;
  // Five keys make four segments: f = 0.6 gives x = 2.4, so segment 2 at w = 0.4, which the cosine
  // smooths to about 0.35. At f = 1 the index is held at the last segment with w = 1. The clamp
  // keeps an overshooting ease inside the keys.
  double x = std::clamp(f, 0.0, 1.0) * static_cast<double>(segments);
  std::size_t i = std::min(static_cast<std::size_t>(x), segments - 1);
  double w = x - static_cast<double>(i);
  float s = static_cast<float>((1.0 - std::cos(w * 3.14159265358979)) * 0.5);
  return Vector3::LerpUnclamped(keys[i], keys[i + 1], s);
}

Quaternion IncrementalTurn(const Record& r, long long cycles) {
  // Built so that delta * qFrom is qTo, which is why the caller multiplies the result on the left.
  Quaternion delta = r.qTo * Quaternion::Inverse(r.qFrom);
  float degrees;
  Vector3 axis;
  delta.ToAngleAxis(degrees, axis);
  // Takes the short way round: 350 degrees becomes -10, so three loops turn by -30 and not by
  // 1050.
  if (degrees > 180.0f) degrees -= 360.0f;
  return Quaternion::AngleAxis(static_cast<float>(degrees * static_cast<double>(cycles)), axis);
}

}  // namespace

// ---------------------------------------------------------------- playing

void TweenSystem::Advance(Record& r, double dt) {
  Run run = BeginRun(r);
  // A rewound playhead stands at -1, which is a marker and not a time, so it counts as 0 here.
  if (!MoveTo(r, std::max(r.pos, 0.0) + dt, Mode::Play, run)) return;
  Finish(r, run);
}

void TweenSystem::Finish(Record& r, const Run& run) {
  if (!run.live()) return;
  // A dropped tween goes without OnKill. A completed one with auto-kill off stays alive, so it can
  // be restarted.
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
    // Here nothing was written yet, or the start values are already back, so only the playhead
    // moves. Otherwise the tween is coming back out of its loops and must show its start values
    // again.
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
    // Start fails only by dropping the record. Returning true lets the run go on to Finish, or to
    // the sequence's next item.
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
    // Counting the loops afresh lets later play pass their ends again: with duration 1, going back
    // to 1.5 gives one loop done, cycle 1 and t = 0.5.
    r.loopsDone = Reached(r, l1);
    Split(r, l1, cycle, t);
    if (!ApplyAt(r, cycle, t, mode, run)) return false;
    return mode == Mode::Silent || Call(r, detail::kOnUpdate, run);
  }

  const bool endless = r.loops < 0;
  const long long b0 = r.loopsDone;
  // A zero-length endless tween does one loop per move, as it could otherwise never leave the
  // update; a finite one does all its loops at once.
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
    // Set before the callbacks, so completing the tween again from inside them does nothing. A
    // nested tween never sets it, since its sequence may play it through again; b0 tells whether
    // this move passed its end.
    if (&r == run.root) r.complete = true;
    if (!Call(r, detail::kOnStepComplete, run)) return false;
    if (!Call(r, detail::kOnComplete, run)) return false;
  }
  return true;
}

bool TweenSystem::Start(Record& r) {
  // Stays set through Restart and sequence loops, so the start values are read once and then
  // reused.
  r.started = true;
  if (r.motion == Motion::Timeline) return true;
  if (r.channel == Channel::Custom) {
    // The getter is the caller's code: a standard exception from it drops this tween and does not
    // escape into the update.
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
        // Punches and shakes add their offsets to these angles but finish on qFrom itself, so
        // converting to Euler angles and back leaves no error at the end.
        Vector3 e = r.qFrom.eulerAngles();
        r.from[0] = e.x;
        r.from[1] = e.y;
        r.from[2] = e.z;
        r.qTo = r.qFrom;
      } else if (r.rotateMode == RotateMode::Beyond360) {
        // A quaternion cannot tell 720 degrees from 0, so the angles are kept as numbers: from 10
        // to 720, halfway is 365.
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
    // The components not tweened get no distance to cover.
    for (int i = 0; i < 4; ++i)
      if (i != r.axis) r.to[i] = r.from[i];
  }
  return true;
}

bool TweenSystem::ApplyAt(Record& r, long long cycle, double t, Mode mode, const Run& run) {
  const double d = r.duration;
  // Within kEps of the end the exact end is written. This also keeps a zero duration out of the
  // division.
  if (d <= 0 || t >= d - kEps) return ApplyCycleEnd(r, cycle, mode, run);
  double u = t / d;
  // Mirrored before the ease, so odd loops retrace the same curve: a quarter into cycle 1, u is
  // 0.75.
  if (r.loopType == LoopType::Yoyo && (cycle & 1)) u = 1.0 - u;
  const double f = r.ease == Ease::Linear ? u : static_cast<double>(Evaluate(r.ease, static_cast<float>(u)));
  // On a sequence the ease bends the playhead. An overshoot of f = 1.1 with d = 2 would ask for
  // 2.2 and is held at 2.
  if (r.motion == Motion::Timeline) return Position(r, cycle, std::clamp(f * d, 0.0, d), mode, run);
  ApplyFraction(r, static_cast<float>(f), cycle);
  return true;
}

bool TweenSystem::ApplyCycleEnd(Record& r, long long cycle, Mode mode, const Run& run) {
  const bool back = r.loopType == LoopType::Yoyo && (cycle & 1);
  if (r.motion == Motion::Timeline) return Position(r, cycle, back ? 0.0 : r.duration, mode, run);
  // Odd yoyo loops end on the start value. An incremental tween from 0 to 10 ends cycle 2 at 30,
  // so only its cycle 0 can use the stored end.
  if (back) ApplyExact(r, false);
  else if (r.loopType == LoopType::Incremental && cycle > 0) ApplyFraction(r, 1.0f, cycle);
  else ApplyExact(r, true);
  return true;
}

bool TweenSystem::Position(Record& seq, long long cycle, double tau, Mode mode, const Run& run) {
  if (cycle != seq.tauCycle) {
    // Yoyo skips the rewind, since its next loop plays the children back from where they stand.
    // The reverse order matters when two children write one property: the earlier one's start
    // value must be written last.
    if (seq.loopType != LoopType::Yoyo && cycle > seq.tauCycle && seq.tau >= 0) {
      // A new loop starts over: everything back to its start, last first, quietly.
      for (std::size_t i = seq.items.size(); i-- > 0;) {
        Item& it = seq.items[i];
        if (it.tween && !MoveChild(*it.tween, it.at, -1.0, Mode::Silent, run)) return false;
      }
      // With -1 as the previous time, callbacks at 0 count as passed again.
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
    // Playing back visits the items in reverse, so on a shared property the earlier tween has the
    // last word.
    Item& it = seq.items[forward ? k : n - 1 - k];
    if (it.tween) {
      if (!MoveChild(*it.tween, it.at, tau, mode, run)) return false;
      continue;
    }
    // The time arrived at counts, the time left does not: moving from 0.5 to 1 fires a callback at
    // 1, but not the one at 0.5, which fired on arrival. Moving back fires only the one at 0.5.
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
  // A dropped child keeps its place and returns true, so its siblings play on.
  if (child.dropped) return true;
  if (child.hasTarget && !child.target) {
    child.dropped = true;
    return true;
  }
  const double local = tau - at;
  if (local < 0) {
    // A child not reached yet, or already rewound, is just parked before its start. One that has
    // played goes on to MoveTo, which restores its start values.
    if (child.pos < 0 || !child.started) {
      child.pos = -1;
      return true;
    }
  } else if (child.started && std::min(local, Total(child)) == child.pos) {
    // The exact comparison works because MoveTo stores this same clamped time: a child placed at 1
    // with a total of 0.5 has pos 0.5 at tau 2 and still at tau 3.
    return true;  // finished or not moved: leave later items on the same property alone
  }
  return MoveTo(child, local, mode, run);
}

void TweenSystem::ApplyFraction(Record& r, float f, long long cycle) {
  // Each earlier loop adds one full distance: from 0 to 10, cycle 2 at f = 0.5 gives 10 * 2.5 =
  // 25.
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
      // Unclamped, so an overshooting ease can turn past the end and come back.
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
  // Punches and shakes rest on their start at either end.
  const bool ends = r.motion == Motion::Lerp && atEnd;
  if (IsRotation(r.channel)) WriteRotation(r, ends ? r.qTo : r.qFrom);
  else WriteVector(r, ends ? r.to : r.from);
}

void TweenSystem::WriteVector(Record& r, const double* in) {
  // A copy, since the input may be the record's own start or end, which snapping must not change.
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
      // The other axes are read live, so a MoveX and a MoveY can share a transform without undoing
      // each other.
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
  // Checked before the accessors run, because they may reach into the target.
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

// The result speaks for the root even when r is nested: once a callback kills or moves the root,
// the whole walk is stale.
bool TweenSystem::Call(Record& r, int which, const Run& run) {
  auto& slot = r.callbacks[which];
  if (slot) {
    // Moved out while it runs: a callback that replaces itself must not free the running one.
    std::function<void()> fn = std::move(slot);
    engine_->Guard(r.target.get(), fn);
    // A slot filled in the meantime holds the replacement, which stays.
    if (!slot) slot = std::move(fn);
  }
  return run.live();
}

}  // namespace kit::tw
