/*
 * Turns touch widgets and virtual axes into the control record of the player's car. While enabled,
 * the canvas has Feed called at the start of each frame; it asks Controller for the player's
 * target, takes a Reading and writes it to the car's inputs. fed_ remembers the last car written,
 * so its pedals can be let go when the target changes or the canvas is hidden.
 * Settings::mobileControlType picks both the steering widget shown and the extra steering source
 * read. Create builds the whole widget tree in code and wires it to the component.
 */
#include "kits/carphysics/ControlsCanvas.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "kits/carphysics/Controller.h"
#include "kits/carphysics/Settings.h"
#include "kits/vin/OnScreenControls.h"
#include "kits/vin/VirtualInput.h"

namespace kit::car {

using namespace engine;

// ---- steering wheel --------------------------------------------------------------------------

float SteeringWheel::PointerAngle(const Vector2& screen) const {
  Vector3 corners[4];
  static_cast<const RectTransform&>(transform()).GetWorldCorners(corners);
  // Opposite corners average to the centre however far the wheel is turned and wherever its pivot
  // lies.
  const Vector2 centre = RectTransformUtility::WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
  const Vector2 d = screen - centre;
  return std::atan2(d.x, d.y) * Mathf::Rad2Deg;  // 0 straight up, + clockwise
}

void SteeringWheel::OnPointerDown(PointerEventData& e) {
  // The first pointer owns the wheel until it lifts; a second finger neither moves nor releases
  // it.
  if (pointer_ != kNone) return;
  pointer_ = e.pointerId;
  lastPointer_ = PointerAngle(e.position);
}

void SteeringWheel::OnDrag(PointerEventData& e) {
  if (e.pointerId != pointer_) return;
  const float now = PointerAngle(e.position);
  // Adds the change since the last event, so grabbing the wheel anywhere doesn't make it jump.
  // DeltaAngle takes the short way across the bottom: from 179 to -179 is +2, not -358.
  angle_ = Mathf::Clamp(angle_ + Mathf::DeltaAngle(lastPointer_, now), -maxAngle, maxAngle);
  lastPointer_ = now;
}

void SteeringWheel::OnPointerUp(PointerEventData& e) {
  if (e.pointerId == pointer_) pointer_ = kNone;
}

void SteeringWheel::OnDisable() {
  // A wheel hidden in mid-turn may get no pointer-up, and would otherwise come back still held and
  // turned.
  pointer_ = kNone;
  angle_ = 0;
  transform().SetLocalEulerAngles({0, 0, 0});
}

void SteeringWheel::Update() {
  // Unscaled time lets the wheel centre itself even while game time is slowed or stopped.
  if (!held()) angle_ = Mathf::MoveTowards(angle_, 0, returnSpeed * Time::unscaledDeltaTime());
  transform().SetLocalEulerAngles({0, 0, -angle_});  // UI z turns counter-clockwise
}

// ---- canvas ----------------------------------------------------------------------------------

ControlsCanvas::ControlsCanvas(const ControlsCanvas& o)
    : Behaviour(o),
      gasButton(o.gasButton),
      brakeButton(o.brakeButton),
      handbrakeButton(o.handbrakeButton),
      steerLeftButton(o.steerLeftButton),
      steerRightButton(o.steerRightButton),
      horizontalAxis(o.horizontalAxis),
      verticalAxis(o.verticalAxis),
      steeringButtons(o.steeringButtons),
      steeringWheelObject(o.steeringWheelObject),
      steeringWheel(o.steeringWheel),
      joystick(o.joystick) {}

ControlsCanvas::Reading ControlsCanvas::Read() const {
  Reading r;
  const float vertical = Mathf::Clamp(vin::GetAxis(verticalAxis), -1.0f, 1.0f);
  // The button and the upper half of the vertical axis share the throttle, and the stronger one
  // wins: an axis of 0.4 gives 0.4, with the button down 1. The lower half of the axis feeds the
  // brake the same way.
  r.throttle = Mathf::Max(vin::GetButton(gasButton) ? 1.0f : 0.0f, Mathf::Max(0.0f, vertical));
  r.brake = Mathf::Max(vin::GetButton(brakeButton) ? 1.0f : 0.0f, Mathf::Max(0.0f, -vertical));
  r.handbrake = vin::GetButton(handbrakeButton) ? 1.0f : 0.0f;
  // Keys, tilt and the joystick all arrive on the horizontal axis.
  float steer = vin::GetAxis(horizontalAxis);
  // Types 0 and 2 add their widget to the axis; the others steer by the axis alone. The clamp
  // after the switch keeps the sum in range when a key and a widget are used together.
  switch (Settings::mobileControlType) {
    case 0:
      steer += (vin::GetButton(steerRightButton) ? 1.0f : 0.0f) - (vin::GetButton(steerLeftButton) ? 1.0f : 0.0f);
      break;
    case 2:
      if (steeringWheel) steer += steeringWheel->value();
      break;
    default:
      break;
  }
  r.steer = Mathf::Clamp(steer, -1.0f, 1.0f);
  return r;
}

void ControlsCanvas::OnEnable() {
  ShowSteering();
  // callback_ is negative while nothing is registered, so Feed is never registered twice. The
  // callback captures this, which is why OnDisable has to remove it.
  if (callback_ < 0) callback_ = Engine::Current().AddFrameBeginCallback([this] { Feed(); });
}

void ControlsCanvas::OnDisable() {
  if (callback_ >= 0) {
    // At shutdown the engine may already be gone, so Current() isn't used here.
    if (Engine* e = Engine::CurrentOrNull()) e->RemoveFrameBeginCallback(callback_);
    callback_ = -1;
  }
  // Nothing writes the inputs after this, so a pedal held at this moment would stay pressed.
  if (fed_) fed_->throttleInput = fed_->brakeInput = fed_->handbrakeInput = fed_->steerInput = 0;
  fed_.reset();
}

void ControlsCanvas::Update() { ShowSteering(); }

void ControlsCanvas::ShowSteering() {
  const int type = Settings::mobileControlType;
  auto show = [](const Ref<GameObject>& go, bool on) {
    // Runs every frame, so SetActive is called only on a real change.
    if (go && go->activeSelf() != on) go->SetActive(on);
  };
  show(steeringButtons, type == 0);
  show(steeringWheelObject, type == 2);
  show(joystick, type == 3);
}

void ControlsCanvas::Feed() {
  Ref<Controller> car = Controller::PlayerTarget();
  // Comes before the checks below, so the old car is released even when there is no new one or it
  // can't be driven.
  if (fed_ && fed_.get() != car.get()) {
    fed_->throttleInput = fed_->brakeInput = fed_->handbrakeInput = fed_->steerInput = 0;
    fed_.reset();
  }
  // A car that is disabled or without control is not written to.
  if (!car || !car->isActiveAndEnabled() || !car->canControl()) return;
  const Reading r = Read();
  car->throttleInput = r.throttle;
  car->brakeInput = r.brake;
  car->handbrakeInput = r.handbrake;
  car->steerInput = r.steer;
  fed_ = car;
}

// ---- the built canvas ------------------------------------------------------------------------

namespace {

// Anchors and pivot share one point, so position is the offset from that point of the parent to
// the same point of the box. Anchor {1, 0} with {-70, 70} puts the lower right corner 70 units in
// from the right and 70 up.
RectTransform& Box(Transform& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size) {
  GameObject& go = GameObject::CreateWith<RectTransform>(name);
  auto& rt = static_cast<RectTransform&>(go.transform());
  rt.SetParent(&parent, false);
  rt.SetAnchorMin(anchor);
  rt.SetAnchorMax(anchor);
  rt.SetPivot(anchor);
  rt.SetAnchoredPosition(position);
  rt.SetSizeDelta(size);
  return rt;
}

Image& Fill(RectTransform& rt, const char* sprite, const Color& colour) {
  Image& image = rt.gameObject().AddComponent<Image>();
  image.sprite = Sprites::Get(sprite);
  image.color = colour;
  return image;
}

void Caption(RectTransform& parent, const char* text, int size) {
  RectTransform& rt = Box(parent, "Label", {0.5f, 0.5f}, {0, 0}, parent.sizeDelta());
  Text& t = rt.gameObject().AddComponent<Text>();
  t.text = text;
  t.fontSize = size;
  t.fontStyle = FontStyle::Bold;
  t.alignment = TextAnchor::MiddleCenter;
  t.color = Color(1, 1, 1, 0.9f);
  // The label covers the whole pedal and would otherwise take the touches meant for it.
  t.raycastTarget = false;
}

GameObject& Pedal(Transform& parent, const char* name, const char* label, const std::string& button, Vector2 anchor,
                  Vector2 position, Vector2 size, const Color& colour) {
  RectTransform& rt = Box(parent, name, anchor, position, size);
  Fill(rt, "RoundedRect", colour).type = Image::Type::Sliced;
  // The caption scales with the pedal's height: 300 units give a font size of 66.
  Caption(rt, label, static_cast<int>(size.y * 0.22f));
  // The same name is polled by Read, which is the only link between pedal and car.
  rt.gameObject().AddComponent<vin::Button>().name = button;
  return rt.gameObject();
}

const Color kPad(0.12f, 0.14f, 0.2f, 0.55f);

}  // namespace

ControlsCanvas& ControlsCanvas::Create(const char* name, int sortingOrder) {
  GameObject& go = GameObject::CreateWith<RectTransform>(name);
  // Kept inactive while it is built, so OnEnable doesn't run on a half-wired canvas. It is
  // returned inactive, and the caller has to switch it on.
  go.SetActive(false);
  Canvas& canvas = go.AddComponent<Canvas>();
  canvas.sortingOrder = sortingOrder;
  CanvasScaler& scaler = go.AddComponent<CanvasScaler>();
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {1920, 1080};
  scaler.matchWidthOrHeight = 0.5f;
  go.AddComponent<GraphicRaycaster>();
  // Added before the pedals because they take their button names from it.
  ControlsCanvas& controls = go.AddComponent<ControlsCanvas>();
  Transform& root = go.transform();

  Pedal(root, "GasPedal", "GAS", controls.gasButton, {1, 0}, {-70, 70}, {190, 300}, {0.15f, 0.55f, 0.25f, 0.7f});
  // The gas pedal's left edge lies 260 units from the right, so 290 leaves a gap of 30. The
  // handbrake sits 30 above the brake's top edge at 290.
  Pedal(root, "BrakePedal", "BRAKE", controls.brakeButton, {1, 0}, {-290, 70}, {190, 220},
        {0.65f, 0.15f, 0.12f, 0.7f});
  Pedal(root, "HandbrakeButton", "HAND", controls.handbrakeButton, {1, 0}, {-290, 320}, {190, 120}, kPad);

  RectTransform& buttons = Box(root, "SteeringButtons", {0, 0}, {60, 70}, {480, 220});
  Pedal(buttons, "SteerLeft", "<", controls.steerLeftButton, {0, 0}, {0, 0}, {220, 220}, kPad);
  Pedal(buttons, "SteerRight", ">", controls.steerRightButton, {1, 0}, {0, 0}, {220, 220}, kPad);
  controls.steeringButtons = Ref<GameObject>(buttons.gameObject());

  // Wheel, buttons and joystick share the lower left corner; ShowSteering keeps at most one of
  // them active.
  RectTransform& wheel = Box(root, "SteeringWheel", {0, 0}, {60, 60}, {340, 340});
  Fill(wheel, "Ring", Color(0.9f, 0.92f, 1, 0.75f));
  RectTransform& spoke = Box(wheel, "Spoke", {0.5f, 0.5f}, {0, 0}, {300, 36});
  spoke.SetPivot({0.5f, 0.5f});
  Fill(spoke, "Background", Color(0.9f, 0.92f, 1, 0.6f)).raycastTarget = false;
  // A child of the wheel, so it turns along and shows how far the wheel is from centre.
  RectTransform& mark = Box(wheel, "TopMark", {0.5f, 1}, {0, -8}, {40, 60});
  Fill(mark, "Background", Color(1, 0.6f, 0.2f, 0.9f)).raycastTarget = false;
  controls.steeringWheel = Ref<SteeringWheel>(wheel.gameObject().AddComponent<SteeringWheel>());
  controls.steeringWheelObject = Ref<GameObject>(wheel.gameObject());

  RectTransform& stick = Box(root, "SteeringJoystick", {0, 0}, {80, 80}, {300, 300});
  Fill(stick, "Circle", kPad);
  RectTransform& knob = Box(stick, "Knob", {0.5f, 0.5f}, {0, 0}, {130, 130});
  knob.SetPivot({0.5f, 0.5f});
  // The knob ignores touches so that they land on the stick's own circle, where the joystick
  // component sits.
  Fill(knob, "Circle", Color(0.9f, 0.92f, 1, 0.6f)).raycastTarget = false;
  auto& joystickWidget = stick.gameObject().AddComponent<vin::Joystick>();
  joystickWidget.handle = Ref<RectTransform>(knob);
  controls.joystick = Ref<GameObject>(stick.gameObject());
  return controls;
}

}  // namespace kit::car
