/*
 * Moves and resizes two aim marks and raises an event when the aimed point turns valid or invalid.
 * Both placing methods share isValid, so an event fires on a change and not on each call. The
 * resting sizes are read in Start, and placing over a world point also needs the camera that Init
 * fetches.
 */
#include "abilities/grapple/qvScreenCrosshair.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "hero/qvThirdPersonController.h"

namespace com::tarvel::games {

using engine::Vector2;

void qvScreenCrosshair::Start() {
  canvas = GetComponent<engine::RectTransform>();
  if (aimCenter) sizeDeltaCenter = aimCenter->sizeDelta();
  if (aimTarget) sizeDeltaTarget = aimTarget->sizeDelta();
}

void qvScreenCrosshair::Init(const engine::Ref<qvThirdPersonController>& controller) {
  cc = controller;
  mainCamera = engine::Camera::main();
  isValid = true;
}

void qvScreenCrosshair::SetAimToCenter(bool validPoint) {
  if (validPoint != isValid) {
    isValid = validPoint;
    (validPoint ? onCheckvalidAim : onCheckInvalidAim).Invoke();
  }
  if (!aimCenter || !aimTarget) return;
  aimTarget->SetAnchoredPosition(aimCenter->anchoredPosition());
  aimTarget->SetSizeDelta(sizeDeltaTarget);
}

void qvScreenCrosshair::SetAimToWordPosition(const engine::Vector3& wordPosition, bool validPoint) {
  if (validPoint != isValid) {
    isValid = validPoint;
    // An invalid point raises its event once and leaves both marks where they were.
    if (!validPoint) {
      onCheckInvalidAim.Invoke();
      return;
    }
    onCheckvalidAim.Invoke();
  } else if (!validPoint) {
    return;
  }
  if (!aimCenter || !aimTarget || !mainCamera || !canvas) return;
  const engine::Vector3 v = mainCamera->WorldToViewportPoint(wordPosition);
  const auto size = canvas->rect();
  // Viewport coordinates run from 0 to 1, while the anchored position is measured here from the
  // canvas middle: x = 0.75 on a width of 1920 gives 1440 - 960 = 480.
  const Vector2 position(v.x * size.width - size.width * 0.5f, v.y * size.height - size.height * 0.5f);
  if (aimCenterToTarget) aimCenter->SetAnchoredPosition(position);
  aimTarget->SetAnchoredPosition(position);

  // Only a push above the threshold counts: moving the mouse left or down is no movement.
  const bool moving = scaleAimWithMovement &&
                      ((cc && cc->input.magnitude() > movementSensitity) ||
                       engine::Input::GetAxis("Mouse X") > movementSensitity ||
                       engine::Input::GetAxis("Mouse Y") > movementSensitity);
  const float f = engine::Mathf::Clamp01(smothChangeScale * engine::Time::deltaTime());
  const float scale = moving ? scaleWithMovement : 1;
  // Blending from the current size eases the change: at a rate of 2 and a frame of 0.02 s, each
  // call closes 4% of what is left.
  aimCenter->SetSizeDelta(Vector2::Lerp(aimCenter->sizeDelta(), sizeDeltaCenter * scale, f));
  aimTarget->SetSizeDelta(Vector2::Lerp(aimTarget->sizeDelta(), sizeDeltaTarget * scale, f));
}

void qvScreenCrosshair::SetActiveAim(bool value) {
  if (value == isAimActive) return;
  isAimActive = value;
  if (!value) {
    onDisableAim.Invoke();
    return;
  }
  // Starting out as valid means that a first invalid point counts as a change and raises its
  // event.
  isValid = true;
  onEnableAim.Invoke();
}

}  // namespace com::tarvel::games
