#pragma once
// The ridden animals' animator controllers: the dolphin ("Speed", "Direction", trigger "Jump"),
// the crocodile and shark ("Speed", "IsSwimming", "IsWalking", trigger "Attack") and the bull
// (bool "isWalking"; states "Yell", "RunAttack", "IdleAttack"). Their clips move the model's
// parts (paths below the animated object's "Model"). The gorilla is a hero body: its controller
// is the hero's with the animal form's bool "isWalking" and its chest-beating "Yell".
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace content {

std::shared_ptr<const engine::AnimatorController> DolphinAnimator();
std::shared_ptr<const engine::AnimatorController> CrocodileAnimator();
std::shared_ptr<const engine::AnimatorController> BullAnimator();
std::shared_ptr<const engine::AnimatorController> GorillaAnimator();

}  // namespace content
