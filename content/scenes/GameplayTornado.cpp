#include <algorithm>
#include "content/scenes/GameplayTornado.h"

#include <cstdio>
#include <limits>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "hero/TornadoAbility.h"
#include "kits/traffic/Lane.h"
#include "kits/traffic/LaneNetwork.h"
#include "shell/FanRotate.h"

namespace content {

using namespace engine;

namespace {

// The street it stands by: of the lanes of 60 m or more outside the junctions, the one nearest
// the town's north-west corner, far from the start and the other sights, so that the traffic
// round them is never its.
bool PickStreet(Town& town, Vector3& at, Vector3& along) {
  if (!town.lanes) return false;
  std::vector<const kit::traffic::Lane*> streets;
  Vector3 corner(std::numeric_limits<float>::max(), 0, -std::numeric_limits<float>::max());
  for (const auto& lane : town.lanes->lanes) {
    if (!lane || lane->junction || lane->length() < 60) continue;
    streets.push_back(lane.get());
    const Vector3 middle = lane->PointAt(lane->length() * 0.5f);
    corner.x = std::min(corner.x, middle.x);
    corner.z = std::max(corner.z, middle.z);
  }
  float best = std::numeric_limits<float>::max();
  for (const kit::traffic::Lane* lane : streets) {
    const Vector3 middle = lane->PointAt(lane->length() * 0.5f);
    const float d = Vector3::Distance(Vector3(middle.x, 0, middle.z), corner);
    if (d >= best) continue;
    best = d;
    at = middle;
    along = (lane->end() - lane->start()).normalized();
  }
  return !streets.empty();
}

ParticleSystem& Layer(GameObject& go, const Color& from, const Color& to, float lifetime, float speed, float size,
                      float rate) {
  ParticleSystem& p = go.AddComponent<ParticleSystem>();
  auto& main = p.main();
  main.startLifetime = MinMaxCurve(lifetime * 0.7f, lifetime);
  main.startSpeed = MinMaxCurve(speed * 0.7f, speed);
  main.startSize = MinMaxCurve(size * 0.6f, size);
  main.startColor = MinMaxGradient(from, to);
  main.maxParticles = 600;
  p.emission().rateOverTime = rate;
  go.AddComponent<ParticleSystemRenderer>();
  return p;
}

}  // namespace

GameObject* AddTornado(Town& town) {
  Vector3 at, along;
  if (!PickStreet(town, at, along)) {
    Log::Warning("Tornado: the town has no through street; none placed");
    return nullptr;
  }
  // At the right-hand edge of the lane, where its cars drive into the reach; on the kerb the
  // caught cars stall against it short of the centre.
  const Vector3 side = Vector3::Cross(Vector3::up, along).normalized();
  GameObject& tornado = GameObject::Create("Tornado");
  tornado.SetActive(false);  // its wind starts playing once it is complete
  tornado.transform().SetPosition(at + side * 1.5f);
  auto& ability = tornado.AddComponent<TornadoAbility>();
  // Tuned for cars of a tonne: the pull and spin must beat gravity and the tyres' grip.
  ability.pullRadius = 10;
  ability.pullForce = 1500;
  ability.liftForce = 200;
  ability.spinForce = 1500;
  ability.pushForce = 15000;

  // The funnel: local particles in a widening cone, the whole emitter spinning about the vertical.
  GameObject& funnel = GameObject::Create("Funnel");
  funnel.transform().SetParent(&tornado.transform(), false);
  funnel.transform().SetLocalEulerAngles({-90, 0, 0});  // the emitter's +Z points up
  funnel.AddComponent<FanRotate>().speed = 9;
  funnel.GetComponent<FanRotate>()->RotateAxis = Axis::Z;
  ParticleSystem& cloud = Layer(funnel, {0.55f, 0.53f, 0.5f, 0.75f}, {0.35f, 0.34f, 0.33f, 0.6f}, 2.6f, 9, 3, 140);
  cloud.shape().radius = 1.2f;
  cloud.shape().angle = 18;
  cloud.sizeOverLifetime().enabled = true;
  cloud.sizeOverLifetime().size = MinMaxCurve(1, AnimationCurve::Linear(0, 0.6f, 1, 2.2f));
  GameObject& debris = GameObject::Create("Debris");
  debris.transform().SetParent(&funnel.transform(), false);
  ParticleSystem& bits = Layer(debris, {0.3f, 0.25f, 0.2f, 1}, {0.5f, 0.45f, 0.35f, 1}, 2, 11, 0.35f, 60);
  bits.shape().radius = 2;
  bits.shape().angle = 22;
  GameObject& dust = GameObject::Create("Base Dust");
  dust.transform().SetParent(&tornado.transform(), false);
  dust.transform().SetLocalEulerAngles({-90, 0, 0});
  dust.AddComponent<FanRotate>().speed = 5;
  dust.GetComponent<FanRotate>()->RotateAxis = Axis::Z;
  ParticleSystem& base = Layer(dust, {0.6f, 0.55f, 0.48f, 0.6f}, {0.45f, 0.42f, 0.38f, 0.4f}, 1.5f, 2, 4, 50);
  base.shape().shapeType = ParticleSystemShapeType::Circle;
  base.shape().radius = 5;
  base.shape().radiusThickness = 0.3f;

  AudioSource& wind = tornado.AddComponent<AudioSource>();
  wind.SetClip(AudioSynth::Make("tornado_storm_wind", 44100));
  wind.SetLoop(true);
  wind.SetSpatialBlend(1);
  wind.SetMaxDistance(90);
  tornado.SetActive(true);

  // Where to watch it from: the pavement a little before it, looking up the street at it.
  GameObject& watch = GameObject::Create("Tornado Watch");
  watch.transform().SetPositionAndRotation(at + side * 6.5f - along * 14, Quaternion::LookRotation(along));
  const Vector3 p = tornado.transform().position();
  char line[96];
  std::snprintf(line, sizeof line, "Tornado at (%.1f, %.1f, %.1f)", p.x, p.y, p.z);
  Log::Info(line);
  return &tornado;
}

}  // namespace content
