// The axis table: built-in axes, content's additions, smoothing and the named buttons.
#include <cmath>

#include "engine/input/InputModule.h"
#include "engine/math/Mathf.h"

namespace engine {

using namespace input;

namespace {

// Builds an axis driven by held buttons. One speed serves for both rising to full deflection and
// falling back to rest.
AxisSpec Keys(std::string name, std::vector<std::string> positive, std::vector<std::string> negative,
              std::vector<std::string> padPositive, std::vector<std::string> padNegative, float speed, bool snap) {
  AxisSpec s;
  s.name = std::move(name);
  s.source = AxisSource::Buttons;
  s.positive = std::move(positive);
  s.negative = std::move(negative);
  s.gamepadPositive = std::move(padPositive);
  s.gamepadNegative = std::move(padNegative);
  s.sensitivity = s.gravity = speed;
  s.snap = snap;
  return s;
}

// Builds an axis read straight from a device. Gravity is 0 because UpdateAxes assigns these values
// directly and has nothing to ease back; only gamepad sources get a dead zone.
AxisSpec Analog(std::string name, AxisSource source, float sensitivity, std::string padAxis = {}) {
  AxisSpec s;
  s.name = std::move(name);
  s.source = source;
  s.gamepadAxis = std::move(padAxis);
  s.sensitivity = sensitivity;
  s.gravity = 0;
  s.deadZone = source == AxisSource::Gamepad ? InputModule::kPadDeadZone : 0.0f;
  return s;
}

// The player's default controls: movement on WASD, arrows, the left stick and the d-pad; mouse
// look; the fire buttons on the modifiers, mouse buttons and the pad's face buttons.
std::vector<AxisSpec> DefaultAxes() {
  constexpr float kMoveSpeed = 3;       // to full deflection in a third of a second
  // At a step of 0.02 s this allows a change of 20, far more than the full range of 1, so a button
  // axis arrives within one update.
  constexpr float kButtonSpeed = 1000;  // buttons read as on or off
  constexpr float kMouseScale = 0.1f;
  // Horizontal and Vertical appear twice on purpose: one entry for keys and d-pad, one for the
  // stick. Axis() looks at both entries and takes the stronger.
  return {
      Keys("Horizontal", {"RightArrow", "D"}, {"LeftArrow", "A"}, {"DPadRight"}, {"DPadLeft"}, kMoveSpeed, true),
      Analog("Horizontal", AxisSource::Gamepad, 1, "LeftAnalogHorizontal"),
      Keys("Vertical", {"UpArrow", "W"}, {"DownArrow", "S"}, {"DPadUp"}, {"DPadDown"}, kMoveSpeed, true),
      Analog("Vertical", AxisSource::Gamepad, 1, "LeftAnalogVertical"),
      Analog("Mouse X", AxisSource::MouseX, kMouseScale),
      Analog("Mouse Y", AxisSource::MouseY, kMouseScale),
      Analog("Mouse ScrollWheel", AxisSource::MouseScroll, kMouseScale),
      Keys("Fire1", {"LeftControl", "Mouse0"}, {}, {"A"}, {}, kButtonSpeed, false),
      Keys("Fire2", {"LeftAlt", "Mouse1"}, {}, {"B"}, {}, kButtonSpeed, false),
      Keys("Fire3", {"LeftShift", "Mouse2"}, {}, {"X"}, {}, kButtonSpeed, false),
      Keys("Jump", {"Space"}, {}, {"Y"}, {}, kButtonSpeed, false),
      Keys("Submit", {"Return", "Space"}, {}, {"A"}, {}, kButtonSpeed, false),
      Keys("Cancel", {"Escape"}, {}, {"B"}, {}, kButtonSpeed, false),
      Analog("RightAnalogHorizontal", AxisSource::Gamepad, 1, "RightAnalogHorizontal"),
      Analog("RightAnalogVertical", AxisSource::Gamepad, 1, "RightAnalogVertical"),
  };
}

}  // namespace

// The gamepad flag picks the name table, since "A" is valid in both. An unknown name is reported
// and skipped, and the remaining names of the axis still take effect.
void InputModule::CollectAxisCodes(const std::vector<std::string>& names, bool gamepad, std::vector<Code>& out,
                                   const std::string& axisName) {
  for (const auto& n : names) {
    auto c = gamepad ? PadButtonCode(n) : KeyCode(n);
    if (c) out.push_back(*c);
    else ErrorOnce(std::string(gamepad ? "Input: no gamepad button '" : "Input: no key '") + n + "' for axis '" +
                   axisName + "'");
  }
}

// Resolves the names once, so the per-frame update works on codes alone. Keyboard and gamepad
// codes of one direction end up in the same list. Adding a name that already exists adds another
// source for it and replaces nothing.
void InputModule::AddAxis(const AxisSpec& axis) {
  AxisEntry e;
  e.axis = axis;
  CollectAxisCodes(axis.positive, false, e.positive, axis.name);
  CollectAxisCodes(axis.gamepadPositive, true, e.positive, axis.name);
  CollectAxisCodes(axis.negative, false, e.negative, axis.name);
  CollectAxisCodes(axis.gamepadNegative, true, e.negative, axis.name);
  if (axis.source == AxisSource::Gamepad) {
    if (auto a = PadAxisCode(axis.gamepadAxis)) e.padAxis = *a;
    else ErrorOnce("Input: no gamepad axis '" + axis.gamepadAxis + "' for axis '" + axis.name + "'");
  }
  // The size is read before the push, so it is the position the new entry is about to take; the
  // two lines must stay in this order.
  axisIndex_[axis.name].push_back(static_cast<int>(axes_.size()));
  axes_.push_back(std::move(e));
}

// Drops each entry with this name, not just the first. Later entries move down, so the whole index
// is rebuilt: without "Horizontal" the default "Vertical" pair goes from positions 2 and 3 to 0
// and 1.
void InputModule::RemoveAxis(std::string_view name) {
  std::vector<AxisEntry> kept;
  for (auto& e : axes_)
    if (e.axis.name != name) kept.push_back(std::move(e));
  axes_ = std::move(kept);
  axisIndex_.clear();
  for (std::size_t i = 0; i < axes_.size(); ++i) axisIndex_[axes_[i].axis.name].push_back(static_cast<int>(i));
}

// Axes that content added are lost too. Both containers are cleared together because the index
// holds positions in axes_.
void InputModule::ResetAxes() {
  axes_.clear();
  axisIndex_.clear();
  for (const auto& axis : DefaultAxes()) AddAxis(axis);
}

// Looks at the axis table alone; a name known only to virtualAxes_ gives false here although
// Axis() accepts it.
bool InputModule::HasAxis(std::string_view name) const { return axisIndex_.count(name) > 0; }

// Recomputes raw and value for each entry from the current device state. Only button axes are
// eased over time; the other sources set both to the same number.
void InputModule::UpdateAxes(float dt) {
  for (auto& e : axes_) {
    const AxisSpec& s = e.axis;
    const float sign = s.invert ? -1.0f : 1.0f;
    switch (s.source) {
      case AxisSource::Buttons: {
        float target = 0;
        // One held code is enough, so D and RightArrow together still give 1. Opposite directions
        // cancel to 0, and the value then falls back by gravity.
        for (Code c : e.positive)
          if (codes_[c].held) {
            target += 1;
            break;
          }
        for (Code c : e.negative)
          if (codes_[c].held) {
            target -= 1;
            break;
          }
        target *= sign;
        e.raw = target;
        if (target != 0) {
          // Snap: turning round starts from rest instead of sliding back through it.
          if (s.snap && e.value * target < 0) e.value = 0;
          // With a sensitivity of 3 and a step of 0.02 s the value moves by 0.06 per update, while
          // raw has already jumped to the target.
          e.value = Mathf::MoveTowards(e.value, target, s.sensitivity * dt);
        } else {
          e.value = Mathf::MoveTowards(e.value, 0, s.gravity * dt);
        }
        break;
      }
      case AxisSource::MouseX:
        // Not scaled by dt, because the delta is already a distance moved and not a speed. At the
        // default scale of 0.1, 10 pixels come to 1 before SaneAxis.
        e.raw = e.value = SaneAxis(mouseDelta_.x * s.sensitivity * sign);
        break;
      case AxisSource::MouseY:
        e.raw = e.value = SaneAxis(mouseDelta_.y * s.sensitivity * sign);
        break;
      case AxisSource::MouseScroll:
        e.raw = e.value = SaneAxis(scroll_.y * s.sensitivity * sign);
        break;
      case AxisSource::Gamepad:
        // A negative padAxis stands for no axis and reads 0; the test also keeps it from being
        // used as an array index.
        e.raw = e.value = e.padAxis < 0 ? 0 : ApplyDeadZone(padAxes_[e.padAxis], s.deadZone) * s.sensitivity * sign;
        break;
    }
  }
}

// Of all entries sharing the name, the value furthest from zero wins with its sign kept: keys at
// 0.4 and a stick at -0.9 give -0.9. Values are not summed, and on a tie the earlier one stays. An
// unknown name is reported and reads 0.
float InputModule::Axis(std::string_view name, bool raw) {
  bool known = false;
  float v = 0;
  if (auto it = axisIndex_.find(name); it != axisIndex_.end()) {
    known = true;
    for (int i : it->second) {
      float x = raw ? axes_[i].raw : axes_[i].value;
      if (std::fabs(x) > std::fabs(v)) v = x;
    }
  }
  // The value the on-screen control set; its desktop keys are the device axis already.
  if (auto it = virtualAxes_.find(name); it != virtualAxes_.end()) {
    known = true;
    if (std::fabs(it->second.value) > std::fabs(v)) v = it->second.value;
  }
  if (!known) ErrorOnce("Input: no axis '" + std::string(name) + "'");
  return v;
}

// Merges the state of each positive code of each entry with this name. Negative codes are left
// out, so "Horizontal" as a button answers to its right-hand controls only. An unknown name is
// reported and gives a default state.
ButtonState InputModule::Button(std::string_view name) {
  auto it = axisIndex_.find(name);
  if (it == axisIndex_.end()) {
    ErrorOnce("Input: no button '" + std::string(name) + "'");
    return {};
  }
  // The buffer is a member so its memory is reused between calls; it has to be emptied first or
  // codes from the previous button would be mixed in.
  scratch_.clear();
  for (int i : it->second)
    for (Code c : axes_[i].positive) scratch_.push_back(codes_[c]);
  return CombineButtons(scratch_.data(), static_cast<int>(scratch_.size()));
}

}  // namespace engine
