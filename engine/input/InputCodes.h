#pragma once
// Every digital control the input snapshot tracks: keyboard keys, mouse buttons and gamepad
// buttons share one code space; names live in two tables because gamepad "A" is not key "A".
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine::input {

enum Code : std::uint8_t {
  kSpace,
  kLeftShift,
  kRightShift,
  kLeftControl,
  kRightControl,
  kLeftAlt,
  kRightAlt,
  kReturn,
  kEscape,
  kTab,
  kBackspace,
  kUpArrow,
  kDownArrow,
  kLeftArrow,
  kRightArrow,
  kA,
  kZ = kA + 25,
  kAlpha0,
  kAlpha9 = kAlpha0 + 9,
  kF1,
  kF12 = kF1 + 11,
  kCapsLock,
  kMouse0,
  kMouse1,
  kMouse2,
  kFirstPadCode,
  kPadA = kFirstPadCode,
  kPadB,
  kPadX,
  kPadY,
  kPadLB,
  kPadRB,
  kPadBack,
  kPadStart,
  kPadLeftStickClick,
  kPadRightStickClick,
  kPadDPadUp,
  kPadDPadDown,
  kPadDPadLeft,
  kPadDPadRight,
  kPadLT,  // triggers pressed past half way
  kPadRT,
  kCodeCount
};

constexpr int kPadButtonCount = kCodeCount - kFirstPadCode;
constexpr bool IsPadCode(Code c) { return c >= kFirstPadCode && c < kCodeCount; }
constexpr bool IsMouseCode(Code c) { return c >= kMouse0 && c <= kMouse2; }

// Gamepad analog inputs, sticks reading +1 right and up, triggers 0..1.
enum PadAxis : std::uint8_t {
  kLeftStickX,
  kLeftStickY,
  kRightStickX,
  kRightStickY,
  kLeftTrigger,
  kRightTrigger,
  kPadAxisCount
};

// Key names ("Space", "LeftShift", "A", "Alpha0", "F1", "Mouse0"); a lower-case single letter
// reads as its capital.
std::optional<Code> KeyCode(std::string_view name);
// Gamepad button names ("A", "B", "X", "Y", "LB", "RB", "LT", "RT", "Back", "Start",
// "LeftStickClick", "RightStickClick", "DPadUp", "DPadDown", "DPadLeft", "DPadRight").
std::optional<Code> PadButtonCode(std::string_view name);
// Gamepad axis names ("LeftAnalogHorizontal", "LeftAnalogVertical", "RightAnalogHorizontal",
// "RightAnalogVertical", "LT", "RT").
std::optional<PadAxis> PadAxisCode(std::string_view name);

// The name a code is known by (key or gamepad table).
std::string_view CodeName(Code code);

}  // namespace engine::input
