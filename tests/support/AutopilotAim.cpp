// The autopilot's aim and its boat: the look axes worked toward a point as a thumb on the right
// stick would, the guns' button held while the aim stays on, and the boat steered by the left
// stick. Everything goes through Feed, so it lands in the recorded script.
#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "hero/RQ_CharacterController.h"
#include "kits/character/ThirdPersonCamera.h"
#include "support/Autopilot.h"

namespace testsupport {

using namespace engine;

namespace {

struct Look {
  float yaw, pitch;
};

Look LookOf(const Vector3& dir) {
  const Vector3 d = dir.normalized();
  return {std::atan2(d.x, d.z) * Mathf::Rad2Deg, -std::asin(std::clamp(d.y, -1.0f, 1.0f)) * Mathf::Rad2Deg};
}

// Degrees a unit of the look axes turns the view a frame (the camera's sensitivity).
void Sensitivity(float& x, float& y) {
  x = y = 3;
  auto hero = RQ_CharacterController::instance;
  if (hero && hero->_HeroCamera) {
    x = std::max(hero->_HeroCamera->currentState.xMouseSensitivity, 0.05f);
    y = std::max(hero->_HeroCamera->currentState.yMouseSensitivity, 0.05f);
  }
}

Vector3 Flat(Vector3 v) {
  v.y = 0;
  return v;
}

// The look axes in steps of a hundredth: fine enough to settle, short in the script.
float LookStep(float v) { return std::round(std::clamp(v, -4.0f, 4.0f) * 100) / 100; }

}  // namespace

bool Autopilot::AimAt(const std::function<Vector3()>& target, float tolerance, double seconds) {
  const int frames = static_cast<int>(seconds / t_.frameDelta()) + 1;
  auto look = [&](float x, float y) {
    if (x != lookX_) Axis("Mouse X", lookX_ = x);
    if (y != lookY_) Axis("Mouse Y", lookY_ = y);
  };
  for (int i = 0; i < frames; ++i) {
    Ref<Camera> cam = Camera::main();
    if (!cam) break;
    const Vector3 eye = cam->transform().position(), point = target();
    const Vector3 f = cam->transform().forward();
    if (Vector3::Angle(f, point - eye) <= tolerance) {
      look(0, 0);
      return true;
    }
    // Half the gap a frame settles without overshoot; the view sits off the look's pivot (over
    // the shoulder), so it is read again each frame rather than worked out once.
    const Look now = LookOf(f), want = LookOf(point - eye);
    float sx, sy;
    Sensitivity(sx, sy);
    look(LookStep(0.5f * Mathf::DeltaAngle(now.yaw, want.yaw) / sx),
         LookStep(-0.5f * Mathf::DeltaAngle(now.pitch, want.pitch) / sy));
    Step();
  }
  look(0, 0);
  return false;
}

bool Autopilot::FireAt(const std::function<Vector3()>& target, const std::function<bool()>& done, double seconds) {
  Key("Mouse0", true);
  const int frames = static_cast<int>(seconds / t_.frameDelta()) + 1;
  bool ended = false;
  for (int i = 0; i < frames && !ended; ++i) {
    ended = done && done();
    // A frame of correction at a time keeps the aim on a target that moves; one frame either way.
    if (!ended && AimAt(target, 1.0f, 0)) Step();
  }
  Key("Mouse0", false);
  Step();
  return ended || (done && done());
}

bool Autopilot::SteerBoat(const std::vector<Vector3>& points, const std::function<Transform*()>& boat, float arrive,
                          double seconds, const std::function<bool()>& done) {
  std::size_t next = 0;
  const int frames = static_cast<int>(seconds / t_.frameDelta()) + 1;
  constexpr int kStuckFrames = 50, kBackFrames = 60;
  Vector3 last, previous;
  int backing = 0;
  for (int i = 0; i < frames && next < points.size(); ++i) {
    if (done && done()) break;
    Transform* b = boat();
    if (!b) {
      Step();
      continue;
    }
    Vector3 to = points[next] - b->position();
    to.y = 0;
    if (to.magnitude() < arrive) {
      ++next;
      continue;
    }
    Vector3 fwd = b->forward();
    fwd.y = 0;
    const float angle = std::atan2(Vector3::Cross(fwd, to).y, Vector3::Dot(fwd, to)) * Mathf::Rad2Deg;
    // The stick in quarters: a thumb is no finer, and the script stays short.
    float steer = std::round(std::clamp(angle / 30, -1.0f, 1.0f) * 4) / 4;
    // The rudder bites less the faster she goes: off the throttle (and a touch of reverse) to turn.
    const float speed = i > 0 ? Flat(b->position() - previous).magnitude() / t_.frameDelta() : 0;
    previous = b->position();
    float throttle = 1;
    if (std::abs(angle) > 25) throttle = speed > 12 ? -0.3f : speed > 6 ? 0.f : 0.5f;
    // Nosed into a wall or a pile: back off with the rudder the other way, then try again.
    if (i % kStuckFrames == 0) {
      if (i > 0 && backing == 0 && (b->position() - last).magnitude() < 1.0f) backing = kBackFrames;
      last = b->position();
    }
    if (backing > 0) {
      --backing;
      steer = -steer;
      throttle = -1;
    }
    if (steer != stickX_) Axis("Horizontal", stickX_ = steer);
    if (throttle != stickY_) Axis("Vertical", stickY_ = throttle);
    Step();
  }
  Release();
  Step();
  return next >= points.size() || (done && done());
}

}  // namespace testsupport
