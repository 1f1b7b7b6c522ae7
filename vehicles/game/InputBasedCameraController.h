#pragma once
// Turns its object by mouse movement, or by a finger dragged on the interface element it sits on,
// with the pitch clamped.
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"

class InputBasedCameraController : public engine::Behaviour,
                                   public engine::IPointerDownHandler,
                                   public engine::IPointerUpHandler {
  ENGINE_COMPONENT(InputBasedCameraController, engine::Behaviour)
 public:
  enum class ControlMode { Mouse = 0, TouchPad = 1 };
  ControlMode controlMode = ControlMode::Mouse;
  float sensitivityX = 15, sensitivityY = 15;
  float minimumX = -360, maximumX = 360;  // not read
  float minimumY = -60, maximumY = 60;    // pitch limits
  float rotationY = 0;
  engine::Vector2 previousTouchPosition;
  bool isTouching = false;
  int touchId = -1;  // finger of the current drag

  void Update() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void ApplyRotation(float h, float v);
};
