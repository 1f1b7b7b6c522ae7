/*
 * Builds the UI handler for a gameplay scene in one pass and gives it what it works with: vehicles
 * to call up, rigs with their way-out buttons, spawn points, the advert warning, the mission
 * popup, the tab window and the fail panel. The handler sits on a host object that stays inactive
 * until its references are filled, and is switched on as the last step. Buttons reach it by
 * operation name through OnClick, and some carry further bindings that show or hide objects
 * directly. Vehicles, rigs and panels start inactive, so at first only the call-up and tab buttons
 * show on the gameplay canvas.
 */
#include "content/scenes/GameplayUiHandler.h"

#include <string>

#include "content/TagsAndLayers.h"
#include "content/prefabs/PrimitivePart.h"
#include "content/prefabs/vehicles/Craft.h"
#include "content/prefabs/vehicles/DrivableCars.h"
#include "content/prefabs/vehicles/YardVehicles.h"
#include "content/ui/HeroManagersHud.h"
#include "content/ui/MenuWidgets.h"
#include "engine/audio/AudioListener.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/FollowTargetCamera.h"
#include "hero/PlayerDetection.h"
#include "kits/bike/BikeControl.h"
#include "kits/carphysics/Camera.h"
#include "kits/carphysics/Controller.h"
#include "kits/carphysics/ControlsCanvas.h"
#include "shell/LoadingBarWithScene.h"
#include "shell/UiHandler.h"
#include "vehicles/game/BikeIndicationViaIndex.h"

