// The autopilot's rides for the hunts: the crocodile's stick and the boat's wheel.
#include <algorithm>
#include <cmath>

#include "support/Autopilot.h"

namespace testsupport {

using namespace engine;

namespace {
Vector3 Level(Vector3 v) {
  v.y = 0;
  return v;
}
}  // namespace

bool Autopilot::SwimTo(const std::function<Vector3()>& point, const std::function<Transform*()>& body, float arrive,
                       double seconds, const std::function<bool()>& done) {
  const int frames = static_cast<int>(seconds / t_.frameDelta()) + 1;
  for (int i = 0; i < frames; ++i) {
    Transform* b = body();
    if (!b) {
      Step();
      continue;
    }
    const Vector3 to = Level(point() - b->position());
    if (to.magnitude() <= arrive || (done && done())) {
      Release();
      return true;
    }
    // The ride's own frame: its nose is "up" on the stick.
    const Vector3 dir = to.normalized();
    const Vector3 fwd = Level(b->forward()).normalized(), right = Vector3::Cross(Vector3::up, fwd);
    Stick(Vector3::Dot(dir, right), Vector3::Dot(dir, fwd));
    Step();
  }
  Release();
  return false;
}

bool Autopilot::DriveThrough(const std::function<Vector3()>& point, const std::function<Transform*()>& body,
                             float arrive, double seconds, float topSpeed, const std::function<bool()>& done) {
  const int frames = static_cast<int>(seconds / t_.frameDelta()) + 1;
  Vector3 last;
  bool moved = false;
  for (int i = 0; i < frames; ++i) {
    Transform* b = body();
    if (!b) {
      Step();
      continue;
    }
    const Vector3 to = Level(point() - b->position());
    if (to.magnitude() <= arrive || (done && done())) {
      Release();
      return true;
    }
    const float speed = moved ? Level(b->position() - last).magnitude() / static_cast<float>(t_.frameDelta()) : 0;
    last = b->position();
    moved = true;
    const Vector3 fwd = Level(b->forward()).normalized(), right = Vector3::Cross(Vector3::up, fwd);
    const Vector3 dir = to.normalized();
    const float angle = std::atan2(Vector3::Dot(dir, right), Vector3::Dot(dir, fwd)) * 57.29578f;
    // Full lock past 30 degrees; slower in a sharp turn, so the circle stays small.
    const float steer = std::clamp(angle / 30.0f, -1.0f, 1.0f);
    const float wanted = std::abs(angle) > 45 ? topSpeed / 2 : topSpeed;
    const float pedal = speed < wanted ? 1.0f : (speed > wanted * 1.3f ? -0.5f : 0.0f);
    Stick(steer, pedal);
    Step();
  }
  Release();
  return false;
}

}  // namespace testsupport
