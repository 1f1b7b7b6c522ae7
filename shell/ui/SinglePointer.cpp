/*
 * Merges touch and mouse into one per-frame record; with neither active, the defaults (count 0,
 * phase Canceled) are returned.
 */
#include "shell/ui/SinglePointer.h"

#include "engine/ui/EventSystem.h"

SinglePointer SinglePointer::Read(engine::Vector2& lastMouse) {
  using engine::Input;
  SinglePointer p;
  const engine::Vector3 mouse = Input::mousePosition();
  const engine::Vector2 mouseNow{mouse.x, mouse.y};
  if (Input::touchCount() > 0) {
    const engine::Touch touch = Input::GetTouch(0);
    p.count = Input::touchCount();
    p.pointerId = touch.fingerId;
    p.phase = touch.phase;
    p.position = touch.position;
    p.delta = touch.deltaPosition;
  } else if (!Input::simulateTouchesWithMouse() && (Input::GetMouseButton(0) || Input::GetMouseButtonUp(0))) {
    // On the release frame the count is already 0 while the phase is Ended, so a caller that
    // checks only the count misses the release.
    p.count = Input::GetMouseButtonUp(0) ? 0 : 1;
    p.pointerId = -1;
    p.position = mouseNow;
    // The press frame reports no movement, so travel before the press does not jerk the drag.
    p.delta = Input::GetMouseButtonDown(0) ? engine::Vector2::zero : mouseNow - lastMouse;
    p.phase = Input::GetMouseButtonDown(0) ? engine::TouchPhase::Began
              : Input::GetMouseButtonUp(0) ? engine::TouchPhase::Ended
              : p.delta.sqrMagnitude() > 0 ? engine::TouchPhase::Moved
                                           : engine::TouchPhase::Stationary;
  }
  // Updated on touch frames too, which keeps the next mouse delta to one call's movement.
  lastMouse = mouseNow;
  return p;
}

bool SinglePointer::OverUI() const { return engine::EventSystem::current().IsPointerOverUI(pointerId); }
