#pragma once
// The town's ground surfaces as physics materials, one shared asset per surface, so tyres can
// tell road from grass (wheels compare the material by identity).
#include <memory>

#include "engine/core/Transform.h"
#include "engine/physics/PhysicMaterial.h"

namespace content {

class TownAssets;

struct TownGrounds {
  std::shared_ptr<engine::PhysicMaterial> road, pavement, grass, sand;
  static const TownGrounds& Get();
};

// Gives every ground collider under `root` the material of the surface it is drawn with.
void AssignGroundMaterials(engine::Transform& root, const TownAssets& assets);

}  // namespace content
