// The vehicle yard, a development scene: the vehicle switcher with three cars and two bikes,
// their canvases and cameras and the buttons that cycle them, and the vehicle camera pieces:
// a chase view of a car an AI drives round a block, an orbit of a display car, a camera tour when
// the yard opens (ending on the gate) and a drag panel that turns a look-out camera.
#include <string>

#include "content/scenes/VehicleYardScene.Craft.h"
#include "content/TagsAndLayers.h"
#include "content/prefabs/vehicles/YardVehicles.h"
#include "content/ui/MenuWidgets.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/text/Text.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UI.h"
#include "kits/bike/BikeCamera.h"
#include "kits/carphysics/AIDriver.h"
#include "kits/carphysics/Camera.h"
#include "kits/carphysics/ControlsCanvas.h"
#include "kits/traffic/Lane.h"
#include "kits/vin/OnScreenControls.h"
#include "vehicles/game/BikeSwitch.h"
#include "kits/camrig/CameraRig.h"
#include "vehicles/game/CameraAutoSwitcher.h"
#include "vehicles/game/CameraControll.h"
#include "vehicles/game/CarCamera.h"
#include "vehicles/game/CarSwitch.h"
#include "vehicles/game/InputBasedCameraController.h"
#include "vehicles/game/VehicleManager.h"

namespace content {

using namespace engine;
using namespace content::ui;

namespace {

// Hands the drag panel's presses to the look-out camera, which turns while its finger drags.
class DragPanelRelay : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
  ENGINE_COMPONENT(DragPanelRelay, Behaviour)
 public:
  Ref<InputBasedCameraController> look;
  void OnPointerDown(PointerEventData& e) override {
    if (look) look->OnPointerDown(e);
  }
  void OnPointerUp(PointerEventData& e) override {
    if (look) look->OnPointerUp(e);
  }
};

// Says in the log what the switcher has made active, so scripted runs can follow the yard.
class YardReport : public Behaviour {
  ENGINE_COMPONENT(YardReport, Behaviour)
 public:
  Ref<CarSwitch> cars;
  Ref<BikeSwitch> bikes;
  Ref<GameObject> carCamera, bikeCamera;
  void OnDestroy() override { Input::SetSimulateTouchesWithMouse(false); }
  void Update() override {
    std::string now;
    Ref<Transform> vehicle;
    if (carCamera && carCamera->activeSelf() && cars)
      for (auto& c : cars->Cars)
        if (c && c->gameObject().activeSelf()) {
          now = "car " + c->name();
          vehicle = Ref<Transform>(c->transform());
        }
    if (bikeCamera && bikeCamera->activeSelf() && bikes)
      for (auto& b : bikes->Bikes)
        if (b && b->activeSelf()) {
          now = "bike " + b->name();
          vehicle = Ref<Transform>(b->transform());
        }
    if (now.empty()) now = "none";
    if (now == last_) return;
    if (lastVehicle_) {
      const Vector3 p = lastVehicle_->position();
      Log::Info(Format("Vehicle yard: left {0} at ({1:F2}, {2:F2}, {3:F2})", last_, p.x, p.y, p.z), this);
    }
    last_ = now;
    lastVehicle_ = vehicle;
    Log::Info("Vehicle yard: active " + now, this);
  }

 private:
  std::string last_;
  Ref<Transform> lastVehicle_;
};

Camera& MakeCamera(const char* name, const Vector3& at, const Vector3& lookAt, float depth) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetPosition(at);
  go.transform().LookAt(lookAt);
  Camera& cam = go.AddComponent<Camera>();
  cam.SetDepth(depth);
  cam.SetFarClipPlane(600);
  cam.SetClearFlags(CameraClearFlags::Skybox);
  return cam;
}

void Block(const char* name, const Vector3& at, const Vector3& size, const std::shared_ptr<Material>& m) {
  GameObject& go = CreatePrimitive(PrimitiveType::Cube, name);
  go.transform().SetPosition(at + Vector3(0, size.y / 2, 0));
  go.transform().SetLocalScale(size);
  go.GetComponent<MeshRenderer>()->SetSharedMaterial(m);
  go.AddComponent<BoxCollider>();
}

