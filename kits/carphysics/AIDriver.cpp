/*
 * Drives a car along a route of lanes by writing the controller's throttle, brake, steer and
 * handbrake inputs. StartDriving flattens the lanes into one list of points with running lengths
 * beside it, and the other methods work in metres along that line. Each fixed step Track finds the
 * car's place on it, then the car steers at a point ahead and picks a speed from the coming bends
 * and, on an open route, the distance left. A route of fewer than two points is not driven.
 */
#include "kits/carphysics/AIDriver.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "kits/carphysics/Controller.h"
#include "kits/traffic/Lane.h"

namespace kit::car {

using namespace engine;

namespace {
constexpr float kSearchBack = 10, kSearchAhead = 30;  // metres round the last place on the route
}  // namespace

void AIDriver::Reflect(TypeBuilder<AIDriver>& t) {
  t.Op("StartDriving", &AIDriver::StartDriving).Op("StopDriving", &AIDriver::StopDriving);
  t.ExecutionOrder(100);  // before the car takes its record
}

void AIDriver::Start() {
  if (!controller) controller = GetComponent<Controller>();
  if (driveOnStart) StartDriving();
}

void AIDriver::StartDriving() {
  if (!controller) controller = GetComponent<Controller>();
  BuildPath();
  if (!controller || path_.size() < 2) return;
  controller->SetCanControl(true, false);
  controller->StartEngine();
  controller->handbrakeInput = 0;
  // Makes the first Track search the whole route, since the car may start anywhere along it.
  tracked_ = false;
  driving_ = true;
}

void AIDriver::StopDriving() {
  driving_ = false;
  if (!controller) return;
  controller->throttleInput = controller->brakeInput = controller->steerInput = 0;
  controller->handbrakeInput = 1;
}

void AIDriver::BuildPath() {
  path_.clear();
  lengths_.clear();
  for (const auto& lane : route) {
    if (!lane) continue;
    // Points within 0.1 m of the previous one are dropped (the limit is squared), which merges the
    // shared ends of joined lanes.
    for (const Vector3& p : lane->points())
      if (path_.empty() || (p - path_.back()).sqrMagnitude() > 0.01f) path_.push_back(p);
  }
  // A loop that already ends on its start loses that last point, or the closing leg added below
  // would have next to no length.
  if (loop && path_.size() > 2 && (path_.front() - path_.back()).sqrMagnitude() <= 0.01f) path_.pop_back();
  float total = 0;
  for (std::size_t i = 0; i < path_.size(); ++i) {
    if (i > 0) total += Vector3::Distance(path_[i - 1], path_[i]);
    lengths_.push_back(total);
  }
  if (loop && path_.size() > 2) {
    path_.push_back(path_.front());  // the closing leg back to the start
    lengths_.push_back(total + Vector3::Distance(path_[path_.size() - 2], path_.front()));
  }
}

float AIDriver::Wrap(float s) const {
  const float len = routeLength();
  if (len <= 0) return 0;
  // On a 100 m route, 105 becomes 5 on a loop and stays at 100 on an open one.
  return loop ? Mathf::Repeat(s, len) : Mathf::Clamp(s, 0.0f, len);
}

Vector3 AIDriver::PointAt(float s) const {
  s = Wrap(s);
  for (std::size_t i = 1; i < path_.size(); ++i)
    if (s <= lengths_[i] || i + 1 == path_.size()) {
      // With lengths 0, 10 and 25, s = 15 falls in the second leg, a third of the way along. The
      // last leg takes whatever is left, so rounding cannot miss the end.
      const float seg = lengths_[i] - lengths_[i - 1];
      return Vector3::Lerp(path_[i - 1], path_[i], seg > 0 ? (s - lengths_[i - 1]) / seg : 0);
    }
  return path_.empty() ? Vector3() : path_.front();
}

Vector3 AIDriver::DirectionAt(float s) const {
  s = Wrap(s);
  for (std::size_t i = 1; i < path_.size(); ++i)
    if (s <= lengths_[i] || i + 1 == path_.size()) return (path_[i] - path_[i - 1]).normalized();
  return Vector3::forward;
}

// Finds the nearest route point near where the car was, so a route that crosses itself never
// sends it back to another leg.
void AIDriver::Track(const Vector3& position) {
  float bestDistance = Mathf::Infinity, best = along_;
  for (std::size_t i = 1; i < path_.size(); ++i) {
    const float a = lengths_[i - 1], b = lengths_[i];
    if (tracked_) {
      const float len = routeLength();
      auto near = [&](float s) {
        float d = s - along_;
        // Takes the shorter way round the loop: on 100 m, from 95 to 5 is +10, not -90.
        if (loop) d = Mathf::Repeat(d + len / 2, len) - len / 2;
        // The window grows by the leg's own length, so a long leg still counts when the car is in
        // its middle and both ends are far off.
        return d >= -kSearchBack - (b - a) && d <= kSearchAhead + (b - a);
      };
      if (!near(a) && !near(b)) continue;
    }
    const Vector3 seg = path_[i] - path_[i - 1];
    const float segLen = seg.sqrMagnitude();
    const float u = segLen > 0 ? Mathf::Clamp01(Vector3::Dot(position - path_[i - 1], seg) / segLen) : 0;
    const Vector3 p = path_[i - 1] + seg * u;
    // Height is ignored, so a car riding above or below the lane line is matched by plan distance
    // alone.
    const float d = Vector3::ProjectOnPlane(position - p, Vector3::up).sqrMagnitude();
    if (d < bestDistance) {
      bestDistance = d;
      best = a + (b - a) * u;
    }
  }
  along_ = best;
  tracked_ = true;
}

void AIDriver::FixedUpdate() {
  if (!driving_ || !controller || path_.size() < 2) return;
  Controller& car = *controller;
  const Transform& t = car.transform();
  Track(t.position());
  if (!loop && along_ >= routeLength() - 1.0f) {
    StopDriving();
    return;
  }
  const float v = Mathf::Max(0.0f, car.forwardSpeed());
  // The aim point moves out with speed, 8.5 m ahead at 10 m/s.
  const Vector3 aim = PointAt(along_ + 4 + 0.45f * v);
  const Vector3 local = t.InverseTransformPoint(aim);
  const float wanted = std::atan2(local.x, local.z) * Mathf::Rad2Deg;
  car.steerInput = Mathf::Clamp(wanted / Mathf::Max(1.0f, car.steerAngle) * 1.4f, -1.0f, 1.0f);

  // Slow for what comes: the sharpest turn within the next stretch.
  float bend = 0;
  const Vector3 now = DirectionAt(along_);
  for (float ahead = 5; ahead <= 10 + v * 2; ahead += 5) bend = Mathf::Max(bend, Vector3::Angle(now, DirectionAt(along_ + ahead)));
  // A 45 degree bend allows 65% of the maximum speed, and 90 degrees or more 30%.
  float target = maximumSpeed * Mathf::Lerp(1.0f, 0.3f, bend / 90.0f);
  // The speed from which 3 m/s² still stops the car 2 m before the end: with 26 m left, 12 m/s or
  // 43 km/h.
  if (!loop) target = Mathf::Min(target, std::sqrt(2 * 3.0f * Mathf::Max(0.0f, routeLength() - along_ - 2)) * 3.6f);
  const float error = target - car.speed();
  car.throttleInput = Mathf::Clamp01(error / 8);
  // Braking waits until the car is over 4 km/h too fast, so it coasts through small excesses
  // instead of flicking between pedals.
  car.brakeInput = error < -4 && car.forwardSpeed() > 1 ? Mathf::Clamp01(-error / 15) : 0;
  car.handbrakeInput = 0;
}

}  // namespace kit::car
