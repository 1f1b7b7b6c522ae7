/*
 * Collects yaw and pitch changes from one of two sources and hands them to ApplyRotation, which
 * does the turning. In TouchPad mode the pointer handlers record which finger owns the drag, and
 * Update looks that finger up among the current touches. In Mouse mode the handlers return at once
 * and Update reads the axes directly.
 */
#include "vehicles/game/InputBasedCameraController.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

using namespace engine;

void InputBasedCameraController::Update() {
  if (controlMode == ControlMode::TouchPad) {
    if (isTouching) {
      // The finger that pressed the pad, whatever its place among the current touches.
      for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch t = Input::GetTouch(i);
        if (t.fingerId != touchId) continue;
        if (t.phase == TouchPhase::Moved) {
          ApplyRotation(t.deltaPosition.x * sensitivityX * Time::deltaTime(),
                        t.deltaPosition.y * sensitivityY * Time::deltaTime());
          return;
        }
        break;
      }
    }
    // A still or absent finger adds nothing, but the pitch limits are applied again.
    ApplyRotation(0, 0);
    return;
  }
  ApplyRotation(Input::GetAxis("Mouse X") * sensitivityX, Input::GetAxis("Mouse Y") * sensitivityY);
}

void InputBasedCameraController::ApplyRotation(float h, float v) {
  // Pitch is accumulated here rather than read back from the transform, so the clamp works on a
  // signed angle: 55 plus 10 stops at the default limit of 60.
  rotationY = Mathf::Clamp(rotationY + v, minimumY, maximumY);
  transform().SetLocalEulerAngles({-rotationY, transform().localEulerAngles().y + h, 0});
}

void InputBasedCameraController::OnPointerDown(PointerEventData& e) {
  if (controlMode != ControlMode::TouchPad) return;
  isTouching = true;
  touchId = e.pointerId;
  previousTouchPosition = e.position;
}

void InputBasedCameraController::OnPointerUp(PointerEventData& e) {
  if (controlMode != ControlMode::TouchPad || e.pointerId != touchId) return;
  isTouching = false;
  touchId = -1;
}
