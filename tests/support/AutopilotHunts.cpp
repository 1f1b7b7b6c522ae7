// The autopilot's rides on the water: the crocodile's stick and the boat's wheel.
#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "support/Autopilot.h"

namespace testsupport {

using namespace engine;

namespace {
Vector3 Level(Vector3 v) {
  v.y = 0;
  return v;
}

// The ride's own frame: its nose is "up" on the stick.
void Frame(const Transform& b, Vector3& fwd, Vector3& right) {
  // Up cross forward gives right in this left-handed space: with the nose along +Z it is +X. Pitch
  // and roll drop out, so the stick stays relative to heading alone.
  fwd = Level(b.forward()).normalized();
  right = Vector3::Cross(Vector3::up, fwd);
}
}  // namespace

// The loop both rides share. The point and the body are asked for again each frame, so a moving
// goal or a replaced body is followed. Frames without a body still use up the time, and `done`
// isn't asked on them. Both exits let go of the stick.
bool Autopilot::Ride(const std::function<Vector3()>& point, const std::function<Transform*()>& body, float arrive,
                     double seconds, const std::function<bool()>& done,
                     const std::function<void(const Transform&, const Vector3&)>& steer) {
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
    steer(*b, to);
    Step();
  }
  Release();
  return false;
}

bool Autopilot::SwimTo(const std::function<Vector3()>& point, const std::function<Transform*()>& body, float arrive,
                       double seconds, const std::function<bool()>& done) {
  return Ride(point, body, arrive, seconds, done, [this](const Transform& b, const Vector3& to) {
    Vector3 fwd, right;
    Frame(b, fwd, right);
    const Vector3 dir = to.normalized();
    Stick(Vector3::Dot(dir, right), Vector3::Dot(dir, fwd));
  });
}

bool Autopilot::DriveThrough(const std::function<Vector3()>& point, const std::function<Transform*()>& body,
                             float arrive, double seconds, float topSpeed, const std::function<bool()>& done) {
  constexpr int kStuckFrames = 50, kBackFrames = 60;
  const float dt = static_cast<float>(t_.frameDelta());
  Vector3 last, stuckAt;
  int frame = 0, backing = 0;
  return Ride(point, body, arrive, seconds, done, [&](const Transform& b, const Vector3& to) {
    // Measured from the change in position, so the first frame has no earlier one and counts as
    // standing still.
    const float speed = frame > 0 ? Level(b.position() - last).magnitude() / dt : 0;
    last = b.position();
    Vector3 fwd, right;
    Frame(b, fwd, right);
    const Vector3 dir = to.normalized();
    const float angle = std::atan2(Vector3::Dot(dir, right), Vector3::Dot(dir, fwd)) * 57.29578f;
    // Full lock past 30 degrees; slower in a sharp turn, so the circle stays small.
    float steer = std::clamp(angle / 30.0f, -1.0f, 1.0f);
    const float wanted = std::abs(angle) > 45 ? topSpeed / 2 : topSpeed;
    // With a topSpeed of 10 and the point 60 degrees off, wanted is 5: full throttle below 5,
    // coasting up to 6.5, half reverse above that.
    float pedal = speed < wanted ? 1.0f : (speed > wanted * 1.3f ? -0.5f : 0.0f);
    // Nosed into a wall or a pile: back off with the rudder the other way, then try again.
    if (frame % kStuckFrames == 0) {
      // Under 1 m in 50 frames counts as stuck and starts 60 frames of backing. The check at frame
      // 100 falls inside a backing begun at 50, so it only moves the mark.
      if (frame > 0 && backing == 0 && (b.position() - stuckAt).magnitude() < 1.0f) backing = kBackFrames;
      stuckAt = b.position();
    }
    if (backing > 0) {
      --backing;
      steer = -steer;
      pedal = -1;
    }
    ++frame;
    Stick(steer, pedal);
  });
}

bool Autopilot::SteerBoat(const std::vector<Vector3>& points, const std::function<Transform*()>& boat, float arrive,
                          double seconds, float topSpeed, const std::function<bool()>& done) {
  // One deadline for the whole route: time spent on an early point is taken from the later ones.
  const int end = Time::frameCount() + static_cast<int>(seconds / t_.frameDelta());
  std::size_t next = 0;
  for (; next < points.size() && !(done && done()); ++next) {
    const double left = (end - Time::frameCount()) * t_.frameDelta();
    const Vector3 p = points[next];
    if (left <= 0 || !DriveThrough([p] { return p; }, boat, arrive, left, topSpeed, done)) break;
  }
  Step();
  // A point not reached in time leaves `next` on it, which gives false. An empty route gives true
  // after one step.
  return next >= points.size() || (done && done());
}

}  // namespace testsupport
