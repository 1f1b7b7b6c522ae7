#pragma once
// The player's driving controls: gas, brake/reverse and handbrake pedals and the steering that
// Settings::mobileControlType picks (touch buttons, tilt, a draggable wheel or the virtual
// joystick). On desktop the key map drives the same: W/S or the arrows through the "Vertical"
// axis, A/D or the arrows through "Horizontal", Space through "Handbrake", and a game
// controller's left stick and A button likewise.
//
// While the canvas is shown (its object active, the component enabled), at the start of every
// frame it copies what the player holds into Controller::PlayerTarget(), when that car has
// canControl. Hidden, it feeds nothing, and the car it fed is left with its pedals released.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace kit::car {

class Controller;

// A wheel on screen: dragging it round turns it up to maxAngle either way; let go, it springs
// back to the middle.
class SteeringWheel : public engine::Behaviour,
                      public engine::IPointerDownHandler,
                      public engine::IDragHandler,
                      public engine::IPointerUpHandler {
 public:
  using Super = engine::Behaviour;
  static constexpr const char* kTypeName = "car::SteeringWheel";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<SteeringWheel>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  float maxAngle = 180;     // degrees of wheel turn for a full lock
  float returnSpeed = 540;  // degrees per second back to the middle once released

  // -1 full left .. +1 full right.
  float value() const { return maxAngle > 0 ? angle_ / maxAngle : 0; }
  bool held() const { return pointer_ != kNone; }

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnDisable() override;
  void Update() override;

 private:
  static constexpr int kNone = -1000000;
  float PointerAngle(const engine::Vector2& screen) const;
  int pointer_ = kNone;
  float angle_ = 0;      // + clockwise, as seen on screen
  float lastPointer_ = 0;
};

class ControlsCanvas : public engine::Behaviour {
 public:
  using Super = engine::Behaviour;
  static constexpr const char* kTypeName = "car::ControlsCanvas";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<ControlsCanvas>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  // Virtual buttons and axes read, by name.
  std::string gasButton = "Gas";
  std::string brakeButton = "Brake";
  std::string handbrakeButton = "Handbrake";
  std::string steerLeftButton = "SteerLeft";
  std::string steerRightButton = "SteerRight";
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";

  // The steering pieces, shown by control type.
  engine::Ref<engine::GameObject> steeringButtons;  // type 0
  engine::Ref<engine::GameObject> steeringWheelObject;  // type 2
  engine::Ref<SteeringWheel> steeringWheel;
  engine::Ref<engine::GameObject> joystick;  // type 3

  // Makes a full canvas (overlay, sorting order as given) with the pedals, the handbrake, both
  // steering buttons, the wheel and a joystick feeding "Horizontal"/"Vertical". It starts hidden.
  static ControlsCanvas& Create(const char* name = "CarControlsCanvas", int sortingOrder = 5);

  // What the player holds right now, as the car would get it.
  struct Reading {
    float throttle = 0, brake = 0, handbrake = 0, steer = 0;
  };
  Reading Read() const;

  ControlsCanvas() = default;
  ControlsCanvas(const ControlsCanvas& other);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Feed();
  void ShowSteering();
  int callback_ = -1;
  engine::Ref<Controller> fed_;
};

}  // namespace kit::car
