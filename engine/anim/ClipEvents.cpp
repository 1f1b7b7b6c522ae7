/*
 * Turns a step of normalised playback time into calls on an object's components. FireClipEvents
 * walks the cycles the step touches, places each event on the same scale as the step, and passes
 * those inside the interval to DispatchClipEvent, which looks the event's name up as an operation
 * on each component. The caller owns the ClipEventWarnings, so a missing receiver is logged once
 * per clip and name until that record is cleared.
 */
#include "engine/anim/ClipEvents.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Hash.h"

namespace engine::detail {

namespace {
// A huge step (tiny clip, high speed) fires at most this many cycles in one go.
constexpr double kMaxCycles = 16;
}  // namespace

bool ClipEventWarnings::FirstTime(const AnimationClip* clip, int nameHash) {
  auto key = std::make_pair(clip, nameHash);
  if (std::find(seen_.begin(), seen_.end(), key) != seen_.end()) return false;
  seen_.push_back(key);
  return true;
}

void DispatchClipEvent(GameObject& object, const AnimationClip& clip, const AnimationEvent& event,
                       ClipEventWarnings& warnings) {
  bool any = false;
  Engine& engine = Engine::Current();
  // By index: an operation may add components (never remove: that waits for cleanup).
  const auto& components = object.components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    const Operation* op = c->GetType().FindOperation(event.functionName);
    if (!op) continue;
    any = true;
    engine.Guard(c, [&] { op->call(*c, event.parameter); });
  }
  // FirstTime records the pair it is asked about, so it must be reached only when no component
  // took the event.
  if (!any && warnings.FirstTime(&clip, StringHash(event.functionName)))
    Log::Warning("Clip event '" + event.functionName + "' in '" + clip.name + "' has no receiver on '" + object.name() +
                     "'",
                 &object);
}

void FireClipEvents(GameObject& object, const AnimationClip& clip, double from, double to, bool includeFrom,
                    bool loop, ClipEventWarnings& warnings) {
  if (clip.events.empty()) return;
  if (to == from && !includeFrom) return;
  const auto& events = clip.events;
  if (to >= from) {
    double firstCycle = loop ? std::max(0.0, std::floor(from)) : 0.0;
    double lastCycle = loop ? std::floor(to) : 0.0;
    lastCycle = std::min(lastCycle, firstCycle + kMaxCycles);
    // Each cycle shifts the events by a whole number: a looping step from 0.9 to 1.2 visits cycles
    // 0 and 1, so an event at 0.1 is tried at 0.1, which is passed over, and at 1.1, which fires.
    for (double k = firstCycle; k <= lastCycle; k += 1) {
      for (const AnimationEvent& e : events) {
        double t = k + static_cast<double>(e.normalizedTime);
        bool after = includeFrom ? t >= from : t > from;
        if (after && t <= to) DispatchClipEvent(object, clip, e, warnings);
      }
    }
  } else {
    // Playing backwards: from > t ≥ to.
    double firstCycle = loop ? std::floor(from) : 0.0;
    double lastCycle = loop ? std::max(0.0, std::floor(to)) : 0.0;
    lastCycle = std::max(lastCycle, firstCycle - kMaxCycles);
    for (double k = firstCycle; k >= lastCycle; k -= 1) {
      for (auto it = events.rbegin(); it != events.rend(); ++it) {
        double t = k + static_cast<double>(it->normalizedTime);
        bool before = includeFrom ? t <= from : t < from;
        if (before && t >= to) DispatchClipEvent(object, clip, *it, warnings);
      }
    }
  }
}

}  // namespace engine::detail
