#pragma once
// Hand IK of any character: both hands on their targets while this is enabled, else the right
// hand let go.
#include "hero/IKHandler.h"

class IKHandlerForAll : public engine::Behaviour {
  ENGINE_COMPONENT(IKHandlerForAll, engine::Behaviour)
 public:
  engine::Ref<engine::Animator> animator;
  bool ikActive = false;
  engine::Ref<engine::Transform> rightHand, leftHand;

  void OnEnable() override { ikActive = true; }
  void OnDisable() override { ikActive = false; }
  void OnAnimatorIK(int) override {
    if (!animator) return;
    if (ikActive && leftHand && rightHand) PlaceHands(*animator, *leftHand, *rightHand);
    else if (!ikActive) ReleaseRightHand(*animator);
  }
  static void Reflect(engine::TypeBuilder<IKHandlerForAll>&) {}
};
