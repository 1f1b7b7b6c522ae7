/*
 * Adds a particle system and its renderer to the given object and returns the system, so that the
 * caller can go on to set emission, shape and gravity.
 */
#include "content/prefabs/EffectParticles.h"

namespace content {

using namespace engine;

ParticleSystem& EffectParticles(GameObject& go, const Color& from, const Color& to, float lifetime, float speed,
                                float size) {
  ParticleSystem& p = go.AddComponent<ParticleSystem>();
  auto& main = p.main();
  // A lifetime of 1 draws between 0.6 and 1.
  main.startLifetime = MinMaxCurve(lifetime * 0.6f, lifetime);
  main.startSpeed = MinMaxCurve(speed * 0.5f, speed);
  main.startSize = MinMaxCurve(size * 0.6f, size);
  main.startColor = MinMaxGradient(from, to);
  main.simulationSpace = ParticleSystemSimulationSpace::World;
  go.AddComponent<ParticleSystemRenderer>();
  return p;
}

}  // namespace content
