/*
 * Assembles character figures from primitive meshes at run time. BuildHeroModel lays out a tree of
 * empty joints, hangs the visible parts on them, makes the materials of every costume from the
 * colour tables and hands renderers and materials to the customization component. HeroBones spells
 * out paths through that same joint tree, so a joint renamed in one place must be renamed in the
 * other. BuildSlotFigure makes a simpler figure with neither joints nor costumes. The animators
 * added here share one controller, which turns a figure as a whole from its root.
 */
#include "content/prefabs/hero/HeroModel.h"

#include <string>
#include <utility>
#include <vector>

#include "content/prefabs/PrimitivePart.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace content {

using namespace engine;

namespace {

// Sizes both palette tables and every material set; raising it without adding rows leaves the new
// costumes with value-initialised colours.
constexpr int kCostumes = 5;

// The table rows fill these fields by position, so the order matters: hair, face, arms, body,
// legs. Reordering the fields recolours every costume without a compile error.
struct Palette {
  Color hair, face, arms, body, legs;
};

// Costume colours per index: suit, sleeves, trousers, face (skin or mask) and hair.
const Palette kBoy[kCostumes] = {
    {{0.25f, 0.16f, 0.1f, 1}, {0.95f, 0.78f, 0.62f, 1}, {0.85f, 0.15f, 0.15f, 1}, {0.85f, 0.15f, 0.15f, 1}, {0.15f, 0.25f, 0.7f, 1}},
    {{0.1f, 0.1f, 0.1f, 1}, {0.2f, 0.6f, 0.25f, 1}, {0.1f, 0.1f, 0.12f, 1}, {0.2f, 0.65f, 0.3f, 1}, {0.1f, 0.1f, 0.12f, 1}},
    {{0.95f, 0.85f, 0.4f, 1}, {0.95f, 0.78f, 0.62f, 1}, {0.95f, 0.8f, 0.15f, 1}, {0.95f, 0.8f, 0.15f, 1}, {0.12f, 0.12f, 0.14f, 1}},
    {{0.05f, 0.05f, 0.08f, 1}, {0.45f, 0.2f, 0.6f, 1}, {0.45f, 0.2f, 0.6f, 1}, {0.55f, 0.25f, 0.75f, 1}, {0.3f, 0.12f, 0.4f, 1}},
    {{0.92f, 0.92f, 0.95f, 1}, {0.95f, 0.78f, 0.62f, 1}, {0.7f, 0.72f, 0.78f, 1}, {0.9f, 0.9f, 0.95f, 1}, {0.45f, 0.47f, 0.52f, 1}}};
// Row i is costume i, as in the boy's table, so both models take the same costume index.
const Palette kGirl[kCostumes] = {
    {{0.45f, 0.2f, 0.1f, 1}, {0.96f, 0.8f, 0.66f, 1}, {0.9f, 0.3f, 0.55f, 1}, {0.9f, 0.3f, 0.55f, 1}, {0.2f, 0.2f, 0.35f, 1}},
    {{0.1f, 0.08f, 0.08f, 1}, {0.2f, 0.7f, 0.75f, 1}, {0.15f, 0.15f, 0.2f, 1}, {0.2f, 0.75f, 0.8f, 1}, {0.15f, 0.15f, 0.2f, 1}},
    {{0.98f, 0.85f, 0.45f, 1}, {0.96f, 0.8f, 0.66f, 1}, {0.98f, 0.6f, 0.15f, 1}, {0.98f, 0.6f, 0.15f, 1}, {0.35f, 0.15f, 0.1f, 1}},
    {{0.8f, 0.1f, 0.15f, 1}, {0.15f, 0.15f, 0.2f, 1}, {0.15f, 0.15f, 0.2f, 1}, {0.2f, 0.2f, 0.25f, 1}, {0.8f, 0.1f, 0.15f, 1}},
    {{0.75f, 0.85f, 1.0f, 1}, {0.96f, 0.8f, 0.66f, 1}, {0.6f, 0.8f, 1.0f, 1}, {0.85f, 0.93f, 1.0f, 1}, {0.35f, 0.5f, 0.8f, 1}}};

// Makes one material per costume for a single body part. The member pointer picks the column of
// the table: with &Palette::hair and "Hair" the result holds "Hair 0" to "Hair 4", each at the
// index of its costume. Taking the array by reference with its size makes a table of another
// length fail to compile.
CharacterCustomization::Materials Set(const Palette (&p)[kCostumes], Color Palette::*part, const char* name) {
  CharacterCustomization::Materials out;
  for (int i = 0; i < kCostumes; ++i) {
    auto m = Material::Create(ShaderKind::Lit, p[i].*part);
    m->SetName(std::string(name) + " " + std::to_string(i));
    out.push_back(m);
  }
  return out;
}

// Returns the renderer rather than the object, because callers go on to set materials on it or
// pass it to the costume component.
Ref<MeshRenderer> Part(PrimitiveType type, const char* name, Transform& parent, const Vector3& position, const Vector3& scale) {
  return PrimitivePart(type, name, parent, position, scale).GetComponent<MeshRenderer>();
}

// "Idle" stands; "Spin" turns once around and goes back to standing.
ControllerPtr SpinController() {
  // Built on the first call and kept in a static, so every figure's animator points at the same
  // controller; a change made to it at run time would show on all of them.
  static ControllerPtr controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Stage Hero";
    AnimationClip spin;
    spin.name = "Spin";
    spin.length = 1.0f;
    // The empty path aims the curve at the animator's own object, so the whole figure turns. It
    // ends at 360 degrees, the same heading as 0, which hides the cut back to standing.
    spin.curves.push_back({"", "Transform", "localEulerAngles.y", AnimationCurve::EaseInOut(0, 0, 1, 360)});
    AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    AnimatorState idle;
    idle.name = "Idle";
    AnimatorState turn;
    turn.name = "Spin";
    turn.motion = MakeClip(spin);
    AnimatorStateTransition back;
    // The only transition in the controller leads out of "Spin"; none leads in, so whoever wants
    // the turn has to start that state by name. An exit time of 1 is the end of the clip, and the
    // zero duration switches without a blend.
    back.destination = "Idle";
    back.hasExitTime = true;
    back.exitTime = 1.0f;
    back.duration = 0;
    turn.transitions.push_back(back);
    layer.states = {idle, turn};
    layer.defaultState = "Idle";
    c->layers.push_back(layer);
    return ControllerPtr(c);
  }();
  return controller;
}

