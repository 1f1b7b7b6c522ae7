/*
 * Plays the controls of a shooter by feeding virtual axes, buttons, keys and the mouse, and keeps
 * a script line for each input. Aiming is a feedback loop: it measures the camera's remaining
 * angle to the target, sets the look axes for part of it, steps a frame and measures again. Lines
 * are stamped from the frame counter, so each must be recorded before the engine is stepped.
 */
#include "support/AimHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "kits/vin/VirtualInput.h"

namespace testsupport {

using namespace engine;

namespace {

// Limit of an axis value in either direction. At sensitivity 2, a 90 degree gap asks for 22.5 and
// gets 4.
constexpr float kMaxAxis = 4;

// Degrees; yaw 0 looks along +z and 90 along +x, and a positive pitch looks down.
struct Look {
  float yaw, pitch;
};

Look LookTo(const Vector3& from, const Vector3& point) {
  const Vector3 to = point - from;
  // The floor keeps the division finite when both points coincide, and the clamp below keeps
  // rounding from pushing asin out of its domain.
  const float length = std::max(to.magnitude(), 1e-4f);
  return {std::atan2(to.x, to.z) * Mathf::Rad2Deg, -std::asin(std::clamp(to.y / length, -1.0f, 1.0f)) * Mathf::Rad2Deg};
}

Vector3 Eye() {
  Ref<Camera> cam = Camera::main();
  return cam ? cam->transform().position() : Vector3{};
}

}  // namespace

float AimHelper::ErrorTo(const Vector3& point) const {
  Ref<Camera> cam = Camera::main();
  // With no camera the error is the largest possible angle.
  if (!cam) return 180;
  const Vector3 to = (point - cam->transform().position()).normalized();
  return Vector3::Angle(cam->transform().forward(), to);
}

// Input queued now acts in the next frame, hence the + 1: at frame count 41 the line begins "at
// 42f ".
std::string AimHelper::At() const { return "at " + std::to_string(Time::frameCount() + 1) + "f "; }

// Feeds and records an axis only when its value changes; x_ and y_ mirror what was last fed.
void AimHelper::SetLook(float x, float y) {
  char value[32];
  if (x != x_) {
    kit::vin::SetAxis("Mouse X", x);
    std::snprintf(value, sizeof value, "%.4g", x);
    script_.push_back(At() + "axis \"Mouse X\" " + value);
    x_ = x;
  }
  if (y != y_) {
    kit::vin::SetAxis("Mouse Y", y);
    std::snprintf(value, sizeof value, "%.4g", y);
    script_.push_back(At() + "axis \"Mouse Y\" " + value);
    y_ = y;
  }
}


bool AimHelper::AimAt(const std::function<Vector3()>& target, float tolerance, int maxFrames) {
  if (!rig_) return false;
  for (int frame = 0; frame < maxFrames; ++frame) {
    const Vector3 point = target();
    if (ErrorTo(point) <= tolerance) {
      // Zeroed without a step, so the release takes effect with the caller's next one.
      SetLook(0, 0);
      return true;
    }
    // What the view still has to turn, in the axes' units: the camera's sensitivity turns the
    // look by that many degrees a unit, and half the gap a frame settles without overshoot. The
    // view is the camera's own, which sits off the look's pivot (over the shoulder).
    Ref<Camera> cam = Camera::main();
    if (!cam) return false;
    const Vector3 f = cam->transform().forward();
    const Look now{std::atan2(f.x, f.z) * Mathf::Rad2Deg, -std::asin(std::clamp(f.y, -1.0f, 1.0f)) * Mathf::Rad2Deg};
    const Look want = LookTo(Eye(), point);
    // The shortest signed turn: from yaw 350 to 10 it is +20, not -340.
    const float dx = Mathf::DeltaAngle(now.yaw, want.yaw), dy = Mathf::DeltaAngle(now.pitch, want.pitch);
    const float sx = std::max(rig_->currentState.xMouseSensitivity, 0.05f);
    const float sy = std::max(rig_->currentState.yMouseSensitivity, 0.05f);
    // Three decimals within the limit need at most four digits, so the "%.4g" in the script loses
    // nothing.
    auto axis = [](float v) { return std::round(std::clamp(v, -kMaxAxis, kMaxAxis) * 1000) / 1000; };
    // A yaw gap of 8 at sensitivity 2 gives axis 2, half the gap. Pitch is negated because it
    // counts downward while Mouse Y counts upward.
    SetLook(axis(0.5f * dx / sx), axis(-0.5f * dy / sy));
    t_.Step();
  }
  SetLook(0, 0);
  return false;
}

void AimHelper::Fire(int frames) {
  // Held, not tapped: the guns fire while their button is down.
  script_.push_back(At() + "button Shoot press");
  kit::vin::SetButtonDown("Shoot");
  t_.Step(std::max(frames, 1));
  script_.push_back(At() + "button Shoot release");
  kit::vin::SetButtonUp("Shoot");
  t_.Step();
}

void AimHelper::SetAiming(bool on) {
  script_.push_back(At() + "key Mouse1 " + (on ? "down" : "up"));
  Input::QueueKey("Mouse1", on);
  t_.Step();
}

void AimHelper::Tap(const std::string& button) {
  script_.push_back(At() + "button " + button + " tap");
  // Press and release are both queued before the single step.
  kit::vin::SetButtonDown(button);
  kit::vin::SetButtonUp(button);
  t_.Step();
}

bool AimHelper::Click(GameObject& control) {
  auto* rect = AsRect(&control.transform());
  if (!rect) return false;
  Vector3 c[4];
  rect->GetWorldCorners(c);
  // Corners 0 and 2 are diagonal, so their mean is the centre wherever the pivot lies.
  const Vector2 p = RectTransformUtility::WorldToScreenPoint((c[0] + c[2]) * 0.5f);
  const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
  script_.push_back(At() + "click " + std::to_string(x) + " " + std::to_string(y));
  Input::QueueMouseMove(static_cast<float>(x), static_cast<float>(y));
  Input::QueueMouseButton(0, true);
  t_.Step();
  Input::QueueMouseButton(0, false);
  t_.Step();
  return true;
}

void AimHelper::Key(const std::string& key, int frames) {
  char seconds[32];
  // The script holds a key by time, not frames: 5 frames of 0.02 s become "0.10".
  std::snprintf(seconds, sizeof seconds, "%.2f", frames * t_.frameDelta());
  script_.push_back(At() + "hold " + key + " " + seconds);
  Input::QueueKey(key, true);
  t_.Step(std::max(frames, 1));
  Input::QueueKey(key, false);
  t_.Step();
}

}  // namespace testsupport
