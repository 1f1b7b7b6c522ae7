/*
 * Dresses a drivable car as an ambulance: the box, crosses, light bar, rear doors and stretcher
 * become children of the car, and the patients children of the stretcher, so they slide with it.
 * BuildAmbulance makes the car first because the other parts hang on its transform. It returns
 * plain pointers to the nodes that move and to the manager; these refer to scene objects and do
 * not own them.
 */
#include "content/prefabs/vehicles/Ambulance.h"

#include <string>

#include "content/prefabs/PrimitivePart.h"
#include "content/prefabs/vehicles/DrivableCars.h"
#include "engine/render/Material.h"
#include "vehicles/game/AmbulanceManager.h"

namespace content {

using namespace engine;

namespace {

std::shared_ptr<Material> Paint(const Color& c) { return Material::Create(ShaderKind::Lit, c); }

// The closed pose of a door hinge; its leaf is laid out so that it closes the back in that pose.
const Vector3 kClosed{-90, 0, 0};

// `side` is -1 for left and 1 for right. With 1 the hinge sits at x 0.9 and the leaf's centre at
// 0.9 - 0.45 = 0.45, so a leaf 0.88 wide runs from 0.01 to 0.89 and the pair meets in the middle.
Transform& Door(Transform& car, const char* name, float side, const std::shared_ptr<Material>& white) {
  GameObject& hinge = ChildNode(name, car, {side * 0.9f, 0.15f, -2.12f}, kClosed);
  // Leaf offsets and sizes in the car's frame, turned into the hinge's.
  const Quaternion toHinge = Quaternion::Inverse(Quaternion::Euler(kClosed));
  // The size is given along the hinge's own axes: after the -90 degree turn its z stands upright,
  // so 1.1 is the leaf's height.
  PrimitivePart(PrimitiveType::Cube, "Leaf", hinge.transform(), toHinge * Vector3(-side * 0.45f, 0, -0.03f),
                                   {0.88f, 0.06f, 1.1f}, white);
  return hinge.transform();
}

}  // namespace

GameObject& LyingFigure(const char* name, Transform& parent, const Vector3& local, const Color& shirt) {
  GameObject& figure = ChildNode(name, parent, local);
  PrimitivePart(PrimitiveType::Capsule, "Body", figure.transform(), {0, 0.2f, 0}, {0.4f, 0.8f, 0.3f}, Paint(shirt), {90, 0, 0});
  PrimitivePart(PrimitiveType::Sphere, "Head", figure.transform(), {0, 0.22f, 0.95f}, {0.28f, 0.28f, 0.28f},
                Paint({0.85f, 0.68f, 0.55f, 1}));
  return figure;
}

Ambulance BuildAmbulance(const char* name, Transform& parent, const Vector3& position, const Quaternion& rotation,
                         int patients) {
  Ambulance a;
  kit::car::Controller& car = BuildDrivableCar(name, position, rotation, {0.96f, 0.96f, 0.96f, 1}, &parent);
  Transform& t = car.transform();
  a.root = &car.gameObject();
  const auto white = Paint({0.97f, 0.97f, 0.97f, 1}), red = Paint({0.85f, 0.1f, 0.1f, 1});
  PrimitivePart(PrimitiveType::Cube, "Box", t, {0, 0.75f, -0.9f}, {1.8f, 1.3f, 2.4f}, white);
  // The box's side is at x 0.9, so panels 0.02 thick centred on 0.91 lie on it instead of inside
  // it.
  PrimitivePart(PrimitiveType::Cube, "Cross Bar", t, {0.91f, 0.85f, -0.9f}, {0.02f, 0.25f, 0.8f}, red);
  PrimitivePart(PrimitiveType::Cube, "Cross Post", t, {0.91f, 0.85f, -0.9f}, {0.02f, 0.8f, 0.25f}, red);
  PrimitivePart(PrimitiveType::Cube, "Cross Bar Left", t, {-0.91f, 0.85f, -0.9f}, {0.02f, 0.25f, 0.8f}, red);
  PrimitivePart(PrimitiveType::Cube, "Cross Post Left", t, {-0.91f, 0.85f, -0.9f}, {0.02f, 0.8f, 0.25f}, red);
  PrimitivePart(PrimitiveType::Cube, "Light Bar", t, {0, 1.45f, 0.3f}, {1.2f, 0.12f, 0.3f},
                Material::Create(ShaderKind::Unlit, {0.2f, 0.4f, 1, 1}));
  a.leftDoor = &Door(t, "Rear Door Left", -1, white);
  a.rightDoor = &Door(t, "Rear Door Right", 1, white);
  // The stretcher rides on the floor; out is 3 m back along the car.
  GameObject& stretcher = ChildNode("Stretcher", t, {0, -0.05f, 0});
  PrimitivePart(PrimitiveType::Cube, "Bed", stretcher.transform(), {0, 0, -1.2f}, {0.6f, 0.08f, 1.9f},
                Paint({0.3f, 0.55f, 0.85f, 1}));
  a.stretcher = &stretcher.transform();
  AmbulanceManager& manager = car.gameObject().AddComponent<AmbulanceManager>();
  const Color shirts[] = {{0.8f, 0.3f, 0.2f, 1}, {0.2f, 0.6f, 0.3f, 1}, {0.6f, 0.5f, 0.2f, 1}, {0.4f, 0.3f, 0.7f, 1}};
  // Patient i becomes the i-th entry this loop adds to the manager's list. Four shirts go round,
  // so patient 4 wears patient 0's; a count of 0 or less adds nobody.
  for (int i = 0; i < patients; ++i) {
    GameObject& p = LyingFigure(("Patient " + std::to_string(i)).c_str(), stretcher.transform(), {0, 0.02f, -1.7f},
                                shirts[i % 4]);
    p.SetActive(false);
    manager.patients.emplace_back(p);
  }
  a.manager = &manager;
  return a;
}

}  // namespace content
