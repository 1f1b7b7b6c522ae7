/*
 * Builds one steady set of button, axis, mouse and touch states per frame. Events and virtual
 * presses wait in queues until OnFrameBegin applies them: it clears the last edges, replays the
 * events in order, merges the pads, then derives virtual controls and axes from the result. Device
 * buttons end in codes_, where ApplyCode turns changes of level into down and up. The Map
 * functions tie names to codes, and UpdateVirtuals joins those codes with presses made by name.
 */
#include "engine/input/InputModule.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

using namespace input;

namespace {
// The simulated touch of the left mouse button.
constexpr long long kMouseTouchSource = -0x4D4F555345LL;

float MaxMagnitude(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }
}  // namespace

// Joins several sources into one button: down counts only if no other source was held before, up
// only if no other is still held. With Space held, pressing W gives no second down; if Space is
// let go as W is pressed, the result stays held with neither edge.
ButtonState CombineButtons(const ButtonState* states, int count) {
  ButtonState out;
  for (int i = 0; i < count; ++i) {
    out.held = out.held || states[i].held;
    out.prevHeld = out.prevHeld || states[i].prevHeld;
  }
  for (int i = 0; i < count; ++i) {
    bool coveredBefore = false, coveredNow = false;
    for (int j = 0; j < count; ++j) {
      if (j == i) continue;
      coveredBefore = coveredBefore || states[j].prevHeld;
      coveredNow = coveredNow || states[j].held;
    }
    out.down = out.down || (states[i].down && !coveredBefore);
    out.up = out.up || (states[i].up && !coveredNow);
  }
  return out;
}

InputModule* InputModule::Find() {
  Engine* e = Engine::CurrentOrNull();
  return e ? e->GetModule<InputModule>() : nullptr;
}

InputModule& InputModule::Get() {
  if (InputModule* m = Find()) return *m;
  return Engine::Current().AddModule(std::make_unique<InputModule>());
}

InputModule::InputModule() { ResetAxes(); }

InputModule::~InputModule() {
  ClosePads();
  if (SDL_WasInit(SDL_INIT_VIDEO) && lock_ != CursorLockMode::None) {
    lock_ = CursorLockMode::None;
    ApplyCursor();
  }
}

void InputModule::ErrorOnce(const std::string& text) {
  if (reported_.insert(text).second) Log::Error(text);
}

// Rescales what lies beyond the dead zone so the output starts from 0 at its edge instead of
// jumping. With a zone of 0.19, 0.595 gives (0.595 - 0.19) / 0.81 = 0.5, and -0.595 gives -0.5.
float InputModule::ApplyDeadZone(float v, float deadZone) {
  if (!std::isfinite(v)) return 0;
  float a = std::fabs(v);
  if (a <= deadZone) return 0;
  // A zone of 1 would divide by zero below, and a larger one would flip the sign.
  if (deadZone >= 1) return 0;
  float scaled = std::fmin((a - deadZone) / (1 - deadZone), 1.0f);
  return v < 0 ? -scaled : scaled;
}

// ---------------------------------------------------------------- the snapshot

