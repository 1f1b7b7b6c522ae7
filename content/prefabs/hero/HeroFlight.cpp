#include "content/prefabs/hero/HeroFlight.h"

#include <memory>

#include "abilities/air/qvAngelWing.h"
#include "abilities/air/qvSoftFlyingMelee.h"
#include "abilities/air/qvSoftFlyingWindFxManager.h"
#include "content/TagsAndLayers.h"
#include "content/animators/HeroAnimator.h"
#include "content/prefabs/PrimitivePart.h"
#include "engine/anim/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "shell/toolkit/qvParticleEmitter.h"

namespace content {

using namespace engine;
using namespace com::tarvel::games;

namespace {

constexpr float kTwoPi = 6.2831853f;

// A wing's beat: its pivot swings about the back's long axis, `amplitude` degrees each way.
ClipCurve Beat(const char* path, float amplitude, float offset, float length) {
  std::vector<Keyframe> keys;
  const int steps = 8;
  for (int i = 0; i <= steps; ++i) {
    const float t = length * static_cast<float>(i) / steps;
    const float a = kTwoPi * static_cast<float>(i) / steps;
    const float slope = amplitude * kTwoPi / length * std::cos(a);
    keys.emplace_back(t, offset + amplitude * std::sin(a), slope, slope);
  }
  return {path, "Transform", "localEulerAngles.y", AnimationCurve(keys)};
}

ClipCurve Shown(const char* path, bool on, float length) {
  return {path, "GameObject", "m_IsActive", AnimationCurve::Constant(0, length, on ? 1.0f : 0.0f)};
}

AnimatorState WingState(const char* name, float length, float amplitude) {
  AnimationClip c;
  c.name = name;
  c.length = length;
  c.loop = true;
  const bool shown = amplitude > 0;
  c.curves = {Shown("LeftWing", shown, length), Shown("RightWing", shown, length)};
  if (shown) {
    c.curves.push_back(Beat("LeftWing", amplitude, -10, length));
    c.curves.push_back(Beat("RightWing", -amplitude, 10, length));
  }
  AnimatorState s;
  s.name = name;
  s.motion = MakeClip(std::move(c));
  return s;
}

// Folded away ("Null": wings hidden), a slow glide beat and a fast one.
ControllerPtr WingController() {
  static ControllerPtr controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Angel Wing";
    AnimatorControllerLayer base;
    base.name = "Base Layer";
    base.defaultState = "Null";
    base.states = {WingState("Null", 1, 0), WingState("SlowFlap", 1.2f, 20), WingState("FastFlap", 0.3f, 40)};
    c->layers.push_back(base);
    return ControllerPtr(c);
  }();
  return controller;
}

// Two white wings on the back, each a feathered slab on a pivot at the shoulder blades.
GameObject& BuildWings(Hero& h) {
  Transform& hips = *h.root->transform().Find("Model/Hips");
  GameObject& wings = ChildNode("Angel Wings", hips, {0, 0.45f, -0.17f});
  const auto feather = Material::Create(ShaderKind::Lit, {0.96f, 0.96f, 1, 1});
  for (const bool left : {true, false}) {
    const float side = left ? -1.0f : 1.0f;
    GameObject& pivot = ChildNode(left ? "LeftWing" : "RightWing", wings.transform(), {0.06f * side, 0, 0});
    PrimitivePart(PrimitiveType::Cube, "Feathers", pivot.transform(), {0.32f * side, 0.08f, -0.02f}, {0.6f, 0.24f, 0.04f},
                  feather, {0, 0, 12 * side});
    PrimitivePart(PrimitiveType::Cube, "Tips", pivot.transform(), {0.5f * side, -0.08f, -0.02f}, {0.3f, 0.16f, 0.03f},
                  feather, {0, 0, -20 * side});
  }
  Animator& animator = wings.AddComponent<Animator>();
  animator.SetRuntimeAnimatorController(WingController());
  wings.AddComponent<qvAngelWing>();
  return wings;
}

// Streaks off both feet, shown while flying.
GameObject& BuildAirTrails(Hero& h) {
  GameObject& trails = ChildNode("Air Trails", h.root->transform(), {});
  for (const float x : {-0.15f, 0.15f}) {
    GameObject& streak = ChildNode("Trail", trails.transform(), {x, 0, -0.9f});
    TrailRenderer& trail = streak.AddComponent<TrailRenderer>();
    trail.SetTime(0.5f);
    trail.SetStartWidth(0.12f);
    trail.SetEndWidth(0);
    trail.SetStartColor({0.85f, 0.95f, 1, 0.7f});
    trail.SetEndColor({1, 1, 1, 0});
    trail.SetSharedMaterial(Material::Create(ShaderKind::Additive));
  }
  return trails;
}

// Wind streaming past the hero from ahead of him; the wind manager sets its speed and rate.
void BuildWind(Hero& h) {
  GameObject& wind = ChildNode("Wind Fx", h.root->transform(), {});
  GameObject& streams = ChildNode("Wind Streaks", wind.transform(), {0, 0.2f, 2.5f}, {0, 180, 0});
  ParticleSystem& p = streams.AddComponent<ParticleSystem>();
  auto& main = p.main();
  main.startLifetime = MinMaxCurve(0.25f, 0.4f);
  main.startSpeed = MinMaxCurve(10);
  main.startSize = MinMaxCurve(0.03f, 0.07f);
  main.startColor = MinMaxGradient(Color(1, 1, 1, 0.6f), Color(0.8f, 0.9f, 1, 0.3f));
  main.simulationSpace = ParticleSystemSimulationSpace::World;
  p.emission().rateOverTime = 0;  // no bursts: the manager's emission is the rate
  p.shape().angle = 8;
  p.shape().radius = 1.2f;
  streams.AddComponent<ParticleSystemRenderer>();
  streams.AddComponent<qvParticleEmitter>();
  wind.AddComponent<qvSoftFlyingWindFxManager>();
}

}  // namespace