namespace content {

using namespace engine;
using namespace content::ui;

namespace {

using GO = Ref<GameObject>;

std::shared_ptr<Material> Paint(const Color& c) { return Material::Create(ShaderKind::Lit, c); }

// Attached without keeping a world pose, so the point takes on the parent's rotation as well as
// its place, and `local` turns with the parent.
Transform& Point(const char* name, Transform& parent, const Vector3& local) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetParent(&parent, false);
  go.transform().SetLocalPosition(local);
  return go.transform();
}

// A button that runs `op` on the handler, pressed also by the virtual button `key`.
Button& HandlerButton(Transform& parent, const char* name, const char* label, Vector2 anchor, Vector2 at,
                      UiHandler& ui, const char* op, const char* key, OpArg arg = {}) {
  // The handler's operation is bound first; bindings that callers add to the returned button, such
  // as hiding it, come after it in the list.
  Button& b = MakeButton(parent, name, label, anchor, at, {200, 80}, kQuiet);
  OnClick(b, ui, op, std::move(arg));
  // A null key leaves the button to clicks alone.
  if (key) b.gameObject().AddComponent<ButtonKey>().name = key;
  return b;
}

// The enter trigger of a prepared vehicle: only the hero's detection trigger meets its layer,
// so the hero controller's own offers never answer it.
void EnterTrigger(GameObject& vehicle, std::string_view tag, const Vector3& size) {
  // The trigger is a child with its own tag and layer, so the vehicle's root can keep a different
  // tag and its solid colliders stay on their own layers.
  GameObject& t = GameObject::Create("Enter Trigger");
  t.transform().SetParent(&vehicle.transform(), false);
  t.SetTag(std::string(tag));
  t.SetLayer(Layers::PreparedVehicle);
  BoxCollider& box = t.AddComponent<BoxCollider>();
  box.SetSize(size);
  // With a height of 2 and its centre at 0.8, the box runs from 0.2 below the vehicle's origin to
  // 1.8 above it, which takes in the hero's low detection sphere when both stand on level ground.
  box.SetCenter({0, 0.8f, 0});
  box.SetIsTrigger(true);
}

// The hero's trigger for the prepared vehicles, with a body of its own so that the hero's
// controller does not hear its contacts.
PlayerDetection& Detection(GameObject& hero) {
  GameObject& go = GameObject::Create("Player Detection");
  go.SetLayer(Layers::PlayerDetection);
  go.transform().SetParent(&hero.transform(), false);
  // Small and low, under every ray from the hero's head or over his shoulder: the prepared
  // vehicles' own triggers give the reach.
  go.transform().SetLocalPosition({0, 0.5f, 0});
  // Kinematic and without gravity, the body goes where the hero carries it; a simulated one would
  // fall away from him.
  Rigidbody& rb = go.AddComponent<Rigidbody>();
  rb.SetIsKinematic(true);
  rb.SetUseGravity(false);
  SphereCollider& sphere = go.AddComponent<SphereCollider>();
  // Centred at 0.5, the sphere spans heights 0.2 to 0.8. Beside a prepared car, whose trigger is 5
  // wide, contact starts about 2.5 + 0.3 = 2.8 from the car's middle.
  sphere.SetRadius(0.3f);
  sphere.SetIsTrigger(true);
  PlayerDetection& detection = go.AddComponent<PlayerDetection>();
  // Both points are children of the hero, so they move and turn with him: the exit lies 2 to his
  // left, the spawn place 3.5 in front of him.
  detection.exitPosition = Ref<Transform>(Point("Exit Position", hero.transform(), {-2, 0, 0}));
  detection.objectSpawnPosition = Ref<Transform>(Point("Object Spawn Position", hero.transform(), {0, 0.6f, 3.5f}));
  return detection;
}

// A prepared car: drivable, put away until called up. Its door stays shut to the hero UI
// manager's ENTER; its body is no offer to the hero controller.
GameObject& PreparedCar(int n, const Color& paint, Transform& holder) {
  // Built at the origin under the holder; the car gets a real place only when it is called up.
  kit::car::Controller& car =
      BuildDrivableCar(("Prepared Car " + std::to_string(n)).c_str(), {}, Quaternion::identity, paint, &holder);
  GameObject& root = car.gameObject();
  root.SetTag(std::string(Tags::Untagged));
  // The search includes inactive children, so a door that is already switched off is found too.
  // Doors are known by their tag, so the enter trigger, which has another tag, would not be caught
  // by this loop.
  for (Ref<Transform> child : root.GetComponentsInChildren<Transform>(true))
    if (child->gameObject().CompareTag(Tags::CPCCarDoor)) child->gameObject().SetActive(false);
  EnterTrigger(root, Tags::DummyCar, {5, 2, 7.5f});
  // Controller and object are switched off separately: activating the root shows the car, but it
  // does not drive until the controller is enabled as well.
  car.SetEnabled(false);
  root.SetActive(false);
  return root;
}

// A placeholder bike on the kerb and the bike-kit bike that takes its place.
GameObject& PreparedBike(int n, const Color& paint, Transform& holder) {
  // Two objects stand for one bike. The placeholder carries the looks, the tag and the trigger,
  // while the rideable bike waits inactive beside it under the same holder.
  GameObject& placeholder = GameObject::Create("Prepared Bike " + std::to_string(n));
  placeholder.transform().SetParent(&holder, false);
  Transform& t = placeholder.transform();
  PrimitivePart(PrimitiveType::Cube, "Frame", t, {0, 0.5f, 0}, {0.3f, 0.45f, 1.5f}, Paint(paint));
  // The tyres are cylinders turned 90 degrees about Z so that their axis lies across the bike.
  // Centred at 0.33, half their 0.66 diameter, they touch the ground at height 0.
  for (float z : {0.75f, -0.75f})
    PrimitivePart(PrimitiveType::Cylinder, "Tyre", t, {0, 0.33f, z}, {0.66f, 0.06f, 0.66f}, Paint({0.08f, 0.08f, 0.08f, 1}),
                  {0, 0, 90});
  placeholder.SetTag(std::string(Tags::MotorCycle));
  placeholder.SetLayer(Layers::PreparedVehicle);
  // The trigger sits on the placeholder itself, not on a child as with the cars, so it shares the
  // root's tag and layer.
  BoxCollider& box = placeholder.AddComponent<BoxCollider>();
  box.SetSize({3.5f, 2, 4});
  box.SetCenter({0, 0.8f, 0});
  box.SetIsTrigger(true);
  BikeControl& real = BuildYardBike(("Prepared Bike Ride " + std::to_string(n)).c_str(), {}, Quaternion::identity, paint);
  // Untagged, so that the rideable bike is not taken for a second placeholder.
  real.gameObject().SetTag(std::string(Tags::Untagged));
  real.gameObject().transform().SetParent(&holder, false);
  real.gameObject().SetActive(false);
  // This link is the way from the placeholder to its rideable bike. The index equals the bike's
  // position in the handler's list, because the caller adds the bikes in the order of n.
  placeholder.AddComponent<BikeIndicationViaIndex>().realBikeObject = GO(real.gameObject());
  placeholder.GetComponent<BikeIndicationViaIndex>()->index = n;
  placeholder.SetActive(false);
  return placeholder;
}

// The rig is a switch: whatever is parented to it appears and disappears with this one object, so
// its children can be left active.
GameObject& Rig(const char* name) {
  GameObject& rig = GameObject::Create(name);
  rig.SetActive(false);
  return rig;
}

Canvas& RigCanvas(GameObject& rig, const char* name) {
  Canvas& c = MakeCanvas(name, 6);
  c.transform().SetParent(&rig.transform(), false);
  return c;
}

// The camera comes back active with its own listener, so the caller must keep it from running
// beside the hero's: the car camera is switched off directly, the helicopter's hides under its
// inactive rig.
GameObject& ChaseCamera(const char* name) {
  GameObject& go = GameObject::Create(name);
  go.SetTag("MainCamera");
  Camera& lens = go.AddComponent<Camera>();
  lens.SetClearFlags(CameraClearFlags::Skybox);
  lens.SetFarClipPlane(900);
  go.AddComponent<AudioListener>();
  return go;
}

// Windows are appended in call order, and that order is their index: free ride 0, vehicles 1,
// mission 2. Reordering the calls renumbers them.
void Window(Transform& parent, const char* name, const char* title, std::vector<GO>& windows) {
  RectTransform& w = Fill(parent, name, 160);
  Panel(w, {0.08f, 0.1f, 0.16f, 0.95f});
  Label(w, "Title", title, 56, {0.5f, 1}, {0, -90}, {900, 90});
  w.gameObject().SetActive(false);
  windows.emplace_back(w.gameObject());
}

}  // namespace

