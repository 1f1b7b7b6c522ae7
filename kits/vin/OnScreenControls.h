#pragma once
// The on-screen controls: a button, a joystick and a touch pad, each feeding the virtual
// buttons and axes by name. They take the mouse and touches alike, each following the one
// pointer that pressed it.
#include <climits>
#include <string>

#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace kit::vin {

class Button : public engine::Behaviour,
               public engine::IPointerDownHandler,
               public engine::IPointerUpHandler,
               public engine::IPointerExitHandler {
  ENGINE_COMPONENT(Button, engine::Behaviour)
 public:
  std::string name;
  bool pressed() const { return pointer_ != kNone; }
  int pointerId() const { return pointer_; }  // of the pointer holding it, while pressed

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;
  void OnDisable() override;

 private:
  static constexpr int kNone = INT_MIN;
  void Release();
  int pointer_ = kNone;
};

class Joystick : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler {
  ENGINE_COMPONENT(Joystick, engine::Behaviour)
 public:
  static engine::Ref<Joystick> Instance;  // the first one made (the player's stick) while it lives

  std::string horizontalAxisName = "Horizontal";
  std::string verticalAxisName = "Vertical";
  float range = 110;     // canvas units from the centre to a full push
  float deadZone = 0.1f;
  engine::Ref<engine::RectTransform> handle;  // the knob, moved with the push

  const engine::Vector2& value() const { return value_; }

  void Awake() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnDisable() override;

 private:
  void Follow(const engine::Vector2& screenPoint);
  void Set(const engine::Vector2& v);
  static constexpr int kNone = INT_MIN;
  int pointer_ = kNone;
  engine::Vector2 value_;
};

// While its image is enabled, drags over it turn the camera. On desktop the right mouse button
// held anywhere turns it too, by the key map's mouse-look scale.
class TouchPad : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler {
  ENGINE_COMPONENT(TouchPad, engine::Behaviour)
 public:
  std::string horizontalAxisName = "Mouse X";
  std::string verticalAxisName = "Mouse Y";
  float sensitivity = 0.1f;  // axis units per pixel dragged
  bool mouseLook = true;
  engine::Ref<engine::Image> image;

  void Awake() override;
  void Update() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnDisable() override;

 private:
  bool Active() const;
  static constexpr int kNone = INT_MIN;
  int pointer_ = kNone;
  engine::Vector2 dragged_;
  bool feeding_ = false;
};

}  // namespace kit::vin
