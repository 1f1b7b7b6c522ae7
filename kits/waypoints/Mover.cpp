/*
 * Each frame Update turns speed into a distance budget and spends it moving towards the current
 * waypoint, calling Advance whenever one is reached. Advance picks the next index from the mode,
 * using target_ and step_, and ends a Once run. Stop leaves both untouched, so StartMoving resumes
 * the same leg unless the run had finished.
 */
#include "kits/waypoints/Mover.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace kit::path {

using namespace engine;

int Mover::Count() const { return static_cast<int>(waypoints.size()); }

Transform* Mover::At(int i) const {
  if (i < 0 || i >= Count()) return nullptr;
  return waypoints[static_cast<std::size_t>(i)].get();
}

void Mover::OnEnable() {
  if (startWhenEnabled && !finished_) StartMoving();
}

void Mover::StartMoving() {
  if (Count() == 0) return;
  if (finished_) {
    // A finished Once run starts over from the beginning.
    finished_ = false;
    target_ = 0;
    step_ = 1;
  }
  isMoving = true;
}

void Mover::Stop() { isMoving = false; }

void Mover::ResetToStart() {
  isMoving = false;
  finished_ = false;
  target_ = 0;
  step_ = 1;
  if (Transform* first = At(0)) transform().SetPosition(first->position());
  // Facing the way the route leaves, so a reset object does not start out sideways.
  Transform* next = At(1);
  if (faceDirection && next && At(0)) {
    const Vector3 d = next->position() - At(0)->position();
    if (d.sqrMagnitude() > 1e-8f) transform().SetRotation(Quaternion::LookRotation(d));
  }
}

void Mover::Advance() {
  const int n = Count();
  switch (mode) {
    case Mode::Once:
      if (target_ + 1 >= n) {
        isMoving = false;
        finished_ = true;
        // The flags are set first so that a handler may call StartMoving: the route then restarts
        // and is not stopped again here.
        onFinished.Invoke();
        return;
      }
      ++target_;
      return;
    case Mode::Loop:
      target_ = (target_ + 1) % n;
      return;
    case Mode::PingPong:
      if (n < 2) return;
      // With three waypoints, at index 2 going up, 2 + 1 reaches 3, so the step flips and the next
      // target is 1.
      if (target_ + step_ >= n || target_ + step_ < 0) step_ = -step_;
      target_ += step_;
      return;
  }
}

void Mover::Update() {
  if (!isMoving || Count() == 0) return;
  float budget = speed * Time::deltaTime();
  // Several waypoints can pass in one frame at speed; a bounded walk keeps a zero-length
  // loop from spinning.
  for (int guard = 0; guard < Count() * 2 + 2 && isMoving; ++guard) {
    Transform* goal = At(target_);
    if (!goal) {
      Advance();
      continue;
    }
    const Vector3 here = transform().position();
    const Vector3 to = goal->position() - here;
    const float distance = to.magnitude();
    if (faceDirection && distance > 1e-4f) transform().SetRotation(Quaternion::LookRotation(to / distance));
    if (distance > budget) {
      transform().SetPosition(here + to * (budget / distance));
      return;
    }
    transform().SetPosition(goal->position());
    // The leftover carries into the next leg: a budget of 0.5 with the waypoint 0.3 away leaves
    // 0.2, so speed stays even across corners.
    budget -= distance;
    Advance();
    if (budget <= 0) return;
  }
}

}  // namespace kit::path
