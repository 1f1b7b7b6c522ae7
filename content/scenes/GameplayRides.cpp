// The skins handler's helicopter, water creature and boat rides in scenes 2 and 3: the ridden
// copies and their parked ones at the town's spots with their markers, the ride cameras and
// canvases with their exit buttons, the teleport locations, the tank mission's vehicles and
// points, and the ramp the car and bike buttons put down.
#include "content/scenes/GameplayRides.h"

#include <string>

#include "content/TagsAndLayers.h"
#include "content/prefabs/PrimitivePart.h"
#include "content/prefabs/rides/RideCreatures.h"
#include "content/prefabs/vehicles/Craft.h"
#include "content/prefabs/vehicles/DrivableCars.h"
#include "content/town/Town.h"
#include "content/ui/MenuWidgets.h"
#include "content/ui/RideControls.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "hero/FollowTargetCamera.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroUIManager.h"
#include "minigames/modes/RQ_HelicopterModeController.h"
#include "minigames/rides/DolphineCameraFollow.h"
#include "missions/levels/DummyRobots.h"
#include "missions/warzone/WarzoneHandler.h"

namespace content {

using namespace engine;
using namespace content::ui;
using GO = Ref<GameObject>;

namespace {

// Each call makes a new material, so even the two gate posts share none and one part can be
// repainted alone.
std::shared_ptr<Material> Paint(const Color& c) { return Material::Create(ShaderKind::Lit, c); }

// A marker the hero's contact child offers when he walks up: the kind is set on its DummyRobots.
GameObject& Marker(const char* name, const Vector3& at, const Quaternion& facing, const Vector3& size,
                   void (*kind)(DummyRobots&)) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetPositionAndRotation(at, facing);
  go.SetTag(std::string(Tags::Robot));
  go.SetLayer(Layers::Door);
  BoxCollider& trigger = go.AddComponent<BoxCollider>();
  trigger.SetIsTrigger(true);
  trigger.SetSize(size);
  // The box is raised by half its height so that it stands on the place instead of being sunk into
  // it: a size of 4 up puts the centre at 2, and the trigger reaches from 0 to 4.
  trigger.SetCenter({0, size.y / 2, 0});
  // The kind is a plain function pointer, so a caller's lambda can set fixed flags but cannot
  // capture anything.
  kind(go.AddComponent<DummyRobots>());
  return go;
}

// Hands the skins handler a whole set: parked craft, ridden craft, marker, camera rig, canvas and
// buttons. If the town lacks the spot, the error is logged before any of it is built, the
// handler's helicopter fields stay as they were, and the other rides are still added.
void Helicopters(Town& town, Canvas& gameplay, RQ_HeroPlayerSkinsHandler& skins) {
  Ref<Transform> spot = town.Place("Spot Helicopter");
  if (!spot) return Log::Error("Gameplay: the town has no place 'Spot Helicopter'");
  // The one on the pad from the craft is free to take.
  GO parked = GameObject::Find("Parked Helicopter");
  // Looked up by name first, so a helicopter already standing on the pad is used and a second one
  // is not put on top of it.
  if (!parked) parked = GO(BuildHelicopter("Parked Helicopter", spot->position(), spot->rotation(), false));
  skins.DummyHelicopter = {parked};
  GameObject& ride = BuildHelicopter("Ride Helicopter", spot->position(), spot->rotation(), true);
  // The ridden copy stands on the same spot as the parked one, so it starts inactive to keep the
  // two from overlapping.
  ride.SetActive(false);
  skins.Helicopter = {GO(ride)};
  GameObject& free = Marker("Helicopter Marker", spot->position(), spot->rotation(), {9, 4, 9}, [](DummyRobots& d) {
    d.HelicopterBool = true;
    d.FreeHeliCopter = true;
  });
  skins.EnviormentHeliCopter = GO(free);

  // The follow rig eases onto the helicopter; its lens sits behind and above.
  GameObject& rig = GameObject::Create("Helicopter Camera");
  // The follower sits on the rig and the lens is its child, so the lens keeps its own offset of 6
  // up and 16 back, whatever the rig does. Put on the lens itself, the follower would work against
  // that offset.
  rig.AddComponent<FollowTargetCamera>();
  GameObject& lens = RideLens("Lens", &rig.transform());
  lens.transform().SetLocalPosition({0, 6, -16});
  lens.transform().SetLocalEulerAngles({14, 0, 0});
  // Switching off the rig takes the lens with it, so the handler needs to hold only this one
  // object.
  rig.SetActive(false);
  skins.HelicopterCamera = GO(rig);

  Canvas& canvas = RideCanvas("Helicopter Canvas", 4);
  // The handler's method is given as text, so the compiler will not notice a rename. The string
  // must keep the method's exact spelling, "Spwan" included; the same goes for the other ride
  // buttons.
  skins.HelicopterExitButton = GO(RideButton(canvas.transform(), "Exit", "EXIT", "ExitCreature", {1, 1}, {-340, -230},
                                             skins, "DisableSpwanHelicopter"));
  skins.HelicopterCanvas = GO(canvas.gameObject());
  // The FLY HELI, RIDE and BOAT buttons share one anchor and offset on the gameplay canvas, so
  // they would cover each other if shown together. Each starts hidden.
  GameObject& take = RideButton(gameplay.transform(), "HelicopterButton", "FLY HELI", "EnterRide", {1, 0},
                                {-670, 420}, skins, "SpawnHelicopter");
  take.SetActive(false);
  skins.HelicopterButton = GO(take);
}

// Fills two lists in step, so that one index means the same creature in both the ridden and the
// parked list. Entries are appended, not assigned as for the helicopter, so a second call would
// double them.
void Creatures(Town& town, Canvas& gameplay, RQ_HeroPlayerSkinsHandler& skins) {
  Ref<Transform> spot = town.Place("Spot Crocodile");
  if (!spot) return Log::Error("Gameplay: the town has no place 'Spot Crocodile'");
  for (int i = 0; i < 3; ++i) {
    // The cast ties the list order to the first three values of the enum; reordering those changes
    // which creature an index gives.
    const auto kind = static_cast<WaterCreature>(i);
    skins.Crocodile.emplace_back(BuildRideCreature(kind));
    GameObject& parked = BuildParkedCreature(kind);
    // The three parked creatures stand in a row across the spot: i of 0, 1 and 2 gives offsets of
    // -6, 0 and 6. Multiplying by the spot's rotation turns the row with the spot.
    parked.transform().SetPositionAndRotation(spot->position() + spot->rotation() * Vector3((i - 1) * 6.0f, 0, 0),
                                              spot->rotation());
    skins.DummyCrocodile.emplace_back(parked);
  }
  // One marker serves the whole row: 20 wide, it reaches from -10 to 10 and so takes in the outer
  // creatures at -6 and 6.
  skins.EnviormentCrocodile = GO(Marker("Crocodile Marker", spot->position(), spot->rotation(), {20, 4, 8},
                                        [](DummyRobots& d) {
                                          d.CrocodileBool = true;
                                          d.Count = 1;
                                        }));

  GameObject& camera = RideLens("Crocodile Camera", nullptr);
  // There is no rig here; the follower moves the lens object itself, so the pose set below, 4 up
  // and 9 back from the spot, is only where it starts.
  camera.AddComponent<DolphineCameraFollow>();
  camera.transform().SetPositionAndRotation(spot->position() + spot->rotation() * Vector3(0, 4, -9),
                                            spot->rotation() * Quaternion::Euler(15, 0, 0));
  camera.SetActive(false);
  skins.CrocodileCamera = GO(camera);

  Canvas& canvas = RideCanvas("Crocodile Canvas", 4);
  skins.CrocodileExitButton = GO(RideButton(canvas.transform(), "Exit", "EXIT", "ExitCreature", {1, 1}, {-340, -230},
                                            skins, "DisableSpwanCrocodile"));
  skins.CrocodileCanvas = GO(canvas.gameObject());
  GameObject& take = RideButton(gameplay.transform(), "CrocodileButton", "RIDE", "EnterRide", {1, 0}, {-670, 420},
                                skins, "SpawnCrocodile");
  take.SetActive(false);
  skins.CrocodileButton = GO(take);
}

void Boats(Town& town, Canvas& gameplay, RQ_HeroPlayerSkinsHandler& skins, RQ_HeroUIManager& ui) {
  Ref<Transform> spot = town.Place("Spot Boat");
  if (!spot) return Log::Error("Gameplay: the town has no place 'Spot Boat'");
  GameObject& marker = Marker("Boat Marker", spot->position(), spot->rotation(), {6, 3, 9},
                              [](DummyRobots& d) { d.BoatBool = true; });
  // The parked boat from the craft goes with its marker, hidden while its copy is ridden.
  if (GO parked = GameObject::Find("Player Boat")) parked->transform().SetParent(&marker.transform(), true);
  skins.EnviormentBoat = GO(marker);
  GameObject& ride = Instantiate(BuildPlayerBoatTemplate(), spot->position(), spot->rotation());
  ride.SetName("Ride Boat");
  ride.SetActive(false);
  // The game's boats by number (the ship rescue rides number 13): all of them this one boat.
  skins.Boat.assign(14, GO(ride));

  // The boat gets no canvas of its own. Its exit button goes on the car canvas, or on the gameplay
  // canvas when there is none, and so has to be hidden by itself.
  Transform& exitParent = ui.CPC_Canvas ? ui.CPC_Canvas->transform() : gameplay.transform();
  GameObject& exit =
      RideButton(exitParent, "BoatExitButton", "EXIT", "ExitCreature", {1, 1}, {-340, -230}, skins, "DisableSpwanBoat");
  exit.SetActive(false);
  skins.BoatExitButton = GO(exit);
  GameObject& take =
      RideButton(gameplay.transform(), "BoatButton", "BOAT", "EnterRide", {1, 0}, {-670, 420}, skins, "SpawnBoat");
  take.SetActive(false);
  skins.BoatButton = GO(take);
}

// Builds the gate and the points as children in the mission's own space, so moving or turning the
// town's place carries them all along.
void TankMission(Town& town, RQ_HeroPlayerSkinsHandler& skins) {
  Ref<Transform> place = town.Place("MiniGame TankMission");
  if (!place) return Log::Error("Gameplay: the town has no place 'MiniGame TankMission'");
  GameObject& mission = GameObject::Create("Tank Mission");
  mission.transform().SetPositionAndRotation(place->position(), place->rotation());
  Transform& m = mission.transform();
  for (float side : {-1.0f, 1.0f})
    PrimitivePart(PrimitiveType::Cube, "Gate Post", m, {side * 8, 2, 0}, {0.6f, 4, 0.6f}, Paint({0.35f, 0.3f, 0.2f, 1}));
  // The posts stand at -8 and 8 and are 0.6 thick, so a bar 16.6 long ends flush with their outer
  // faces. At 4.2 up and 0.5 thick, its underside is at 3.95, just below the post tops at 4.
  PrimitivePart(PrimitiveType::Cube, "Gate Bar", m, {0, 4.2f, 0}, {16.6f, 0.5f, 0.5f}, Paint({0.6f, 0.5f, 0.2f, 1}));
  skins.TankMissionSpwanPoint = Ref<Transform>(ChildNode("Player Point", m, {0, 0.3f, -6}).transform());
  GameObject& templates = GameObject::Create("Tank Mission Vehicles");
  // The holder is switched off before the cars go under it; otherwise setting them active below
  // would wake the templates themselves. It is also kept apart from the mission object, so showing
  // the mission does not wake them either.
  templates.SetActive(false);
  const Color paints[] = {{0.35f, 0.4f, 0.25f, 1}, {0.3f, 0.33f, 0.22f, 1}};
  for (int i = 0; i < 2; ++i) {
    GameObject& car = BuildDrivableCarTemplate(("Tank Mission Target " + std::to_string(i + 1)).c_str(), paints[i]);
    car.transform().SetParent(&templates.transform(), false);
    car.SetActive(true);  // active under the inactive holder, so copies wake
    skins.TankMissionVehicles.emplace_back(car);
    // Vehicles and points are filled in the same pass, so index 0 pairs the first car with the
    // point at -10 and index 1 the second with the one at 10. Both points lie 30 ahead, turned 180
    // degrees to face the gate.
    skins.TankMissionVehiclePoints.emplace_back(
        ChildNode(("Target Point " + std::to_string(i + 1)).c_str(), m, {(i ? 10.0f : -10.0f), 0.3f, 30}, {0, 180, 0})
            .transform());
  }
  mission.SetActive(false);
  skins.TankMission = GO(mission);
}

void Ramps(RQ_HeroPlayerSkinsHandler& skins, RQ_HeroUIManager& ui) {
  GameObject& ramp = GameObject::Create("Ramp");
  PrimitivePart(PrimitiveType::Cube, "Deck", ramp.transform(), {0, 0.9f, 0}, {4, 0.3f, 7}, Paint({0.55f, 0.45f, 0.3f, 1}),
                {-15, 0, 0});
  BoxCollider& deck = ramp.AddComponent<BoxCollider>();
  deck.SetCenter({0, 0.9f, 0});
  deck.SetSize({4, 0.3f, 7});
  // The ramp kept as the prefab is an object in the scene, so it is hidden here.
  ramp.SetActive(false);
  skins.rampPrefab = GO(ramp);
  if (ui.CPC_Canvas) {
    // RAMP and RESET continue the row at the height of the boat's EXIT: offsets -340, -520 and
    // -700, each 180 further left.
    skins.RampButton = GO(RideButton(ui.CPC_Canvas->transform(), "RampButton", "RAMP", "Ramp", {1, 1}, {-520, -230},
                                     skins, "SpawnRamp"));
    RideButton(ui.CPC_Canvas->transform(), "ResetCarButton", "RESET", "ResetCar", {1, 1}, {-700, -230}, skins,
               "ResetCar");
  }
  // The bike canvas has its own ramp button, calling a different method. The handler's RampButton
  // field refers only to the one on the car canvas.
  if (skins.MotorCycleCanvas)
    RideButton(skins.MotorCycleCanvas->transform(), "RampButton", "RAMP", "Ramp", {1, 1}, {-520, -230}, skins,
               "SpawnRampBike");
}

// The gameplay canvas's on-foot controls that a ride puts away while it is the player body.
void OnFootControls(Canvas& gameplay, RQ_HeroPlayerSkinsHandler& skins) {
  // Controls are matched by name, and a name that is not found is skipped without a message.
  // Renaming one on the canvas therefore silently drops it from the list, and it would stay on
  // screen during a ride.
  for (const char* name : {"JumpButton", "SprintButton", "CrouchButton", "ShootButton", "LazerEyeButton", "Crosshair",
                           "ScreenCrosshair", "VehicleEnterButton", "BikeGetOnButton", "HookButton", "ThrowRopeButton",
                           "LockOnButton", "HookCounter", "RopeCounter", "SwimControls", "FlightControls"})
    if (Ref<Transform> control = gameplay.transform().Find(name)) skins.OnFootControls.emplace_back(control->gameObject());
}

}  // namespace