// An empty object that serves as a pivot. The position is in the parent's space, so a joint's
// height is the sum along its chain: the head sits at 0.95 + 0.6 = 1.55 above the root.
Transform& Joint(const char* name, Transform& parent, const Vector3& position) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetParent(&parent, false);
  go.transform().SetLocalPosition(position);
  return go.transform();
}

}  // namespace

// The prefix is joined on as it is, so it needs its own trailing slash: "Model/" gives
// "Model/Hips/Head". An empty prefix fits an animator on the model's root. "Eyes" is a joint but
// is not listed as a bone.
std::vector<std::pair<HumanBodyBones, std::string>> HeroBones(const std::string& prefix) {
  return {{HumanBodyBones::Hips, prefix + "Hips"},
          {HumanBodyBones::Head, prefix + "Hips/Head"},
          {HumanBodyBones::LeftUpperArm, prefix + "Hips/LeftUpperArm"},
          {HumanBodyBones::RightUpperArm, prefix + "Hips/RightUpperArm"},
          {HumanBodyBones::LeftHand, prefix + "Hips/LeftUpperArm/LeftHand"},
          {HumanBodyBones::RightHand, prefix + "Hips/RightUpperArm/RightHand"},
          {HumanBodyBones::LeftUpperLeg, prefix + "Hips/LeftUpperLeg"},
          {HumanBodyBones::RightUpperLeg, prefix + "Hips/RightUpperLeg"},
          {HumanBodyBones::LeftFoot, prefix + "Hips/LeftUpperLeg/LeftFoot"},
          {HumanBodyBones::RightFoot, prefix + "Hips/RightUpperLeg/RightFoot"}};
}

