#pragma once
// The hero's body: the whole motor chain, with gravity that can be locked off (the hero hangs
// still in the air) and falling that the animator can be told to ignore.
#include "hero/qvThirdPersonAnimator.h"
#include "kits/character/Controller.h"

extern template class kit::chr::ControllerLayer<com::tarvel::games::qvThirdPersonAnimator>;

namespace com::tarvel::games {

class qvThirdPersonController : public kit::chr::ControllerLayer<qvThirdPersonAnimator> {
  ENGINE_COMPONENT(qvThirdPersonController, kit::chr::ControllerLayer<qvThirdPersonAnimator>)
 public:
  using Base = kit::chr::ControllerLayer<qvThirdPersonAnimator>;
  bool ignoreFalling = false;
  bool lockGravity = false;

  bool IgnoreFalling() const { return ignoreFalling; }
  // Also the animator's "IgnoreFalling".
  void SetIgnoreFalling(bool ignore);
  bool LockGravity() const { return lockGravity; }
  // Gravity off while locked; locking stops the body where it is.
  void SetLockGravity(bool lock);

  void EnableGravity() override { SetLockGravity(false); }
  void DisableGravity() override { SetLockGravity(true); }
  static void Reflect(engine::TypeBuilder<qvThirdPersonController>& t);
};

}  // namespace com::tarvel::games
