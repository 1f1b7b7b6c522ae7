#pragma once
// The hero's flight: the melee flyer with its casts, settings and controls, the air trails, the
// wind round the hero, the wings on his back and the flying camera state.
#include "content/prefabs/hero/Hero.h"
#include "kits/character/ThirdPersonCamera.h"

namespace content {

// On `hero`, after its body, input and melee: the flight component, its effects and wings.
void AddSoftFlying(Hero& hero, const HeroEffects& effects);
// "SoftFlying": further back and a little higher than on foot, so the way ahead shows.
kit::chr::CameraState SoftFlyingCameraState();

}  // namespace content
