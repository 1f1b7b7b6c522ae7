#pragma once
// Builds the input snapshot at the start of every frame from the events queued since the last
// one (OS, tests, the input script), and holds the axis table, virtual controls, gamepads,
// touches and cursor state behind the Input facade.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputCodes.h"
#include "engine/input/InputScript.h"

namespace engine {

namespace detail {
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <class V>
using NameMap = std::unordered_map<std::string, V, NameHash, std::equal_to<>>;
}  // namespace detail

class InputModule : public Module {
 public:
  // The module of the current engine, added on first use.
  static InputModule& Get();
  static InputModule* Find();

  InputModule();
  ~InputModule() override;
  // Ahead of every other system, so the whole frame reads the new snapshot.
  int order() const override { return -1000; }
  void OnFrameBegin() override;

  // The device id of the pad tests and scripts drive; OS pads use SDL's ids (0 and up).
  static constexpr int kTestPad = -1;

  // Queue (next snapshot).
  struct Event {
    enum class Kind : std::uint8_t { Code, PadButton, PadAxis, PadRemoved, MouseMove, Scroll, Touch, ReleaseAll };
    Kind kind = Kind::Code;
    input::Code code = input::kSpace;
    bool down = false;
    bool fromTouch = false;  // a mouse event the OS made from a touch
    bool fromOs = false;     // pumped from the window, not fed by a script or a test
    bool hasDelta = false;   // relative motion given by the device
    int device = kTestPad;
    int axis = 0;
    float value = 0;
    Vector2 position, delta;
    long long source = 0;
    TouchPhase phase = TouchPhase::Began;
  };
  void Queue(const Event& e) { queue_.push_back(e); }
  void QueueText(std::string_view text) { pendingText_.append(text); }

  // Snapshot reads.
  const ButtonState& CodeState(input::Code c) const { return codes_[c]; }
  bool anyKey() const { return anyKey_; }
  bool anyKeyDown() const { return anyKeyDown_; }
  Vector2 mousePosition() const;
  Vector2 mouseScrollDelta() const { return scroll_; }
  Vector2 mouseDelta() const { return mouseDelta_; }
  const std::string& inputString() const { return inputString_; }
  const std::vector<Touch>& touches() const { return touchView_; }
  float PadAxisValue(input::PadAxis a) const { return padAxes_[a]; }
  int gamepadCount() const;
  bool simulateTouches() const { return simulateTouches_; }
  void SetSimulateTouches(bool on) { simulateTouches_ = on; }

  // Axis table.
  void AddAxis(const AxisSpec& axis);
  void RemoveAxis(std::string_view name);
  void ResetAxes();
  bool HasAxis(std::string_view name) const;
  // Nothing (and an error once) for a name that is neither an axis nor a virtual axis.
  float Axis(std::string_view name, bool raw);
  ButtonState Button(std::string_view name);

  // Virtual controls.
  void PressVirtual(std::string_view name, bool press);
  ButtonState VirtualButton(std::string_view name) const;
  void SetVirtualAxis(std::string_view name, float value);
  float VirtualAxis(std::string_view name) const;
  bool HasVirtualAxis(std::string_view name) const;
  bool MapVirtualButton(std::string_view name, const std::vector<std::string>& keys,
                        const std::vector<std::string>& gamepadButtons);
  bool MapVirtualAxis(std::string_view name, const std::vector<std::string>& negativeKeys,
                      const std::vector<std::string>& positiveKeys, std::string_view gamepadAxis);
  void ClearVirtualMaps();
  // Decides, when the left mouse button goes down, whether the press belongs to what is under
  // the pointer (an on-screen control): such a press stays out of the desktop maps until it is
  // released, so clicking a button does not also fire what its mouse key is mapped to.
  void SetMousePressFilter(std::function<bool(Vector2)> filter) { mouseFilter_ = std::move(filter); }

  // Cursor.
  CursorLockMode lockState() const { return lock_; }
  void SetLockState(CursorLockMode mode);
  bool cursorVisible() const { return cursorVisible_; }
  void SetCursorVisible(bool visible);

  // Scripted input: its commands join the queue at their times.
  void Play(InputScript script);
  // How a script's buttons and axes are played when the game has on-screen controls. Unset,
  // a button presses the virtual button and an axis sets the virtual axis, whatever the name.
  struct ScriptHands {
    // False for a name that no control or key map has: the line is logged and skipped.
    std::function<bool(std::string_view name)> knowsButton, knowsAxis;
    // Presses or lets go of the named on-screen control as a player's finger on it would;
    // false when no such control is showing, and the virtual button is pressed instead.
    std::function<bool(std::string_view name, bool down)> press;
  };
  void SetScriptHands(ScriptHands hands) { scriptHands_ = std::move(hands); }
  bool scriptFinished() const;

  // Logs an error the first time a text is seen in this engine.
  void ErrorOnce(const std::string& text);

