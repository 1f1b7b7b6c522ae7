#pragma once
// Settings every car shares, like a package's global options panel.
namespace kit::car {

struct Settings {
  // A car lying on its side for 3 s below 5 km/h is set back on its wheels. Off unless asked.
  static inline bool autoReset = false;
  // How the controls canvas steers: 0 touch buttons, 1 tilt (the arrow keys on desktop),
  // 2 a draggable steering wheel, 3 the virtual joystick; other values steer by keys only.
  static inline int mobileControlType = 0;

  // Back to the defaults (tests).
  static void Reset() {
    autoReset = false;
    mobileControlType = 0;
  }
};

}  // namespace kit::car
