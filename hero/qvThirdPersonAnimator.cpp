#include "hero/qvThirdPersonAnimator.h"

#include "kits/character/AnimatorStateListener.h"

template class kit::chr::AnimatorLayer<com::tarvel::games::qvThirdPersonMotor>;

namespace com::tarvel::games {

void qvThirdPersonAnimator::OnEnable() {
  Base::OnEnable();
  auto listener = GetComponent<kit::chr::AnimatorStateListener>();
  if (listener && listener->animator) listener->Register(*this);
}

void qvThirdPersonAnimator::ResetInputAnimatorParameters() {
  engine::Animator* a = animator.get();
  if (!a || !a->hasController()) return;
  a->SetBool("IsSprinting", false);
  a->SetBool("IsSliding", false);
  a->SetBool("IsCrouching", false);
  a->SetBool("IsGrounded", true);
  a->SetFloat("GroundDistance", 0);
  a->SetFloat("InputHorizontal", 0);
  a->SetFloat("InputVertical", 0);
  a->SetFloat("InputMagnitude", 0);
}

void qvThirdPersonAnimator::DeadAnimation() {
  // Dead in the water the swim ability plays the drowning instead.
  if (isDead() && !IsSwimOn()) Base::DeadAnimation();
}

}  // namespace com::tarvel::games
