/*
 * Fills the harbour for swimmers under one root, using places looked up by name in the town; a
 * place that is not found just leaves its part out. The air pick-up template is made first because
 * it is both copied into the water and given to the fish as their reward. The fish template then
 * goes to the flock, together with a holder and a count. Both templates stay in the scene,
 * inactive, under the root.
 */
#include "content/prefabs/town/HarbourSwimming.h"

#include <cmath>

#include "abilities/swimming/qvMSwimmingDivingTrigger.h"
#include "abilities/swimming/qvMSwimmingExitWaterTrigger.h"
#include "abilities/swimming/qvOxygenItem.h"
#include "abilities/swimming/qvSimpleDemoFish.h"
#include "abilities/swimming/qvSimpleDemoFlock.h"
#include "content/TagsAndLayers.h"
#include "content/prefabs/town/LookoutTower.h"
#include "content/town/Town.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace content {

using namespace engine;
using namespace com::tarvel::games;

namespace {

// `at` and `scale` are local to `parent`. The drawn object carries the scale itself, so the parent
// stays unscaled and its colliders keep their stated sizes.
GameObject& Shape(PrimitiveType type, const char* name, Transform& parent, const Vector3& at, const Vector3& scale,
                  const Color& color, ShaderKind shader = ShaderKind::Lit) {
  GameObject& go = CreatePrimitive(type, name);
  go.transform().SetParent(&parent, false);
  go.transform().SetLocalPosition(at);
  go.transform().SetLocalScale(scale);
  go.GetComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(shader, color));
  return go;
}

// Takes a world pose and returns the box without a parent. Callers attach it afterwards with
// SetParent(..., true), which keeps that pose.
GameObject& TriggerBox(const char* name, const Vector3& centre, const Quaternion& rotation, const Vector3& size) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetPositionAndRotation(centre, rotation);
  go.SetLayer(Layers::Triggers);
  auto& box = go.AddComponent<BoxCollider>();
  box.SetIsTrigger(true);
  box.SetSize(size);
  return go;
}

// The tail wags with the swimming pace and faster in turns; a hit makes the fish flinch.
ControllerPtr FishController() {
  // Built on the first call and then shared, so every fish made from the template uses the same
  // controller data.
  static ControllerPtr controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Fish";
    using P = AnimatorControllerParameter;
    c->parameters = {P::Float("InputMagnitude"), P::Float("RotationMagnitude"), P::Trigger("GetHit"),
                     P::Float("WagSpeed", 1)};
    const auto wag = [](const char* name, float length, float amplitude) {
      AnimationClip clip;
      clip.name = name;
      clip.length = length;
      clip.loop = true;
      std::vector<Keyframe> keys;
      // Nine keys cover one full sine wave. With length 0.5 and amplitude 30, key 2 is 30 degrees
      // at 0.125 s and key 6 is -30 at 0.375 s; the first and last keys are both about 0, so the
      // loop closes without a jump.
      for (int i = 0; i <= 8; ++i) {
        const float t = length * static_cast<float>(i) / 8;
        keys.emplace_back(t, amplitude * std::sin(6.2831853f * static_cast<float>(i) / 8));
      }
      // The curve finds its target by child name, so it turns the node called "Tail" in the fish
      // template.
      clip.curves = {{"Tail", "Transform", "localEulerAngles.y", AnimationCurve(keys)}};
      return MakeClip(std::move(clip));
    };
    AnimatorState swim;
    swim.name = "Swim";
    swim.motion = wag("Swim", 0.5f, 30);
    AnimatorState hit;
    hit.name = "Hit";
    AnimationClip flinch;
    flinch.name = "Hit";
    flinch.length = 0.3f;
    flinch.curves = {{"Body", "Transform", "localEulerAngles.z", AnimationCurve({{0, 0}, {0.1f, 40}, {0.3f, 0}})}};
    hit.motion = MakeClip(std::move(flinch));
    AnimatorStateTransition toHit;
    toHit.destination = "Hit";
    toHit.conditions = {{AnimatorConditionMode::If, "GetHit", 0}};
    toHit.duration = 0.05f;
    AnimatorStateTransition back;
    back.destination = "Swim";
    // Returns without a condition: exit time 1 means the flinch clip plays to its end before the
    // blend back to swimming starts.
    back.hasExitTime = true;
    back.exitTime = 1;
    back.duration = 0.1f;
    swim.transitions = {toHit};
    hit.transitions = {back};
    AnimatorControllerLayer base;
    base.name = "Base Layer";
    base.defaultState = "Swim";
    // The states are copied into the layer here, so their transitions have to be filled in before
    // this point.
    base.states = {swim, hit};
    c->layers.push_back(base);
    return ControllerPtr(c);
  }();
  return controller;
}

}  // namespace

GameObject& BuildOxygenItemTemplate() {
  GameObject& item = GameObject::Create("Oxygen Item");
  // Off from the start, so the template is never itself a pick-up in the world.
  item.SetActive(false);
  item.SetLayer(Layers::Triggers);
  Shape(PrimitiveType::Sphere, "Bubble", item.transform(), {}, {0.6f, 0.6f, 0.6f}, {0.6f, 0.9f, 1, 0.55f},
        ShaderKind::Transparent);
  Shape(PrimitiveType::Sphere, "Core", item.transform(), {}, {0.25f, 0.25f, 0.25f}, {0.85f, 1, 1, 1}, ShaderKind::Unlit);
  auto& sphere = item.AddComponent<SphereCollider>();
  sphere.SetIsTrigger(true);
  sphere.SetRadius(0.6f);
  item.AddComponent<qvOxygenItem>();
  return item;
}

