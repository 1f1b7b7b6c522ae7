/*
 * Assembles the duck and bottle templates from primitives and writes the ducks' animation clips in
 * code. BuildShootingTemplates is the way in: it has DuckTemplate and BottleTemplate build the
 * targets and Puff fit the two hit effects, then returns plain pointers to objects parented under
 * the holder. The clips find the model's children by path, so DuckController and DuckTemplate must
 * agree on names. The ducks share one controller, and a bottle shares its glass material with its
 * own shards.
 */
#include "content/prefabs/world/ShootingTargets.h"

#include <cmath>
#include <numbers>

#include "content/TagsAndLayers.h"
#include "content/prefabs/PrimitivePart.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "minigames/modes/BrokenBottle.h"
#include "minigames/modes/Bottle.h"
#include "minigames/modes/Duck.h"

namespace content {

using namespace engine;

namespace {

using Mat = std::shared_ptr<Material>;
Mat Paint(const Color& c) { return Material::Create(ShaderKind::Lit, c); }
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// The object is switched off before it is returned, so whatever the callers add lands on an
// inactive object.
GameObject& Template(const char* name, Transform& holder, int layer) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetParent(&holder, false);
  go.SetLayer(layer);
  go.SetActive(false);
  return go;
}

// A swing of a child's angle about one axis, `amplitude` degrees each way, once per clip.
ClipCurve Swing(const char* path, const char* channel, float amplitude, float offset, float length) {
  std::vector<Keyframe> keys;
  constexpr int kSteps = 8;
  // Nine keys for eight steps: the first and last hold the same value and slope, so a looping clip
  // joins without a jump.
  for (int i = 0; i <= kSteps; ++i) {
    const float t = length * static_cast<float>(i) / kSteps, a = kTwoPi * static_cast<float>(i) / kSteps;
    // The slope is the derivative of the sine by time, given to both sides of the key so the curve
    // stays smooth. For the idle nod (8 degrees, 2 s), key 2 falls at 0.5 s with value 8 and slope
    // 0, while key 0 has value 0 and a slope of about 25 degrees a second.
    const float slope = amplitude * kTwoPi / length * std::cos(a);
    keys.emplace_back(t, offset + amplitude * std::sin(a), slope, slope);
  }
  return {path, "Transform", channel, AnimationCurve(keys)};
}

// A single eased move between two values, used by the deaths; it may end before its clip does.
ClipCurve Ramp(const char* path, const char* channel, float from, float to, float length) {
  return {path, "Transform", channel, AnimationCurve::EaseInOut(0, from, length, to)};
}

// The length is given here and again to the curves. A looping swing needs the same number in both
// places, or its cycle would not end where the clip starts over.
AnimatorState State(const char* name, float length, bool loop, std::vector<ClipCurve> curves) {
  AnimationClip c;
  c.name = name;  // the clip is named as its state: the duck reads death lengths by name
  c.length = length;
  c.loop = loop;
  c.curves = std::move(curves);
  AnimatorState s;
  s.name = name;
  s.motion = MakeClip(std::move(c));
  return s;
}

// Paddling, flapping, a nod and a waddle; three deaths: rolled over and sunk, wings folded in a
// spin, and toppled.
ControllerPtr DuckController() {
  // Built on the first call and shared by every duck afterwards, so a change made to it at run
  // time would reach them all.
  static ControllerPtr controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Duck";
    AnimatorControllerLayer base;
    base.name = "Base Layer";
    base.defaultState = "Idle";
    // The paths name nodes made in DuckTemplate; renaming a node there means renaming it here.
    // Left and right limbs get opposite signs to mirror each other: the left wing swings between
    // -35 and 55 degrees, the right between 35 and -55. In FlyDeath the wings are folded after 0.3
    // s while the body goes on turning until 1.2 s.
    base.states = {
        State("Idle", 2, true, {Swing("Model/Head", "localEulerAngles.x", 8, 0, 2)}),
        State("Floating", 1.6f, true,
              {Swing("Model", "localEulerAngles.z", 4, 0, 1.6f), Swing("Model/Head", "localEulerAngles.x", 6, 0, 1.6f)}),
        State("Flying", 0.4f, true,
              {Swing("Model/Wing L", "localEulerAngles.z", 45, 10, 0.4f),
               Swing("Model/Wing R", "localEulerAngles.z", -45, -10, 0.4f)}),
        State("Walking", 0.6f, true,
              {Swing("Model", "localEulerAngles.z", 8, 0, 0.6f), Swing("Model/Foot L", "localEulerAngles.x", 30, 0, 0.6f),
               Swing("Model/Foot R", "localEulerAngles.x", -30, 0, 0.6f)}),
        State("Death", 1, false, {Ramp("Model", "localEulerAngles.z", 0, 90, 1), Ramp("Model", "localPosition.y", 0, -0.1f, 1)}),
        State("FlyDeath", 1.2f, false,
              {Ramp("Model/Wing L", "localEulerAngles.z", 0, 80, 0.3f), Ramp("Model/Wing R", "localEulerAngles.z", 0, -80, 0.3f),
               Ramp("Model", "localEulerAngles.x", 0, 120, 1.2f)}),
        State("SwimDeath", 1.5f, false,
              {Ramp("Model", "localEulerAngles.z", 0, 180, 1.5f), Ramp("Model", "localPosition.y", 0, -0.25f, 1.5f)}),
    };
    c->layers.push_back(base);
    return ControllerPtr(c);
  }();
  return controller;
}

