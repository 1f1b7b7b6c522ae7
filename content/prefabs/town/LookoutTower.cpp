/*
 * Builds a tower in the local space of a root posed at the given base and facing, so every offset
 * turns with it and the ladder is on the -Z side. Posts and platform get colliders, while rails
 * and ladder pieces are just drawn. Climbing works through a trigger at the foot, which refers to
 * three named points.
 */
#include "content/prefabs/town/LookoutTower.h"

#include "content/TagsAndLayers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "hero/qvTriggerLadderAction.h"

namespace content {

using namespace engine;

namespace {
GameObject& Beam(Transform& parent, const char* name, const Vector3& at, const Vector3& size,
                 const std::shared_ptr<Material>& material, bool solid) {
  GameObject& go = CreatePrimitive(PrimitiveType::Cube, name);
  go.transform().SetParent(&parent, false);
  go.transform().SetLocalPosition(at);
  go.transform().SetLocalScale(size);
  go.GetComponent<MeshRenderer>()->SetSharedMaterial(material);
  if (solid) go.AddComponent<BoxCollider>();
  return go;
}
Transform& Point(Transform& parent, const std::string& name, const Vector3& at) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetParent(&parent, false);
  go.transform().SetLocalPosition(at);
  return go.transform();
}
}  // namespace

GameObject& BuildLookoutTower(const Vector3& base, const Quaternion& facing, float height, const char* name,
                              const std::string& prefix) {
  GameObject& tower = GameObject::Create(name);
  tower.transform().SetPositionAndRotation(base, facing);
  Transform& t = tower.transform();
  auto wood = Material::Create(ShaderKind::Lit, {0.55f, 0.38f, 0.22f, 1});
  auto dark = Material::Create(ShaderKind::Lit, {0.3f, 0.2f, 0.12f, 1});
  const float half = 1.5f;
  // Posts are 0.3 thick and set in by 0.15, so their outer faces are flush with the platform's
  // edge.
  for (float x : {-half + 0.15f, half - 0.15f})
    for (float z : {-half + 0.15f, half - 0.15f}) Beam(t, "Post", {x, height / 2, z}, {0.3f, height, 0.3f}, dark, true);
  // Centred half its thickness below `height`, so the surface to stand on is exactly at `height`,
  // level with the "Ladder Top" point.
  Beam(t, "Platform", {0, height - 0.15f, 0}, {2 * half, 0.3f, 2 * half}, wood, true);
  for (float side : {-1.0f, 1.0f}) {
    Beam(t, "Rail", {side * (half - 0.05f), height + 0.5f, 0}, {0.1f, 0.1f, 2 * half}, dark, false);
    Beam(t, "Rail", {0, height + 0.5f, side * (half - 0.05f)}, {2 * half, 0.1f, 0.1f}, dark, false);
  }

  // The ladder up the near face, and the trigger at its foot that offers it.
  const float ladderZ = -half - 0.2f;
  for (float x : {-0.35f, 0.35f}) Beam(t, "Ladder Rail", {x, height / 2, ladderZ}, {0.08f, height, 0.08f}, dark, false);
  // The rung count follows the height: a height of 7 gives 20 rungs, the last at about 6.95.
  for (float y = 0.3f; y < height; y += 0.35f) Beam(t, "Rung", {0, y, ladderZ}, {0.7f, 0.05f, 0.05f}, wood, false);
  GameObject& foot = GameObject::Create(prefix + "Ladder Trigger");
  foot.transform().SetParent(&t, false);
  // Centred at z -2.5 and 1.6 deep, the box runs from -3.3 to the ladder at -1.7, and it rests on
  // the ground.
  foot.transform().SetLocalPosition({0, 1, ladderZ - 0.8f});
  foot.SetLayer(Layers::Triggers);
  BoxCollider& box = foot.AddComponent<BoxCollider>();
  box.SetIsTrigger(true);
  box.SetSize({1.6f, 2, 1.6f});
  auto& ladder = foot.AddComponent<com::tarvel::games::qvTriggerLadderAction>();
  // The three points are children of the tower, not of the trigger, so their offsets are measured
  // from the tower's base.
  ladder.matchTarget = Ref<Transform>(Point(t, prefix + "Ladder Step On", {0, 0.05f, ladderZ - 0.45f}));
  ladder.topExitPoint = Ref<Transform>(Point(t, prefix + "Ladder Top", {0, height, 0}));
  ladder.bottomExitPoint = Ref<Transform>(Point(t, prefix + "Ladder Bottom", {0, 0, ladderZ - 1.2f}));
  return tower;
}

}  // namespace content
