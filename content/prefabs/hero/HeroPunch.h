#pragma once
// The burst where a punch-follow blow lands (the skins handler's attackParticleSystem).
#include "engine/render/ParticleSystem.h"

namespace content {

engine::ParticleSystem& BuildPunchHitParticle();

}  // namespace content
