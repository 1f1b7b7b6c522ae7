// The OS side: SDL's events become queued input, window events become application events.
// This is the one place that pumps SDL's event queue.
#include <SDL.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/input/InputModule.h"

namespace engine {

using namespace input;

namespace {

// SDL's codes for letters, digits and F1 to F12 each run without gaps, as do ours, so an offset is
// enough: SDLK_d is 3 past SDLK_a and gives kA + 3. New codes must not be put inside those runs.
// The rest are matched one by one, and a key with no match is ignored by the pump.
std::optional<Code> FromSdlKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Code>(kA + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Code>(kAlpha0 + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Code>(kF1 + (k - SDLK_F1));
  switch (k) {
    case SDLK_SPACE: return kSpace;
    case SDLK_LSHIFT: return kLeftShift;
    case SDLK_RSHIFT: return kRightShift;
    case SDLK_LCTRL: return kLeftControl;
    case SDLK_RCTRL: return kRightControl;
    case SDLK_LALT: return kLeftAlt;
    case SDLK_RALT: return kRightAlt;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return kReturn;
    case SDLK_ESCAPE: return kEscape;
    case SDLK_TAB: return kTab;
    case SDLK_CAPSLOCK: return kCapsLock;
    case SDLK_BACKSPACE: return kBackspace;
    case SDLK_UP: return kUpArrow;
    case SDLK_DOWN: return kDownArrow;
    case SDLK_LEFT: return kLeftArrow;
    case SDLK_RIGHT: return kRightArrow;
    default: return std::nullopt;
  }
}

// SDL numbers the middle button before the right one, while here the right button is kMouse1, so
// the order has to be mapped and cannot be computed. Extra buttons give nothing.
std::optional<Code> FromSdlMouseButton(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return kMouse0;
    case SDL_BUTTON_RIGHT: return kMouse1;
    case SDL_BUTTON_MIDDLE: return kMouse2;
    default: return std::nullopt;
  }
}

// The triggers have no case here because SDL reports them as axes; they come in through
// FromSdlPadAxis.
std::optional<Code> FromSdlPadButton(Uint8 b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return kPadA;
    case SDL_CONTROLLER_BUTTON_B: return kPadB;
    case SDL_CONTROLLER_BUTTON_X: return kPadX;
    case SDL_CONTROLLER_BUTTON_Y: return kPadY;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return kPadLB;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return kPadRB;
    case SDL_CONTROLLER_BUTTON_BACK: return kPadBack;
    case SDL_CONTROLLER_BUTTON_START: return kPadStart;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return kPadLeftStickClick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return kPadRightStickClick;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return kPadDPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return kPadDPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return kPadDPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return kPadDPadRight;
    default: return std::nullopt;
  }
}

// SDL axis → ours and its sign (SDL's sticks read +y down; ours read +1 up).
bool FromSdlPadAxis(Uint8 a, int& axis, float& sign) {
  // Only the two vertical stick axes change this. The axis output is written only when the result
  // is true, so a caller must test the result before reading it.
  sign = 1;
  switch (a) {
    case SDL_CONTROLLER_AXIS_LEFTX: axis = kLeftStickX; return true;
    case SDL_CONTROLLER_AXIS_LEFTY: axis = kLeftStickY; sign = -1; return true;
    case SDL_CONTROLLER_AXIS_RIGHTX: axis = kRightStickX; return true;
    case SDL_CONTROLLER_AXIS_RIGHTY: axis = kRightStickY; sign = -1; return true;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: axis = kLeftTrigger; return true;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: axis = kRightTrigger; return true;
    default: return false;
  }
}

// Window points (origin top-left) → screen pixels (origin bottom-left).
struct WindowScale {
  // The scale stays at 1 when the window is not found or has no size, which also avoids a division
  // by zero. A window 800 points wide showing a 1600 pixel screen gives an x of 2.
  float x = 1, y = 1;
  explicit WindowScale(Uint32 windowId) {
    int w = 0, h = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &w, &h);
    if (w > 0 && h > 0) {
      x = static_cast<float>(Screen::width()) / static_cast<float>(w);
      y = static_cast<float>(Screen::height()) / static_cast<float>(h);
    }
  }
  // With a scale of 2 and a screen 1200 pixels high, a point 100 from the top becomes 1200 - 200 =
  // 1000 from the bottom.
  Vector2 Point(float px, float py) const { return {px * x, static_cast<float>(Screen::height()) - py * y}; }
  // A movement has no origin, so the height plays no part and only the vertical direction is
  // turned round.
  Vector2 Delta(float dx, float dy) const { return {dx * x, -dy * y}; }
};

