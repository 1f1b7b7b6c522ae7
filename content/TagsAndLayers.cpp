/*
 * Turns the layer tables into the physics world's collision matrix by asking Collides about each
 * unordered pair of the 32 layers.
 */
#include "content/TagsAndLayers.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace content {

namespace {

// Both layers must admit each other: Door (29) and Player (8) collide, as kDoorMask has bit 8 and
// Player has no mask, while Door and Default do not, since bit 0 is clear.
bool Collides(int a, int b) {
  for (const Layers::Pair& p : Layers::kIgnoredPairs)
    if ((p.a == a && p.b == b) || (p.a == b && p.b == a)) return false;
  auto allowedBy = [](int layer, int other) {
    if (layer == Layers::UI) return (Layers::kUIMask >> other & 1) != 0;
    if (layer == Layers::Door) return (Layers::kDoorMask >> other & 1) != 0;
    if (layer == Layers::BoatFloor) return (Layers::kBoatFloorMask >> other & 1) != 0;
    if (layer == Layers::PlayerDetection) return (Layers::kPlayerDetectionMask >> other & 1) != 0;
    if (layer == Layers::CreatureWater) return (Layers::kCreatureWaterMask >> other & 1) != 0;
    return true;
  };
  return allowedBy(a, b) && allowedBy(b, a);
}

}  // namespace

void Layers::Apply() {
  for (const Entry& e : kNames) engine::LayerMask::SetLayerName(e.layer, e.name);
  // Only pairs that differ are touched, so applying again costs nothing.
  for (int a = 0; a < 32; ++a)
    for (int b = a; b < 32; ++b) engine::Physics::IgnoreLayerCollision(a, b, !Collides(a, b));
}

}  // namespace content