void InputModule::OnFrameBegin() {
  Engine& engine = Engine::Current();
  const auto& clock = engine.clock();
  const double step = clock.frameRealDelta;
  now_ = clock.unscaledTime + step;
  if (SDL_WasInit(SDL_INIT_VIDEO)) PumpOsEvents();
  if (script_) FeedScript(now_, clock.frameCount + 1LL);

  // Edges last one snapshot, so they are cleared before events are applied; held carries over and
  // becomes prevHeld, which CombineButtons needs.
  for (auto& s : codes_) {
    s.prevHeld = s.held;
    s.down = s.up = false;
  }
  mouseDelta_ = {};
  scroll_ = {};
  inputString_.swap(pendingText_);
  pendingText_.clear();
  BeginTouches();

  std::vector<Event> events;
  events.swap(queue_);
  std::vector<Event> nextFrame;
  for (const Event& e : events) {
    switch (e.kind) {
      case Event::Kind::Code:
        // A real click or key tap can press and release inside one slow frame; whoever reads
        // the held state (the UI's pointer, held buttons) would never see it. One change of a
        // window key or button a frame: the press shows now and the release next frame, as quick
        // touches do.
        if (e.fromOs && (codes_[e.code].down || codes_[e.code].up ||
                         std::any_of(nextFrame.begin(), nextFrame.end(), [&e](const Event& n) { return n.code == e.code; }))) {
          // Once one change of a code is held back, its later ones are too, which keeps their
          // order: press, release, press in one batch take three frames to show. Script and test
          // events skip this and may show down and up together.
          nextFrame.push_back(e);
          break;
        }
        // Comparing with mouseTouchDown_ drops repeated downs and stray releases; fromTouch keeps
        // out clicks the OS made from a real touch, which would begin a second one.
        if (e.code == kMouse0 && simulateTouches_ && !e.fromTouch && e.down != mouseTouchDown_) {
          mouseTouchDown_ = e.down;
          TouchEvent(kMouseTouchSource, e.down ? TouchPhase::Began : TouchPhase::Ended, mouse_);
        }
        ApplyCode(e.code, e.down);
        break;
      case Event::Kind::PadButton:
        ApplyPadButton(e.device, e.code, e.down);
        break;
      case Event::Kind::PadAxis:
        ApplyPadAxis(e.device, e.axis, e.value);
        break;
      case Event::Kind::PadRemoved:
        RemovePad(e.device);
        break;
      case Event::Kind::MouseMove: {
        if (!std::isfinite(e.position.x) || !std::isfinite(e.position.y)) break;
        Vector2 delta = e.hasDelta ? e.delta : e.position - mouse_;
        mouseDelta_ += delta;
        mouse_ = e.position;
        if (mouseTouchDown_ && !e.fromTouch) TouchEvent(kMouseTouchSource, TouchPhase::Moved, mouse_);
        break;
      }
      case Event::Kind::Scroll:
        if (std::isfinite(e.delta.x) && std::isfinite(e.delta.y)) scroll_ += e.delta;
        break;
      case Event::Kind::Touch:
        TouchEvent(e.source, e.phase, e.position);
        break;
      case Event::Kind::ReleaseAll:
        // Focus went elsewhere: nothing stays held that the player can no longer release here.
        for (int c = 0; c < kFirstPadCode; ++c) ApplyCode(static_cast<Code>(c), false);
        if (mouseTouchDown_) {
          mouseTouchDown_ = false;
          TouchEvent(kMouseTouchSource, TouchPhase::Canceled, mouse_);
        }
        break;
    }
  }
  // Held-back events go to the front, so they apply before whatever is queued for the next
  // snapshot.
  queue_.insert(queue_.begin(), nextFrame.begin(), nextFrame.end());
  // Simulation may be switched off while the button is down; its release would then no longer end
  // the touch.
  if (mouseTouchDown_ && !simulateTouches_) {
    mouseTouchDown_ = false;
    TouchEvent(kMouseTouchSource, TouchPhase::Canceled, mouse_);
  }
  FinishTouches(now_);

  // Each axis shows the pad pushed furthest, sign kept: 0.3 on one and -0.8 on another give -0.8.
  // Starting from 0 brings it to rest when the last pad goes.
  for (int a = 0; a < kPadAxisCount; ++a) {
    float v = 0;
    for (auto& [id, pad] : pads_) v = MaxMagnitude(v, pad.axes[a]);
    padAxes_[a] = v;
  }
  // Only the left button: it is the one the UI's pointer follows, so a right or middle press
  // over a control is nobody's there and keeps its mapped meaning.
  {
    // The claim is decided when the button goes down and lasts through the release frame, so the
    // up edge stays out of the maps too. It must be settled before UpdateVirtuals reads it.
    const ButtonState& b = codes_[kMouse0];
    if (b.down) mouseClaimed_ = mouseFilter_ && mouseFilter_(mousePosition());
    else if (!b.held && !b.up) mouseClaimed_ = false;
  }
  UpdateVirtuals();
  UpdateAxes(static_cast<float>(step));

  anyKey_ = anyKeyDown_ = false;
  for (const auto& s : codes_) {
    anyKey_ = anyKey_ || s.held;
    anyKeyDown_ = anyKeyDown_ || s.down;
  }
}

