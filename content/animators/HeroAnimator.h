#pragma once
// The hero's animator controller: locomotion (idle, walk, run, sprint, crouch, air, landing),
// the roll, death, punch and kick with their hit windows, the ladder states, and the water:
// wading (its own move set), swimming at the surface and under water, up, down, dashes, dives
// and drowning, driven by "SwimMode" and "SwimState"; the flight by "FlyingState". The clips pose
// the primitive hero's limbs: pivots under "Model/Hips" for the head, arms and legs.
#include "engine/anim/AnimatorController.h"

namespace content {

// Paths of the posed parts below the hero's root.
inline constexpr const char* kHeroHips = "Model/Hips";
inline constexpr const char* kHeroHead = "Model/Hips/Head";
inline constexpr const char* kHeroLeftArm = "Model/Hips/LeftUpperArm";
inline constexpr const char* kHeroRightArm = "Model/Hips/RightUpperArm";
inline constexpr const char* kHeroLeftLeg = "Model/Hips/LeftUpperLeg";
inline constexpr const char* kHeroRightLeg = "Model/Hips/RightUpperLeg";

// The melee move set of wading ("MoveSet_ID" while the hero walks in water).
inline constexpr int kHeroWaterWalkMoveSet = 3;

engine::ControllerPtr HeroAnimatorController();

}  // namespace content
