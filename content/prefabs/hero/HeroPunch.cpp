/*
 * Builds one hidden effect object with two particle systems, flying shards on the parent and a
 * brief flash on a child, and returns the shards' system as the handle to both.
 */
#include "content/prefabs/hero/HeroPunch.h"

#include "engine/core/GameObject.h"

namespace content {

using namespace engine;

ParticleSystem& BuildPunchHitParticle() {
  // A white-hot flash with orange shards thrown off the fist; gone within a second.
  GameObject& hit = GameObject::Create("Punch Hit");
  // Hidden before the particle systems are added and returned that way, so its user has to
  // activate it; the flash, being a child, appears with it.
  hit.SetActive(false);
  ParticleSystem& shards = hit.AddComponent<ParticleSystem>();
  auto& main = shards.main();
  main.loop = false;
  main.duration = 0.3f;
  main.startLifetime = MinMaxCurve(0.25f, 0.5f);
  main.startSpeed = MinMaxCurve(4, 9);
  main.startSize = MinMaxCurve(0.12f, 0.3f);
  main.startColor = MinMaxGradient(Color(1, 0.95f, 0.7f, 1), Color(1, 0.45f, 0.1f, 1));
  main.gravityModifier = 0.8f;
  // In world space, shards already in the air keep their course if the effect object is moved.
  main.simulationSpace = ParticleSystemSimulationSpace::World;
  // With no steady rate, the burst at time 0 is the only source: 30 shards each time it plays.
  shards.emission().rateOverTime = 0;
  shards.emission().bursts.push_back(ParticleBurst{0, 30});
  shards.shape().shapeType = ParticleSystemShapeType::Sphere;
  shards.shape().radius = 0.15f;
  hit.AddComponent<ParticleSystemRenderer>();

  GameObject& flash = GameObject::Create("Flash");
  flash.transform().SetParent(&hit.transform(), false);
  ParticleSystem& pop = flash.AddComponent<ParticleSystem>();
  pop.main().loop = false;
  pop.main().duration = 0.1f;
  pop.main().startLifetime = MinMaxCurve(0.12f, 0.18f);
  pop.main().startSpeed = MinMaxCurve(0, 0.2f);
  pop.main().startSize = MinMaxCurve(1.2f, 1.6f);
  pop.main().startColor = MinMaxGradient(Color(1, 1, 0.9f, 1), Color(1, 0.85f, 0.5f, 1));
  pop.emission().rateOverTime = 0;
  // Two large, almost motionless particles overlap to make the flash.
  pop.emission().bursts.push_back(ParticleBurst{0, 2});
  flash.AddComponent<ParticleSystemRenderer>();
  return shards;
}

}  // namespace content