// Acts only on a change, so a repeated down makes no new edge. A press and release in one snapshot
// leave down and up both set and held false.
void InputModule::ApplyCode(Code c, bool held) {
  ButtonState& s = codes_[c];
  if (held && !s.held) {
    s.held = true;
    s.down = true;
  } else if (!held && s.held) {
    s.held = false;
    s.up = true;
  }
}

void InputModule::ApplyPadButton(int device, Code c, bool down) {
  if (!IsPadCode(c)) return;
  pads_[device].buttons[c - kFirstPadCode] = down;
  RecomputePadCode(c);
}

void InputModule::ApplyPadAxis(int device, int axis, float value) {
  if (axis < 0 || axis >= kPadAxisCount) return;
  if (!std::isfinite(value)) value = 0;
  const bool trigger = axis == kLeftTrigger || axis == kRightTrigger;
  value = std::fmax(trigger ? 0.0f : -1.0f, std::fmin(1.0f, value));
  Pad& pad = pads_[device];
  pad.axes[axis] = value;
  if (trigger) {
    Code c = axis == kLeftTrigger ? kPadLT : kPadRT;
    // A trigger is also a button once past half way: 0.5 is not pressed, 0.51 is.
    pad.buttons[c - kFirstPadCode] = value > 0.5f;
    RecomputePadCode(c);
  }
}

void InputModule::RemovePad(int device) {
  if (pads_.erase(device) == 0) return;
  // With the pad already erased, buttons it alone held get their up edge, while those also held on
  // another pad stay down.
  for (int c = kFirstPadCode; c < kCodeCount; ++c) RecomputePadCode(static_cast<Code>(c));
}

void InputModule::RecomputePadCode(Code c) {
  bool any = false;
  for (auto& [id, pad] : pads_) any = any || pad.buttons[c - kFirstPadCode];
  ApplyCode(c, any);
}

int InputModule::gamepadCount() const {
  return static_cast<int>(openPads_.size()) + (pads_.count(kTestPad) ? 1 : 0);
}

Vector2 InputModule::mousePosition() const {
  if (lock_ == CursorLockMode::Locked) return {Screen::width() * 0.5f, Screen::height() * 0.5f};
  return mouse_;
}

// ---------------------------------------------------------------- virtual controls

void InputModule::PressVirtual(std::string_view name, bool press) {
  auto it = virtualButtons_.find(name);
  if (it == virtualButtons_.end()) it = virtualButtons_.emplace(std::string(name), Virtual{}).first;
  // Calls are stored in order instead of as one flag, so a press and release between two frames
  // both reach UpdateVirtuals.
  it->second.pending.push_back(press ? 1 : 0);
}

ButtonState InputModule::VirtualButton(std::string_view name) const {
  auto it = virtualButtons_.find(name);
  return it == virtualButtons_.end() ? ButtonState{} : it->second.state;
}

float InputModule::SaneAxis(float value) {
  if (!std::isfinite(value)) return 0;
  return std::fmax(-kAxisLimit, std::fmin(kAxisLimit, value));
}

void InputModule::SetVirtualAxis(std::string_view name, float value) {
  value = SaneAxis(value);
  auto it = virtualAxes_.find(name);
  if (it == virtualAxes_.end()) it = virtualAxes_.emplace(std::string(name), VirtualAxisState{}).first;
  it->second.pending = value;
  it->second.hasPending = true;
}

float InputModule::VirtualAxis(std::string_view name) const {
  auto it = virtualAxes_.find(name);
  return it == virtualAxes_.end() ? 0.0f : it->second.shown;
}

bool InputModule::HasVirtualAxis(std::string_view name) const { return virtualAxes_.count(name) > 0; }

void InputModule::UpdateVirtuals() {
  std::vector<ButtonState>& sources = scratch_;
  for (auto& [name, v] : virtualButtons_) {
    // Starts from last frame's level and replays the pending calls. From rest, press then release
    // gives down and up with held false; a second press while held changes nothing.
    ButtonState code{v.pressed, v.pressed, false, false};
    for (std::uint8_t press : v.pending) {
      if (press && !code.held) {
        code.held = true;
        code.down = true;
      } else if (!press && code.held) {
        code.held = false;
        code.up = true;
      }
    }
    v.pending.clear();
    v.pressed = code.held;
    if (v.keys.empty()) {
      v.state = code;
      continue;
    }
    // The press by name is one source and the mapped codes are the others, so tapping the
    // on-screen button while its key is held adds no second down.
    sources.assign(1, code);
    for (Code c : v.keys)
      if (c != kMouse0 || !mouseClaimed_) sources.push_back(codes_[c]);
    v.state = CombineButtons(sources.data(), static_cast<int>(sources.size()));
  }
  for (auto& [name, a] : virtualAxes_) {
    if (a.hasPending) {
      a.value = a.pending;
      a.hasPending = false;
    }
    // A set value stays until set again, and the map wins only when larger in size: 0.4 with a
    // positive key held gives 1, while 1 against a negative key stays 1.
    a.shown = MaxMagnitude(a.value, MapsValue(a.negative, a.positive, a.padAxis));
  }
}

