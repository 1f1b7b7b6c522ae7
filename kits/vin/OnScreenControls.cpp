/*
 * Turns pointer events into virtual buttons and axes. Each control remembers the pointer that
 * pressed it and ignores others until that one lets go, so several fingers can work different
 * controls at once. Button and Joystick write their state straight from the events, while TouchPad
 * gathers drag movement and writes it once per Update. Disabling a control drops its pointer and
 * clears what it was feeding.
 */
#include "kits/vin/OnScreenControls.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransformUtility.h"
#include "kits/vin/VirtualInput.h"

namespace kit::vin {

using engine::PointerEventData;
using engine::Vector2;

// ---- Button ---------------------------------------------------------------------------------

void Button::OnPointerDown(PointerEventData& e) {
  if (pointer_ != kNone || name.empty()) return;
  pointer_ = e.pointerId;
  SetButtonDown(name);
}

void Button::OnPointerUp(PointerEventData& e) {
  if (e.pointerId == pointer_) Release();
}

// Sliding off the button counts as letting go; the later pointer-up then finds no match and does
// nothing.
void Button::OnPointerExit(PointerEventData& e) {
  if (e.pointerId == pointer_) Release();
}

void Button::OnDisable() { Release(); }

// Runs from up, exit and disable, yet sends a single SetButtonUp per press because the pointer is
// cleared first. The name is read again here, so it must not change while the button is held.
void Button::Release() {
  if (pointer_ == kNone) return;
  pointer_ = kNone;
  SetButtonUp(name);
}

// ---- Joystick -------------------------------------------------------------------------------

engine::Ref<Joystick> Joystick::Instance;

// The first joystick is the game's player stick; a vehicle canvas's own stick never takes it over.
void Joystick::Awake() {
  if (!Instance) Instance = engine::Ref<Joystick>(*this);
}

void Joystick::OnPointerDown(PointerEventData& e) {
  if (pointer_ != kNone) return;
  pointer_ = e.pointerId;
  Follow(e.position);
}

void Joystick::OnDrag(PointerEventData& e) {
  if (e.pointerId == pointer_) Follow(e.position);
}

void Joystick::OnPointerUp(PointerEventData& e) {
  if (e.pointerId != pointer_) return;
  pointer_ = kNone;
  Set({});
}

void Joystick::OnDisable() {
  pointer_ = kNone;
  Set({});
}

void Joystick::Follow(const Vector2& screenPoint) {
  auto& rect = static_cast<const engine::RectTransform&>(transform());
  Vector2 local;
  // If the point cannot be mapped onto the rect, the stick keeps its last value.
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return;
  // The pivot may sit anywhere: measure from the rect's centre.
  const engine::Rect r = rect.rect();
  // With a 200-wide rect whose pivot is at its left edge, r.x is 0 and the centre is at 100, so a
  // touch at local x 100 becomes 0.
  local -= Vector2(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
  // At a range of 110, a 55-unit push gives 0.5, and a 220-unit push gives 2, which is cut to
  // length 1 with its direction kept. Pushes below the dead zone become zero; those above it are
  // not rescaled, so output starts at the dead zone's value.
  Vector2 v = range > 0 ? local / range : Vector2();
  if (v.sqrMagnitude() > 1) v = v.normalized();
  if (v.magnitude() < deadZone) v = {};
  Set(v);
}

void Joystick::Set(const Vector2& v) {
  value_ = v;
  SetAxis(horizontalAxisName, v.x);
  SetAxis(verticalAxisName, v.y);
  // Uses the limited value, so the knob stays within range even when the finger goes further.
  if (handle) handle->SetAnchoredPosition(v * range);
}

// ---- TouchPad -------------------------------------------------------------------------------

void TouchPad::Awake() {
  if (!image) image = GetComponent<engine::Image>();
}

bool TouchPad::Active() const { return !image || image->enabled(); }

void TouchPad::OnPointerDown(PointerEventData& e) {
  if (pointer_ == kNone) pointer_ = e.pointerId;
}

void TouchPad::OnDrag(PointerEventData& e) {
  // Deltas add up because several drag events can arrive between two updates; Update then consumes
  // the sum.
  if (e.pointerId == pointer_ && Active()) dragged_ += e.delta;
}

void TouchPad::OnPointerUp(PointerEventData& e) {
  if (e.pointerId == pointer_) pointer_ = kNone;
}

void TouchPad::OnDisable() {
  pointer_ = kNone;
  dragged_ = {};
  // The axes are zeroed only if this pad's last write was non-zero, so disabling an idle pad
  // leaves other sources alone.
  if (feeding_) {
    SetAxisZero(horizontalAxisName);
    SetAxisZero(verticalAxisName);
    feeding_ = false;
  }
}

void TouchPad::Update() {
  Vector2 look = dragged_ * sensitivity;
  dragged_ = {};
  if (mouseLook && Active() && engine::Input::GetMouseButton(1) && engine::Screen::width() > 0) {
    // The device's own motion: the look axes also carry what this pad set last frame.
    const float perPixel = KeyMap::InUse().mouseLookPerScreenWidth / static_cast<float>(engine::Screen::width());
    const Vector2 mouse = engine::Input::mousePositionDelta() * perPixel;
    // The larger motion wins instead of the two being added, so a right-button drag over the pad
    // is not counted twice.
    if (mouse.sqrMagnitude() > look.sqrMagnitude()) look = mouse;
  }
  // When movement stops, feeding_ lets one last zero through to reset the axes; after that the
  // idle pad writes nothing.
  if (look.sqrMagnitude() == 0 && !feeding_) return;
  SetAxis(horizontalAxisName, look.x);
  SetAxis(verticalAxisName, look.y);
  feeding_ = look.sqrMagnitude() > 0;
}

}  // namespace kit::vin
