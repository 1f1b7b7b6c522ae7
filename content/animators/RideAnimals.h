#pragma once
// The ridden animals' animator controllers: the dolphin ("Speed", "Direction", trigger "Jump"),
// the crocodile and shark ("Speed", "IsSwimming", "IsWalking", trigger "Attack") and the bull
// (bool "isWalking"; states "Yell", "RunAttack", "IdleAttack"). Their clips move the model's
// parts (paths below the animated object's "Model").
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace content {

std::shared_ptr<const engine::AnimatorController> DolphinAnimator();
std::shared_ptr<const engine::AnimatorController> CrocodileAnimator();
std::shared_ptr<const engine::AnimatorController> BullAnimator();

}  // namespace content
