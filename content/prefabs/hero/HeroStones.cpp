/*
 * Equips the hero with stones, a rope line and a stone punch by building hidden template objects
 * and handing references to the character controller and to a PowerStonePunch component it adds.
 * Template, RockLook and Dust make the pieces, and AddStones wires them up. The punch clip is
 * looked up in the animator already on the hero, so that animator and its controller must be in
 * place first.
 */
#include "content/prefabs/hero/HeroStones.h"

#include <memory>

#include "content/TagsAndLayers.h"
#include "content/prefabs/PrimitivePart.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/anim/Animator.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "hero/PowerStonePunch.h"
#include "hero/StonePhysics.h"

namespace content {

using namespace engine;

namespace {

// Returns the object inactive, so components added afterwards do not start running on the template
// itself; a copy made from it has to be activated.
GameObject& Template(const char* name) {
  GameObject& go = GameObject::Create(name);
  go.SetActive(false);
  return go;
}

// Makes a new material on each call; RockLook calls it once, so the three spheres of a rock share
// one.
std::shared_ptr<Material> Rock() { return Material::Create(ShaderKind::Lit, {0.45f, 0.42f, 0.38f, 1}); }

// A lumpy rock: a sphere with two smaller ones pressed into it.
void RockLook(Transform& parent, float size) {
  auto rock = Rock();
  PrimitivePart(PrimitiveType::Sphere, "Rock", parent, {0, 0, 0}, Vector3::one * size, rock);
  // Offsets and sizes all follow the size argument, so the shape is the same at any scale: at 0.45
  // this lump is 0.27 wide and sits 0.1125 to the side.
  PrimitivePart(PrimitiveType::Sphere, "Lump", parent, {size * 0.25f, size * 0.15f, 0}, Vector3::one * size * 0.6f, rock);
  PrimitivePart(PrimitiveType::Sphere, "Lump", parent, {-size * 0.2f, -size * 0.1f, size * 0.2f},
                Vector3::one * size * 0.55f, rock);
}

GameObject& Dust() {
  GameObject& dust = Template("Stone Dust");
  ParticleSystem& p = dust.AddComponent<ParticleSystem>();
  auto& main = p.main();
  main.loop = false;
  main.duration = 0.5f;
  main.startLifetime = MinMaxCurve(0.6f, 1.2f);
  main.startSpeed = MinMaxCurve(2, 6);
  main.startSize = MinMaxCurve(0.6f, 1.4f);
  main.startColor = MinMaxGradient({0.6f, 0.56f, 0.5f, 0.9f}, {0.4f, 0.37f, 0.33f, 0.8f});
  // The dust hangs where it burst even if its object moves on or is carried along.
  main.simulationSpace = ParticleSystemSimulationSpace::World;
  p.emission().rateOverTime = 0;
  p.emission().bursts.push_back(ParticleBurst{0, 60});
  p.shape().shapeType = ParticleSystemShapeType::Sphere;
  dust.AddComponent<ParticleSystemRenderer>();
  return dust;
}

}  // namespace

// Expects both the root and the controller of the hero to be set, since it dereferences them
// without a check.
void AddStones(Hero& h) {
  GameObject& root = *h.root;
  RQ_CharacterController& hero = *h.controller;

  GameObject& stone = Template("Stone");
  RockLook(stone.transform(), 0.45f);
  stone.AddComponent<SphereCollider>().SetRadius(0.25f);
  stone.AddComponent<Rigidbody>().SetMass(0.5f);
  stone.AddComponent<StonePhysics>();
  // Held above the head it must not touch the hero: a contact would spend it in his hand.
  stone.SetLayer(Layers::IgnoreRaycast);
  hero.stonePrefab = Ref<GameObject>(stone);
  // The collider is not given this material here; it goes to the controller separately from the
  // stone.
  auto material = std::make_shared<PhysicMaterial>("Stone");
  material->dynamicFriction = 0.8f;
  material->staticFriction = 0.9f;
  material->bounciness = 0.2f;
  hero.stonePhysicsMaterial = material;

  // The rope's own line; the laser has its own.
  GameObject& rope = GameObject::Create("Pull Rope");
  rope.transform().SetParent(&root.transform(), false);
  LineRenderer& line = rope.AddComponent<LineRenderer>();
  // The two points are world positions, so the line does not shift with the hero it is parented
  // to; whoever draws it must update both ends. It stays disabled until then.
  line.SetUseWorldSpace(true);
  line.SetPositionCount(2);
  line.SetStartWidth(0.06f);
  line.SetEndWidth(0.06f);
  line.SetStartColor({0.55f, 0.4f, 0.25f, 1});
  line.SetEndColor({0.55f, 0.4f, 0.25f, 1});
  line.SetEnabled(false);
  hero.ropeLineRenderer = Ref<LineRenderer>(line);

  auto& punch = root.AddComponent<PowerStonePunch>();
  // The boulder and the lump get only a look here, with no rigidbody or impact component like the
  // stone's.
  GameObject& boulder = Template("Falling Boulder");
  RockLook(boulder.transform(), 2.4f);
  punch.stonePrefab = Ref<GameObject>(boulder);
  GameObject& lump = Template("Stone Lump");
  RockLook(lump.transform(), 1.6f);
  punch.stoneObjectPrefab = Ref<GameObject>(lump);
  punch.stoneHitEffectPrefab = Ref<GameObject>(Dust());
  punch.punchSound = AudioSynth::Make("stone_punch", 44100);
  punch.hitSound = AudioSynth::Make("stone_impact_thud", 44100);
  // A source of its own, so the punch does not depend on one that other sounds may be using.
  punch.audioSource = Ref<AudioSource>(root.AddComponent<AudioSource>());
  // Searches every layer for a state named "StonePunch" and takes its motion; if several match,
  // the last one wins. With no animator, controller or such state, punchAnimation keeps its
  // default.
  if (auto animator = root.GetComponent<Animator>())
    if (const auto& controller = animator->runtimeAnimatorController())
      for (const auto& layer : controller->layers)
        for (const auto& state : layer.states)
          if (state.name == "StonePunch") punch.punchAnimation = state.motion;
}

}  // namespace content
