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
  if (isDead()) Base::DeadAnimation();
}

}  // namespace com::tarvel::games
