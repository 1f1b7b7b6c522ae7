/*
 * Assembles the ride animals from primitives in steps: a model function draws the coloured pieces
 * and hangs the moving ones on named pivots, a physics body is added where the animal needs one,
 * and then come the animator and controller. The ridden water creatures are returned inactive,
 * while the parked ones reuse the same model functions and add just a box collider. Pivot names
 * tie the models to the animators and, for the bull, to the avatar's bone paths, so a renamed
 * pivot needs the same change there.
 */
#include "content/prefabs/rides/RideCreatures.h"

#include <memory>
#include <string>

#include "content/TagsAndLayers.h"
#include "content/animators/RideAnimals.h"
#include "content/prefabs/PrimitivePart.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Avatar.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "minigames/rides/AIDolphinController.h"
#include "minigames/rides/BuffaloController.h"
#include "minigames/rides/CrocodileController.h"
#include "minigames/rides/DolphinController.h"
#include "minigames/rides/DolphinSwitch.h"

namespace content {

using namespace engine;

namespace {

std::shared_ptr<Material> Paint(const Color& c) { return Material::Create(ShaderKind::Lit, c); }

// Parts the animators turn hang on pivots: a child node with the drawn piece under it.
Transform& Pivot(const char* name, Transform& parent, const Vector3& at) { return ChildNode(name, parent, at).transform(); }

// Draws one piece and takes its collider off at once, so the drawn pieces play no part in physics
// and the animal is touched through the box its builder adds. `euler` is in degrees.
void Part(const char* name, Transform& parent, PrimitiveType type, const Vector3& at, const Vector3& size,
          const Color& c, const Vector3& euler = {}) {
  GameObject& part = PrimitivePart(type, name, parent, at, size, Paint(c), euler);
  if (auto col = part.GetComponent<Collider>()) DestroyImmediate(col.get());
}

// A dolphin's model: body, beak, dorsal fin, flippers and a tail with flukes, `length` long.
Transform& DolphinModel(Transform& root, const Color& skin, float length) {
  // The animal faces +Z. Capsules are turned 90 degrees about X, which lays their long Y axis
  // along Z, so `length` goes into the Y scale.
  Transform& model = Pivot("Model", root, {});
  const Color belly(skin.r + 0.35f, skin.g + 0.35f, skin.b + 0.3f, 1);
  Part("Body", model, PrimitiveType::Capsule, {0, 0, 0.1f}, {0.9f, length * 0.38f, 0.8f}, skin, {90, 0, 0});
  Part("Belly", model, PrimitiveType::Capsule, {0, -0.18f, 0.2f}, {0.7f, length * 0.3f, 0.5f}, belly, {90, 0, 0});
  Part("Beak", model, PrimitiveType::Capsule, {0, -0.1f, length * 0.45f}, {0.25f, 0.35f, 0.22f}, skin, {90, 0, 0});
  Part("Fin", model, PrimitiveType::Cube, {0, 0.5f, -0.1f}, {0.08f, 0.55f, 0.5f}, skin, {-25, 0, 0});
  for (float side : {-1.0f, 1.0f})
    Part("Flipper", model, PrimitiveType::Cube, {side * 0.5f, -0.25f, 0.45f}, {0.5f, 0.06f, 0.3f}, skin, {0, 0, side * 25});
  // The pivot moves with `length` (z is -1.12 for 3.2 and -0.98 for 2.8), but the tail pieces
  // under it keep a fixed size and offset.
  Transform& tail = Pivot("Tail", model, {0, 0, -length * 0.35f});
  Part("Tail Stock", tail, PrimitiveType::Capsule, {0, 0, -0.35f}, {0.4f, 0.45f, 0.35f}, skin, {90, 0, 0});
  Part("Flukes", tail, PrimitiveType::Cube, {0, 0, -0.8f}, {1.1f, 0.06f, 0.35f}, skin);
  return model;
}

// A crocodile's (or shark's) model, its parts named for the animator: "Tail" and "Jaw".
void CrocodileModel(Transform& root) {
  const Color hide(0.25f, 0.38f, 0.18f, 1), belly(0.55f, 0.55f, 0.35f, 1), eye(0.9f, 0.8f, 0.1f, 1);
  Transform& model = Pivot("Model", root, {});
  Part("Body", model, PrimitiveType::Cube, {0, 0, 0}, {1.2f, 0.55f, 2.2f}, hide);
  Part("Belly", model, PrimitiveType::Cube, {0, -0.2f, 0}, {1.1f, 0.2f, 2.0f}, belly);
  // Five back plates, spaced 0.45 apart from z -0.9 to 0.9, which centres the row on the body.
  for (int i = 0; i < 5; ++i)
    Part("Scute", model, PrimitiveType::Cube, {0, 0.3f, -0.9f + i * 0.45f}, {0.5f, 0.1f, 0.25f}, hide);
  Part("Head", model, PrimitiveType::Cube, {0, 0.05f, 1.45f}, {0.75f, 0.35f, 0.8f}, hide);
  Part("Snout", model, PrimitiveType::Cube, {0, 0.0f, 2.0f}, {0.5f, 0.22f, 0.6f}, hide);
  for (float side : {-1.0f, 1.0f}) {
    Part("Eye", model, PrimitiveType::Sphere, {side * 0.25f, 0.25f, 1.35f}, Vector3::one * 0.14f, eye);
    for (float z : {0.75f, -0.75f})
      Part("Leg", model, PrimitiveType::Cube, {side * 0.7f, -0.25f, z}, {0.3f, 0.25f, 0.35f}, hide, {0, 0, side * -30});
  }
  // The hinge is at the rear end of the lower jaw: that piece is 1.2 long and centred 0.6 ahead of
  // the pivot, so it starts at the pivot and swings from there when the pivot turns.
  Transform& jaw = Pivot("Jaw", model, {0, -0.15f, 1.2f});
  Part("Lower Jaw", jaw, PrimitiveType::Cube, {0, 0, 0.6f}, {0.6f, 0.12f, 1.2f}, belly);
  // The body is 2.2 long, so z -1.1 is its rear face and the tail bends where it joins. The root
  // and tip overlap by 0.1, which leaves no gap between them.
  Transform& tail = Pivot("Tail", model, {0, 0, -1.1f});
  Part("Tail Root", tail, PrimitiveType::Cube, {0, 0, -0.5f}, {0.8f, 0.4f, 1.0f}, hide);
  Part("Tail Tip", tail, PrimitiveType::Cube, {0, 0, -1.4f}, {0.4f, 0.25f, 1.0f}, hide);
}

// Keeps the crocodile's "Model", "Jaw" and "Tail" pivot names, because Biter gives both animals
// the same CrocodileAnimator.
void SharkModel(Transform& root) {
  const Color hide(0.4f, 0.42f, 0.46f, 1), belly(0.85f, 0.85f, 0.85f, 1);
  Transform& model = Pivot("Model", root, {});
  Part("Body", model, PrimitiveType::Capsule, {0, 0, 0}, {1.2f, 2.2f, 1.1f}, hide, {90, 0, 0});
  Part("Belly", model, PrimitiveType::Capsule, {0, -0.25f, 0.2f}, {0.9f, 1.8f, 0.6f}, belly, {90, 0, 0});
  Part("Fin", model, PrimitiveType::Cube, {0, 0.85f, 0}, {0.1f, 0.9f, 0.8f}, hide, {-30, 0, 0});
  for (float side : {-1.0f, 1.0f})
    Part("Pectoral", model, PrimitiveType::Cube, {side * 0.7f, -0.3f, 0.5f}, {0.8f, 0.06f, 0.45f}, hide, {0, 0, side * 20});
  Transform& jaw = Pivot("Jaw", model, {0, -0.3f, 1.6f});
  Part("Mouth", jaw, PrimitiveType::Cube, {0, 0, 0.2f}, {0.6f, 0.12f, 0.5f}, {0.6f, 0.2f, 0.2f, 1});
  Transform& tail = Pivot("Tail", model, {0, 0, -2.0f});
  Part("Tail Fin", tail, PrimitiveType::Cube, {0, 0.3f, -0.4f}, {0.1f, 1.4f, 0.5f}, hide, {30, 0, 0});
}

// Physics shared by the dolphins, the crocodile and the shark. `box` and `centre` are in the
// animal's own space, and the one box stands for the whole shape, since Part has removed the
// colliders of the pieces.
void RiddenBody(GameObject& go, float mass, const Vector3& box, const Vector3& centre) {
  go.SetLayer(Layers::RiddenCreature);
  Rigidbody& body = go.AddComponent<Rigidbody>();
  body.SetMass(mass);
  body.SetFreezeRotation(true);  // the controllers turn the animal themselves
  BoxCollider& collider = go.AddComponent<BoxCollider>();
  collider.SetSize(box);
  collider.SetCenter(centre);
}

// Builds either a dolphin to ride or the companion. `ridden` picks the longer model and adds the
// player tag, the splash sound and a DolphinController; without it the caller has to add whatever
// steers the dolphin, as Dolphins does for the mate. The physics box is the same for both lengths.
GameObject& Dolphin(const char* name, Transform& holder, const Vector3& at, const Color& skin, bool ridden) {
  GameObject& d = ChildNode(name, holder, at);
  DolphinModel(d.transform(), skin, ridden ? 3.2f : 2.8f);
  RiddenBody(d, 1, {1.0f, 1.0f, 3.0f}, {0, 0, 0});
  d.AddComponent<Animator>().SetRuntimeAnimatorController(DolphinAnimator());
  if (ridden) {
    d.SetTag(std::string(Tags::PlayerDolphin));
    auto& splash = d.AddComponent<AudioSource>();
    splash.SetClip(AudioSynth::Make("splash", 44100));
    // The splash is left for the controller to play; otherwise it would sound as soon as the
    // dolphin became active.
    splash.SetPlayOnAwake(false);
    auto& ctl = d.AddComponent<DolphinController>();
    ctl.splashSound = Ref<AudioSource>(splash);
    ctl.SetEnabled(false);  // the switch enables the one ridden
  }
  return d;
}

// Gathers the three ridden dolphins, the switch that chooses among them and the companion under
// one holder, so the whole group is turned on or off through that holder.
GameObject& Dolphins() {
  GameObject& holder = GameObject::Create("Ride Dolphin");
  Transform& h = holder.transform();
  auto& sw = holder.AddComponent<DolphinSwitch>();
  const Color skins[] = {{0.45f, 0.55f, 0.7f, 1}, {0.3f, 0.4f, 0.55f, 1}, {0.75f, 0.55f, 0.65f, 1}};
  for (int i = 0; i < 3; ++i) {
    // All three stand on the same spot, so more than one active at a time would overlap. The index
    // picks the skin and the name together: i = 1 gives "Dolphin 2" with the second skin.
    GameObject& d = Dolphin(("Dolphin " + std::to_string(i + 1)).c_str(), h, {0, 0.5f, 0}, skins[i], true);
    if (i > 0) d.SetActive(false);
    // Hidden dolphins go into the list too, and in the same order as the skins, so the switch can
    // reach all three.
    sw.Dolphins.emplace_back(d);
  }
  GameObject& mate = Dolphin("Companion Dolphin", h, {3, 0.5f, -5}, {0.55f, 0.6f, 0.72f, 1}, false);
  mate.AddComponent<AIDolphinController>();
  // Turning the holder off leaves each child's own flag alone. When the holder is activated, the
  // first dolphin and the companion appear while the other two stay hidden.
  holder.SetActive(false);
  return holder;
}

// One recipe for both biting animals: they share the tag, animator and controller, and differ by
// the model function, box and mass passed in. `land` and `swim` become the controller's two
// speeds.
GameObject& Biter(const char* name, void (*model)(Transform&), const Vector3& box, float mass, float land, float swim) {
  GameObject& go = GameObject::Create(name);
  go.SetTag(std::string(Tags::Player));
  model(go.transform());
  RiddenBody(go, mass, box, {0, 0, 0});
  go.AddComponent<Animator>().SetRuntimeAnimatorController(CrocodileAnimator());
  auto& ctl = go.AddComponent<CrocodileController>();
  ctl.moveSpeed = land;
  ctl.swimSpeed = swim;
  // Turned off after everything is attached, so the caller receives a complete animal and decides
  // when it appears.
  go.SetActive(false);
  return go;
}

// Draws just the look, without body, animator or controller. The dolphin has the length and skin
// of "Dolphin 1", the one that is active first in the ridden group, so the parked and ridden
// animals match.
void WithModel(GameObject& go, WaterCreature kind) {
  Transform& t = go.transform();
  if (kind == WaterCreature::Dolphin) DolphinModel(t, {0.45f, 0.55f, 0.7f, 1}, 3.2f);
  else if (kind == WaterCreature::Crocodile) CrocodileModel(t);
  else SharkModel(t);
}

}  // namespace

// Each call builds a new animal. The dolphin case returns the holder, not a dolphin, so code that
// needs the body or controller must look among its children.
GameObject& BuildRideCreature(WaterCreature kind) {
  switch (kind) {
    case WaterCreature::Dolphin: return Dolphins();
    case WaterCreature::Crocodile: return Biter("Ride Crocodile", CrocodileModel, {1.3f, 0.7f, 4.2f}, 60, 5, 3);
    default: return Biter("Ride Shark", SharkModel, {1.4f, 1.3f, 4.6f}, 80, 5, 3);
  }
}

GameObject& BuildParkedCreature(WaterCreature kind) {
  static constexpr const char* kNames[] = {"Parked Dolphin", "Parked Crocodile", "Parked Shark"};
  static constexpr Vector3 kBoxes[] = {{1.2f, 1.1f, 3.2f}, {1.3f, 0.7f, 4.2f}, {1.4f, 1.3f, 4.6f}};
  // The enum value indexes both tables, so their order must follow WaterCreature: Shark is 2 and
  // takes "Parked Shark" with the 4.6 long box. A new kind needs an entry in each table, or the
  // index runs past the end.
  const int i = static_cast<int>(kind);
  GameObject& go = GameObject::Create(kNames[i]);
  WithModel(go, kind);
  go.AddComponent<BoxCollider>().SetSize(kBoxes[i]);
  return go;
}

// Unlike the water creatures, the bull gets no Rigidbody here and is not switched off before it is
// returned. With a null `parent` it stays at the top of the scene; otherwise it takes its place in
// the parent's local space.
GameObject& BuildBull(Transform* parent) {
  const Color hide(0.35f, 0.2f, 0.12f, 1), dark(0.2f, 0.12f, 0.08f, 1), horn(0.9f, 0.88f, 0.8f, 1);
  GameObject& bull = GameObject::Create("Bull");
  if (parent) bull.transform().SetParent(parent, false);
  Transform& model = Pivot("Model", bull.transform(), {});
  Transform& body = Pivot("Body", model, {0, 1.15f, 0});
  Part("Barrel", body, PrimitiveType::Cube, {0, 0, 0}, {1.0f, 0.9f, 2.0f}, hide);
  Part("Hump", body, PrimitiveType::Cube, {0, 0.45f, 0.55f}, {0.9f, 0.35f, 0.7f}, dark);
  Transform& head = Pivot("Head", model, {0, 1.35f, 1.1f});
  Part("Skull", head, PrimitiveType::Cube, {0, 0, 0.3f}, {0.6f, 0.55f, 0.7f}, dark);
  Part("Muzzle", head, PrimitiveType::Cube, {0, -0.15f, 0.7f}, {0.45f, 0.3f, 0.25f}, {0.3f, 0.2f, 0.18f, 1});
  for (float side : {-1.0f, 1.0f})
    Part("Horn", head, PrimitiveType::Capsule, {side * 0.45f, 0.25f, 0.25f}, {0.12f, 0.3f, 0.12f}, horn, {0, 0, side * 65});
  // The legs stand for the humanoid bones: front legs the hands, hind legs the feet.
  struct Leg {
    const char* name;
    float x, z;
  };
  const Leg legs[] = {{"FrontRightLeg", 0.35f, 0.75f}, {"FrontLeftLeg", -0.35f, 0.75f},
                      {"HindRightLeg", 0.35f, -0.75f}, {"HindLeftLeg", -0.35f, -0.75f}};
  for (const Leg& l : legs) {
    // The pivot is at the top of the leg, so turning it swings the leg from the hip or shoulder.
    // Positive x is the right side.
    Transform& leg = Pivot(l.name, model, {l.x, 0.75f, l.z});
    Part("Shank", leg, PrimitiveType::Cube, {0, -0.35f, 0}, {0.22f, 0.75f, 0.22f}, hide);
    // An empty node that marks the end of the leg for the bone map. It ends up at 0.75 - 0.72 =
    // 0.03 above the bull's origin, about where the shank stops.
    Pivot("Hoof", leg, {0, -0.72f, 0});
  }
  auto avatar = std::make_shared<Avatar>();
  avatar->name = "Bull";
  // Paths run from the bull's own node down through the pivot names. All four legs have a child
  // called "Hoof", so the leg's name in the middle is what tells them apart.
  avatar->bones = {{HumanBodyBones::Hips, "Model/Body"},
                   {HumanBodyBones::Head, "Model/Head"},
                   {HumanBodyBones::RightHand, "Model/FrontRightLeg/Hoof"},
                   {HumanBodyBones::LeftHand, "Model/FrontLeftLeg/Hoof"},
                   {HumanBodyBones::RightFoot, "Model/HindRightLeg/Hoof"},
                   {HumanBodyBones::LeftFoot, "Model/HindLeftLeg/Hoof"}};
  Animator& animator = bull.AddComponent<Animator>();
  animator.SetRuntimeAnimatorController(BullAnimator());
  animator.SetAvatar(avatar);

  // The charge zone in front of the horns: traffic doors and enemies walked into.
  bull.SetLayer(Layers::Player);
  // Spans z 0.8 to 2.4 and y 0.3 to 1.9. The muzzle's front is near z 1.93, so the zone reaches
  // about half a unit beyond it.
  BoxCollider& charge = bull.AddComponent<BoxCollider>();
  charge.SetIsTrigger(true);
  charge.SetSize({1.8f, 1.6f, 1.6f});
  charge.SetCenter({0, 1.1f, 1.6f});

  GameObject& dust = ChildNode("Attack Dust", model, {0, 0.2f, 1.2f});
  ParticleSystem& ps = dust.AddComponent<ParticleSystem>();
  ps.main().startLifetime = MinMaxCurve(0.4f, 0.8f);
  ps.main().startSpeed = MinMaxCurve(1, 2.5f);
  ps.main().startSize = MinMaxCurve(0.3f, 0.6f);
  ps.main().startColor = MinMaxGradient(Color(0.6f, 0.5f, 0.35f, 0.8f), Color(0.45f, 0.38f, 0.3f, 0.6f));
  dust.AddComponent<ParticleSystemRenderer>();
  // The dust starts hidden; the controller gets it below as attackParticleSystem.
  dust.SetActive(false);

  // Comes last because it refers to the head, animator and dust made above.
  auto& ctl = bull.AddComponent<BuffaloController>();
  ctl.Buffalo = Ref<GameObject>(bull);
  ctl.BuffaloAnimator = Ref<Animator>(animator);
  ctl.BuffaloBool = true;
  ctl.headTransform = Ref<Transform>(head);
  ctl.attackParticleSystem = Ref<GameObject>(dust);
  ctl.yellClip = AudioSynth::Make("bull_yell", 44100);
  ctl.HitClip = AudioSynth::Make("punch_hit", 44100);
  return bull;
}

}  // namespace content
