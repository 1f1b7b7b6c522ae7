#pragma once
// The hero's hand IK: both hands on the carry targets while on (a patient, a rescued girl), on
// the flying targets while flying, else the right hand let go. One live handler: the first one
// keeps the instance and a later one removes itself.
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class IKHandler : public engine::Behaviour {
  ENGINE_COMPONENT(IKHandler, engine::Behaviour)
 public:
  static engine::Ref<IKHandler> instance;

  bool ikActive = false;
  bool isFlying = false;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Transform> rightHand, leftHand;
  engine::Ref<engine::Transform> flyingRightHand, flyingLeftHand;

  void Start() override;
  void OnEnable() override;
  void OnAnimatorIK(int layerIndex) override;
  static void Reflect(engine::TypeBuilder<IKHandler>& t);

 private:
  bool started_ = false;
};

// Places both hands of an animator on two targets at full weight, whichever character it is.
void PlaceHands(engine::Animator& animator, const engine::Transform& left, const engine::Transform& right);
// Lets the right hand go (its weights 0); the left keeps whatever it was given.
void ReleaseRightHand(engine::Animator& animator);