// Folds device and finger into the one number that ties a touch's events together, so down, motion
// and up of a finger must all come through here. The multiplication keeps swapped pairs apart:
// device 2 finger 1 gives 2000007, device 1 finger 2 gives 1000001. It is done unsigned because
// signed overflow would be undefined.
long long FingerSource(SDL_TouchID touch, SDL_FingerID finger) {
  return static_cast<long long>((static_cast<unsigned long long>(touch) * 1000003ULL) ^
                                static_cast<unsigned long long>(finger));
}

}  // namespace

// Takes SDL's device index, which is only good for opening. The map is keyed by the instance id
// instead, as this is what later button, axis and removal events carry, and it can be asked for
// only once the pad is open.
void InputModule::OpenPad(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) return;
  int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  if (openPads_.count(id)) {
    SDL_GameControllerClose(pad);  // already open: SDL counts opens
    return;
  }
  openPads_[id] = pad;
}

// Pads are closed before the subsystem they belong to is shut down. That happens only if this
// module started it, so a subsystem begun elsewhere keeps running. A second call finds nothing
// left to do.
void InputModule::ClosePads() {
  for (auto& [id, pad] : openPads_) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
  openPads_.clear();
  if (startedPadSubsystem_) {
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    startedPadSubsystem_ = false;
  }
}

