/*
 * Drags and the automatic spin both add to targetYRotation, and Update eases currentYRotation
 * towards it and writes that to gunRoot as a turn about the vertical axis alone. The drag step
 * runs first, so a press or release decides in the same frame whether the spin adds to the target.
 */
#include "shell/ui/GunDisplayRotate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "shell/ui/SinglePointer.h"

void GunDisplayRotate::Reflect(engine::TypeBuilder<GunDisplayRotate>& t) {
  t.Op("HandleInput", &GunDisplayRotate::HandleInput);
}

void GunDisplayRotate::SetGunRoot(engine::Transform* root) {
  gunRoot = engine::Ref<engine::Transform>(root);
  targetYRotation = 0;
  currentYRotation = 0;
  if (root) root->SetLocalRotation(engine::Quaternion::identity);
}

void GunDisplayRotate::HandleInput() {
  const SinglePointer p = SinglePointer::Read(lastMouse_);
  if (p.count == 0 && p.phase != engine::TouchPhase::Ended) return;
  switch (p.phase) {
    case engine::TouchPhase::Began:
      if (!p.OverUI()) {
        isDragging = true;
        lastInputPos = p.position;
      }
      break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Canceled: isDragging = false; break;
    case engine::TouchPhase::Moved:
      if (isDragging) {
        // Measured from the previous position, not from where the drag began: 10 pixels to the
        // right add 3 degrees at the default speed.
        targetYRotation += (p.position.x - lastInputPos.x) * rotationSpeed;
        lastInputPos = p.position;
      }
      break;
    case engine::TouchPhase::Stationary: break;
  }
}

void GunDisplayRotate::Update() {
  HandleInput();
  const float dt = engine::Time::deltaTime();
  if (!isDragging && enableAutoSpin) targetYRotation += autoSpinSpeed * dt;
  // Closes a share of the gap each frame: 0.02 s at speed 8 gives 16%. From 0.125 s the clamp
  // holds the share at 1, so a long frame lands on the target instead of overshooting.
  currentYRotation += (targetYRotation - currentYRotation) * engine::Mathf::Clamp01(dt * smoothSpeed);
  if (gunRoot) gunRoot->SetLocalRotation(engine::Quaternion::Euler({0, currentYRotation, 0}));
}