// Opposite keys cancel, and the clamp makes two positive keys count as 1. The pad axis is compared
// afterwards, not added: a positive key with the stick at -0.5 gives 1.
float InputModule::MapsValue(const std::vector<Code>& negative, const std::vector<Code>& positive, int padAxis) const {
  float v = 0;
  for (Code c : positive)
    if (codes_[c].held) v += 1;
  for (Code c : negative)
    if (codes_[c].held) v -= 1;
  v = std::fmax(-1.0f, std::fmin(1.0f, v));
  if (padAxis >= 0) v = MaxMagnitude(v, ApplyDeadZone(padAxes_[padAxis], kPadDeadZone));
  return v;
}

bool InputModule::MapVirtualButton(std::string_view name, const std::vector<std::string>& keys,
                                   const std::vector<std::string>& gamepadButtons) {
  // Names are resolved into a local list first, so an unknown one returns false with the old map
  // intact and no new button made.
  std::vector<Code> codes;
  for (const auto& k : keys) {
    auto c = KeyCode(k);
    if (!c) return false;
    codes.push_back(*c);
  }
  for (const auto& b : gamepadButtons) {
    auto c = PadButtonCode(b);
    if (!c) return false;
    codes.push_back(*c);
  }
  auto it = virtualButtons_.find(name);
  if (it == virtualButtons_.end()) it = virtualButtons_.emplace(std::string(name), Virtual{}).first;
  it->second.keys = std::move(codes);
  return true;
}

bool InputModule::MapVirtualAxis(std::string_view name, const std::vector<std::string>& negativeKeys,
                                 const std::vector<std::string>& positiveKeys, std::string_view gamepadAxis) {
  std::vector<Code> negative, positive;
  for (const auto& k : negativeKeys) {
    auto c = KeyCode(k);
    if (!c) return false;
    negative.push_back(*c);
  }
  for (const auto& k : positiveKeys) {
    auto c = KeyCode(k);
    if (!c) return false;
    positive.push_back(*c);
  }
  // -1 means no pad axis, which MapsValue tests for; an empty gamepadAxis leaves it so.
  int padAxis = -1;
  if (!gamepadAxis.empty()) {
    auto a = PadAxisCode(gamepadAxis);
    if (!a) return false;
    padAxis = *a;
  }
  auto it = virtualAxes_.find(name);
  if (it == virtualAxes_.end()) it = virtualAxes_.emplace(std::string(name), VirtualAxisState{}).first;
  it->second.negative = std::move(negative);
  it->second.positive = std::move(positive);
  it->second.padAxis = padAxis;
  return true;
}

void InputModule::ClearVirtualMaps() {
  // The entries stay and only their maps go, so presses and values set by name survive and
  // HasVirtualAxis still finds the names.
  for (auto& [name, v] : virtualButtons_) v.keys.clear();
  for (auto& [name, a] : virtualAxes_) {
    a.negative.clear();
    a.positive.clear();
    a.padAxis = -1;
  }
}

// ---------------------------------------------------------------- cursor

void InputModule::SetLockState(CursorLockMode mode) {
  lock_ = mode;
  // Set even when video is not running, so the choice is not lost.
  cursorDirty_ = true;
  if (SDL_WasInit(SDL_INIT_VIDEO)) ApplyCursor();
}

void InputModule::SetCursorVisible(bool visible) {
  cursorVisible_ = visible;
  cursorDirty_ = true;
  if (SDL_WasInit(SDL_INIT_VIDEO)) ApplyCursor();
}

}  // namespace engine