// A 100 m block round which the AI car drives, as four lanes of a side and its corner each.
std::vector<Ref<kit::traffic::Lane>> BlockLoop(const Vector3& centre) {
  std::vector<Ref<kit::traffic::Lane>> lanes;
  const float h = 50, r = 15;
  for (int side = 0; side < 4; ++side) {
    const Quaternion turn = Quaternion::Euler(0, -90.0f * side, 0);
    std::vector<Vector3> pts{centre + turn * Vector3(-h + r, 0, -h), centre + turn * Vector3(h - r, 0, -h)};
    for (int i = 1; i <= 6; ++i) {
      const float a = i / 6.0f * Mathf::PI / 2;
      pts.push_back(centre + turn * Vector3(h - r + r * std::sin(a), 0, -h + r - r * std::cos(a)));
    }
    auto& lane = GameObject::Create("Yard Lane").AddComponent<kit::traffic::Lane>();
    lane.SetPoints(pts);
    lanes.emplace_back(lane);
  }
  return lanes;
}

Button& YardButton(Transform& parent, const char* name, const char* label, Vector2 position, Object& target,
                   const char* op) {
  Button& b = MakeButton(parent, name, label, {0, 1}, position, {220, 80}, kSecondary);
  OnClick(b, target, op);
  return b;
}

void HoldButton(Transform& parent, const char* name, const char* label, Vector2 anchor, Vector2 position) {
  Button& b = MakeButton(parent, name, label, anchor, position, {150, 130}, kQuiet);
  b.gameObject().AddComponent<kit::vin::Button>().name = name;
}

}  // namespace

