/*
 * Builds a drivable car and a motorcycle at a given pose. The car comes whole from
 * BuildDrivableCar, while the bike is put together here: a tagged root with a box collider and a
 * body, two wheel colliders, separate tyre models and a few empty marker nodes. BikeControl is
 * added early and its references are filled in as the parts are made.
 */
#include "content/prefabs/vehicles/YardVehicles.h"

#include "content/TagsAndLayers.h"
#include "content/prefabs/PrimitivePart.h"
#include "content/prefabs/vehicles/DrivableCars.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace content {

using namespace engine;

namespace {

GameObject& Piece(PrimitiveType type, const char* name, Transform& parent, const Vector3& at, const Vector3& scale,
                  const std::shared_ptr<Material>& material, const Vector3& euler = {}) {
  return PrimitivePart(type, name, parent, at, scale, material, euler);
}

// Makes a child that only marks a place, for a wheel, a view, the rider or the exit.
Transform& Point(const char* name, Transform& parent, const Vector3& at) {
  return ChildNode(name, parent, at).transform();
}

}  // namespace

kit::car::Controller& BuildYardCar(const char* name, const Vector3& position, const Quaternion& rotation,
                                   const Color& paint) {
  return BuildDrivableCar(name, position, rotation, paint);
}

// The root is not at ground level: the tyres reach down to -0.25 - 0.33 = -0.58, so the position
// given must allow for that height.
BikeControl& BuildYardBike(const char* name, const Vector3& position, const Quaternion& rotation, const Color& paint) {
  GameObject& root = GameObject::Create(name);
  root.SetTag(std::string(Tags::MotorCycle));
  root.SetLayer(Layers::Vehicle);
  Transform& t = root.transform();
  t.SetPositionAndRotation(position, rotation);
  auto frame = Material::Create(ShaderKind::Lit, paint);
  auto tyre = Material::Create(ShaderKind::Lit, {0.08f, 0.08f, 0.08f, 1});
  Piece(PrimitiveType::Cube, "Frame", t, {0, 0.15f, 0}, {0.3f, 0.45f, 1.5f}, frame);
  Piece(PrimitiveType::Cube, "Tank", t, {0, 0.45f, 0.2f}, {0.4f, 0.25f, 0.6f}, frame);
  BoxCollider& box = root.AddComponent<BoxCollider>();
  box.SetSize({0.4f, 0.7f, 1.8f});
  // The box spans -0.2 to 0.5, well above the bottom of the tyres, so the wheels and not the box
  // meet flat ground.
  box.SetCenter({0, 0.15f, 0});
  BikeControl& bike = root.AddComponent<BikeControl>();
  auto wheel = [&](const char* n, float z) {
    Transform& w = Point(n, t, {0, -0.25f, z});
    WheelCollider& c = w.gameObject().AddComponent<WheelCollider>();
    c.SetRadius(0.33f);
    c.SetSuspensionDistance(0.15f);
    c.SetSuspensionSpring({18000, 2200, 0.5f});
    return Ref<WheelCollider>(c);
  };
  bike.frontWheel = wheel("Front Wheel", 0.75f);
  bike.rearWheel = wheel("Rear Wheel", -0.75f);
  // The tyre models hang from the root rather than from the collider nodes, so they can be moved
  // and spun without disturbing the colliders. Their 0.66 diameter and position repeat the
  // collider's values and must change with them.
  bike.frontWheelModel = Ref<Transform>(
      Piece(PrimitiveType::Cylinder, "Front Tyre", t, {0, -0.25f, 0.75f}, {0.66f, 0.06f, 0.66f}, tyre, {0, 0, 90}).transform());
  bike.rearWheelModel = Ref<Transform>(
      Piece(PrimitiveType::Cylinder, "Rear Tyre", t, {0, -0.25f, -0.75f}, {0.66f, 0.06f, 0.66f}, tyre, {0, 0, 90}).transform());
  bike.bikeSettings.viewPoints = {Ref<Transform>(Point("View Behind", t, {0, 2, -5})),
                                  Ref<Transform>(Point("View Side", t, {3, 1.5f, -2}))};
  bike.bikeSettings.riderTransform = Ref<Transform>(Point("Rider", t, {0, 0.8f, -0.1f}));
  // On the bike's left, a full unit clear of the box, whose half width is 0.2.
  bike.exitPosition = Ref<Transform>(Point("Exit Position", t, {-1.2f, 0, 0}));
  Rigidbody& rb = root.AddComponent<Rigidbody>();
  rb.SetMass(220);
  // Below the box's centre at 0.15, which makes the bike less ready to topple.
  rb.SetCenterOfMass({0, -0.1f, 0});
  bike.rigidbody = Ref<Rigidbody>(rb);
  return bike;
}

}  // namespace content
