#pragma once
// The on-screen controls' buttons and axes, by name, over the engine's virtual input. Buttons
// and axes are separate name tables ("Mouse X" is a helicopter button and a look axis).
// A press in frame N reads down in N+1 and held until the release; the release reads up the
// frame after; a press and release within one frame read down and up in the next frame, never
// held. Axis values show from the next frame and do not smooth (GetAxis and GetAxisRaw agree).
// Names never used read false / 0. On desktop the key map (content/config/input.json) drives
// the same buttons and axes from keys and the gamepad.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit::vin {

bool GetButton(std::string_view name);
bool GetButtonDown(std::string_view name);
bool GetButtonUp(std::string_view name);
void SetButtonDown(std::string_view name);
void SetButtonUp(std::string_view name);

float GetAxis(std::string_view name);
float GetAxisRaw(std::string_view name);
void SetAxis(std::string_view name, float value);
void SetAxisZero(std::string_view name);

// Keys and gamepad controls that play the on-screen controls on desktop.
struct KeyMap {
  struct Button {
    std::string name;
    std::vector<std::string> keys;     // key names ("E", "Mouse0")
    std::vector<std::string> gamepad;  // gamepad button names ("RT")
  };
  struct Axis {
    std::string name;
    std::vector<std::string> negative, positive;  // key names
    std::string gamepad;                          // gamepad axis name, may be empty
  };
  std::vector<Button> buttons;
  std::vector<Axis> axes;
  // Look axis units that a mouse move across the whole screen width gives while the right
  // button is held: on the hero's camera (3° a unit) half a turn, at any window size.
  float mouseLookPerScreenWidth = 60;

  // The map the game ships with; also what stays when the file is unusable.
  static KeyMap Defaults();
  // {"buttons": {"<name>": {"keys": [...], "gamepad": [...]}},
  //  "axes": {"<name>": {"negative": [...], "positive": [...], "gamepad": "<axis>"}},
  //  "mouseLook": {"perScreenWidth": <number above 0>}}
  // Nothing, with the reason in `error`, when the text is not such a map or names an unknown
  // key or gamepad control.
  static std::optional<KeyMap> Parse(std::string_view json, std::string& error);
  // <content>/config/input.json
  static std::string ShippedPath();
  // Reads the file and maps it into the current engine's input; a missing or malformed file is
  // one log line and the built-in map is used. False when the file was not used.
  static bool Install(const std::string& path);

  // Replaces the current engine's desktop maps with this one.
  void Apply() const;
  // The map applied in the current engine; the built-in one before any was.
  static const KeyMap& InUse();
};

}  // namespace kit::vin