// The canvas, hero and camera must be set, since they are dereferenced unchecked; `skins` may be
// null, and then RESTART runs only the handler's own operation.
void AddGameplayUiHandler(const UiHandlerScene& scene) {
  GameObject& host = GameObject::Create("UiHandler");
  host.SetActive(false);  // wakes once filled
  UiHandler& ui = host.AddComponent<UiHandler>();
  GameObject& hero = *scene.hero;
  Transform& canvas = scene.canvas->transform();
  ui.heroObject = ui.heroPlayer = GO(hero);
  ui.heroCamera = GO(*scene.camera);
  Detection(hero);

  // Spawn points beside the hero's start.
  ui.bikeAndCarSpawnPosition = Ref<Transform>(Point("Bike And Car Spawn Position", host.transform(), {}));
  // Offsets are turned by the start facing. With a yaw of 90 degrees, (-3, 0.3, 5) becomes (5,
  // 0.3, 3), still three to the left and five ahead. These points stay at the start and do not
  // follow the hero.
  ui.bikeAndCarSpawnPosition->SetPositionAndRotation(scene.start + scene.facing * Vector3(-3, 0.3f, 5), scene.facing);
  ui.heliPosition = Ref<Transform>(Point("Heli Position", host.transform(), {}));
  ui.heliPosition->SetPositionAndRotation(scene.start + scene.facing * Vector3(0, 0.5f, 16), scene.facing);

  // Prepared vehicles.
  GameObject& holder = GameObject::Create("Prepared Vehicles");
  holder.transform().SetParent(&host.transform(), false);
  const Color paints[] = {{0.95f, 0.8f, 0.1f, 1}, {0.6f, 0.2f, 0.7f, 1}};
  // Cars and bikes share the index and the paint, so entry i of both lists has the same colour.
  for (int i = 0; i < 2; ++i) {
    ui.cars.emplace_back(PreparedCar(i, paints[i], holder.transform()));
    ui.bikes.emplace_back(PreparedBike(i, paints[i], holder.transform()));
  }
  // Unlike the cars and bikes, the helicopter gets no enter trigger and no enter button here.
  GameObject& heli = BuildHelicopter("Prepared Helicopter 0", {}, Quaternion::identity, false);
  heli.transform().SetParent(&holder.transform(), false);
  heli.SetActive(false);
  ui.helis.emplace_back(heli);

  // The car rig: pedals, its camera and the way out.
  GameObject& carRig = Rig("UiHandler Car Rig");
  kit::car::ControlsCanvas& pedals = kit::car::ControlsCanvas::Create("UiHandler Car Controls", 5);
  pedals.transform().SetParent(&carRig.transform(), false);
  pedals.gameObject().SetActive(true);  // shown with its rig
  Canvas& carCanvas = RigCanvas(carRig, "UiHandler Car Canvas");
  Button& carOut = HandlerButton(carCanvas.transform(), "CarOutButton", "CAR OUT", {1, 1}, {-180, -330}, ui, "CarOut", "UiCarOut");
  ui.carObject = GO(carRig);
  ui.carOutBtn = GO(carOut.gameObject());
  // This camera stands outside the car rig, so showing the rig does not show it; the handler holds
  // it as a separate reference.
  GameObject& carCamera = ChaseCamera("UiHandler Car Camera");
  auto& chase = carCamera.AddComponent<kit::car::Camera>();
  chase.thirdPersonDistance = 6.5f;
  chase.thirdPersonHeight = 2.2f;
  carCamera.SetActive(false);
  ui.carCamera = GO(carCamera);

  // The bike rig.
  GameObject& bikeRig = Rig("UiHandler Bike Rig");
  Canvas& bikeCanvas = RigCanvas(bikeRig, "UiHandler Bike Canvas");
  Button& bikeOut = HandlerButton(bikeCanvas.transform(), "BikeOutButton", "BIKE OUT", {1, 1}, {-180, -330}, ui, "BikeOut", "UiBikeOut");
  ui.bikeObject = GO(bikeRig);
  ui.bikeOutBtn = GO(bikeOut.gameObject());

  // The helicopter rig: a camera rig following it, and the way out.
  GameObject& heliRig = Rig("UiHandler Helicopter Rig");
  GameObject& follow = GameObject::Create("Heli Camera Rig");
  follow.transform().SetParent(&heliRig.transform(), false);
  ui.heliCamera = Ref<FollowTargetCamera>(follow.AddComponent<FollowTargetCamera>());
  GameObject& heliLens = ChaseCamera("Heli Camera");
  heliLens.transform().SetParent(&follow.transform(), false);
  // From 6 up and 16 back, a 15 degree downward tilt drops the line of sight by about 4.3 at the
  // target, so the view centre passes roughly 1.7 above the followed point.
  heliLens.transform().SetLocalPosition({0, 6, -16});
  heliLens.transform().SetLocalEulerAngles({15, 0, 0});
  Canvas& heliCanvas = RigCanvas(heliRig, "UiHandler Helicopter Canvas");
  HandlerButton(heliCanvas.transform(), "ExitHeliButton", "HELI OUT", {1, 1}, {-180, -330}, ui, "ExitHeli", "UiHeliOut");
  ui.heliObject = GO(heliRig);

  // On foot: the enter buttons (shown near a prepared vehicle) and the call-ups.
  Button& carIn = HandlerButton(canvas, "CarInButton", "CAR IN", {1, 0.5f}, {-180, -120}, ui, "CarIn", "UiCarIn");
  // A second binding on the same click takes the button away once the hero is in; the bike's
  // button below works the same way.
  OnClick(carIn, carIn.gameObject(), "SetActive", false);
  carIn.gameObject().SetActive(false);
  ui.carInBtn = GO(carIn.gameObject());
  Button& bikeIn = HandlerButton(canvas, "BikeInButton", "BIKE IN", {1, 0.5f}, {-180, -210}, ui, "BikeIn", "UiBikeIn");
  OnClick(bikeIn, bikeIn.gameObject(), "SetActive", false);
  bikeIn.gameObject().SetActive(false);
  ui.bikeInBtn = GO(bikeIn.gameObject());
  // The closing 0 is passed to the operation and picks the first entry of the matching list.
  HandlerButton(canvas, "CallCarButton", "CALL CAR", {0.5f, 1}, {130, -60}, ui, "GetCar", "UiCallCar", 0);
  HandlerButton(canvas, "CallBikeButton", "CALL BIKE", {0.5f, 1}, {345, -60}, ui, "GetBike", "UiCallBike", 0);
  HandlerButton(canvas, "CallHeliButton", "CALL HELI", {0.5f, 1}, {560, -60}, ui, "GetHeli", "UiCallHeli", 0);

  // The advert warning, over everything but the advert.
  Canvas& top = MakeCanvas("UiHandler Canvas", 8);
  RectTransform& warning = Rect(top.transform(), "AdWarning", {0.5f, 1}, {0, -150}, {760, 90});
  Panel(warning, {0.1f, 0.1f, 0.12f, 0.85f});
  Label(warning, "Text", "Advert in a moment...", 40, {0.5f, 0.5f}, {0, 0}, {740, 80});
  warning.gameObject().SetActive(false);
  ui.adWarningUI = GO(warning.gameObject());

  // The mission offer.
  RectTransform& popup = Rect(top.transform(), "MissionPopup", {0.5f, 0.5f}, {0, 0}, {900, 420});
  Panel(popup, {0.08f, 0.1f, 0.16f, 0.95f});
  Label(popup, "Heading", "NEW MISSION", 52, {0.5f, 1}, {0, -70}, {860, 80});
  // The text starts empty and is kept by the handler, so it can be rewritten while the popup is
  // open.
  ui.countdownText = Ref<Text>(Label(popup, "Countdown", "", 36, {0.5f, 0.5f}, {0, 0}, {860, 60}));
  HandlerButton(popup, "AcceptButton", "ACCEPT", {0.5f, 0}, {-150, 80}, ui, "OnAcceptButtonPressed", "UiAcceptMission");
  Button& cancel = HandlerButton(popup, "CancelButton", "CANCEL", {0.5f, 0}, {150, 80}, ui, "CancelMission", "UiCancelMission");
  OnClick(cancel, popup.gameObject(), "SetActive", false);
  popup.gameObject().SetActive(false);
  ui.missionPopup = GO(popup.gameObject());

  // The tab window: it pauses the game under it.
  Canvas& tabs = MakeCanvas("Tab Window", 9);
  // The backdrop covers the screen and takes the presses, so nothing beneath it can be clicked
  // while the window is open.
  Panel(Fill(tabs.transform(), "Backdrop"), {0, 0, 0, 0.5f}, "Background").raycastTarget = true;
  Window(tabs.transform(), "Free Ride Window", "FREE RIDE", ui.tabWindows);
  Window(tabs.transform(), "Vehicles Window", "VEHICLES", ui.tabWindows);
  Window(tabs.transform(), "Mission Window", "MISSION", ui.tabWindows);
  // TAB and RESUME share the virtual button UiTab. Each hides itself and shows the other, so one
  // key opens and closes the window; dropping either SetActive binding would leave both answering
  // it, or neither.
  Button& tab = HandlerButton(canvas, "TabButton", "TAB", {0.5f, 1}, {-400, -60}, ui, "OpenTab", "UiTab");
  OnClick(tab, ui, "PauseGame");
  OnClick(tab, tabs.gameObject(), "SetActive", true);
  OnClick(tab, tab.gameObject(), "SetActive", false);
  Button& resume = HandlerButton(tabs.transform(), "ResumeButton", "RESUME", {0.5f, 0}, {0, 220}, ui, "ResumeGame", "UiTab");
  OnClick(resume, tabs.gameObject(), "SetActive", false);
  OnClick(resume, tab.gameObject(), "SetActive", true);
  tabs.gameObject().SetActive(false);

  // The fail panel, with restart and home.
  Canvas& fail = MakeCanvas("Fail Panel", 9);
  Panel(Fill(fail.transform(), "Backdrop"), {0.2f, 0.02f, 0.02f, 0.8f}, "Background").raycastTarget = true;
  Label(fail.transform(), "Title", "MISSION FAILED", 64, {0.5f, 0.5f}, {0, 120}, {1000, 100});
  Button& restart = HandlerButton(fail.transform(), "RestartButton", "RESTART", {0.5f, 0.5f}, {-150, -60}, ui, "RestartGame", "UiRestart");
  // The scene reload itself: the hero's own scene at time scale 1.
  if (scene.skins) restart.onClick.Bind(Ref<Object>(scene.skins), "Restart");
  Button& home = HandlerButton(fail.transform(), "HomeButton", "HOME", {0.5f, 0.5f}, {150, -60}, ui, "Home", "UiHome");
  GameObject& homeLoad = GameObject::Create("Fail Home Loading");
  homeLoad.transform().SetParent(&fail.transform(), false);
  homeLoad.SetActive(false);
  // The loader is added to an object that is already inactive, so it cannot start before its scene
  // name is set and HOME activates it.
  homeLoad.AddComponent<LoadingBarWithScene>().sceneToLoad = "MainMenu";
  OnClick(home, homeLoad, "SetActive", true);
  fail.gameObject().SetActive(false);
  ui.failPanel = GO(fail.gameObject());

  // Nothing that the handler reads on waking may be filled in after this line.
  host.SetActive(true);
}

}  // namespace content
