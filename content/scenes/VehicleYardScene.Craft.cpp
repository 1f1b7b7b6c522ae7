#include "content/scenes/VehicleYardScene.Craft.h"

#include <tuple>

#include "content/prefabs/PrimitivePart.h"
#include "content/prefabs/vehicles/Craft.h"
#include "content/scenes/CraftLog.h"
#include "content/ui/MenuWidgets.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UI.h"
#include "kits/vin/OnScreenControls.h"
#include "vehicles/boats/JetSkiController.h"
#include "vehicles/game/AirplaneController.h"
#include "vehicles/game/FollowTargetCameraPlane.h"
#include "vehicles/game/HelicopterController.h"

namespace content {

using namespace engine;
using namespace content::ui;

namespace {

GameObject& Slab(const char* name, const Vector3& centre, const Vector3& size, const std::shared_ptr<Material>& m,
                 bool solid = true) {
  GameObject& go = CreatePrimitive(PrimitiveType::Cube, name);
  go.transform().SetPosition(centre);
  go.transform().SetLocalScale(size);
  go.GetComponent<MeshRenderer>()->SetSharedMaterial(m);
  if (solid) go.AddComponent<BoxCollider>();
  return go;
}

// The helicopter canvas: its stick and the up and down buttons behind "Mouse X" and "Mouse Y".
kit::vin::Joystick& HelicopterCanvas() {
  Canvas& canvas = MakeCanvas("Helicopter Canvas", 6);
  for (auto [name, label, y] : {std::tuple{"Mouse X", "UP", 210.0f}, std::tuple{"Mouse Y", "DOWN", 70.0f}}) {
    Button& b = MakeButton(canvas.transform(), label, label, {0.5f, 0}, {120, y}, {150, 120}, kQuiet);
    b.gameObject().AddComponent<kit::vin::Button>().name = name;
  }
  RectTransform& stick = Rect(canvas.transform(), "Helicopter Joystick", {0.5f, 0}, {-140, 40}, {220, 220});
  Panel(stick, {0.1f, 0.12f, 0.18f, 0.35f});
  RectTransform& knob = Rect(stick, "Knob", {0.5f, 0.5f}, {0, 0}, {100, 100});
  Panel(knob, {0.9f, 0.92f, 1, 0.6f}).raycastTarget = false;
  auto& joystick = stick.gameObject().AddComponent<kit::vin::Joystick>();
  joystick.horizontalAxisName = "Helicopter Horizontal";
  joystick.verticalAxisName = "Helicopter Vertical";
  joystick.handle = Ref<RectTransform>(knob);
  joystick.range = 80;
  return joystick;
}

}  // namespace

void AddYardCraft() {
  auto concrete = Material::Create(ShaderKind::Lit, {0.55f, 0.55f, 0.57f, 1});
  auto grass = Material::Create(ShaderKind::Lit, {0.3f, 0.5f, 0.25f, 1});
  // The runway is a deck a metre above the yard: the plane taxis along it and leaves the ground
  // where the deck ends. Beyond the yard an airfield to fly over and land on.
  Slab("Runway Deck", {150, 0.5f, 40}, {24, 1, 320}, concrete);
  for (int i = 0; i < 16; ++i)
    Slab("Runway Mark", {150, 1.01f, -110 + i * 20.0f}, {0.6f, 0.02f, 8}, Material::Create(ShaderKind::Unlit, Color::white),
         false);
  Slab("Airfield", {0, -0.5f, 1760}, {3000, 1, 3000}, grass);

  GameObject& plane = BuildAirplane("Yard Airplane", {150, 1.05f, -112}, Quaternion::identity, true);
  // Tuned for the yard's short field: it lifts off where the deck ends and, throttled back, drags
  // down to the airfield within a minute.
  plane.GetComponent<Rigidbody>()->SetMass(2);
  plane.GetComponent<AirplaneController>()->DragFactor = 0.2f;
  GameObject& chase = GameObject::Create("Plane View");
  chase.transform().SetPosition({150, 12, -135});
  Camera& view = chase.AddComponent<Camera>();
  view.SetDepth(2);
  view.SetRect({0.73f, 0.38f, 0.25f, 0.25f});
  auto& follow = chase.AddComponent<FollowTargetCameraPlane>();
  follow.Target = Ref<Transform>(plane.transform());

  // The pond: a basin off the yard's west side, its surface the wave round height 0.
  const Vector3 pond(-265, 0, 20);
  Slab("Pond Bed", pond + Vector3(0, -4.5f, 0), {60, 1, 60}, Material::Create(ShaderKind::Lit, {0.35f, 0.3f, 0.2f, 1}));
  for (int side = 0; side < 4; ++side) {
    const bool alongX = side < 2;
    const float sign = side % 2 ? 1.0f : -1.0f;
    Slab("Pond Wall", pond + (alongX ? Vector3(0, -1.5f, sign * 30) : Vector3(sign * 30, -1.5f, 0)),
         alongX ? Vector3(61, 6, 1) : Vector3(1, 6, 61), concrete);
  }
  Slab("Pond Water", pond + Vector3(0, -0.05f, 0), {59, 0.1f, 59},
       Material::Create(ShaderKind::Lit, {0.15f, 0.35f, 0.55f, 0.8f}), false);
  GameObject& ski = BuildJetSki("Yard Jet Ski", pond + Vector3(0, -0.3f, -20), Quaternion::identity, true);

  // The helicopter on its pad by the gate.
  Slab("Helipad", {-60, 0.05f, -30}, {14, 0.1f, 14}, concrete, false);
  GameObject& heli = BuildHelicopter("Yard Helicopter", {-60, 0.1f, -30}, Quaternion::identity, true);
  heli.GetComponent<HelicopterController>()->joystick = Ref<kit::vin::Joystick>(HelicopterCanvas());

  auto& log = GameObject::Create("Craft Log").AddComponent<CraftLog>();
  log.helicopter = heli.GetComponent<HelicopterController>();
  log.airplane = plane.GetComponent<AirplaneController>();
  log.jetSki = ski.GetComponent<JetSkiController>();
}

}  // namespace content
