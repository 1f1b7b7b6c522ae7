/*
 * Lays out a sequence's timeline while it can still be edited: tweens and callbacks become items
 * with a start time, while intervals only shift times. The sequence's duration is where the next
 * append lands, and lastStart is where the next join lands. Once the sequence has started or has a
 * parent, edits are dropped with a warning.
 */
#include "kits/tween/TweenSystem.h"

#include <algorithm>
#include <string>

#include "kits/tween/TweenRecord.h"

namespace kit::tw {

using detail::Item;
using detail::Record;
using detail::Total;
using detail::Warn;

// ---------------------------------------------------------------- sequences

void TweenSystem::Add(Record& seq, Record* tween, Place place, float at, std::function<void()> callback,
                      const char* op) {
  if (seq.started || seq.parent) {
    Warn(std::string(op) + ": the sequence has already started or is nested; ignored");
    return;
  }
  // After appending a tween that totals 2 seconds to an empty sequence, a join lands at 0 and an
  // append at 2. An insert at a negative or NaN time lands at 0.
  double when = place == Place::Append ? seq.duration
                : place == Place::Join ? seq.lastStart
                                       : (at > 0 ? static_cast<double>(at) : 0.0);
  if (!tween) {
    Item it;
    it.callback = std::move(callback);
    it.at = when;
    seq.items.push_back(std::move(it));
    // A callback takes no time and leaves lastStart alone, so a later join still lines up with the
    // last tween.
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
  // The update pass skips and then unlists records that have a parent, which leaves this one to
  // the sequence.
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
  // Items, end and lastStart shift together: a 1-second prepend turns a tween at 0 in a 2-second
  // sequence into one at 1 in a 3-second sequence.
  for (Item& it : seq.items) it.at += seconds;
  seq.duration += seconds;
  seq.lastStart += seconds;
}

}  // namespace kit::tw
