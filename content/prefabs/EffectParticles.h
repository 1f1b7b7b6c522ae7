#pragma once
// The effects' particle preset: bits thrown in world space, each drawn between the two colours
// and up to the given lifetime, speed and size (the least a fraction of each), with a renderer.
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"

namespace content {

engine::ParticleSystem& EffectParticles(engine::GameObject& go, const engine::Color& from, const engine::Color& to,
                                        float lifetime, float speed, float size);

}  // namespace content
