#pragma once
// Pins both hands and both feet of an animator to four targets every frame.
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class PlayerIKController : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerIKController, engine::Behaviour)
 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Transform> rightHandTarget, leftHandTarget, rightFootTarget, leftFootTarget;
  float handIKWeight = 1;
  float footIKWeight = 1;

  void Update() override;
  static void Reflect(engine::TypeBuilder<PlayerIKController>&) {}

 private:
  void Pin(engine::AvatarIKGoal goal, const engine::Ref<engine::Transform>& target, float weight);
};
