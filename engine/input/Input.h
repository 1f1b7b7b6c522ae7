#pragma once
// What the game reads of the player's hands: keys, mouse, touches, gamepads, named axes and the
// virtual buttons and axes of the on-screen controls. Every read in a frame, physics steps
// included, sees the one snapshot taken at the start of that frame.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = -1;  // stable while down; the lowest free id is reused
  Vector2 position;   // pixels, origin bottom-left
  Vector2 deltaPosition;
  float deltaTime = 0;  // since this touch last changed
  int tapCount = 0;
  TouchPhase phase = TouchPhase::Canceled;
};

// One digital control in one snapshot.
struct ButtonState {
  bool prevHeld = false;  // held in the previous snapshot
  bool held = false;
  bool down = false;
  bool up = false;
};
// Several controls acting as one: held while any is; an edge of one counts unless another
// control already held the button through it.
ButtonState CombineButtons(const ButtonState* states, int count);

enum class AxisSource { Buttons, MouseX, MouseY, MouseScroll, Gamepad };

// One entry of the axis table. Several entries may share a name; the axis reads the one of
// largest magnitude.
struct AxisSpec {
  std::string name;
  AxisSource source = AxisSource::Buttons;
  std::vector<std::string> positive, negative;                // key names ("D", "RightArrow", "Mouse0")
  std::vector<std::string> gamepadPositive, gamepadNegative;  // gamepad button names ("A", "DPadRight")
  std::string gamepadAxis;                                    // AxisSource::Gamepad ("LeftAnalogHorizontal")
  float sensitivity = 3;  // buttons: speed towards the target per second; analog: scale
  float gravity = 3;      // buttons: speed back to rest per second
  float deadZone = 0.001f;
  bool snap = false;  // buttons: an opposite press starts from rest
  bool invert = false;
};

class Input {
 public:
  // Keys by name ("Space", "LeftShift", "A" or "a", "Alpha0", "F1", "Mouse0"). Held is also
  // true in the frame of the press; a press and release between two frames reads down and up
  // in the next one, not held. Unknown names log "Input: no key '<name>'" once.
  static bool GetKey(std::string_view name);
  static bool GetKeyDown(std::string_view name);
  static bool GetKeyUp(std::string_view name);
  static ButtonState GetKeyState(std::string_view name);
  static bool KeyExists(std::string_view name);

  static bool GetMouseButton(int button);  // 0 left, 1 right, 2 middle
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 mousePosition();  // pixels, origin bottom-left, +y up; the centre while locked
  static Vector2 mouseScrollDelta();
  // Pixels the mouse moved since the last snapshot, the device's own (no on-screen control).
  static Vector2 mousePositionDelta();
  static const std::string& inputString();  // text typed since the last snapshot

  // Touches in begin order; an ended or cancelled touch shows for one frame.
  static int touchCount();
  static Touch GetTouch(int index);
  static bool simulateTouchesWithMouse();  // the left mouse button then also makes a touch
  static void SetSimulateTouchesWithMouse(bool on);

  static bool anyKey();  // any key, mouse or gamepad button held
  static bool anyKeyDown();

  // Named axes and buttons from the axis table. A virtual axis of the same name counts too:
  // the axis reads whichever of the two has the larger magnitude (the value the on-screen
  // control set; the virtual axis's desktop keys are not added twice). Virtual buttons are
  // read only through GetVirtualButton. Unknown names log "Input: no axis '<name>'" /
  // "Input: no button '<name>'" once and read 0 / false.
  static float GetAxis(std::string_view name);     // smoothed on unscaled frame time
  static float GetAxisRaw(std::string_view name);  // buttons as -1 / 0 / 1, analog unsmoothed
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);
  static ButtonState GetButtonState(std::string_view name);
  static bool AxisExists(std::string_view name);
  // The table starts with the built-in axes; content adds entries or replaces a name.
  static void AddAxis(const AxisSpec& axis);  // unknown key names are logged and left out
  static void RemoveAxis(std::string_view name);
  static void ResetAxes();

  // Gamepads (any connected pad; sticks +1 right and up). Axis reads apply a small dead zone.
  static bool GetGamepadButton(std::string_view name);
  static bool GetGamepadButtonDown(std::string_view name);
  static bool GetGamepadButtonUp(std::string_view name);
  static ButtonState GetGamepadButtonState(std::string_view name);
  static float GetGamepadAxis(std::string_view name);
  static bool GamepadButtonExists(std::string_view name);
  static bool GamepadAxisExists(std::string_view name);
  static int gamepadCount();

  // Virtual input of the on-screen controls. Buttons and axes are separate name spaces.
  // A press or release shows in the next snapshot: pressed in frame N reads down in N+1 and
  // held until released; released reads up the frame after; pressed and released within one
  // frame reads down and up in the next frame and never held. Axis values also show from the
  // next snapshot, within ±1000 (a value that is not finite reads 0, as do the mouse axes
  // beyond that). Names never used read false / 0.
  static void PressVirtualButton(std::string_view name);
  static void ReleaseVirtualButton(std::string_view name);
  static bool GetVirtualButton(std::string_view name);
  static bool GetVirtualButtonDown(std::string_view name);
  static bool GetVirtualButtonUp(std::string_view name);
  static ButtonState GetVirtualButtonState(std::string_view name);
  static void SetVirtualAxis(std::string_view name, float value);
  static float GetVirtualAxis(std::string_view name);
  // Desktop play of the on-screen controls: keys and gamepad buttons that also hold a virtual
  // button, keys (-1 / +1) and a gamepad axis that also drive a virtual axis. Their edges show
  // in the same snapshot as the key's own. False (and nothing mapped) on an unknown name.
  static bool MapVirtualButton(std::string_view name, const std::vector<std::string>& keys,
                               const std::vector<std::string>& gamepadButtons = {});
  static bool MapVirtualAxis(std::string_view name, const std::vector<std::string>& negativeKeys,
                             const std::vector<std::string>& positiveKeys, std::string_view gamepadAxis = {});
  static void ClearVirtualMaps();

  // Events for the next snapshot (tests, the input script; the OS pump uses the same path).
  static void QueueKey(std::string_view name, bool down);
  static void QueueMouseMove(float x, float y);
  static void QueueMouseButton(int button, bool down);
  static void QueueScroll(float dy);
  // sourceId is the device's own finger id; the snapshot hands out fingerIds.
  static void QueueTouch(long long sourceId, TouchPhase phase, float x, float y);
  static void QueueAxis(std::string_view gamepadAxis, float value);  // the test pad
  static void QueueGamepadButton(std::string_view name, bool down);
  static void QueueText(std::string_view text);
};

enum class CursorLockMode { None, Locked, Confined };

struct Cursor {
  static CursorLockMode lockState();
  static void SetLockState(CursorLockMode mode);
  static bool visible();
  static void SetVisible(bool visible);
};

}  // namespace engine
