#include "content/prefabs/vehicles/TrafficTargets.h"

#include "abilities/ai/qvControlAIMelee.h"
#include "content/TagsAndLayers.h"
#include "content/prefabs/PrimitivePart.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "kits/outline/Outline.h"
#include "kits/traffic/Traffic.h"
#include "vehicles/game/TrafficCarSpawner.h"
#include "vehicles/weapons/qvVWDeadExplosion.h"

namespace content {

using namespace engine;

namespace {
GameObject& Piece(PrimitiveType type, const char* name, Transform& parent, const Vector3& at, const Vector3& scale,
                  const std::shared_ptr<Material>& material, const Vector3& euler = {}) {
  return PrimitivePart(type, name, parent, at, scale, material, euler);
}
}  // namespace

GameObject& BuildCarWreckTemplate(GameObject& explosion) {
  GameObject& wreck = GameObject::Create("Car Wreck");
  wreck.SetActive(false);
  wreck.SetTag(std::string(Tags::DummyCar));
  wreck.AddComponent<com::tarvel::games::qvVWDeadExplosion>().explosionFx = Ref<GameObject>(explosion);
  Rigidbody& rb = wreck.AddComponent<Rigidbody>();
  rb.SetMass(1000);
  BoxCollider& box = wreck.AddComponent<BoxCollider>();
  box.SetSize({1.8f, 1.3f, 4.2f});
  box.SetCenter({0, 0.65f, 0});
  wreck.AddComponent<kit::outline::Outline>().SetEnabled(false);
  return wreck;
}

GameObject& BuildParkedTrafficCar(const char* name, const Vector3& position, const Quaternion& rotation, const Color& paint,
                                  GameObject& wreck) {
  GameObject& car = GameObject::Create(name);
  car.SetTag(std::string(Tags::TrafficCar));
  car.SetLayer(Layers::Traffic);
  car.transform().SetPositionAndRotation(position, rotation);
  Transform& t = car.transform();
  auto body = Material::Create(ShaderKind::Lit, paint);
  auto glass = Material::Create(ShaderKind::Lit, {0.2f, 0.25f, 0.3f, 1});
  auto tyre = Material::Create(ShaderKind::Lit, {0.08f, 0.08f, 0.08f, 1});
  Piece(PrimitiveType::Cube, "Body", t, {0, 0.65f, 0}, {1.8f, 0.7f, 4.2f}, body);
  Piece(PrimitiveType::Cube, "Cabin", t, {0, 1.25f, -0.2f}, {1.6f, 0.55f, 2.2f}, glass);
  for (float x : {-0.85f, 0.85f})
    for (float z : {-1.35f, 1.35f})
      Piece(PrimitiveType::Cylinder, "Wheel", t, {x, 0.35f, z}, {0.7f, 0.12f, 0.7f}, tyre, {0, 0, 90});
  Rigidbody& rb = car.AddComponent<Rigidbody>();
  rb.SetMass(1200);
  rb.SetIsKinematic(true);  // parked
  BoxCollider& box = car.AddComponent<BoxCollider>();
  box.SetSize({1.8f, 1.5f, 4.2f});
  box.SetCenter({0, 0.75f, 0});
  car.AddComponent<kit::traffic::Vehicle>().isDriving = false;
  car.AddComponent<kit::outline::Outline>().SetEnabled(false);
  car.AddComponent<TrafficCarSpawner>().DummyCar = Ref<GameObject>(wreck);
  return car;
}

GameObject& BuildSparringFigure(const Vector3& position, const Quaternion& rotation) {
  GameObject& figure = GameObject::Create("Sparring Figure");
  figure.SetTag(std::string(Tags::Enemy));
  figure.SetLayer(Layers::Enemy);
  figure.transform().SetPositionAndRotation(position, rotation);
  auto suit = Material::Create(ShaderKind::Lit, {0.45f, 0.1f, 0.1f, 1});
  Piece(PrimitiveType::Capsule, "Body", figure.transform(), {0, 0.95f, 0}, {0.55f, 0.9f, 0.4f}, suit);
  Piece(PrimitiveType::Sphere, "Head", figure.transform(), {0, 1.85f, 0}, {0.35f, 0.38f, 0.35f}, suit);
  CapsuleCollider& capsule = figure.AddComponent<CapsuleCollider>();
  capsule.SetHeight(2.1f);
  capsule.SetRadius(0.3f);
  capsule.SetCenter({0, 1.05f, 0});
  auto& health = figure.AddComponent<com::tarvel::games::qvControlAIMelee>();
  health.maxHealth = 1000000;  // stands up to a long burn
  figure.AddComponent<kit::outline::Outline>().SetEnabled(false);
  return figure;
}

}  // namespace content
