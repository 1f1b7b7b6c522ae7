/*
 * Assembles a drivable car in code from primitive shapes, colliders and vehicle components.
 * BuildDrivableCar does the work: it makes the root and its body, then the four wheels, then the
 * handling, camera, health, minimap and door parts, wiring references between them as it goes.
 * BuildDrivableCarTemplate runs the same build beneath a switched-off holder, so the result lies
 * dormant until it is copied. AddVehicleHealthBar stands apart from the car build and needs a
 * health controller that already exists. Offsets are in car space, with +z towards the steered
 * wheels.
 */
#include "content/prefabs/vehicles/DrivableCars.h"

#include "content/TagsAndLayers.h"
#include "content/prefabs/PrimitivePart.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hero/qvHealthController.h"
#include "kits/minimap/Minimap.h"
#include "vehicles/game/CarCameraSettings.h"
#include "vehicles/game/CarHandler.h"
#include "vehicles/game/HandleTyreGrip.h"
#include "vehicles/game/VehicleHealth.h"
#include "vehicles/game/VehicleRotationHandler.h"

namespace content {

using namespace engine;

namespace {

GameObject& Piece(PrimitiveType type, const char* name, Transform& parent, const Vector3& at, const Vector3& scale,
                  const std::shared_ptr<Material>& material, const Vector3& euler = {}) {
  return PrimitivePart(type, name, parent, at, scale, material, euler);
}

Transform& Point(const char* name, Transform& parent, const Vector3& at) {
  return ChildNode(name, parent, at).transform();
}

RectTransform& UiRect(const char* name, Transform& parent) {
  GameObject& go = GameObject::CreateWith<RectTransform>(name);
  // The cast holds because CreateWith made the object with a RectTransform as its transform; a
  // plain Create would not promise that.
  auto& rt = static_cast<RectTransform&>(go.transform());
  rt.SetParent(&parent, false);
  return rt;
}

}  // namespace

// A bar 2 m wide floating over the car, hidden until the car is hurt.
void AddVehicleHealthBar(GameObject& car, com::tarvel::games::qvHealthController& health) {
  RectTransform& root = UiRect("Health Bar", car.transform());
  root.SetLocalPosition({0, 1.9f, 0});
  // Turns canvas units into metres: 100 x 12 units at 0.02 give a bar 2 m by 0.24 m.
  root.SetLocalScale({0.02f, 0.02f, 0.02f});
  root.SetSizeDelta({100, 12});
  Canvas& canvas = root.gameObject().AddComponent<Canvas>();
  canvas.renderMode = RenderMode::WorldSpace;
  RectTransform& back = UiRect("Back", root);
  back.SetAnchorMin({0, 0});
  back.SetAnchorMax({1, 1});
  back.SetSizeDelta({0, 0});
  back.gameObject().AddComponent<Image>().color = {0.1f, 0.1f, 0.1f, 0.8f};
  RectTransform& fillRect = UiRect("Fill", back);
  fillRect.SetAnchorMin({0, 0});
  fillRect.SetAnchorMax({1, 1});
  // With the anchors stretched over the backing, the size is relative to it: 4 units less each way
  // leaves 96 x 8 of 100 x 12, so a dark rim shows round the fill.
  fillRect.SetSizeDelta({-4, -4});
  Image& fill = fillRect.gameObject().AddComponent<Image>();
  fill.color = {0.3f, 0.9f, 0.3f, 1};
  fill.type = Image::Type::Filled;
  fill.fillMethod = Image::FillMethod::Horizontal;
  // Sits on the car, not on the bar, so switching the bar's object off does not switch this
  // component off with it.
  auto& bar = car.AddComponent<VehicleHealth>();
  bar.healthController = Ref<com::tarvel::games::qvHealthController>(health);
  bar.healthBarCanvas = Ref<GameObject>(root.gameObject());
  bar.healthBarFill = Ref<Image>(fill);
}

namespace {

// A glowing marker floating over the parked car; the hero code hides it once he gets in.
GameObject& AddMarkerParticle(Transform& parent) {
  GameObject& go = CreatePrimitive(PrimitiveType::Sphere, "Marker Particle");
  go.transform().SetParent(&parent, false);
  // Clears the health bar: the sphere's lowest point is 2.4 - 0.225 = 2.175 m, the bar's top 1.9 +
  // 0.12 = 2.02 m.
  go.transform().SetLocalPosition({0, 2.4f, 0});
  go.transform().SetLocalScale({0.45f, 0.45f, 0.45f});
  go.GetComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(ShaderKind::Unlit, {0.3f, 0.9f, 1, 1}));
  return go;
}

// `side` is -1 for the left and 1 for the right. The trigger spans 0.8 to 2.0 m from the centre
// line, so it starts just inside the 0.9 m half-width of the body and reaches 1.1 m beyond it.
void AddDoor(Transform& car, const char* name, float side) {
  GameObject& door = GameObject::Create(name);
  door.SetTag(std::string(Tags::CPCCarDoor));
  door.SetLayer(Layers::Door);
  door.transform().SetParent(&car, false);
  door.transform().SetLocalPosition({side * 1.4f, 0.2f, 0.2f});
  BoxCollider& box = door.AddComponent<BoxCollider>();
  box.SetIsTrigger(true);
  box.SetSize({1.2f, 1.6f, 1.6f});
}

}  // namespace

