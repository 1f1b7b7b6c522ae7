#pragma once
#include "hero/qvThirdPersonMotor.h"
#include "kits/character/AnimatorLayer.h"

extern template class kit::chr::AnimatorLayer<com::tarvel::games::qvThirdPersonMotor>;

namespace com::tarvel::games {

// The hero's animator layer; resetting the input parameters is the package's.
class qvThirdPersonAnimator : public kit::chr::AnimatorLayer<qvThirdPersonMotor> {
  ENGINE_COMPONENT(qvThirdPersonAnimator, kit::chr::AnimatorLayer<qvThirdPersonMotor>)
 public:
  using Base = kit::chr::AnimatorLayer<qvThirdPersonMotor>;
  // Registers with the animator-state listener on this object when it has an animator.
  void OnEnable() override;
  // Unlike the package's, plays the death only while the character is dead.
  void DeadAnimation() override;
};

}  // namespace com::tarvel::games
