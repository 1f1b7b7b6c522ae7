#pragma once
// Drives the player's car along a straight line with the player's own keys, as a player would:
// W held for throttle, A or D pressed while the car is off the line or heading away from it. Each
// change of a key is recorded with its time, so a run it drives can be written down as a shipped
// input script.
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace testsupport {

class SteerHelper {
 public:
  // The line runs from `from` along `direction` (flat); `offset` shifts it to the driver's right.
  // `press` feeds a key change (the autopilot's Key, which records it); unset, the key is queued.
  SteerHelper(const engine::Vector3& from, const engine::Vector3& direction, float offset = 0,
              std::function<void(const char*, bool)> press = {})
      : from_(from),
        forward_(engine::Vector3(direction.x, 0, direction.z).normalized()),
        offset_(offset),
        press_(std::move(press)) {}

  void SetOffset(float offset) { offset_ = offset; }

  // One frame of driving the car whose transform is `car`.
  void Drive(const engine::Transform& car) {
    const engine::Vector3 right = engine::Vector3::Cross(engine::Vector3::up, forward_);
    const float off = engine::Vector3::Dot(car.position() - from_, right) - offset_;
    engine::Vector3 heading = car.forward();
    heading.y = 0;
    heading = heading.normalized();
    // Turned right of the line: positive.
    const float turned = engine::Vector3::Dot(heading, right);
    const float steer = -(0.25f * off + 2.5f * turned);
    Hold("W", true);
    Hold("D", steer > 0.15f);
    Hold("A", steer < -0.15f);
  }

  // Lets go of every key.
  void Release() {
    Hold("W", false);
    Hold("A", false);
    Hold("D", false);
  }

  // "at <t>s key <K> down|up" lines of what was pressed, for a shipped script.
  const std::vector<std::string>& recorded() const { return recorded_; }

 private:
  void Hold(const char* key, bool down) {
    bool& held = key[0] == 'W' ? w_ : key[0] == 'A' ? a_ : d_;
    if (held == down) return;
    held = down;
    if (press_) press_(key, down);
    else engine::Input::QueueKey(key, down);
    char line[64];
    std::snprintf(line, sizeof line, "at %.2fs key %s %s", engine::Time::unscaledTime() + 0.02, key, down ? "down" : "up");
    recorded_.emplace_back(line);
  }

  engine::Vector3 from_, forward_;
  float offset_;
  std::function<void(const char*, bool)> press_;
  bool w_ = false, a_ = false, d_ = false;
  std::vector<std::string> recorded_;
};

}  // namespace testsupport