// Works from the inside out: joints first, since the parts need them as parents, then parts,
// materials and avatar. The avatar is returned even when no animator is added, but its paths start
// at this root; an animator higher up needs paths from HeroBones with a prefix.
HeroModel BuildHeroModel(const char* name, bool boy, Transform* parent, const Vector3& position, bool withAnimator) {
  GameObject& root = GameObject::Create(name);
  if (parent) root.transform().SetParent(parent, false);
  root.transform().SetLocalPosition(position);

  // Narrows the girl's shoulders, hips and legs while leaving joint heights alone, so both models
  // share the same vertical layout: her shoulders sit 0.36 * 0.9 = 0.324 from the centre.
  const float w = boy ? 1.0f : 0.9f;
  CharacterCustomization& c = root.AddComponent<CharacterCustomization>();
  c.isBoy = boy;
  // Joints the animator turns: the hips carry the body, the head, the shoulders and the hips'
  // leg sockets; hands, feet and the eyes are points for what the hero holds, kicks and sees.
  Transform& hips = Joint("Hips", root.transform(), {0, 0.95f, 0});
  Transform& head = Joint("Head", hips, {0, 0.6f, 0});
  Transform& armL = Joint("LeftUpperArm", hips, {-0.36f * w, 0.5f, 0});
  Transform& armR = Joint("RightUpperArm", hips, {0.36f * w, 0.5f, 0});
  Transform& legL = Joint("LeftUpperLeg", hips, {-0.14f * w, 0, 0});
  Transform& legR = Joint("RightUpperLeg", hips, {0.14f * w, 0, 0});
  // Hands and feet are children of the limb joints, so they swing with them. At rest a foot is
  // 0.95 - 0.9 = 0.05 above the root and a hand 0.95 + 0.5 - 0.64 = 0.81.
  Joint("LeftHand", armL, {0, -0.64f, 0});
  Joint("RightHand", armR, {0, -0.64f, 0});
  Joint("LeftFoot", legL, {0, -0.9f, 0.06f});
  Joint("RightFoot", legR, {0, -0.9f, 0.06f});
  Joint("Eyes", head, {0, 0.16f, 0.17f});

  // Each limb mesh is centred below its joint, so turning the joint swings the limb from its top
  // end instead of about its middle.
  auto lowerL = Part(PrimitiveType::Capsule, "LeftLeg", legL, {0, -0.5f, 0}, {0.2f * w, 0.45f, 0.2f * w});
  auto lowerR = Part(PrimitiveType::Capsule, "RightLeg", legR, {0, -0.5f, 0}, {0.2f * w, 0.45f, 0.2f * w});
  auto body = Part(boy ? PrimitiveType::Cube : PrimitiveType::Capsule, "Body", hips, {0, 0.2f, 0},
                   boy ? Vector3(0.5f, 0.62f, 0.28f) : Vector3(0.42f, 0.4f, 0.28f));
  auto sleeveL = Part(PrimitiveType::Capsule, "LeftArm", armL, {0, -0.33f, 0}, {0.15f, 0.36f, 0.15f});
  auto sleeveR = Part(PrimitiveType::Capsule, "RightArm", armR, {0, -0.33f, 0}, {0.15f, 0.36f, 0.15f});
  auto face = Part(PrimitiveType::Sphere, "Face", head, {0, 0.13f, 0}, {0.36f, 0.4f, 0.36f});
  // Short spiky hair for the boy, a long tail for the girl.
  auto hair = boy ? Part(PrimitiveType::Sphere, "Hair", head, {0, 0.25f, -0.02f}, {0.39f, 0.2f, 0.4f})
                  : Part(PrimitiveType::Capsule, "Hair", head, {0, 0, -0.17f}, {0.34f, 0.36f, 0.16f});

  const auto& pal = boy ? kBoy : kGirl;
  // Five sets of five materials are made afresh for each model, so tinting one model's material
  // does not touch another model.
  auto hairSet = Set(pal, &Palette::hair, "Hair"), faceSet = Set(pal, &Palette::face, "Face"),
       armSet = Set(pal, &Palette::arms, "Arms"), bodySet = Set(pal, &Palette::body, "Body"),
       legSet = Set(pal, &Palette::legs, "Legs");
  // Only the fields of the chosen sex are filled; the others stay as the component set them, so
  // its isBoy flag must agree with this branch. Both arms share one material set, and so do both
  // legs.
  if (boy) {
    c.boyHairRenderer = hair, c.boyFaceRenderer = face, c.boyLeftArmRenderer = sleeveL, c.boyRightArmRenderer = sleeveR;
    c.boyBodyRenderer = body, c.boyLeftLegRenderer = lowerL, c.boyRightLegRenderer = lowerR;
    c.boyHairMaterial = hairSet, c.boyFaceMaterial = faceSet, c.boyArmMaterial = armSet, c.boyBodyMaterial = bodySet;
    c.boyLegMaterial = legSet;
  } else {
    c.girlHairRenderer = hair, c.girlFaceRenderer = face, c.girlLeftArmRenderer = sleeveL, c.girlRightArmRenderer = sleeveR;
    c.girlBodyRenderer = body, c.girlLeftLegRenderer = lowerL, c.girlRightLegRenderer = lowerR;
    c.girlHairMaterial = hairSet, c.girlFaceMaterial = faceSet, c.girlArmMaterial = armSet, c.girlBodyMaterial = bodySet;
    c.girlLegMaterial = legSet;
  }
  // Costume 0 as built; the hair shows until a costume says otherwise.
  for (auto [r, set] : {std::pair{hair, &hairSet}, {face, &faceSet}, {sleeveL, &armSet}, {sleeveR, &armSet},
                        {body, &bodySet}, {lowerL, &legSet}, {lowerR, &legSet}})
    r->SetSharedMaterial((*set)[0]);

  auto avatar = std::make_shared<Avatar>();
  avatar->name = boy ? "Boy Avatar" : "Girl Avatar";
  avatar->bones = HeroBones("");
  if (withAnimator) {
    Animator& animator = root.AddComponent<Animator>();
    animator.SetRuntimeAnimatorController(SpinController());
    animator.SetAvatar(avatar);
  }
  return {&root, &c, avatar};
}

