#pragma once
// Scripted input for headless runs (--input FILE): one command per line,
//
//   at <when> <action> [arguments]
//
// <when> is seconds of the run's unscaled clock ("16.5" or "16.5s") or a frame number ("120f").
// A command shows in the first frame whose clock (or frame count) has reached <when>; commands
// due in the same frame apply in file order. Actions:
//
//   key <Key> down | up              a key or mouse button by name ("Space", "W", "Mouse0")
//   hold <Key> <seconds>             down now, up when the time has passed
//   button <Name> press | release | tap   an on-screen (virtual) button; a tap presses and
//                                    releases within one frame (down and up, never held)
//   button <Name> hold <seconds>
//   axis <Name> <value>              an on-screen (virtual) axis; stays until set again
//   mouse <x> <y>                    move the mouse
//   click <x> <y> [0 | 1 | 2]        move the mouse there, press a button (default 0), release
//                                    it the next frame
//   tap <x> <y>                      a touch that begins now and ends the next frame
//
// x and y are pixels from the bottom-left corner, or fractions of the screen when written with
// a decimal point and within 0..1 ("tap 0.5 0.62" is the middle, a little above centre).
// A name with spaces goes in double quotes (button "Mouse X" tap). Blank lines and text after
// '#' are comments. A bad line is logged with its number and skipped; so is a button or axis
// that, when its time comes, no on-screen control or key map has (when the game tells the
// input which names it has, see InputModule::SetScriptHands).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A screen coordinate as written: pixels, or a fraction of the screen's size.
struct ScriptCoord {
  float value = 0;
  bool fraction = false;
  float Resolve(int screenSize) const { return fraction ? value * static_cast<float>(screenSize) : value; }
};

struct ScriptAction {
  enum class Kind { Key, Hold, Button, ButtonHold, Axis, Mouse, Click, Tap };
  enum class ButtonOp { Press, Release, Tap };

  int line = 0;
  bool byFrame = false;
  double time = 0;      // seconds, unless byFrame
  long long frame = 0;  // when byFrame
  Kind kind = Kind::Key;
  std::string name;     // key, virtual button or virtual axis
  bool down = false;    // Key
  ButtonOp op = ButtonOp::Press;
  float value = 0;      // Axis value; Hold / ButtonHold seconds
  int mouseButton = 0;  // Click
  ScriptCoord x, y;     // Mouse, Click, Tap
};

class InputScript {
 public:
  // Bad lines are logged ("Input script '<source>' line <n>: <reason>; skipped") and left out.
  static InputScript Parse(std::string_view text, std::string_view source = "input");
  // Nothing when the file cannot be read (logged).
  static std::optional<InputScript> Load(const std::string& path);

  const std::vector<ScriptAction>& actions() const { return actions_; }
  int badLines() const { return badLines_; }
  // The name bad lines are logged with.
  const std::string& source() const { return source_; }

 private:
  std::vector<ScriptAction> actions_;
  int badLines_ = 0;
  std::string source_;
};

}  // namespace engine