void AddSoftFlying(Hero& h, const HeroEffects& fx) {
  GameObject& root = *h.root;
  qvAngelWing& wing = *BuildWings(h).GetComponent<qvAngelWing>();
  GameObject& trails = BuildAirTrails(h);
  BuildWind(h);

  auto& fly = root.AddComponent<qvSoftFlyingMelee>();
  // One press of the fly button (F, the pad's Y, or the on-screen one) takes off and lands: it
  // is both halves of the chord.
  fly.flyingToggleInput.mobile = "Fly";
  fly.flyingToggleSubInput.mobile = "Fly";
  fly.verticalInput = {"Vertical", "LeftAnalogVertical", "Vertical"};
  fly.horizontalInput = {"Horizontal", "LeftAnalogHorizontal", "Horizontal"};
  fly.fastTurnInput.mobile = "FastTurn";
  fly.boostInput.mobile = "Boost";
  fly.airBrakeInput.mobile = "AirBrake";
  fly.groundLayerMask = 1 << Layers::Default;
  fly.obstacleLayerMask = (1 << Layers::Default) | (1 << Layers::Props);
  // Down without limit, so the highest flight still sees the street; a short ball ahead; a box
  // as wide as the hero's reach 20 m ahead for the open sky.
  fly.surfaceCaster = qvKVXSphereCast({0, 0, 0}, 0.2f, Mathf::Infinity, 1);
  fly.collisionCaster = qvKVXSphereCast({0, 0, 0}, 0.25f, 1.2f);
  fly.fasterFlyingCaster = qvKVXBoxCast({0, 0, 0}, {1.5f, 1.5f, 0.25f}, 20);
  fly.collisionBehaviour = CollisionBehaviour::AirBrake;
  // The camera swings behind the flight by itself: a fast turn would otherwise leave it looking
  // back the way he came.
  fly.useLockCamera = true;
  fly.airTrailsObj = Ref<GameObject>(trails);
  fly.shockWaveReadyFxPrefab = Ref<GameObject>(*fx.shockWaveReady);
  fly.shockWaveFxPrefab = Ref<GameObject>(*fx.shockWave);

  // The wings beat fast for the rise and the boost, glide otherwise, and fold away on landing.
  const Ref<Object> wings(wing);
  fly.OnStartOnGround.Bind(wings, "FastFlap");
  fly.OnStartBoost.Bind(wings, "FastFlap");
  fly.OnStartOnAir.Bind(wings, "SlowFlap");
  fly.OnFinishJumpToFlyng.Bind(wings, "SlowFlap");
  fly.OnFinishBoost.Bind(wings, "SlowFlap");
  fly.OnFinish.Bind(wings, "StopFlap");
}

kit::chr::CameraState SoftFlyingCameraState() {
  kit::chr::CameraState s("SoftFlying");
  s.defaultDistance = 5;
  s.minDistance = 2;
  s.maxDistance = 9;
  s.height = 0.6f;  // the lying hero's origin is his middle
  s.right = 0;
  s.yMinLimit = -60;
  s.yMaxLimit = 75;
  return s;
}

}  // namespace content
