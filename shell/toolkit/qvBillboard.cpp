/*
 * Copies the camera's facing and up direction instead of aiming at its position, so the object
 * stays parallel to the view.
 */
#include "shell/toolkit/qvBillboard.h"

#include "engine/core/Transform.h"

namespace com::tarvel::games {

void qvBillboard::Update() {
  if (!mainCamera) mainCamera = engine::Camera::main();
  if (!mainCamera || !tr) return;
  const engine::Transform& cam = mainCamera->transform();
  tr->LookAt(tr->position() + cam.forward(), cam.up());
}

}  // namespace com::tarvel::games