void AddRides(Town& town, Canvas& gameplay, RQ_HeroPlayerSkinsHandler& skins, RQ_HeroUIManager& ui) {
  // The craft and cars built here draw from the shared random stream; the town's walkers and
  // the runs that replay them keep the draws they had.
  const Random::State random = Random::GetState();
  skins.teleportLocations = town.teleportLocations;
  // A handler that is already set is kept. Otherwise this takes whatever the instance holds at
  // this moment, so it has to be set before this call to be picked up.
  if (!skins._WarzoneHandler) skins._WarzoneHandler = WarzoneHandler::instance;
  // The car mode's guard asks for the destruction mode's controller; the mode comes with the mini-games.
  if (!skins._HelicopterModeController)
    skins._HelicopterModeController =
        GameObject::Create("Helicopter Mode Controller").AddComponent<RQ_HelicopterModeController>();
  // Made as a child of the selected player, 10 ahead and half a unit up, so the point moves and
  // turns with him. A position that is already set is left alone.
  if (auto hero = skins._SuperHeroController; hero && !hero->VehicleSpwanPosition && skins.SelectedPlayer)
    hero->VehicleSpwanPosition = GO(ChildNode("VehicleSpwanPosition", skins.SelectedPlayer->transform(), {0, 0.5f, 10}));
  OnFootControls(gameplay, skins);
  Helicopters(town, gameplay, skins);
  Creatures(town, gameplay, skins);
  Boats(town, gameplay, skins, ui);
  TankMission(town, skins);
  Ramps(skins, ui);
  // A helper that returns early ends only itself, so this line is still reached. Anything added
  // that draws random numbers belongs above it, and a return added above it would leave the stream
  // advanced.
  Random::SetState(random);
}

}  // namespace content
