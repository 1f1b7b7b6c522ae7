/*
 * Keeps two pairs of angles: drags and idle turning change the target pair, and the current pair
 * eases after it before the camera is placed from it.
 */
#include "shell/ui/GarageCameraTouchRotate.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "shell/ui/SinglePointer.h"

namespace {
// Turns a 0 to 360 angle into a signed one: 350 becomes -10, which the pitch clamp would otherwise
// push to maxY.
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }
}  // namespace

void GarageCameraTouchRotate::Start() {
  const engine::Vector3 e = transform().eulerAngles();
  currentX = targetX = e.y;
  // The pitch limits hold from the first frame, whatever the scene set.
  currentY = targetY = std::clamp(Signed(e.x), minY, maxY);
}

void GarageCameraTouchRotate::LateUpdate() {
  const float dt = engine::Time::deltaTime();
  const SinglePointer p = SinglePointer::Read(lastMouse_);
  // A lone pointer over the UI freezes everything, easing and idle timer included.
  if (p.count == 1 && p.OverUI()) return;
  if (p.count == 1 && p.phase == engine::TouchPhase::Moved) {
    targetX += p.delta.x * rotateSpeed;
    targetY = std::clamp(targetY - p.delta.y * rotateSpeed, minY, maxY);
    idleTimer = 0;
  } else {
    idleTimer += dt;
    if (enableIdleRotation && idleTimer >= idleDelay) targetX += idleRotateSpeed * dt;
  }
  // At 0.02 seconds a frame this closes 16% of the gap; the cap at 1 stops long frames from
  // overshooting.
  const float k = engine::Mathf::Clamp01(dt * smoothTime);
  currentX += (targetX - currentX) * k;
  currentY += (targetY - currentY) * k;
  if (!target) return;
  const engine::Vector3 centre = target->position();
  transform().SetPosition(centre + engine::Quaternion::Euler({currentY, currentX, 0}) * engine::Vector3(0, 0, -distance));
  transform().LookAt(centre);
}
