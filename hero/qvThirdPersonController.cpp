/*
 * Keeps the gravity lock, the rigid body and the animator's falling flag in step. EnableGravity
 * and DisableGravity both go through SetLockGravity, which in turn sets the falling flag.
 */
#include "hero/qvThirdPersonController.h"

#include "hero/qvAnimatorParameters.h"

template class kit::chr::ControllerLayer<com::tarvel::games::qvThirdPersonAnimator>;

namespace com::tarvel::games {

void qvThirdPersonController::Reflect(engine::TypeBuilder<qvThirdPersonController>& t) {
  t.Op("EnableGravity", &qvThirdPersonController::EnableGravity)
      .Op("DisableGravity", &qvThirdPersonController::DisableGravity);
}

void qvThirdPersonController::SetIgnoreFalling(bool ignore) {
  ignoreFalling = ignore;
  // The field is stored even when no animator controller can take the value.
  if (animator && animator->hasController()) animator->SetBool(qvAnimatorParameters::IgnoreFalling, ignore);
}

void qvThirdPersonController::SetLockGravity(bool lock) {
  lockGravity = lock;
  if (rigidbody) {
    rigidbody->SetUseGravity(!lock);
    // With gravity off, leftover velocity would carry the hero on.
    if (lock) rigidbody->SetVelocity(engine::Vector3::zero);
  }
  // Unlocking therefore also clears an ignoreFalling that was set separately.
  SetIgnoreFalling(lock);
}

}  // namespace com::tarvel::games