// The scale sits on the root and therefore stretches the offsets as well as the parts: at 1.5 the
// head's centre is 1.7 * 1.5 = 2.55 up, and the feet stay on the pedestal.
GameObject& BuildSlotFigure(const char* name, const Color& tint, float scale, Transform* parent, const Vector3& position) {
  GameObject& root = GameObject::Create(name);
  if (parent) root.transform().SetParent(parent, false);
  root.transform().SetLocalPosition(position);
  root.transform().SetLocalScale({scale, scale, scale});
  auto suit = Material::Create(ShaderKind::Lit, tint);
  // The darker shade is 40 percent of the tint, so a channel of 0.5 becomes 0.2; alpha is fixed at
  // 1 whatever the tint carries.
  auto dark = Material::Create(ShaderKind::Lit, {tint.r * 0.4f, tint.g * 0.4f, tint.b * 0.4f, 1});
  Transform& t = root.transform();
  Part(PrimitiveType::Capsule, "Legs", t, {0, 0.45f, 0}, {0.36f, 0.45f, 0.22f})->SetSharedMaterial(dark);
  Part(PrimitiveType::Capsule, "Body", t, {0, 1.15f, 0}, {0.5f, 0.45f, 0.3f})->SetSharedMaterial(suit);
  Part(PrimitiveType::Sphere, "Head", t, {0, 1.7f, 0}, {0.36f, 0.38f, 0.36f})->SetSharedMaterial(suit);
  Part(PrimitiveType::Cylinder, "Pedestal", t, {0, 0.02f, 0}, {1.0f, 0.02f, 1.0f})->SetSharedMaterial(dark);
  // The clip turns the root, so the pedestal goes round with the figure.
  root.AddComponent<Animator>().SetRuntimeAnimatorController(SpinController());
  return root;
}

}  // namespace content
