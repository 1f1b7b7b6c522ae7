// Touches: device fingers become snapshot touches with small, stable ids.
#include "engine/input/InputModule.h"

namespace engine {

namespace {
// Taps this close in time and place count as one multi-tap.
constexpr double kMultiTapSeconds = 0.3;
constexpr float kMultiTapRadius = 40;  // pixels
}  // namespace

void InputModule::BeginTouches() {
  // Touches shown ending last frame go now; their ids become free.
  std::erase_if(touchRecords_, [](const TouchRecord& r) { return r.ending; });
  for (auto& r : touchRecords_) {
    r.began = false;
    r.moved = false;
    r.previous = r.position;
    if (r.deferredEnd) {
      r.deferredEnd = false;
      r.ending = true;
    }
  }
}

void InputModule::TouchEvent(long long source, TouchPhase phase, Vector2 position) {
  TouchRecord* r = nullptr;
  for (auto& t : touchRecords_)
    if (t.source == source && !t.ending && !t.deferredEnd) r = &t;

  const bool ends = phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
  if (r) {
    if (position != r->position) {
      r->position = position;
      r->moved = true;
    }
    if (ends) {
      r->endPhase = phase;
      // A touch that began in this batch shows Began first, so a quick tap is never lost.
      if (r->began) r->deferredEnd = true;
      else r->ending = true;
    }
    return;
  }
  if (ends || phase == TouchPhase::Stationary) return;

  // A new finger (a move with no begin counts as one): the lowest id nobody shows.
  auto taken = [this](int id) {
    for (const auto& t : touchRecords_)
      if (t.fingerId == id) return true;
    return false;
  };
  int id = 0;
  while (taken(id)) ++id;
  TouchRecord t;
  t.source = source;
  t.fingerId = id;
  t.position = t.previous = position;
  t.began = true;
  t.beganAt = now_;
  const bool repeat = now_ - lastTap_.time <= kMultiTapSeconds &&
                      Vector2::Distance(position, lastTap_.position) <= kMultiTapRadius;
  t.tapCount = repeat ? lastTap_.count + 1 : 1;
  touchRecords_.push_back(t);
}

void InputModule::FinishTouches(double now) {
  touchView_.clear();
  for (auto& r : touchRecords_) {
    Touch t;
    t.fingerId = r.fingerId;
    t.position = r.position;
    t.tapCount = r.tapCount;
    if (r.began) {
      t.phase = TouchPhase::Began;
      r.lastChange = now;
    } else {
      t.phase = r.ending ? r.endPhase : r.moved ? TouchPhase::Moved : TouchPhase::Stationary;
      t.deltaPosition = r.position - r.previous;
      t.deltaTime = static_cast<float>(now - r.lastChange);
      if (t.phase != TouchPhase::Stationary) r.lastChange = now;
    }
    if (r.ending) {
      if (r.endPhase == TouchPhase::Ended && now - r.beganAt <= kMultiTapSeconds) lastTap_ = {now, r.position, r.tapCount};
      else lastTap_ = {};
    }
    touchView_.push_back(t);
  }
}

}  // namespace engine
