#pragma once
// The AI characters' animator controllers. Both have the locomotion, attack and death states of
// the base layer; the shooter's adds an upper-body layer (aiming in its "Upperbody Pose", reloading
// tagged "IsReloading", drawing tagged "IsEquipping") and an arms-only layer that holds the gun
// down while not aiming. Stand-in states without clips: the primitive characters hold one pose.
#include "engine/anim/AnimatorController.h"

namespace content {

inline constexpr const char* kAIUpperBodyLayer = "UpperBody";
inline constexpr const char* kAIArmsOnlyLayer = "OnlyArms";

engine::ControllerPtr AIMeleeAnimatorController();
engine::ControllerPtr AIShooterAnimatorController();

}  // namespace content
