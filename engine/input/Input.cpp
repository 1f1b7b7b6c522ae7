/*
 * Static front for the game's input reads and queued events, with no input state of its own. A
 * call fetches the current engine's InputModule through M(), turns names into codes where needed
 * and passes the work on; the module holds the snapshot, the axis table, the virtual controls and
 * the cursor state. Without an engine, reads return rest values and writes do nothing. The
 * existence tests for keys and gamepad controls need no module and so work even then. Most Queue
 * calls pack their arguments into an InputModule::Event, which reads see only from the next
 * snapshot on.
 */
#include "engine/input/Input.h"

#include "engine/input/InputModule.h"

namespace engine {

using namespace input;

namespace {

// The current engine's module (added on first use); none without an engine.
InputModule* M() {
  Engine* e = Engine::CurrentOrNull();
  if (!e) return nullptr;
  if (InputModule* m = e->GetModule<InputModule>()) return m;
  // A plain read can get here too, so whichever module-backed call comes first adds the module.
  return &e->AddModule(std::make_unique<InputModule>());
}

// Logs an unknown name and returns empty, leaving the caller to fall back to a rest value or drop
// the event. KeyExists calls KeyCode directly and so logs nothing.
std::optional<Code> Key(InputModule& m, std::string_view name) {
  auto c = KeyCode(name);
  if (!c) m.ErrorOnce("Input: no key '" + std::string(name) + "'");
  return c;
}

std::optional<Code> PadButton(InputModule& m, std::string_view name) {
  auto c = PadButtonCode(name);
  if (!c) m.ErrorOnce("Input: no gamepad button '" + std::string(name) + "'");
  return c;
}

ButtonState MouseState(int button) {
  InputModule* m = M();
  // Tested before the cast below, so button 3 or -1 reads as not held instead of picking up
  // another control's code.
  if (!m || button < 0 || button > 2) return {};
  // Relies on the mouse button codes being consecutive: button 2 reads kMouse0 + 2.
  return m->CodeState(static_cast<Code>(kMouse0 + button));
}

// inputString() returns a reference, so its answer without an engine needs an object that outlives
// the call.
const std::string kEmpty;

}  // namespace

// ---------------------------------------------------------------- keys and mouse

ButtonState Input::GetKeyState(std::string_view name) {
  // One lookup yields held, down and up together. The three bool reads below each repeat it and
  // pick one field, so code that needs several should call this once.
  InputModule* m = M();
  if (!m) return {};
  auto c = Key(*m, name);
  return c ? m->CodeState(*c) : ButtonState{};
}
bool Input::GetKey(std::string_view name) { return GetKeyState(name).held; }
bool Input::GetKeyDown(std::string_view name) { return GetKeyState(name).down; }
bool Input::GetKeyUp(std::string_view name) { return GetKeyState(name).up; }
bool Input::KeyExists(std::string_view name) { return KeyCode(name).has_value(); }

bool Input::GetMouseButton(int button) { return MouseState(button).held; }
bool Input::GetMouseButtonDown(int button) { return MouseState(button).down; }
bool Input::GetMouseButtonUp(int button) { return MouseState(button).up; }

Vector3 Input::mousePosition() {
  InputModule* m = M();
  return m ? Vector3(m->mousePosition()) : Vector3();
}
Vector2 Input::mousePositionDelta() {
  InputModule* m = M();
  return m ? m->mouseDelta() : Vector2();
}
Vector2 Input::mouseScrollDelta() {
  InputModule* m = M();
  return m ? m->mouseScrollDelta() : Vector2();
}
const std::string& Input::inputString() {
  InputModule* m = M();
  return m ? m->inputString() : kEmpty;
}

// ---------------------------------------------------------------- touches

int Input::touchCount() {
  InputModule* m = M();
  return m ? static_cast<int>(m->touches().size()) : 0;
}
Touch Input::GetTouch(int index) {
  InputModule* m = M();
  if (!m) return {};
  const auto& touches = m->touches();
  // An index kept from an earlier frame can be out of range once a touch has gone. The default
  // Touch returned then has fingerId -1 and phase Canceled.
  if (index < 0 || index >= static_cast<int>(touches.size())) {
    m->ErrorOnce("Input: no touch at index " + std::to_string(index));
    return {};
  }
  // Returned as a copy, so the caller may keep it after the module's list has changed.
  return touches[static_cast<std::size_t>(index)];
}
bool Input::simulateTouchesWithMouse() {
  InputModule* m = M();
  return m && m->simulateTouches();
}
void Input::SetSimulateTouchesWithMouse(bool on) {
  if (InputModule* m = M()) m->SetSimulateTouches(on);
}

bool Input::anyKey() {
  InputModule* m = M();
  return m && m->anyKey();
}
bool Input::anyKeyDown() {
  InputModule* m = M();
  return m && m->anyKeyDown();
}

// ---------------------------------------------------------------- axes and buttons

float Input::GetAxis(std::string_view name) {
  InputModule* m = M();
  // The flag asks for the raw value; false gives the smoothed one.
  return m ? m->Axis(name, false) : 0.0f;
}
float Input::GetAxisRaw(std::string_view name) {
  InputModule* m = M();
  return m ? m->Axis(name, true) : 0.0f;
}
ButtonState Input::GetButtonState(std::string_view name) {
  InputModule* m = M();
  return m ? m->Button(name) : ButtonState{};
}
bool Input::GetButton(std::string_view name) { return GetButtonState(name).held; }
bool Input::GetButtonDown(std::string_view name) { return GetButtonState(name).down; }
bool Input::GetButtonUp(std::string_view name) { return GetButtonState(name).up; }
bool Input::AxisExists(std::string_view name) {
  InputModule* m = M();
  return m && m->HasAxis(name);
}
void Input::AddAxis(const AxisSpec& axis) {
  if (InputModule* m = M()) m->AddAxis(axis);
}
void Input::RemoveAxis(std::string_view name) {
  if (InputModule* m = M()) m->RemoveAxis(name);
}
void Input::ResetAxes() {
  if (InputModule* m = M()) m->ResetAxes();
}

// ---------------------------------------------------------------- gamepads

ButtonState Input::GetGamepadButtonState(std::string_view name) {
  InputModule* m = M();
  if (!m) return {};
  auto c = PadButton(*m, name);
  // Pad buttons are read by code through the same CodeState call as keys and mouse buttons.
  return c ? m->CodeState(*c) : ButtonState{};
}
bool Input::GetGamepadButton(std::string_view name) { return GetGamepadButtonState(name).held; }
bool Input::GetGamepadButtonDown(std::string_view name) { return GetGamepadButtonState(name).down; }
bool Input::GetGamepadButtonUp(std::string_view name) { return GetGamepadButtonState(name).up; }
float Input::GetGamepadAxis(std::string_view name) {
  InputModule* m = M();
  if (!m) return 0;
  auto a = PadAxisCode(name);
  if (!a) {
    // The 0 returned here looks the same as a stick at rest; GamepadAxisExists tells the two apart
    // without logging.
    m->ErrorOnce("Input: no gamepad axis '" + std::string(name) + "'");
    return 0;
  }
  // The dead zone is applied on each read, not when a value is queued, so changing it here affects
  // this function's callers and not the stored value.
  return InputModule::ApplyDeadZone(m->PadAxisValue(*a), InputModule::kPadDeadZone);
}
bool Input::GamepadButtonExists(std::string_view name) { return PadButtonCode(name).has_value(); }
bool Input::GamepadAxisExists(std::string_view name) { return PadAxisCode(name).has_value(); }
int Input::gamepadCount() {
  InputModule* m = M();
  return m ? m->gamepadCount() : 0;
}

// ---------------------------------------------------------------- virtual controls

void Input::PressVirtualButton(std::string_view name) {
  // Press and release are one module call with a different flag. The name is not checked here as
  // key names are.
  if (InputModule* m = M()) m->PressVirtual(name, true);
}
void Input::ReleaseVirtualButton(std::string_view name) {
  if (InputModule* m = M()) m->PressVirtual(name, false);
}
ButtonState Input::GetVirtualButtonState(std::string_view name) {
  InputModule* m = M();
  return m ? m->VirtualButton(name) : ButtonState{};
}
bool Input::GetVirtualButton(std::string_view name) { return GetVirtualButtonState(name).held; }
bool Input::GetVirtualButtonDown(std::string_view name) { return GetVirtualButtonState(name).down; }
bool Input::GetVirtualButtonUp(std::string_view name) { return GetVirtualButtonState(name).up; }
void Input::SetVirtualAxis(std::string_view name, float value) {
  if (InputModule* m = M()) m->SetVirtualAxis(name, value);
}
float Input::GetVirtualAxis(std::string_view name) {
  InputModule* m = M();
  return m ? m->VirtualAxis(name) : 0.0f;
}
bool Input::MapVirtualButton(std::string_view name, const std::vector<std::string>& keys,
                             const std::vector<std::string>& gamepadButtons) {
  InputModule* m = M();
  // False also means that there is no engine, so it doesn't prove that a name was unknown.
  return m && m->MapVirtualButton(name, keys, gamepadButtons);
}
bool Input::MapVirtualAxis(std::string_view name, const std::vector<std::string>& negativeKeys,
                           const std::vector<std::string>& positiveKeys, std::string_view gamepadAxis) {
  InputModule* m = M();
  return m && m->MapVirtualAxis(name, negativeKeys, positiveKeys, gamepadAxis);
}
void Input::ClearVirtualMaps() {
  if (InputModule* m = M()) m->ClearVirtualMaps();
}

// ---------------------------------------------------------------- queued events

void Input::QueueKey(std::string_view name, bool down) {
  InputModule* m = M();
  if (!m) return;
  auto c = Key(*m, name);
  // Key has already logged the unknown name; nothing is queued.
  if (!c) return;
  InputModule::Event e;
  // Keys and mouse buttons share this kind, and the code alone tells them apart.
  e.kind = InputModule::Event::Kind::Code;
  e.code = *c;
  e.down = down;
  m->Queue(e);
}
void Input::QueueMouseMove(float x, float y) {
  InputModule* m = M();
  if (!m) return;
  InputModule::Event e;
  e.kind = InputModule::Event::Kind::MouseMove;
  // An absolute position, not a movement; scrolling uses the delta field instead.
  e.position = {x, y};
  m->Queue(e);
}
void Input::QueueMouseButton(int button, bool down) {
  InputModule* m = M();
  // A button outside 0 to 2 is dropped without a log, unlike an unknown key name.
  if (!m || button < 0 || button > 2) return;
  InputModule::Event e;
  e.kind = InputModule::Event::Kind::Code;
  e.code = static_cast<Code>(kMouse0 + button);
  e.down = down;
  m->Queue(e);
}
void Input::QueueScroll(float dy) {
  InputModule* m = M();
  if (!m) return;
  InputModule::Event e;
  e.kind = InputModule::Event::Kind::Scroll;
  // Only vertical scrolling can be queued; x stays 0.
  e.delta = {0, dy};
  m->Queue(e);
}
void Input::QueueTouch(long long sourceId, TouchPhase phase, float x, float y) {
  InputModule* m = M();
  if (!m) return;
  InputModule::Event e;
  e.kind = InputModule::Event::Kind::Touch;
  // Passed through unchanged. Use the same id for the Began, Moved and Ended events of one finger,
  // since nothing else in the event says which finger it was.
  e.source = sourceId;
  e.phase = phase;
  e.position = {x, y};
  m->Queue(e);
}
void Input::QueueAxis(std::string_view gamepadAxis, float value) {
  InputModule* m = M();
  if (!m) return;
  auto a = PadAxisCode(gamepadAxis);
  if (!a) {
    m->ErrorOnce("Input: no gamepad axis '" + std::string(gamepadAxis) + "'");
    return;
  }
  InputModule::Event e;
  e.kind = InputModule::Event::Kind::PadAxis;
  // QueueGamepadButton names the same device, so queued axes and buttons act as one pad.
  e.device = InputModule::kTestPad;
  e.axis = *a;
  // Goes on as given, with no clamp or dead zone at this point.
  e.value = value;
  m->Queue(e);
}
void Input::QueueGamepadButton(std::string_view name, bool down) {
  InputModule* m = M();
  if (!m) return;
  auto c = PadButton(*m, name);
  if (!c) return;
  InputModule::Event e;
  // Unlike a key event, this one also names a device and has a kind of its own.
  e.kind = InputModule::Event::Kind::PadButton;
  e.device = InputModule::kTestPad;
  e.code = *c;
  e.down = down;
  m->Queue(e);
}
void Input::QueueText(std::string_view text) {
  // Text is handed straight to the module, not wrapped in an Event here as key presses are.
  if (InputModule* m = M()) m->QueueText(text);
}

// ---------------------------------------------------------------- cursor

CursorLockMode Cursor::lockState() {
  InputModule* m = M();
  return m ? m->lockState() : CursorLockMode::None;
}
void Cursor::SetLockState(CursorLockMode mode) {
  if (InputModule* m = M()) m->SetLockState(mode);
}
bool Cursor::visible() {
  InputModule* m = M();
  // Without an engine the cursor counts as visible, hence !m || here; the m && form used by the
  // other bool reads would report it hidden.
  return !m || m->cursorVisible();
}
void Cursor::SetVisible(bool visible) {
  if (InputModule* m = M()) m->SetCursorVisible(visible);
}

}  // namespace engine
