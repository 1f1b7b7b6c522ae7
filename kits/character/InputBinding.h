#pragma once
// One control of the character, readable from the keyboard (a key, or a named axis or button),
// a gamepad (button or axis name) and an on-screen control (virtual button or axis name).
// A button is held while any of the three is, and fires one down and one up however they
// overlap; an axis reads whichever source is pushed furthest. With useInput off it reads
// nothing. An empty name is unbound; an unknown one never fires and is logged once.
#include <string>

#include "engine/input/Input.h"

namespace kit::chr {

struct InputBinding {
  std::string keyboard;  // "Space", "LeftShift", "Mouse0", or "Horizontal", "Mouse X", "Fire1"
  std::string joystick;  // "A", "RB", "LT", or "LeftAnalogHorizontal", "RightAnalogVertical"
  std::string mobile;    // virtual button or axis of the on-screen controls
  bool useInput = true;

  InputBinding() = default;
  InputBinding(std::string keyboard, std::string joystick, std::string mobile)
      : keyboard(std::move(keyboard)), joystick(std::move(joystick)), mobile(std::move(mobile)) {}

  bool GetButton() const { return State().held; }
  bool GetButtonDown() const { return State().down; }
  bool GetButtonUp() const { return State().up; }
  float GetAxis() const { return Axis(false); }
  float GetAxisRaw() const { return Axis(true); }

 private:
  engine::ButtonState State() const;
  float Axis(bool raw) const;
};

}  // namespace kit::chr
