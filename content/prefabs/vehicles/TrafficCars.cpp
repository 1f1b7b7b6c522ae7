/*
 * Builds traffic cars out of primitive pieces and wires them up for the game. A builder calls Car
 * with a Shape and a paint, adds any pieces of its own, then hands the result to Finish, which
 * tags it, runs DressTrafficCar and switches it off. DressTrafficCar reads the paint back from the
 * piece named "Body" to make a matching drivable copy, so that name ties the two steps together.
 * Extra pieces must be in place before Finish, because the traffic layer goes only to children
 * that exist by then.
 */
#include "content/prefabs/vehicles/TrafficCars.h"

#include <memory>

#include "content/prefabs/vehicles/Craft.h"
#include "content/TagsAndLayers.h"
#include "content/prefabs/PrimitivePart.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "content/prefabs/vehicles/DrivableCars.h"
#include "hero/qvHealthController.h"
#include "kits/outline/Outline.h"
#include "vehicles/game/TrafficCarSpawner.h"
#include "vehicles/weapons/qvVWDeadExplosion.h"

namespace content {

using namespace engine;

namespace {

using Mat = std::shared_ptr<Material>;

// One set of materials shared by all the cars, so changing a colour on one of them at run time
// would show on every car. Body paint is not here, since each builder creates its own.
struct Palette {
  Mat glass = Material::Create(ShaderKind::Lit, {0.16f, 0.2f, 0.26f, 1});
  Mat tyre = Material::Create(ShaderKind::Lit, {0.07f, 0.07f, 0.07f, 1});
  Mat trim = Material::Create(ShaderKind::Lit, {0.2f, 0.2f, 0.2f, 1});
  Mat lamp = Material::Create(ShaderKind::Unlit, {1, 0.95f, 0.8f, 1});
  Mat rear = Material::Create(ShaderKind::Unlit, {0.75f, 0.05f, 0.05f, 1});
};

// The set is made on the first call rather than during static initialisation, and later calls
// return the same one.
const Palette& Paints() {
  static const Palette p;
  return p;
}

void Piece(Transform& parent, const char* name, const Vector3& at, const Vector3& scale, const Mat& material,
           PrimitiveType type = PrimitiveType::Cube, const Vector3& euler = {}) {
  PrimitivePart(type, name, parent, at, scale, material, euler);
}

// Heights are measured from the ground at the car's pivot. The constants below fill the fields by
// position, so a new or moved field means editing all of them. A cabinLength of 0 means no
// glasshouse, and cabinTop and cabinShift are then ignored.
struct Shape {
  float width, length;      // body
  float bodyBottom, bodyTop;
  float cabinLength, cabinTop, cabinShift;  // glasshouse over the body, moved back by cabinShift
  float wheelBase, wheelRadius;
  float mass;
};

// Body, glasshouse, wheels, lamps and the one collider round it all.
GameObject& Car(const char* name, const Shape& s, const Mat& body) {
  const Palette& p = Paints();
  GameObject& car = GameObject::Create(name);
  Transform& t = car.transform();
  const float bodyH = s.bodyTop - s.bodyBottom;
  // Pieces are placed by their centre, hence the half height: a saloon's body is 0.7 high, centred
  // at 0.65, and spans 0.3 to 1.0. DressTrafficCar finds this piece by its name.
  Piece(t, "Body", {0, s.bodyBottom + bodyH / 2, 0}, {s.width, bodyH, s.length}, body);
  if (s.cabinLength > 0) {
    const float cabinH = s.cabinTop - s.bodyTop;
    Piece(t, "Cabin", {0, s.bodyTop + cabinH / 2, -s.cabinShift}, {s.width - 0.16f, cabinH, s.cabinLength}, p.glass);
    // The slab rests on the glass: for a saloon it runs from 1.5 to 1.56, just above the top of
    // the collider.
    Piece(t, "Roof", {0, s.cabinTop + 0.03f, -s.cabinShift}, {s.width - 0.2f, 0.06f, s.cabinLength - 0.3f}, body);
  }
  for (float x : {-1.0f, 1.0f}) {
    // Wheel centres sit one radius up, so the tyres touch y 0. The 90 degree roll lays the upright
    // cylinder along the car's width.
    for (float z : {-1.0f, 1.0f})
      Piece(t, "Wheel", {x * (s.width / 2 - 0.12f), s.wheelRadius, z * s.wheelBase / 2},
            {s.wheelRadius * 2, 0.13f, s.wheelRadius * 2}, p.tyre, PrimitiveType::Cylinder, {0, 0, 90});
    // The 0.01 offset leaves the lamp partly sunk in the body with its face 0.03 proud, so the two
    // surfaces do not flicker through each other.
    Piece(t, "Head Lamp", {x * (s.width / 2 - 0.3f), s.bodyBottom + bodyH * 0.6f, s.length / 2 + 0.01f},
          {0.35f, 0.15f, 0.04f}, p.lamp);
    Piece(t, "Tail Lamp", {x * (s.width / 2 - 0.3f), s.bodyBottom + bodyH * 0.6f, -s.length / 2 - 0.01f},
          {0.35f, 0.15f, 0.04f}, p.rear);
  }
  Piece(t, "Bumper", {0, s.bodyBottom + 0.08f, s.length / 2 + 0.04f}, {s.width, 0.16f, 0.1f}, p.trim);
  Piece(t, "Bumper", {0, s.bodyBottom + 0.08f, -s.length / 2 - 0.04f}, {s.width, 0.16f, 0.1f}, p.trim);

  // Without a cabin the body is the highest part, so the van's box goes up to 2.35.
  const float top = s.cabinLength > 0 ? s.cabinTop : s.bodyTop;
  BoxCollider& box = car.AddComponent<BoxCollider>();
  // The box starts 0.05 above the ground and ends at top: a saloon's is 1.45 high, centred at
  // 0.775.
  box.SetSize({s.width, top - 0.05f, s.length + 0.1f});
  box.SetCenter({0, 0.05f + (top - 0.05f) / 2, 0});
  Rigidbody& rb = car.AddComponent<Rigidbody>();
  rb.SetMass(s.mass);
  // Kept below the middle of the box, 0.58 against 0.775 for a saloon, which makes the car harder
  // to tip over.
  rb.SetCenterOfMass({0, s.bodyBottom + bodyH * 0.4f, 0});
  return car;
}

constexpr Shape kSaloon{1.8f, 4.5f, 0.3f, 1.0f, 2.3f, 1.5f, 0.15f, 2.7f, 0.34f, 1350};
constexpr Shape kHatchback{1.7f, 3.9f, 0.3f, 1.0f, 2.2f, 1.55f, 0.45f, 2.45f, 0.32f, 1100};
constexpr Shape kVan{2.0f, 5.1f, 0.35f, 2.35f, 0, 0, 0, 3.2f, 0.38f, 2300};

GameObject& Finish(GameObject& car, TrafficModel model) {
  car.SetTag(std::string(Tags::TrafficCar));
  car.SetLayer(Layers::Traffic);
  DressTrafficCar(car, model);
  car.SetActive(false);
  return car;
}

}  // namespace

// The order matters: the door is created after the layer loop, otherwise the loop would move it
// from the door layer to the traffic layer.
void DressTrafficCar(GameObject& car, TrafficModel model) {
  // The layer holds for every collider of the car, the children the game adds included.
  for (auto& child : car.GetComponentsInChildren<Transform>(true)) child->gameObject().SetLayer(Layers::Traffic);

  // The drivable copy the hero gets in its place, in the same paint.
  Color paint = Color::white;
  // Paint stays white if there is no "Body" child, renderer or material.
  if (auto body = car.transform().Find("Body"))
    if (auto r = body->GetComponent<MeshRenderer>(); r && r->sharedMaterial()) paint = r->sharedMaterial()->color();
  GameObject& copy = BuildDrivableCarTemplate((car.name() + " Drivable").c_str(), paint);

  auto& spawner = car.AddComponent<TrafficCarSpawner>();
  spawner.NewTrafficCar = Ref<GameObject>(copy);
  // Saloon is 0 and PoliceCar 4, so reordering the enum changes which picture a car gets.
  spawner.CarCount = static_cast<int>(model);  // the model's picture in the reward panels
  // Health: a blasted car goes up in its wreck's explosion and is back to full a second later.
  auto& health = car.AddComponent<com::tarvel::games::qvHealthController>();
  car.AddComponent<com::tarvel::games::qvVWDeadExplosion>();
  spawner._qvHealthController = Ref<com::tarvel::games::qvHealthController>(health);
  // The method is given as a string, which the compiler cannot check against a rename.
  health.onDead.Bind(Ref<Object>(spawner), "DeadReset");
  car.AddComponent<kit::outline::Outline>().SetEnabled(false);

  // The door the hero walks up to: it offers the car's enter button.
  GameObject& door = GameObject::Create("Traffic Car Door");
  door.SetTag(std::string(Tags::TrafficCarDoor));
  door.SetLayer(Layers::Door);
  door.transform().SetParent(&car.transform(), false);
  door.transform().SetLocalPosition({0, 0.9f, 0});
  BoxCollider& trigger = door.AddComponent<BoxCollider>();
  trigger.SetIsTrigger(true);
  // Wider than the cars so that it can be entered from beside them: it reaches 0.8 past each side
  // of a saloon and 0.7 past a van's.
  trigger.SetSize({3.4f, 1.8f, 2.4f});
}

GameObject& BuildTrafficSaloon(const Color& paint) {
  return Finish(Car("Saloon", kSaloon, Material::Create(ShaderKind::Lit, paint)), TrafficModel::Saloon);
}

GameObject& BuildTrafficHatchback(const Color& paint) {
  return Finish(Car("Hatchback", kHatchback, Material::Create(ShaderKind::Lit, paint)), TrafficModel::Hatchback);
}

GameObject& BuildTrafficVan(const Color& paint) {
  GameObject& van = Car("Van", kVan, Material::Create(ShaderKind::Lit, paint));
  // Windscreen and side windows on the box.
  const Palette& p = Paints();
  Piece(van.transform(), "Windscreen", {0, 1.85f, kVan.length / 2 + 0.01f}, {kVan.width - 0.2f, 0.7f, 0.04f}, p.glass);
  for (float x : {-1.0f, 1.0f})
    Piece(van.transform(), "Side Window", {x * (kVan.width / 2 + 0.01f), 1.85f, kVan.length / 2 - 0.6f},
          {0.04f, 0.6f, 0.9f}, p.glass);
  return Finish(van, TrafficModel::Van);
}

GameObject& BuildTrafficTaxi() {
  GameObject& taxi = Car("Taxi", kSaloon, Material::Create(ShaderKind::Lit, {0.98f, 0.78f, 0.08f, 1}));
  // The sign's underside is at 1.67 - 0.11 = 1.56, exactly the top of the roof slab.
  Piece(taxi.transform(), "Taxi Sign", {0, kSaloon.cabinTop + 0.17f, -kSaloon.cabinShift}, {0.7f, 0.22f, 0.3f},
        Material::Create(ShaderKind::Unlit, {1, 1, 0.85f, 1}));
  for (float x : {-1.0f, 1.0f})
    Piece(taxi.transform(), "Checker Stripe", {x * (kSaloon.width / 2 + 0.01f), 0.75f, 0}, {0.03f, 0.12f, 3.6f},
          Paints().trim);
  return Finish(taxi, TrafficModel::Taxi);
}

GameObject& BuildTrafficPoliceCar() {
  GameObject& police = Car("Police Car", kSaloon, Material::Create(ShaderKind::Lit, {0.95f, 0.95f, 0.97f, 1}));
  const Mat dark = Material::Create(ShaderKind::Lit, {0.05f, 0.07f, 0.15f, 1});
  for (float x : {-1.0f, 1.0f})
    Piece(police.transform(), "Door Panel", {x * (kSaloon.width / 2 + 0.01f), 0.65f, 0.1f}, {0.03f, 0.6f, 2.0f}, dark);
  // The light bar; its lamps are the vehicle weapons' to switch.
  Transform& bar = police.transform();
  // Bar and lamps each sink slightly into what is below them, leaving no gap: the bar starts at
  // 1.54 under the roof's 1.56, the lamps at 1.65 under the bar's 1.66.
  Piece(bar, "Light Bar", {0, kSaloon.cabinTop + 0.1f, -kSaloon.cabinShift + 0.2f}, {1.2f, 0.12f, 0.3f}, Paints().trim);
  Piece(bar, "Light Red", {-0.35f, kSaloon.cabinTop + 0.2f, -kSaloon.cabinShift + 0.2f}, {0.4f, 0.1f, 0.25f},
        Material::Create(ShaderKind::Unlit, {0.9f, 0.05f, 0.05f, 1}));
  Piece(bar, "Light Blue", {0.35f, kSaloon.cabinTop + 0.2f, -kSaloon.cabinShift + 0.2f}, {0.4f, 0.1f, 0.25f},
        Material::Create(ShaderKind::Unlit, {0.05f, 0.2f, 0.95f, 1}));
  // The two points lie 0.15 above the centres of the red and blue lamps, so move them along with
  // the lamps.
  AddPoliceSiren(police, {-0.35f, kSaloon.cabinTop + 0.35f, -kSaloon.cabinShift + 0.2f},
                 {0.35f, kSaloon.cabinTop + 0.35f, -kSaloon.cabinShift + 0.2f});
  return Finish(police, TrafficModel::PoliceCar);
}

std::vector<Ref<GameObject>> BuildTrafficTemplates() {
  GameObject& group = GameObject::Create("Traffic Templates");
  std::vector<Ref<GameObject>> out;
  // Passing false keeps each car's local pose under the group instead of its world pose.
  auto add = [&](GameObject& car) {
    car.transform().SetParent(&group.transform(), false);
    out.emplace_back(car);
  };
  add(BuildTrafficSaloon({0.7f, 0.08f, 0.08f, 1}));
  add(BuildTrafficSaloon({0.15f, 0.25f, 0.55f, 1}));
  add(BuildTrafficSaloon({0.12f, 0.12f, 0.13f, 1}));
  add(BuildTrafficHatchback({0.75f, 0.76f, 0.78f, 1}));
  add(BuildTrafficHatchback({0.2f, 0.5f, 0.3f, 1}));
  add(BuildTrafficVan({0.92f, 0.92f, 0.9f, 1}));
  add(BuildTrafficTaxi());
  add(BuildTrafficPoliceCar());
  return out;
}

}  // namespace content
