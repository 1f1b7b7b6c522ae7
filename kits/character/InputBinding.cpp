/*
 * Merges a control's keyboard, gamepad and on-screen sources into one button state or one axis
 * value. State collects the bound sources and combines them, while Axis keeps the strongest
 * reading. Both skip empty names and return a neutral result when useInput is off.
 */
#include "kits/character/InputBinding.h"

#include <cmath>

namespace kit::chr {

using engine::ButtonState;
using engine::Input;

namespace {
// Compares by size but keeps the sign: 0.3 against -0.8 gives -0.8. On a tie the first value
// stays.
float Larger(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }
}  // namespace

ButtonState InputBinding::State() const {
  if (!useInput) return {};
  ButtonState sources[3];
  int n = 0;
  // Unknown names go to the reads that log them once.
  if (!keyboard.empty())
    sources[n++] = Input::KeyExists(keyboard) ? Input::GetKeyState(keyboard) : Input::GetButtonState(keyboard);
  if (!joystick.empty()) sources[n++] = Input::GetGamepadButtonState(joystick);
  if (!mobile.empty()) sources[n++] = Input::GetVirtualButtonState(mobile);
  return engine::CombineButtons(sources, n);
}

// The raw flag changes only the keyboard-name axis read; the other sources are read the same way
// in both modes.
float InputBinding::Axis(bool raw) const {
  if (!useInput) return 0;
  float v = 0;
  if (!keyboard.empty()) {
    // A name that is a key and not an axis reads as 1 or 0, so it can never push negative.
    if (Input::KeyExists(keyboard) && !Input::AxisExists(keyboard)) v = Input::GetKey(keyboard) ? 1.0f : 0.0f;
    else v = raw ? Input::GetAxisRaw(keyboard) : Input::GetAxis(keyboard);
  }
  if (!joystick.empty()) {
    if (Input::GamepadButtonExists(joystick) && !Input::GamepadAxisExists(joystick))
      v = Larger(v, Input::GetGamepadButton(joystick) ? 1.0f : 0.0f);
    else v = Larger(v, Input::GetGamepadAxis(joystick));
  }
  if (!mobile.empty()) v = Larger(v, Input::GetVirtualAxis(mobile));
  return v;
}

}  // namespace kit::chr
