/*
 * Runs the stored entries whose type matches an event, in list order, for handlers and direct
 * callers alike.
 */
#include "engine/ui/EventTrigger.h"

#include <algorithm>

namespace engine {

EventTrigger::Entry& EventTrigger::Add(EventTriggerType type) {
  triggers.emplace_back();
  triggers.back().eventID = type;
  // The reference points into the vector, so a later Add can leave it dangling; fill the entry in
  // first.
  return triggers.back();
}

bool EventTrigger::HandlesEvent(EventTriggerType type) const {
  return std::any_of(triggers.begin(), triggers.end(), [type](const Entry& e) { return e.eventID == type; });
}

void EventTrigger::Invoke(EventTriggerType type) {
  PointerEventData blank;
  Invoke(type, blank);
}

void EventTrigger::Invoke(EventTriggerType type, PointerEventData& data) {
  // By index: a callback may add entries.
  for (size_t i = 0; i < triggers.size(); ++i) {
    if (triggers[i].eventID != type) continue;
    triggers[i].callback.Invoke(data);
    // The callback may have shortened the list, so the index is checked again.
    if (i < triggers.size()) triggers[i].action.Invoke();
  }
}

}  // namespace engine