// The paints that differ between kinds; the beak and feet share one orange set in DuckTemplate.
struct DuckLook {
  Color body, head, wing;
};

// The root holds the collider, animator and Duck, and the visible parts hang under "Model". The
// clips move that child and its limbs, so the collider keeps its place while the duck waddles,
// rolls or sinks.
GameObject& DuckTemplate(const char* name, Transform& holder, DuckType type, const DuckLook& look) {
  GameObject& duck = Template(name, holder, Layers::Default);
  Transform& t = duck.transform();
  GameObject& model = ChildNode("Model", t, {});
  Transform& m = model.transform();
  const Mat body = Paint(look.body), head = Paint(look.head), wing = Paint(look.wing), beak = Paint({1, 0.55f, 0.1f, 1});
  PrimitivePart(PrimitiveType::Sphere, "Body", m, {0, 0.2f, 0}, {0.45f, 0.32f, 0.62f}, body);
  PrimitivePart(PrimitiveType::Sphere, "Tail", m, {0, 0.28f, -0.3f}, {0.2f, 0.14f, 0.2f}, body);
  // An unscaled pivot, so the nod turns skull and beak together without stretching them.
  GameObject& headNode = ChildNode("Head", m, {0, 0.42f, 0.24f});
  PrimitivePart(PrimitiveType::Sphere, "Skull", headNode.transform(), {0, 0.06f, 0}, {0.26f, 0.26f, 0.26f}, head);
  PrimitivePart(PrimitiveType::Cube, "Beak", headNode.transform(), {0, 0.03f, 0.16f}, {0.1f, 0.05f, 0.14f}, beak);
  for (float side : {-1.0f, 1.0f}) {
    // The pivot is the wing's shoulder. The feathers are 0.4 wide and centred 0.2 further out,
    // which puts their inner edge on the pivot, so a flap hinges there and not about the wing's
    // middle.
    GameObject& pivot = ChildNode(side < 0 ? "Wing L" : "Wing R", m, {side * 0.2f, 0.3f, 0});
    PrimitivePart(PrimitiveType::Cube, "Feathers", pivot.transform(), {side * 0.2f, 0, 0}, {0.4f, 0.04f, 0.3f}, wing);
    GameObject& foot = ChildNode(side < 0 ? "Foot L" : "Foot R", m, {side * 0.1f, 0.06f, 0});
    PrimitivePart(PrimitiveType::Cube, "Web", foot.transform(), {0, -0.04f, 0.04f}, {0.08f, 0.02f, 0.12f}, beak);
  }
  // Solid, so a shot stops on it; roomy enough that a sniper's crosshair on the duck lands.
  auto& box = duck.AddComponent<BoxCollider>();
  box.SetCenter({0, 0.3f, 0});
  // Reaches from 0.05 below the root to 0.65 above it, just over the head's top at 0.61; the wing
  // tips, at 0.6 to each side, stick out past its 0.4.
  box.SetSize({0.8f, 0.7f, 0.9f});
  auto& animator = duck.AddComponent<Animator>();
  animator.SetRuntimeAnimatorController(DuckController());
  auto& d = duck.AddComponent<Duck>();
  d.duckType = type;
  d.animator = Ref<Animator>(animator);
  d.boxCollider = Ref<BoxCollider>(box);
  return duck;
}

// Fits a one-shot effect to `go`: the system does not loop and throws `count` bits at time 0.
// Speed and size are upper limits, so the feathers' speed of 3 gives bits between 1.2 and 3.
ParticleSystem& Puff(GameObject& go, const Color& from, const Color& to, float speed, float size, int count, float gravity) {
  ParticleSystem& p = go.AddComponent<ParticleSystem>();
  auto& main = p.main();
  main.loop = false;
  main.duration = 0.5f;
  main.startLifetime = MinMaxCurve(0.6f, 1.2f);
  main.startSpeed = MinMaxCurve(speed * 0.4f, speed);
  main.startSize = MinMaxCurve(size * 0.5f, size);
  main.startColor = MinMaxGradient(from, to);
  main.gravityModifier = gravity;
  // In world space the bits already thrown do not follow the emitter if it moves.
  main.simulationSpace = ParticleSystemSimulationSpace::World;
  // No steady stream, so the burst below is the sole source of bits.
  p.emission().rateOverTime = 0;
  p.emission().bursts.push_back(ParticleBurst{0, count});
  p.shape().shapeType = ParticleSystemShapeType::Sphere;
  p.shape().radius = 0.2f;
  go.AddComponent<ParticleSystemRenderer>();
  return p;
}

