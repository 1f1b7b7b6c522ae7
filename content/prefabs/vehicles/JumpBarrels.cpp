/*
 * Builds a fixed ramp flanked by six loose barrels, all under one root, so moving or turning the
 * root carries the whole set.
 */
#include "content/prefabs/vehicles/JumpBarrels.h"

#include <cmath>

#include "content/prefabs/PrimitivePart.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/motorcycle/qvJumpForceTarget.h"

namespace content {

using namespace engine;
using namespace com::tarvel::games;

GameObject& BuildJumpBarrels(Transform* parent, const Vector3& at, float yaw) {
  GameObject& root = GameObject::Create("Jump Barrels");
  if (parent) root.transform().SetParent(parent, false);
  root.transform().SetPositionAndRotation(at, Quaternion::Euler(0, yaw, 0));
  // A low kicker: 4 m long, rising 0.8 m.
  const auto wood = Material::Create(ShaderKind::Lit, {0.55f, 0.4f, 0.25f, 1});
  // The slab is tilted by atan(0.8 / 4) = 11.3 degrees, and its centre is set at 0.35 so that the
  // top face, not the middle, meets the ground at z = 0 and reaches 0.8 m at z = 4.
  GameObject& ramp = PrimitivePart(PrimitiveType::Cube, "Ramp", root.transform(), {0, 0.35f, 2}, {2.4f, 0.1f, 4.1f}, wood,
                                   {-11.3f, 0, 0});
  // No Rigidbody here, unlike the barrels, so the ramp stays put when hit.
  ramp.AddComponent<BoxCollider>();
  const auto paint = Material::Create(ShaderKind::Lit, {0.8f, 0.15f, 0.1f, 1});
  for (int i = 0; i < 6; ++i) {
    const float side = i % 2 ? 1.0f : -1.0f;
    // Even `i` goes left, odd right, and i / 2 is the row: i = 5 gives x = 2.4, z = 3.6. The rows
    // spread outwards.
    const Vector3 spot(side * (2.0f + 0.2f * static_cast<float>(i / 2)), 0.45f, 1.0f + 1.3f * static_cast<float>(i / 2));
    GameObject& barrel = PrimitivePart(PrimitiveType::Cylinder, "Barrel", root.transform(), spot, {0.6f, 0.45f, 0.6f}, paint);
    CapsuleCollider& c = barrel.AddComponent<CapsuleCollider>();
    // Sized before scaling: 0.5 x 0.6 = 0.3 m radius and 2 x 0.45 = 0.9 m height, matching the
    // visible barrel.
    c.SetRadius(0.5f);
    c.SetHeight(2);
    barrel.AddComponent<Rigidbody>().SetMass(25);
    barrel.AddComponent<qvJumpForceTarget>();
  }
  return root;
}

}  // namespace content
