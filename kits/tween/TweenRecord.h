#pragma once
// The record behind every tween handle, and the timing helpers the tween system's files share.
// Only the tween kit's own files include this; everyone else holds handles (Tween.h).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "kits/tween/Tween.h"
#include "kits/tween/TweenSystem.h"
#include "sdk/kit/KitLog.h"

namespace kit::tw {
namespace detail {

// What a tween writes.
enum class Channel : std::uint8_t { None, Position, LocalPosition, LocalScale, Rotation, LocalRotation, Custom };
// How it moves: from start to end, a punch or shake around the start, or a sequence's timeline.
enum class Motion : std::uint8_t { Lerp, Punch, Shake, Timeline };

template <class T>
struct Access {
  std::function<T()> get;
  std::function<void(T)> set;
};
using Accessor = std::variant<std::monostate, Access<float>, Access<engine::Vector2>, Access<engine::Vector3>,
                              Access<engine::Color>, Access<int>>;

// One entry of a sequence: a nested tween or a callback, at a time on the timeline.
struct Item {
  Record* tween = nullptr;
  std::function<void()> callback;
  double at = 0;
};

enum Callback { kOnStart, kOnUpdate, kOnStepComplete, kOnComplete, kOnKill, kCallbackCount };

struct Record {
  std::uint32_t slot = 0;
  std::uint32_t generation = 1;
  bool alive = false;
  Record* parent = nullptr;  // the sequence holding it

  Motion motion = Motion::Lerp;
  Channel channel = Channel::None;
  int axis = -1;  // one component only (MoveY, ToAlpha), else -1
  RotateMode rotateMode = RotateMode::Shortest;
  bool snap = false;
  Accessor access;
  // Start and end in the space the tween interpolates in (Euler degrees for Beyond360 turns,
  // the base Euler angles for rotation punches and shakes).
  double from[4] = {0, 0, 0, 0};
  double to[4] = {0, 0, 0, 0};
  // Rotation ends, written exactly.
  engine::Quaternion qFrom, qTo;
  std::vector<engine::Vector3> keys;  // punch and shake swings, first and last zero

  engine::Ref<engine::Object> target;  // for KillTarget; its destruction drops the tween
  bool hasTarget = false;
  engine::Ref<engine::Object> subject;  // the transform written, whatever the target is set to

  double duration = 0;  // one loop; a sequence's timeline
  double delay = 0;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  bool unscaled = false;
  bool autoKill = true;
  bool paused = false;
  bool started = false;   // start values taken
  bool complete = false;
  bool dropped = false;   // target gone or accessor failed: stops silently
  bool fresh = true;      // not advanced yet
  int createdFrame = 0;
  double pos = 0;         // playhead, delay included
  long long loopsDone = 0;
  std::uint32_t moves = 0;  // bumped by every outside move, so a callback's jump wins

  // Sequences.
  std::vector<Item> items;
  double lastStart = 0;
  double tau = -1;  // where the children stand on the timeline; -1 before the start
  long long tauCycle = 0;

  std::function<void()> callbacks[kCallbackCount];
};

// Frame times are sums of doubles; a playhead this close to a loop end is at it.
inline constexpr double kEps = 1e-6;

// Delay and every loop; infinity for endless loops.
inline double Total(const Record& r) {
  if (r.loops < 0) return std::numeric_limits<double>::infinity();
  return r.delay + r.duration * r.loops;
}

// Loop ends at or before `local` (seconds after the delay).
inline long long Reached(const Record& r, double local) {
  if (r.duration <= 0) return r.loops < 0 ? 0 : r.loops;
  double b = std::floor((local + kEps) / r.duration);
  if (r.loops >= 0 && b > r.loops) b = r.loops;
  return static_cast<long long>(b);
}

// The loop a local time falls in and the time inside it; a loop end belongs to the loop it ends.
inline void Split(const Record& r, double local, long long& cycle, double& t) {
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

inline void Warn(const std::string& text) { KitLog::Warning("tween", text); }

}  // namespace detail

inline bool TweenSystem::Run::live() const { return root->alive && root->moves == moves; }
inline TweenSystem::Run TweenSystem::BeginRun(detail::Record& r) { return Run{&r, ++r.moves}; }

}  // namespace kit::tw
