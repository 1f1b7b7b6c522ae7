#include "hero/qvThirdPersonAnimator.h"

#include "kits/character/AnimatorStateListener.h"

template class kit::chr::AnimatorLayer<com::tarvel::games::qvThirdPersonMotor>;

namespace com::tarvel::games {

void qvThirdPersonAnimator::OnEnable() {
  Base::OnEnable();
  auto listener = GetComponent<kit::chr::AnimatorStateListener>();
  if (listener && listener->animator) listener->Register(*this);
}

void qvThirdPersonAnimator::DeadAnimation() {
  // Dead in the water the swim ability plays the drowning instead.
  if (isDead() && !IsSwimOn()) Base::DeadAnimation();
}

}  // namespace com::tarvel::games
