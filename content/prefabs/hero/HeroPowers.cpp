#include "content/prefabs/hero/HeroPowers.h"

#include "content/prefabs/EffectParticles.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "hero/RQ_CharacterController.h"

namespace content {

using namespace engine;

namespace {

// An effect under the hero that plays while it is shown.
ParticleSystem& Effect(GameObject& hero, const char* name, const Vector3& at, const Color& from, const Color& to,
                       float lifetime, float speed, float size) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetParent(&hero.transform(), false);
  go.transform().SetLocalPosition(at);
  ParticleSystem& p = EffectParticles(go, from, to, lifetime, speed, size);
  go.SetActive(false);
  return p;
}

// A flat ring of dust thrown outward along the ground.
ParticleSystem& Ring(GameObject& hero, const char* name, const Color& from, const Color& to, float speed, int count) {
  ParticleSystem& p = Effect(hero, name, {0, 0.2f, 0}, from, to, 0.9f, speed, 0.9f);
  p.main().loop = false;
  p.main().duration = 0.5f;
  p.emission().rateOverTime = 0;
  p.emission().bursts.push_back(ParticleBurst{0, count});
  p.shape().shapeType = ParticleSystemShapeType::Circle;
  p.shape().radius = 0.5f;
  p.transform().SetLocalEulerAngles({-90, 0, 0});  // the circle lies on the ground
  return p;
}

}  // namespace

void AddVehicleAndAreaPowers(Hero& h) {
  // Each particle system seeds itself from the shared random stream: building these effects
  // leaves the stream as it was, so the town's walkers and waves play as before.
  const Random::State before = Random::GetState();
  GameObject& root = *h.root;
  RQ_CharacterController& hero = *h.controller;
  auto glass = Material::Create(ShaderKind::Transparent, {0.55f, 0.8f, 1, 0.35f});
  hero.TranparentMaterial = glass;

  // Area rage: red fury round the hero while he jumps, a ring of dust where he lands.
  ParticleSystem& rage = Effect(root, "Area Damage Particle", {0, 1, 0}, {1, 0.3f, 0.15f, 0.9f},
                                {1, 0.7f, 0.2f, 0.5f}, 0.6f, 2.5f, 0.45f);
  rage.emission().rateOverTime = 60;
  rage.shape().shapeType = ParticleSystemShapeType::Sphere;
  rage.shape().radius = 1.2f;
  hero.AreaDamageParticle = Ref<GameObject>(rage.gameObject());
  ParticleSystem& jump = Effect(root, "Start Jump Particle", {0, 0.1f, 0}, {1, 1, 1, 0.8f}, {0.7f, 0.85f, 1, 0.3f},
                                0.5f, 1, 0.35f);
  jump.emission().rateOverTime = 0;
  jump.emission().rateOverDistance = 8;
  hero.StartJumpParticle = Ref<GameObject>(jump.gameObject());
  hero.GroundHitJumpParticle =
      Ref<GameObject>(Ring(root, "Ground Hit Jump Particle", {0.75f, 0.65f, 0.5f, 0.9f}, {0.5f, 0.45f, 0.4f, 0.5f}, 9, 90)
                          .gameObject());

  // Thunder clap: a blue burst opening ahead of the hands.
  ParticleSystem& clap = Effect(root, "Clap Particle", {0, 1.3f, 0.5f}, {0.7f, 0.9f, 1, 1}, {0.3f, 0.6f, 1, 0.6f},
                                0.45f, 9, 0.5f);
  clap.main().loop = false;
  clap.main().duration = 0.3f;
  clap.emission().rateOverTime = 0;
  clap.emission().bursts.push_back(ParticleBurst{0, 70});
  clap.shape().angle = 45;
  hero.ClapParticle = Ref<GameObject>(clap.gameObject());

  // Atomic rush: a violet column and a ring off the ground.
  ParticleSystem& rush = Ring(root, "Upward Particle", {0.8f, 0.5f, 1, 1}, {0.5f, 0.3f, 1, 0.6f}, 6, 80);
  GameObject& column = GameObject::Create("Column");
  column.transform().SetParent(&rush.transform(), false);
  ParticleSystem& up = column.AddComponent<ParticleSystem>();
  up.main().startLifetime = MinMaxCurve(0.5f, 0.9f);
  up.main().startSpeed = MinMaxCurve(6, 12);
  up.main().startSize = MinMaxCurve(0.3f, 0.6f);
  up.main().startColor = MinMaxGradient(Color(1, 0.9f, 1, 1), Color(0.6f, 0.4f, 1, 0.7f));
  up.main().loop = false;
  up.main().duration = 0.4f;
  up.emission().rateOverTime = 0;
  up.emission().bursts.push_back(ParticleBurst{0, 60});
  up.shape().angle = 10;
  column.AddComponent<ParticleSystemRenderer>();
  hero.UpwardParticle = Ref<GameObject>(rush.gameObject());
  hero.UpwardRadius = 6;
  Random::SetState(before);
}

}  // namespace content