// Pieces of a bottle, each a rigid splinter thrown apart when it appears.
GameObject& BrokenTemplate(const char* name, Transform& holder, const Mat& glass) {
  GameObject& broken = Template(name, holder, Layers::Props);
  auto& shards = broken.AddComponent<BrokenBottle>();
  // The places climb from the base to the neck, so the shards start out roughly in the shape of
  // the whole bottle.
  const Vector3 at[] = {{0.05f, 0.05f, 0}, {-0.05f, 0.08f, 0.03f}, {0, 0.15f, -0.05f},
                        {0.04f, 0.22f, 0.04f}, {-0.03f, 0.28f, -0.02f}, {0, 0.36f, 0}};
  for (int i = 0; i < 6; ++i) {
    // The sixth piece is the slim one, for the neck.
    const Vector3 size = i < 5 ? Vector3(0.07f, 0.09f, 0.03f) : Vector3(0.04f, 0.1f, 0.04f);
    GameObject& piece = PrimitivePart(PrimitiveType::Cube, "Shard", broken.transform(), at[i], size, glass,
                                      {i * 30.0f, i * 50.0f, i * 20.0f});
    piece.SetLayer(Layers::Props);
    piece.AddComponent<BoxCollider>();
    auto& rb = piece.AddComponent<Rigidbody>();
    rb.SetMass(0.05f);
    // BrokenBottle gets its pieces from this list, so a shard left out of it would be unknown to
    // it.
    shards.pieces.emplace_back(piece);
  }
  return broken;
}

GameObject& BottleTemplate(const char* name, Transform& holder, const Color& colour) {
  // One material for belly, neck and shards, so the broken copy matches its bottle.
  const Mat glass = Material::Create(ShaderKind::Lit, colour);
  GameObject& bottle = Template(name, holder, Layers::Props);
  Transform& t = bottle.transform();
  PrimitivePart(PrimitiveType::Cylinder, "Belly", t, {0, 0.14f, 0}, {0.13f, 0.14f, 0.13f}, glass);
  PrimitivePart(PrimitiveType::Cylinder, "Neck", t, {0, 0.34f, 0}, {0.05f, 0.07f, 0.05f}, glass);
  PrimitivePart(PrimitiveType::Cylinder, "Cap", t, {0, 0.42f, 0}, {0.055f, 0.015f, 0.055f}, Paint({0.8f, 0.75f, 0.2f, 1}));
  auto& box = bottle.AddComponent<BoxCollider>();
  box.SetCenter({0, 0.22f, 0});
  box.SetSize({0.2f, 0.45f, 0.2f});
  // The broken copy is parented to the holder, not to the bottle, so it does not depend on the
  // bottle's place in the hierarchy.
  bottle.AddComponent<Bottle>().brokenBottlePrefab =
      Ref<GameObject>(BrokenTemplate((std::string(name) + " Broken").c_str(), holder, glass));
  return bottle;
}

}  // namespace

// The returned pointers own nothing: they hold good while the objects under `holder` exist. The
// order of `ducks` is part of the result, as the struct's comment gives it, so a new kind belongs
// at the end.
ShootingTemplates BuildShootingTemplates(Transform& holder) {
  ShootingTemplates out;
  out.ducks = {
      &DuckTemplate("Duck Floating", holder, DuckType::Floating, {{0.45f, 0.33f, 0.22f, 1}, {0.1f, 0.45f, 0.2f, 1}, {0.35f, 0.3f, 0.25f, 1}}),
      &DuckTemplate("Duck Flying", holder, DuckType::Flying, {{0.92f, 0.92f, 0.9f, 1}, {0.95f, 0.95f, 0.95f, 1}, {0.8f, 0.8f, 0.82f, 1}}),
      &DuckTemplate("Duck Idle", holder, DuckType::Idle, {{1, 0.85f, 0.1f, 1}, {1, 0.85f, 0.1f, 1}, {0.95f, 0.75f, 0.1f, 1}}),
      &DuckTemplate("Duck Walking", holder, DuckType::Walking, {{0.55f, 0.4f, 0.25f, 1}, {0.4f, 0.3f, 0.2f, 1}, {0.5f, 0.38f, 0.24f, 1}}),
  };
  out.bottles = {&BottleTemplate("Bottle Green", holder, {0.15f, 0.55f, 0.25f, 1}),
                 &BottleTemplate("Bottle Brown", holder, {0.45f, 0.25f, 0.1f, 1}),
                 &BottleTemplate("Bottle Blue", holder, {0.35f, 0.6f, 0.9f, 1})};
  GameObject& feathers = Template("Duck Feathers", holder, Layers::Default);
  // Feathers get a fifth of normal gravity and drift; the glass below gets all of it and drops.
  Puff(feathers, {1, 1, 1, 1}, {0.85f, 0.8f, 0.7f, 1}, 3, 0.12f, 30, 0.2f);
  out.feathers = &feathers;
  GameObject& glass = Template("Bottle Splinters", holder, Layers::Default);
  Puff(glass, {0.7f, 0.95f, 1, 1}, {1, 1, 1, 0.6f}, 4, 0.06f, 25, 1);
  out.glass = &glass;
  return out;
}

}  // namespace content