// Brings SDL in line with lock_ and cursorVisible_. Locked uses relative mouse mode and hides the
// cursor whatever cursorVisible_ says; Confined grabs the window instead.
void InputModule::ApplyCursor() {
  cursorDirty_ = false;
  SDL_SetRelativeMouseMode(lock_ == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
  // The grab belongs to a window, so the focused one is looked up, with the one under the mouse as
  // second choice. With neither, the grab is left as it was.
  SDL_Window* window = SDL_GetKeyboardFocus();
  if (!window) window = SDL_GetMouseFocus();
  if (window) SDL_SetWindowGrab(window, lock_ == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
  SDL_ShowCursor(cursorVisible_ && lock_ != CursorLockMode::Locked ? SDL_ENABLE : SDL_DISABLE);
}

// Drains the whole queue in one call, translating each event in arrival order. Cursor changes are
// applied first, so one requested by an event in this loop waits for the next call.
void InputModule::PumpOsEvents() {
  // The check also protects startedPadSubsystem_: once the subsystem runs, the flag is not written
  // again. A failed start is tried again on the next call.
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
    // Connected pads arrive as device-added events once the subsystem runs.
    startedPadSubsystem_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  }
  if (cursorDirty_) ApplyCursor();

  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    // A fresh event for each turn, so no field set for one SDL event leaks into the next.
    Event e;
    switch (ev.type) {
      case SDL_QUIT:
        Application::Quit();
        break;
      case SDL_WINDOWEVENT:
        switch (ev.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            Application::Quit();
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            // Focus and pause are raised only on a real change, so repeated window events do not
            // notify the application twice.
            if (!Application::isFocused()) Application::RaiseFocus(true);
            if (lock_ != CursorLockMode::None) cursorDirty_ = true;
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            // Keys let go while another window has the focus send no key-up here, so without this
            // they would stay held.
            e.kind = Event::Kind::ReleaseAll;
            Queue(e);
            if (Application::isFocused()) Application::RaiseFocus(false);
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            if (!Application::isPaused()) Application::RaisePause(true);
            break;
          case SDL_WINDOWEVENT_RESTORED:
            if (Application::isPaused()) Application::RaisePause(false);
            break;
          default:
            break;
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // The system repeats key-down while a key is held; only the first is a press. The break
        // leaves the switch, and the loop goes on with the next event.
        if (ev.key.repeat) break;
        if (auto c = FromSdlKey(ev.key.keysym.sym)) {
          e.kind = Event::Kind::Code;
          e.code = *c;
          e.down = ev.type == SDL_KEYDOWN;
          e.fromOs = true;
          Queue(e);
        }
        break;
      case SDL_TEXTINPUT:
        QueueText(ev.text.text);
        break;
      case SDL_MOUSEMOTION: {
        WindowScale scale(ev.motion.windowID);
        e.kind = Event::Kind::MouseMove;
        e.position = scale.Point(static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y));
        // Sent beside the position because in relative mode the cursor stays put while the
        // relative motion still counts.
        e.delta = scale.Delta(static_cast<float>(ev.motion.xrel), static_cast<float>(ev.motion.yrel));
        e.hasDelta = true;
        // SDL also makes mouse events out of touches and marks them with this id, so they can be
        // told from a real mouse.
        e.fromTouch = ev.motion.which == SDL_TOUCH_MOUSEID;
        Queue(e);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        auto c = FromSdlMouseButton(ev.button.button);
        if (!c) break;
        WindowScale scale(ev.button.windowID);
        e.kind = Event::Kind::MouseMove;  // the press happens where the button says
        e.position = scale.Point(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
        e.hasDelta = true;
        e.fromTouch = ev.button.which == SDL_TOUCH_MOUSEID;
        // While the cursor is locked its position means nothing, so only the press is queued.
        if (lock_ != CursorLockMode::Locked) Queue(e);
        // The same event is reused, so the press keeps the position and the touch mark set above.
        e.kind = Event::Kind::Code;
        e.code = *c;
        e.down = ev.type == SDL_MOUSEBUTTONDOWN;
        e.fromOs = true;
        Queue(e);
        break;
      }
      case SDL_MOUSEWHEEL: {
        // A flipped wheel reports reversed values; multiplying by -1 turns them back to the usual
        // direction.
        float flip = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
#if SDL_VERSION_ATLEAST(2, 0, 18)
        // Keeps the fractions that smooth wheels and touchpads report; the older fields below hold
        // whole steps.
        e.delta = {ev.wheel.preciseX * flip, ev.wheel.preciseY * flip};
#else
        e.delta = {static_cast<float>(ev.wheel.x) * flip, static_cast<float>(ev.wheel.y) * flip};
#endif
        e.kind = Event::Kind::Scroll;
        Queue(e);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        e.kind = Event::Kind::Touch;
        e.source = FingerSource(ev.tfinger.touchId, ev.tfinger.fingerId);
        e.phase = ev.type == SDL_FINGERDOWN ? TouchPhase::Began
                  : ev.type == SDL_FINGERUP ? TouchPhase::Ended
                                            : TouchPhase::Moved;
        // SDL gives finger positions as fractions of the window from the top left, so no window
        // scale is needed: a y of 0.25 on a 1080 pixel screen becomes 810 from the bottom.
        e.position = {ev.tfinger.x * static_cast<float>(Screen::width()),
                      (1.0f - ev.tfinger.y) * static_cast<float>(Screen::height())};
        Queue(e);
        break;
      case SDL_CONTROLLERDEVICEADDED:
        // In this event "which" is a device index; in the removal, button and axis events it is an
        // instance id.
        OpenPad(ev.cdevice.which);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        // The handle is closed only if the pad was opened here, but the removal is queued either
        // way.
        if (auto it = openPads_.find(ev.cdevice.which); it != openPads_.end()) {
          SDL_GameControllerClose(static_cast<SDL_GameController*>(it->second));
          openPads_.erase(it);
        }
        e.kind = Event::Kind::PadRemoved;
        e.device = ev.cdevice.which;
        Queue(e);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        if (auto c = FromSdlPadButton(ev.cbutton.button)) {
          e.kind = Event::Kind::PadButton;
          e.device = ev.cbutton.which;
          e.code = *c;
          e.down = ev.type == SDL_CONTROLLERBUTTONDOWN;
          Queue(e);
        }
        break;
      case SDL_CONTROLLERAXISMOTION: {
        int axis;
        float sign;
        if (!FromSdlPadAxis(ev.caxis.axis, axis, sign)) break;
        e.kind = Event::Kind::PadAxis;
        e.device = ev.caxis.which;
        e.axis = axis;
        // The raw range is -32768 to 32767, so the lowest value divides to just under -1 and is
        // clamped. A left stick pushed fully up reports -32768 and ends as +1. Dead zones are left
        // to UpdateAxes.
        e.value = std::clamp(static_cast<float>(ev.caxis.value) / 32767.0f, -1.0f, 1.0f) * sign;
        Queue(e);
        break;
      }
      default:
        break;
    }
  }
}

}  // namespace engine