void BuildVehicleYard() {
  RegisterMenuSprites();
  RenderSettings::SetAmbientLight({0.35f, 0.37f, 0.42f, 1});
  auto sky = std::make_shared<Material>("Skybox/Procedural");
  RenderSettings::SetSkybox(sky);
  GameObject& sun = GameObject::Create("Directional Light");
  sun.transform().SetEulerAngles({50, -30, 0});
  Light& light = sun.AddComponent<Light>();
  light.SetType(LightType::Directional);
  light.SetIntensity(0.95f);
  RenderSettings::SetSun(&light);

  auto asphalt = Material::Create(ShaderKind::Lit, {0.32f, 0.33f, 0.35f, 1});
  auto concrete = Material::Create(ShaderKind::Lit, {0.7f, 0.66f, 0.6f, 1});
  GameObject& ground = CreatePrimitive(PrimitiveType::Cube, "Yard Ground");
  ground.transform().SetPosition({0, -0.5f, 60});
  ground.transform().SetLocalScale({400, 1, 400});
  ground.GetComponent<MeshRenderer>()->SetSharedMaterial(asphalt);
  ground.AddComponent<BoxCollider>();

  // The switcher's cars and bikes in a row at the gate.
  auto& cars = GameObject::Create("CarSwitch").AddComponent<CarSwitch>();
  const Color paints[] = {{0.8f, 0.1f, 0.1f, 1}, {0.1f, 0.35f, 0.8f, 1}, {0.95f, 0.8f, 0.1f, 1}};
  for (int i = 0; i < 3; ++i) {
    kit::car::Controller& car = BuildYardCar(("Yard Car " + std::to_string(i + 1)).c_str(), {-8.0f + 8 * i, 0.9f, 0},
                                             Quaternion::identity, paints[i]);
    car.StartEngine();  // the yard's cars stand ready to drive, as the switcher hands them over
    cars.Cars.emplace_back(car);
  }
  auto& bikes = GameObject::Create("BikeSwitch").AddComponent<BikeSwitch>();
  for (int i = 0; i < 2; ++i)
    bikes.Bikes.emplace_back(
        BuildYardBike(("Yard Bike " + std::to_string(i + 1)).c_str(), {-3.0f + 6 * i, 0.7f, -8}, Quaternion::identity,
                      i == 0 ? Color(0.1f, 0.1f, 0.1f, 1) : Color(0.9f, 0.4f, 0.1f, 1))
            .gameObject());

  // The overview the yard opens with.
  Camera& overview = MakeCamera("Yard Camera", {0, 14, -30}, {0, 0, 10}, 0);
  overview.gameObject().SetTag("MainCamera");
  overview.gameObject().AddComponent<AudioListener>();
  // The tour when the yard opens: the AI car's block, the display car, then the gate.
  auto& brain = overview.gameObject().AddComponent<kit::rig::Brain>();
  auto& tour = GameObject::Create("Camera Tour").AddComponent<CameraAutoSwitcher>();
  tour.brain = Ref<kit::rig::Brain>(brain);
  struct Shot {
    const char* name;
    Vector3 at, look;
  };
  for (const Shot& s : {Shot{"Tour Block", {-70, 25, 60}, {0, 0, 120}}, Shot{"Tour Display Car", {-40, 5, -2}, {-30, 0, 10}},
                        Shot{"Tour Gate", {0, 14, -30}, {0, 0, 10}}}) {
    GameObject& go = GameObject::Create(s.name);
    go.transform().SetPosition(s.at);
    go.transform().LookAt(s.look);
    auto& v = go.AddComponent<kit::rig::VirtualCamera>();
    v.fieldOfView = 60;
    tour.cameras.emplace_back(v);
  }

  // Car and bike cameras of the switcher, over the overview while shown.
  Camera& carLens = MakeCamera("Car Camera", {0, 3, -8}, {0, 0, 0}, 1);
  auto& chase = carLens.gameObject().AddComponent<kit::car::Camera>();
  cars.ChaseCam = Ref<kit::car::Camera>(chase);
  Camera& bikeLens = MakeCamera("Bike Camera", {0, 3, -14}, {0, 0, -8}, 1);
  bikeLens.gameObject().AddComponent<BikeCamera>();
  bikes.MyCamera = Ref<Transform>(bikeLens.transform());

  // Canvases: the car kit's controls and the bike's pedals.
  auto& carCanvas = kit::car::ControlsCanvas::Create("Car Canvas", 5);
  Canvas& bikeCanvas = MakeCanvas("Bike Canvas", 5);
  HoldButton(bikeCanvas.transform(), "BikeAccel", "GAS", {1, 0}, {-110, 110});
  HoldButton(bikeCanvas.transform(), "BikeBrake", "BRAKE", {1, 0}, {-280, 110});
  HoldButton(bikeCanvas.transform(), "BikeLeft", "<", {0, 0}, {110, 110});
  HoldButton(bikeCanvas.transform(), "BikeRight", ">", {0, 0}, {280, 110});

  auto& manager = GameObject::Create("VehicleManager").AddComponent<VehicleManager>();
  manager.carSwitch = Ref<CarSwitch>(cars);
  manager.bikeSwitch = Ref<BikeSwitch>(bikes);
  manager.carCanvas = Ref<GameObject>(carCanvas.gameObject());
  manager.bikeCanvas = Ref<GameObject>(bikeCanvas.gameObject());
  manager.carCamera = Ref<Transform>(carLens.transform());
  manager.bikeCamera = Ref<Transform>(bikeLens.transform());

  // The block round which the AI car drives, buildings on its inside corners.
  const Vector3 centre(0, 0, 120);
  for (int cx : {-1, 1})
    for (int cz : {-1, 1}) Block("Yard Building", centre + Vector3(cx * 30.0f, 0, cz * 30.0f), {24, 14, 24}, concrete);
  kit::car::Controller& aiCar = BuildYardCar("AI Car", centre + Vector3(-35, 0.9f, -50), Quaternion::Euler(0, 90, 0),
                                             {0.2f, 0.6f, 0.3f, 1});
  auto& ai = aiCar.gameObject().AddComponent<kit::car::AIDriver>();
  ai.route = BlockLoop(centre);
  ai.maximumSpeed = 50;
  Camera& chaseLens = MakeCamera("Chase View", centre + Vector3(-50, 3, -50), centre, 2);
  chaseLens.SetRect({0.73f, 0.70f, 0.25f, 0.25f});
  auto& chaseView = chaseLens.gameObject().AddComponent<CarCamera>();
  chaseView.target = Ref<Transform>(aiCar.transform());
  chaseView.ignoreLayers = 1 << Layers::Vehicle;  // buildings pull it in, the car itself does not

  // A display car on a turntable of its own, with a camera orbiting it.
  BuildYardCar("Display Car", {-30, 0.9f, 10}, Quaternion::Euler(0, 30, 0), {0.6f, 0.2f, 0.7f, 1});
  Camera& orbitLens = MakeCamera("Orbit View", {-30, 6, 0}, {-30, 0, 10}, 2);
  orbitLens.SetRect({0.46f, 0.70f, 0.25f, 0.25f});
  auto& orbit = orbitLens.gameObject().AddComponent<CameraControll>();
  orbit.target = Ref<Transform>(GameObject::Find("Display Car")->transform());
  orbit.cam = Ref<Transform>(orbitLens.transform());
  orbit.distance = 9;

  // A look-out camera the drag panel turns.
  Camera& lookLens = MakeCamera("Look View", {0, 8, -20}, {0, 0, 20}, 2);
  lookLens.SetRect({0.02f, 0.31f, 0.25f, 0.25f});
  auto& look = lookLens.gameObject().AddComponent<InputBasedCameraController>();
  look.controlMode = InputBasedCameraController::ControlMode::TouchPad;

  Canvas& ui = MakeCanvas("Yard Canvas", 8);
  Label(ui.transform(), "Title", "VEHICLE YARD", 44, {0, 1}, {40, -60}, {700, 60}, TextAnchor::MiddleLeft);
  YardButton(ui.transform(), "Cars Button", "CARS", {40, -150}, manager, "ActivateCar");
  YardButton(ui.transform(), "Bikes Button", "BIKES", {280, -150}, manager, "ActivateBike");
  YardButton(ui.transform(), "Boats Button", "BOATS", {520, -150}, manager, "ActivateBoat");
  YardButton(ui.transform(), "Previous Car", "< CAR", {40, -250}, cars, "PreviousCar");
  YardButton(ui.transform(), "Next Car", "CAR >", {280, -250}, cars, "NextCar");
  YardButton(ui.transform(), "Previous Bike", "< BIKE", {40, -350}, bikes, "PreviousBike");
  YardButton(ui.transform(), "Next Bike", "BIKE >", {280, -350}, bikes, "NextBike");
  YardButton(ui.transform(), "Hide Vehicles", "OVERVIEW", {520, -250}, manager, "DeactivateAll");
  // Over the look-out view, whatever the screen's shape.
  RectTransform& drag = Fill(ui.transform(), "Drag Panel");
  drag.SetAnchorMin({0.02f, 0.31f});
  drag.SetAnchorMax({0.27f, 0.56f});
  Panel(drag, {1, 1, 1, 0.08f}).raycastTarget = true;
  drag.gameObject().AddComponent<DragPanelRelay>().look = Ref<InputBasedCameraController>(look);

  AddYardCraft();
  auto& report = GameObject::Create("Yard Report").AddComponent<YardReport>();
  report.cars = Ref<CarSwitch>(cars);
  report.bikes = Ref<BikeSwitch>(bikes);
  report.carCamera = Ref<GameObject>(carLens.gameObject());
  report.bikeCamera = Ref<GameObject>(bikeLens.gameObject());
  GameObject::Create("EventSystem").AddComponent<EventSystem>();
  // The drag panel follows a finger; on desktop the mouse plays that finger here.
  Input::SetSimulateTouchesWithMouse(true);
}

}  // namespace content
