// The autopilot's aim: the look axes worked toward a point as a thumb on the right stick would,
// and the guns' button held while the aim stays on. Everything goes through Feed, so it lands in
// the recorded script.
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

}  // namespace testsupport