// A copy of the inactive template starts inactive too, so it is switched on here. `at` is a world
// position.
GameObject& BuildOxygenItem(const GameObject& itemTemplate, const Vector3& at) {
  GameObject& item = Instantiate(itemTemplate, at, Quaternion::identity);
  item.SetActive(true);
  return item;
}

GameObject& BuildFishTemplate(GameObject& reward) {
  GameObject& fish = GameObject::Create("Fish");
  fish.SetActive(false);
  // Blows and shots reach it: the hero's melee hits enemies tagged "Enemy".
  fish.SetLayer(Layers::Enemy);
  fish.SetTag(Tags::Enemy);
  // Few parts: every moved part is work for the physics each frame, and 30 of them swim.
  Transform& t = fish.transform();
  // "Body" and "Tail" are the names that the clips in FishController animate; renaming either one
  // stops its movement.
  Shape(PrimitiveType::Sphere, "Body", t, {}, {0.14f, 0.2f, 0.45f}, {0.95f, 0.55f, 0.15f, 1});
  Shape(PrimitiveType::Cube, "Tail", t, {0, 0, -0.28f}, {0.02f, 0.18f, 0.18f}, {0.9f, 0.35f, 0.1f, 1});
  auto& hitBox = fish.AddComponent<SphereCollider>();
  hitBox.SetRadius(0.18f);
  Animator& animator = fish.AddComponent<Animator>();
  animator.SetRuntimeAnimatorController(FishController());
  auto& health = fish.AddComponent<qvSimpleDemoFish>();
  health.maxHealth = 20;
  // Handlers are bound by name, so the compiler will not notice if one of these methods is
  // renamed.
  health.onReceiveDamage.Bind(Ref<Object>(health), "GetHit");
  health.onDead.Bind(Ref<Object>(health), "OnDead");
  // Refers to the template passed in, so that object has to stay alive as long as fish can die.
  health.deadRewardPrefabList = {Ref<GameObject>(reward)};
  return fish;
}

void BuildHarbourSwimming(const Town& town) {
  GameObject& root = GameObject::Create("Harbour Swimming");
  GameObject& air = BuildOxygenItemTemplate();
  air.transform().SetParent(&root.transform(), false);

  // The diving tower: its ladder toward the quay, the platform's far edge over the pier's end.
  if (Ref<Transform> end = town.Place("Diving Pier End")) {
    // The tower is built at its world pose and then attached with that pose kept.
    GameObject& tower = BuildLookoutTower(end->position(), end->rotation(), kDivingTowerHeight, "Diving Tower", "Diving ");
    tower.transform().SetParent(&root.transform(), true);
    // Just past the sea-side edge, below the platform: a hero running off meets it falling.
    const Vector3 top = end->position() + Vector3::up * kDivingTowerHeight;
    const Vector3 out = end->forward();
    // The platform reaches 1.5 from its centre. A box 3 deep, centred 3 out, covers 1.5 to 4.5 and
    // so begins right at the edge; in height it covers 0.1 to 2.5 below the platform's top.
    GameObject& spot = TriggerBox("Diving Spot", top + out * 3.0f + Vector3::up * -1.3f, end->rotation(), {4, 2.4f, 3});
    spot.AddComponent<qvMSwimmingDivingTrigger>();
    spot.transform().SetParent(&root.transform(), true);
  }
  // The way out: at the top of the steps, where the hero steps onto the quay.
  if (Ref<Transform> steps = town.Place("Harbour Steps Top")) {
    // Raised by 1 with a height of 2, so the bottom of the box is level with the top of the steps.
    GameObject& exit = TriggerBox("Harbour Steps Exit", steps->position() + Vector3(0, 1, 0.6f), steps->rotation(),
                                  {4, 2, 1.2f});
    exit.AddComponent<qvMSwimmingExitWaterTrigger>();
    exit.transform().SetParent(&root.transform(), true);
  }
  if (Ref<Transform> school = town.Place("Harbour Fish")) {
    const Vector3 c = school->position();
    for (const Vector3& at : {c + Vector3(-10, -1.5f, 12), c + Vector3(8, -2.5f, -6), c + Vector3(2, 0.5f, 20)})
      BuildOxygenItem(air, at).transform().SetParent(&root.transform(), true);

    // The reward is the same template the pick-ups above were copied from, so `air` must exist by
    // now.
    GameObject& fish = BuildFishTemplate(air);
    fish.transform().SetParent(&root.transform(), false);
    GameObject& holder = GameObject::Create("Fish School");
    holder.transform().SetParent(&root.transform(), false);
    GameObject& flockObject = GameObject::Create("Fish Flock");
    // Position and scale are set before attaching, and the attach keeps the world pose, so the box
    // stays centred on the town's place.
    flockObject.transform().SetPositionAndRotation(c, Quaternion::identity);
    flockObject.transform().SetLocalScale({30, 5, 40});  // the box the fish keep to
    flockObject.transform().SetParent(&root.transform(), true);
    auto& flock = flockObject.AddComponent<qvSimpleDemoFlock>();
    flock.fishPrefab = Ref<GameObject>(fish);
    flock.fishHolder = Ref<GameObject>(holder);
    flock.fishCount = 30;
  }
}

}  // namespace content