kit::car::Controller& BuildDrivableCar(const char* name, const Vector3& position, const Quaternion& rotation,
                                       const Color& paint, Transform* parent) {
  GameObject& car = GameObject::Create(name);
  // Parented before any component goes on: under an inactive holder the components must not wake
  // while they are being added.
  if (parent) car.transform().SetParent(parent, false);
  car.SetTag(std::string(Tags::Vehicle));
  car.SetLayer(Layers::Vehicle);
  Transform& t = car.transform();
  t.SetPositionAndRotation(position, rotation);
  auto body = Material::Create(ShaderKind::Lit, paint);
  auto glass = Material::Create(ShaderKind::Lit, {0.2f, 0.25f, 0.3f, 1});
  auto tyre = Material::Create(ShaderKind::Lit, {0.08f, 0.08f, 0.08f, 1});
  Piece(PrimitiveType::Cube, "Body", t, {0, 0, 0}, {1.8f, 0.7f, 4.2f}, body);
  Piece(PrimitiveType::Cube, "Cabin", t, {0, 0.6f, -0.2f}, {1.6f, 0.55f, 2.2f}, glass);
  BoxCollider& box = car.AddComponent<BoxCollider>();
  box.SetSize({1.8f, 1.0f, 4.2f});
  Rigidbody& rb = car.AddComponent<Rigidbody>();
  rb.SetMass(1200);
  // Lowered to the height of the wheel hubs, which makes the car harder to roll over in bends.
  rb.SetCenterOfMass({0, -0.3f, 0});
  auto& controller = car.AddComponent<kit::car::Controller>();
  controller.rigidbody = Ref<Rigidbody>(rb);
  int i = 0;
  // Front axle first, left before right, so `i` runs front left 0, front right 1, rear left 2,
  // rear right 3. The steer and drive choices below depend on this order.
  for (float z : {1.4f, -1.4f})
    for (float x : {-0.8f, 0.8f}) {
      GameObject& w = GameObject::Create("Wheel Collider");
      w.transform().SetParent(&t, false);
      w.transform().SetLocalPosition({x, -0.3f, z});
      WheelCollider& c = w.AddComponent<WheelCollider>();
      c.SetRadius(0.35f);
      c.SetSuspensionDistance(0.2f);
      // The visible wheel is a sibling of its collider, not a child, and the two are tied only by
      // the Wheel record. Turned 90 degrees about z, the cylinder has its axle across the car; its
      // 0.7 scale gives the collider's 0.35 m radius.
      GameObject& model = Piece(PrimitiveType::Cylinder, "Wheel", t, {x, -0.3f, z}, {0.7f, 0.12f, 0.7f}, tyre, {0, 0, 90});
      kit::car::Wheel wheel;
      wheel.wheelCollider = Ref<WheelCollider>(c);
      wheel.model = Ref<Transform>(model.transform());
      // The front pair (0 and 1) steers; the rear pair (2 and 3) drives and takes the handbrake.
      wheel.steer = i < 2;
      wheel.drive = wheel.handbrake = i >= 2;
      // The vector stores a copy, so the record has to be complete by now.
      controller.wheels.push_back(wheel);
      ++i;
    }
  car.AddComponent<CarHandler>().carController = Ref<kit::car::Controller>(controller);
  auto& settings = car.AddComponent<CarCameraSettings>();
  settings.cameraDistance = 7;
  settings.cameraHeight = 2.5f;
  // On the driver's side, 0.2 m beyond the outer edge of the door trigger, which ends at 2.0 m.
  settings.exitPosition = Ref<Transform>(Point("Exit Position", t, {-2.2f, 0, 0.2f}));
  settings.particle = Ref<GameObject>(AddMarkerParticle(t));
  car.AddComponent<VehicleRotationHandler>();
  car.AddComponent<HandleTyreGrip>();
  auto& health = car.AddComponent<com::tarvel::games::qvHealthController>();
  AddVehicleHealthBar(car, health);
  auto& marker = car.AddComponent<kit::minimap::Marker>();
  marker.colour = paint;
  AddDoor(t, "Driver Door", -1);
  AddDoor(t, "Passenger Door", 1);
  return controller;
}

GameObject& BuildDrivableCarTemplate(const char* name, const Color& paint) {
  GameObject& holder = GameObject::Create(std::string(name) + " Holder");
  // Switched off before the car is built. The car's own active flag is left alone; only the holder
  // keeps it asleep, so a copy placed outside the holder can wake.
  holder.SetActive(false);
  return BuildDrivableCar(name, Vector3::zero, Quaternion::identity, paint, &holder.transform()).gameObject();
}

}  // namespace content
