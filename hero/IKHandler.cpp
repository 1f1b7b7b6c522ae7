#include "hero/IKHandler.h"

engine::Ref<IKHandler> IKHandler::instance;

void IKHandler::Reflect(engine::TypeBuilder<IKHandler>&) {}

void PlaceHands(engine::Animator& animator, const engine::Transform& left, const engine::Transform& right) {
  using engine::AvatarIKGoal;
  for (AvatarIKGoal goal : {AvatarIKGoal::LeftHand, AvatarIKGoal::RightHand}) {
    const engine::Transform& target = goal == AvatarIKGoal::LeftHand ? left : right;
    animator.SetIKPositionWeight(goal, 1);
    animator.SetIKRotationWeight(goal, 1);
    animator.SetIKPosition(goal, target.position());
    animator.SetIKRotation(goal, target.rotation());
  }
}

void ReleaseRightHand(engine::Animator& animator) {
  animator.SetIKPositionWeight(engine::AvatarIKGoal::RightHand, 0);
  animator.SetIKRotationWeight(engine::AvatarIKGoal::RightHand, 0);
}

// Levels and missions switch the hero's handler through the instance: a second one (a spare
// body, a reloaded prefab) must not take it from him.
void IKHandler::Start() {
  if (instance && instance.get() != this && instance->gameObject().activeInHierarchy()) {
    engine::Destroy(this);
    return;
  }
  started_ = true;
  instance = engine::Ref<IKHandler>(*this);
}

// A body put away (a skin change) hands the instance to the one that comes out.
void IKHandler::OnEnable() {
  if (started_ && (!instance || !instance->gameObject().activeInHierarchy())) instance = engine::Ref<IKHandler>(*this);
}

void IKHandler::OnAnimatorIK(int) {
  if (!animator) return;
  if (ikActive) {
    if (leftHand && rightHand) PlaceHands(*animator, *leftHand, *rightHand);
  } else if (isFlying) {
    if (flyingLeftHand && flyingRightHand) PlaceHands(*animator, *flyingLeftHand, *flyingRightHand);
  } else {
    ReleaseRightHand(*animator);
  }
}
