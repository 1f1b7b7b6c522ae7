/*
 * Gives the town's solid colliders a physics material that matches how they look. For each
 * collider under the root, the render material on the same object is looked up in a table of
 * pairs, and the partner is assigned. Get() makes the four materials once, on first use, so every
 * caller shares the same pointers.
 */
#include "content/town/TownGrounds.h"

#include <vector>

#include "content/town/TownAssets.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace content {

using namespace engine;

const TownGrounds& TownGrounds::Get() {
  static const TownGrounds grounds = [] {
    TownGrounds g;
    g.road = std::make_shared<PhysicMaterial>("Road");
    g.pavement = std::make_shared<PhysicMaterial>("Pavement");
    g.grass = std::make_shared<PhysicMaterial>("Grass");
    g.sand = std::make_shared<PhysicMaterial>("Sand");
    return g;
  }();
  return grounds;
}

void AssignGroundMaterials(Transform& root, const TownAssets& assets) {
  const TownGrounds& g = TownGrounds::Get();
  const std::pair<std::shared_ptr<Material>, std::shared_ptr<PhysicMaterial>> surfaces[] = {
      {assets.road, g.road},       {assets.asphalt, g.road},    {assets.runway, g.road},  {assets.zebra, g.road},
      {assets.paving, g.pavement}, {assets.plaza, g.pavement},  {assets.concrete, g.pavement},
      {assets.grass, g.grass},     {assets.jungleFloor, g.grass}, {assets.sand, g.sand},   {assets.wetSand, g.sand},
      {assets.dirt, g.sand},
  };
  for (const Ref<Collider>& collider : root.gameObject().GetComponentsInChildren<Collider>(true)) {
    // Triggers are passed over, and a collider that already has a physics material keeps it.
    if (!collider || collider->isTrigger() || collider->sharedMaterial()) continue;
    const auto renderer = collider->GetComponent<MeshRenderer>();
    if (!renderer) continue;
    const auto drawn = renderer->sharedMaterial();
    // Materials match by pointer, not by name or content; a collider drawn with an unlisted one is
    // left unchanged.
    for (const auto& [material, ground] : surfaces)
      if (drawn == material) {
        collider->SetSharedMaterial(ground);
        break;
      }
  }
}

}  // namespace content