  // No axis reads beyond this: no hand moves further in a frame, and the angles and speeds fed
  // from an axis stay usable. Values that are not finite read 0.
  static constexpr float kAxisLimit = 1000;
  static float SaneAxis(float value);

  // Gamepad dead zone of the plain gamepad reads and the virtual maps.
  static constexpr float kPadDeadZone = 0.19f;
  static float ApplyDeadZone(float v, float deadZone);

 private:
  struct AxisEntry {
    AxisSpec axis;
    std::vector<input::Code> positive, negative;
    int padAxis = -1;
    float value = 0;  // smoothed
    float raw = 0;
  };
  struct Virtual {
    bool pressed = false;                  // by code (UI, game, script)
    std::vector<std::uint8_t> pending;     // 1 press, 0 release, in call order
    std::vector<input::Code> keys;         // desktop map
    ButtonState state;
  };
  struct VirtualAxisState {
    float value = 0, pending = 0;
    bool hasPending = false;
    std::vector<input::Code> negative, positive;
    int padAxis = -1;
    float shown = 0;
  };
  struct Pad {
    std::array<bool, input::kPadButtonCount> buttons{};
    std::array<float, input::kPadAxisCount> axes{};
  };
  struct TouchRecord {
    long long source = 0;
    int fingerId = 0;
    Vector2 position, previous;
    double lastChange = 0;
    int tapCount = 1;
    bool began = false;         // began in this snapshot
    bool moved = false;
    bool deferredEnd = false;   // began and ended in one batch: the end shows next frame
    bool ending = false;        // shows Ended / Canceled in this snapshot, then goes
    TouchPhase endPhase = TouchPhase::Ended;
    double beganAt = 0;
  };
  struct ScriptPlayer {
    std::vector<ScriptAction> actions;
    std::vector<bool> done;
    std::size_t remaining = 0;
    // Second halves of holds, clicks and taps.
    struct Later {
      bool nextFrame = false;
      long long frame = 0;
      double time = 0;
      Event event;              // queued when due
      std::string virtualName;  // or a virtual button released
    };
    std::vector<Later> later;
    std::string source;
    // Buttons the script holds through an on-screen control: their release goes the same way.
    std::unordered_set<std::string> heldByControl;
  };

  // Snapshot building.
  void PumpOsEvents();
  void ApplyCode(input::Code c, bool held);
  void ApplyPadButton(int device, input::Code c, bool down);
  void ApplyPadAxis(int device, int axis, float value);
  void RemovePad(int device);
  void RecomputePadCode(input::Code c);
  void TouchEvent(long long source, TouchPhase phase, Vector2 position);
  void BeginTouches();
  void FinishTouches(double now);
  void UpdateVirtuals();
  void UpdateAxes(float dt);
  float MapsValue(const std::vector<input::Code>& negative, const std::vector<input::Code>& positive,
                  int padAxis) const;
  void CollectAxisCodes(const std::vector<std::string>& names, bool gamepad, std::vector<input::Code>& out,
                        const std::string& axisName);
  void ApplyCursor();
  void FeedScript(double now, long long frame);
  bool ScriptKnows(const ScriptAction& a, bool button);
  void ScriptButton(const std::string& name, bool down);
  void OpenPad(int deviceIndex);
  void ClosePads();

  std::vector<Event> queue_;
  std::vector<ButtonState> scratch_;
  std::string pendingText_, inputString_;
  std::array<ButtonState, input::kCodeCount> codes_{};
  bool anyKey_ = false, anyKeyDown_ = false;
  Vector2 mouse_, queuedMouse_, mouseDelta_, scroll_;
  std::map<int, Pad> pads_;
  std::array<float, input::kPadAxisCount> padAxes_{};

  std::vector<AxisEntry> axes_;
  detail::NameMap<std::vector<int>> axisIndex_;
  detail::NameMap<Virtual> virtualButtons_;
  detail::NameMap<VirtualAxisState> virtualAxes_;

  std::vector<TouchRecord> touchRecords_;
  std::vector<Touch> touchView_;
  bool simulateTouches_ = false;
  std::function<bool(Vector2)> mouseFilter_;
  bool mouseClaimed_ = false;  // the left button's press belongs to an on-screen control
  bool mouseTouchDown_ = false;
  struct LastTap {
    double time = -1e9;
    Vector2 position;
    int count = 0;
  } lastTap_;
  double now_ = 0;

  CursorLockMode lock_ = CursorLockMode::None;
  bool cursorVisible_ = true;
  bool cursorDirty_ = true;  // applied to the window at the next pump

  std::unique_ptr<ScriptPlayer> script_;
  ScriptHands scriptHands_;
  std::unordered_set<std::string> reported_;

  // OS side.
  bool startedPadSubsystem_ = false;
  std::map<int, void*> openPads_;  // SDL instance id → SDL_GameController*
};

}  // namespace engine
