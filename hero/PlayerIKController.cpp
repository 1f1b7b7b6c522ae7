/*
 * Passes each limb's goal, target and weight to Pin, with one weight for both hands and another
 * for both feet.
 */
#include "hero/PlayerIKController.h"

void PlayerIKController::Update() {
  if (!animator) return;
  Pin(engine::AvatarIKGoal::RightHand, rightHandTarget, handIKWeight);
  Pin(engine::AvatarIKGoal::LeftHand, leftHandTarget, handIKWeight);
  Pin(engine::AvatarIKGoal::RightFoot, rightFootTarget, footIKWeight);
  Pin(engine::AvatarIKGoal::LeftFoot, leftFootTarget, footIKWeight);
}

void PlayerIKController::Pin(engine::AvatarIKGoal goal, const engine::Ref<engine::Transform>& target, float weight) {
  animator->SetIKPositionWeight(goal, weight);
  animator->SetIKRotationWeight(goal, weight);
  // The weights are already set here, so a goal without a target still gets its weight but no new
  // position or rotation.
  if (!target) return;
  animator->SetIKPosition(goal, target->position());
  animator->SetIKRotation(goal, target->rotation());
}
