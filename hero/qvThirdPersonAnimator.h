#pragma once
#include "hero/qvThirdPersonMotor.h"
#include "kits/character/AnimatorLayer.h"

extern template class kit::chr::AnimatorLayer<com::tarvel::games::qvThirdPersonMotor>;

namespace com::tarvel::games {

class qvThirdPersonAnimator : public kit::chr::AnimatorLayer<qvThirdPersonMotor> {
  ENGINE_COMPONENT(qvThirdPersonAnimator, kit::chr::AnimatorLayer<qvThirdPersonMotor>)
 public:
  using Base = kit::chr::AnimatorLayer<qvThirdPersonMotor>;
  // Registers with the animator-state listener on this object when it has an animator.
  void OnEnable() override;
  void ResetInputAnimatorParameters() override;
  void DeadAnimation() override;
};

}  // namespace com::tarvel::games
