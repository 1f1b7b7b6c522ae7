/*
 * Carries out control operations on tween records: settings, jumps, completion and kills. Jumps
 * open a new run with BeginRun, which raises the record's move count, so a run already in progress
 * on it stops being live and backs out. A nested record refuses these operations; it is stopped
 * through KillNested or together with its sequence. Ending takes two steps: Release marks the
 * record dead and queues it in killed_, and Free later resets the slot for reuse.
 */
#include "kits/tween/TweenSystem.h"

#include <algorithm>
#include <string>
#include <vector>

#include "kits/tween/TweenRecord.h"

namespace kit::tw {

using detail::Item;
using detail::Motion;
using detail::Record;
using detail::Total;
using detail::Warn;
using engine::Vector3;

// ---------------------------------------------------------------- control

bool TweenSystem::Nested(const Record& r, const char* op) const {
  if (!r.parent) return false;
  Warn(std::string(op) + ": the tween is inside a sequence; control the sequence instead");
  return true;
}

void TweenSystem::SetDelay(Record& r, float seconds) {
  // The playhead includes the delay, so changing the delay after the start would shift the tween
  // within its loops.
  if (Nested(r, "SetDelay") || r.started) return;
  r.delay = seconds > 0 ? seconds : 0.0;  // NaN too
}

void TweenSystem::SetLoops(Record& r, int loops, LoopType type) {
  if (Nested(r, "SetLoops")) return;
  if (r.motion == Motion::Timeline && type == LoopType::Incremental) {
    Warn("SetLoops: a sequence loops Incremental as Restart");
    type = LoopType::Restart;
  }
  // 0 becomes 1 and any negative count becomes -1, so the timing helpers meet either a real count
  // or endless.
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
  // A tween that has run is put back to its start values without callbacks. It stays started, so
  // those values are kept and OnStart does not run again.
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
  // MoveTo only marks the record; Finish releases it. A tween that reached its end is not paused
  // or resumed here.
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
  // With delay 0.5, duration 2 and three loops done, the end is 0.5 + 4 * 2 = 8.5. A jump reports
  // no loop end on an endless tween, so OnStepComplete is called here.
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
        // Uses the current move count without raising it: a run in progress goes on, yet the walk
        // stops if a callback moves this sequence.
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
  // Cleared before any callback, so a Kill from inside OnKill finds nothing left to do.
  r.alive = false;
  // On wrapping round, 0 is skipped because it marks a handle that never had a tween.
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
  // Keeping the raised generation stops old handles from matching the next tween in this slot.
  r.generation = generation;
  freeSlots_.push_back(slot);
}

}  // namespace kit::tw
