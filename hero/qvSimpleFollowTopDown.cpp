/*
 * Each frame applies the zoom input to the height, then places the camera that far above the
 * target. Without a target it neither zooms nor moves.
 */
#include "hero/qvSimpleFollowTopDown.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace com::tarvel::games {

void qvSimpleFollowTopDown::CameraZoomInput() {
  if (!cameraZoomInput.useInput) return;
  // At height 100 and zoomSpeed 100, an axis value of 0.1 lowers the camera to 90.
  height.current = engine::Mathf::Clamp(height.current - cameraZoomInput.GetAxis() * zoomSpeed, height.min, height.max);
}

void qvSimpleFollowTopDown::Update() {
  if (!target) return;
  CameraZoomInput();
  transform().SetPosition(target->position() + engine::Vector3::up * height.current);
}

}  // namespace com::tarvel::games
