/*
 * Assembles a walk-in offer at a world position: the root carries the trigger, tag and flag, and
 * its child parts are the visible marker.
 */
#include "content/prefabs/world/OfferRing.h"

#include <string>

#include "content/TagsAndLayers.h"
#include "content/prefabs/PrimitivePart.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "missions/levels/DummyRobots.h"

namespace content {

using namespace engine;

GameObject& OfferRing(const char* name, const Vector3& at, bool DummyRobots::*flag, const OfferRingLook& look) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetPosition(at);
  go.SetTag(std::string(Tags::Robot));
  go.SetLayer(Layers::Triggers);
  auto& trigger = go.AddComponent<BoxCollider>();
  trigger.SetIsTrigger(true);
  // Centred 1 m up and 2 m tall, the box stands on the ground when `at` lies on it.
  trigger.SetCenter({0, 1, 0});
  trigger.SetSize({look.trigger, 2, look.trigger});
  // The member pointer picks which bool is set, so one builder serves any offer.
  go.AddComponent<DummyRobots>().*flag = true;
  Transform& t = go.transform();
  const auto grey = Material::Create(ShaderKind::Lit, {0.3f, 0.3f, 0.3f, 1});
  // The parts are built either way; look.solid decides only whether their colliders stay.
  for (GameObject* part :
       {&PrimitivePart(PrimitiveType::Cylinder, "Ring", t, {0, 0.05f, 0}, {look.ring, 0.05f, look.ring}, look.ringMaterial),
        &PrimitivePart(PrimitiveType::Cylinder, "Pole", t, {0, 1.5f, 0}, {0.12f, 1.5f, 0.12f}, grey),
        &PrimitivePart(PrimitiveType::Cube, "Sign", t, {0, 2.8f, 0}, {1.6f, 0.7f, 0.08f},
                       Material::Create(ShaderKind::Lit, look.sign))})
    if (!look.solid)
      if (auto c = part->GetComponent<Collider>()) Destroy(*c);
  return go;
}

}  // namespace content
