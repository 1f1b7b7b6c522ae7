// Scenes 2 and 3: the town with the boy (scene 2) or the girl (scene 3) dressed as saved at the
// start of the park path, the third-person camera, the gameplay controls, and a way back to the
// menu. --free-camera looks round the town instead (the hero then stands still); --start-at puts
// the hero at another place of the town or at a named object.
#include "abilities/swimming/qvSwimmingMelee.h"
#include "abilities/swimming/qvWaterAmbient.h"
#include "content/scenes/GameplayLockOn.h"
#include "content/prefabs/hero/Hero.h"
#include "content/scenes/GameplayHeroRides.h"
#include "content/scenes/GameplayOffers.h"
#include "content/prefabs/hero/HeroFlight.h"
#include "content/prefabs/town/HarbourSwimming.h"
#include "content/prefabs/world/TownPopulation.h"
#include "content/prefabs/town/LookoutTower.h"
#include "content/scenes/GameplayScene.Craft.h"
#include "content/scenes/GameplayJungleStunt.h"
#include "content/scenes/GameplayShooting.h"
#include "content/scenes/GameplayWarzone.h"
#include "content/scenes/GameplayScene.Walls.h"
#include "content/scenes/GameplayCatchModes.h"
#include "content/scenes/GameplayCreatures.h"
#include "content/scenes/GameplayFairground.h"
#include "content/scenes/GameplayStoryMissions.h"
#include "content/scenes/GameplayRides.h"
#include "content/prefabs/vehicles/SeatedBus.h"
#include "content/prefabs/vehicles/SeatedCar.h"
#include "content/prefabs/vehicles/TrafficCars.h"
#include "content/prefabs/vehicles/TrafficTargets.h"
#include "content/scenes/GameplayBikeControls.h"
#include "content/scenes/GameplayMotorcycle.h"
#include "content/scenes/GameplayHeroManagers.h"
#include "content/scenes/GameplayWeapons.h"
#include "content/scenes/GameplayTornado.h"
#include "content/scenes/GameplayUiHandler.h"
#include "content/scenes/GameplayLevels.h"
#include "content/scenes/GameplayAmbulanceLevels.h"
#include "content/scenes/GameplayScreenFades.h"
#include "content/scenes/GameplayTaskMissions.h"
#include "content/scenes/GameplayMissions.h"
#include "content/scenes/GameplayHeroHelpers.h"
#include "content/scenes/GameplayWeaponHelpers.h"
#include "content/prefabs/vehicles/ArmedVehicles.h"
#include "content/ui/GameplayHud.h"
#include "content/scenes/GameplayGrapple.h"
#include "content/scenes/GameplayCulling.h"
#include "content/scenes/GameplayRoute.h"
#include "content/town/FreeCamera.h"
#include "content/town/Town.h"
#include "content/town/TownBounds.h"
#include "content/town/TownPlaces.h"
#include "content/Game.h"
#include "content/TagsAndLayers.h"
#include "content/ui/MenuWidgets.h"
#include "content/ui/QualityObjects.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "hero/RQ_DistanceTracker.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "hero/qvThirdPersonCamera.h"
#include "kits/carphysics/ControlsCanvas.h"
#include "kits/minimap/Minimap.h"
#include "kits/traffic/Traffic.h"
#include "vehicles/game/TrafficCarSpawner.h"
#include "vehicles/game/VehicleNavigation.h"
#include "vehicles/game/VehicleSpawner.h"
#include "vehicles/seated/qvCarAssistant.h"

#include <algorithm>

namespace content {

using namespace engine;
using namespace content::ui;

namespace {

// Well over the right shoulder: the crosshair's line of sight passes clear of the hero, so what
// he aims at in the street is never behind him.
constexpr float kShoulder = 1.0f;

// The rig on the main camera: "default" behind the hero, "Aiming" close over his shoulder, and
// in the water nearer and lower at the surface, a little farther under water.
// The hook's pull and the rope's arc: pulled back and up a little, so the roofs stay in view.
void AddGrapplingCameraStates(com::tarvel::games::qvThirdPersonCamera& rig, const kit::chr::CameraState& normal) {
  kit::chr::CameraState hook = normal;
  hook.name = "GrapplingHookMove";
  hook.defaultDistance = 4.5f;
  hook.maxDistance = 8;
  hook.height = 2;
  kit::chr::CameraState rope = hook;
  rope.name = "GrapplingRope";
  rope.defaultDistance = 4;
  rig.states.push_back(hook);
  rig.states.push_back(rope);
}

void HeroCamera(GameObject& camera) {
  auto& rig = camera.AddComponent<com::tarvel::games::qvThirdPersonCamera>();
  kit::chr::CameraState normal("default");
  normal.defaultDistance = 3.2f;
  normal.minDistance = 1.2f;
  normal.maxDistance = 7;
  normal.height = 1.8f;
  normal.right = kShoulder;
  normal.yMinLimit = -45;
  normal.yMaxLimit = 70;
  kit::chr::CameraState aiming("Aiming");
  aiming.defaultDistance = 1.3f;
  aiming.minDistance = 0.8f;
  aiming.maxDistance = 2;
  aiming.height = 1.55f;
  aiming.right = 0.8f;
  aiming.yMinLimit = -50;
  aiming.yMaxLimit = 60;
  aiming.xMouseSensitivity = aiming.yMouseSensitivity = 2;
  // Getting in and out of a car: a little higher and further back, so the car stays in view.
  kit::chr::CameraState boarding("CarRider_Boarding");
  boarding.defaultDistance = 4.5f;
  boarding.minDistance = 2;
  boarding.maxDistance = 6;
  boarding.height = 1.9f;
  boarding.right = 0.2f;
  boarding.yMinLimit = -30;
  boarding.yMaxLimit = 60;
  kit::chr::CameraState swimIdle("SwimIdle");
  swimIdle.defaultDistance = 2.8f;
  swimIdle.minDistance = 1.2f;
  swimIdle.maxDistance = 5;
  swimIdle.height = 1.6f;
  swimIdle.right = 0.35f;
  swimIdle.yMinLimit = -40;
  swimIdle.yMaxLimit = 60;
  kit::chr::CameraState swimSurface = swimIdle;
  swimSurface.name = "SwimAboveWater";
  swimSurface.defaultDistance = 3;
  swimSurface.height = 1.55f;
  swimSurface.right = 0.2f;
  kit::chr::CameraState swimUnder = swimIdle;
  swimUnder.name = "SwimUnderWater";
  swimUnder.defaultDistance = 3.6f;
  swimUnder.maxDistance = 6;
  swimUnder.height = 1.3f;
  swimUnder.right = 0.3f;
  swimUnder.yMinLimit = -70;  // under water the hero swims where the camera looks, down too
  swimUnder.yMaxLimit = 70;
  rig.states = {normal, aiming, swimIdle, swimSurface, swimUnder, boarding};
  AddGrapplingCameraStates(rig, normal);
  AddMotorcycleCameraState(rig);
  rig.states.push_back(SoftFlyingCameraState());
  for (const kit::chr::CameraState& s : WallRunCameraStates()) rig.states.push_back(s);
  // Parked and passing cars too: the camera would otherwise sit inside one behind the hero.
  // And the world's edge: at the wall it looks on from this side.
  rig.cullingLayer =
      (1 << Layers::Default) | (1 << Layers::Props) | (1 << Layers::Traffic) | (1 << Layers::WorldBounds);
}

// The town's traffic round `player` (the hero; the free camera while it looks round).
void Traffic(Town& town, Transform& player, GameObject& wreck) {
  auto& traffic = GameObject::Create("Traffic").AddComponent<kit::traffic::System>();
  traffic.lanes = town.lanes;
  traffic.player = Ref<Transform>(player);
  traffic.templates = BuildTrafficTemplates();
  // A traffic car blown up leaves the wreck's explosion.
  for (auto& t : traffic.templates)
    if (auto record = t->GetComponent<TrafficCarSpawner>()) record->DummyCar = Ref<GameObject>(wreck);
  FitTrafficBlasts(traffic.templates, wreck);
  traffic.obstacleLayers = (1 << Layers::Default) | (1 << Layers::Player) | (1 << Layers::Enemy) |
                           (1 << Layers::Pedestrian) | (1 << Layers::Props) | (1 << Layers::Traffic) |
                           (1 << Layers::Vehicle);
  traffic.spawnBlockLayers = (1 << Layers::Player) | (1 << Layers::Pedestrian) | (1 << Layers::Traffic) |
                             (1 << Layers::Vehicle);
}

// The hero's seated car: in the nearest bay facing east that lies 15 m or more east of the start,
// clear of the parked cars by the start, with the long straight to the east ahead of it. With it
// the scene's vehicle camera and the car kit's controls canvas it shows while the hero drives.
com::tarvel::games::qvCarAssistant* SeatedCar(Town& town, const Vector3& start) {
  BuildVehicleCamera();
  kit::car::ControlsCanvas::Create("CarControlsCanvas", 5);
  Ref<Transform> best;
  for (const Ref<Transform>& bay : town.parkingSpots) {
    if (!bay || bay->forward().x < 0.9f || bay->position().x < start.x + 15) continue;
    if (!best || (bay->position() - start).sqrMagnitude() < (best->position() - start).sqrMagnitude()) best = bay;
  }
  if (!best) return nullptr;
  GameObject& car = BuildSeatedCar("Seated Car", best->position(), best->rotation(), {0.9f, 0.45f, 0.1f, 1});
  return car.GetComponent<com::tarvel::games::qvCarAssistant>().get();
}

// The bus: across two neighbouring bays, the nearest pair to the start that is clear of the four
// parked cars (the bays nearest the start) and of the seated car, and not on the seated car's
// road ahead of it (east-facing bays east of the start), so the car run's traffic stays as it was.
void SeatedBus(Town& town, const Vector3& start, const Vector3& seatedCar) {
  std::vector<Ref<Transform>> bays;
  for (const Ref<Transform>& bay : town.parkingSpots)
    if (bay) bays.push_back(bay);
  std::sort(bays.begin(), bays.end(), [&](const Ref<Transform>& a, const Ref<Transform>& b) {
    return (a->position() - start).sqrMagnitude() < (b->position() - start).sqrMagnitude();
  });
  auto taken = [&](const Vector3& at) {
    for (std::size_t i = 0; i < 4 && i < bays.size(); ++i)
      if (Vector3::Distance(bays[i]->position(), at) < 1) return true;
    return Vector3::Distance(seatedCar, at) < 8;
  };
  for (const Ref<Transform>& a : bays) {
    if (taken(a->position()) || (a->forward().x > 0.9f && a->position().x > start.x)) continue;
    for (const Ref<Transform>& b : bays) {
      const Vector3 step = b->position() - a->position();
      if (taken(b->position()) || Vector3::Dot(a->forward(), b->forward()) < 0.99f ||
          Vector3::Distance(step, a->forward() * 6) > 0.5f)
        continue;
      BuildSeatedBus("Seated Bus", (a->position() + b->position()) * 0.5f, a->rotation(), {0.95f, 0.75f, 0.1f, 1});
      return;
    }
  }
  Log::Warning("Gameplay: no two free neighbouring bays for the bus; the scene has none");
}

// Four parked cars in the bays nearest the start, the second a reward car and the third a
// reward tank; a sparring figure ahead. Returns the wreck template and the reward pictures.
GameObject& TrafficTargets(Town& town, const Vector3& start, const Quaternion& facing, const HeroEffects& fx,
                           std::vector<std::shared_ptr<const Sprite>>& pictures) {
  GameObject& wreck = BuildCarWreckTemplate(*fx.explosion);
  std::vector<Ref<Transform>> bays = town.parkingSpots;
  std::sort(bays.begin(), bays.end(), [&](const Ref<Transform>& a, const Ref<Transform>& b) {
    return (a->position() - start).sqrMagnitude() < (b->position() - start).sqrMagnitude();
  });
  const struct {
    const char* name;
    Color paint;
    ParkedKind kind;
  } cars[] = {{"Parked Car", {0.8f, 0.1f, 0.1f, 1}, ParkedKind::Plain},
              {"Reward Car", {0.1f, 0.35f, 0.8f, 1}, ParkedKind::Reward},
              {"Reward Tank", {0.35f, 0.42f, 0.2f, 1}, ParkedKind::Tank},
              {"Parked Car", {0.2f, 0.6f, 0.3f, 1}, ParkedKind::Plain}};
  for (std::size_t i = 0; i < 4 && i < bays.size(); ++i) {
    ParkedCar car{cars[i].name, bays[i]->position(), bays[i]->rotation(), cars[i].paint, cars[i].kind};
    if (car.kind != ParkedKind::Plain) {
      car.picture = static_cast<int>(pictures.size());
      pictures.push_back(ParkedCarPicture(car));
    }
    BuildParkedCar(car, wreck);
  }
  BuildSparringFigure(start + facing * Vector3(3, 0, 9), facing * Quaternion::Euler(0, 180, 0));
  // Something to climb and to jump down from.
  BuildLookoutTower(start + facing * Vector3(8, 0, 12), facing);
  return wreck;
}

// The spawner that puts picked vehicles beside the player, and the level target pointer.
void AddVehicleSpawning() {
  auto& spawner = GameObject::Create("VehicleSpawner").AddComponent<VehicleSpawner>();
  spawner.obstacleLayer = (1 << Layers::Default) | (1 << Layers::Props) | (1 << Layers::Traffic) | (1 << Layers::Vehicle);
  GameObject::Create("VehicleNavigation").AddComponent<VehicleNavigation>();
}

// Under the gameplay camera: the sea's sound above the water fades and muffles as the camera
// goes under, and the sound under the water grows.
void WaterAmbience(GameObject& camera) {
  GameObject& ambience = GameObject::Create("Water Ambient");
  ambience.SetActive(false);  // its sources are set before it wakes and looks for the filter
  ambience.transform().SetParent(&camera.transform(), false);
  const auto loop = [&](const char* name, const char* clip) -> AudioSource& {
    GameObject& go = GameObject::Create(name);
    go.transform().SetParent(&ambience.transform(), false);
    AudioSource& source = go.AddComponent<AudioSource>();
    source.SetClip(AudioSynth::Make(clip, 44100));
    source.SetLoop(true);
    source.SetPlayOnAwake(false);
    source.SetVolume(0);
    return source;
  };
  AudioSource& above = loop("Above Water Ambience", "sea_waves_water");
  above.gameObject().AddComponent<AudioLowPassFilter>().SetCutoffFrequency(800);
  AudioSource& under = loop("Under Water Ambience", "underwater_river_water");
  auto& ambient = ambience.AddComponent<com::tarvel::games::qvWaterAmbient>();
  ambient.aboveWaterAudioSource = Ref<AudioSource>(above);
  ambient.underWaterAudioSource = Ref<AudioSource>(under);
  ambience.SetActive(true);
}

std::string g_unknownStartPlace;

// The hero and his camera moved to the place or object `name`; false when there is neither.
bool StartAt(const std::string& name, const Town& town, GameObject& hero, GameObject& camera) {
  Ref<Transform> place = town.Place(name);
  if (!place)
    if (Ref<GameObject> object = GameObject::Find(name)) place = Ref<Transform>(object->transform());
  if (!place) return false;
  Vector3 forward = place->forward();
  forward.y = 0;
  const Quaternion facing =
      forward.sqrMagnitude() > 1e-6f ? Quaternion::LookRotation(forward.normalized()) : Quaternion::identity;
  hero.transform().SetPositionAndRotation(place->position(), facing);
  camera.transform().SetPosition(place->position() + facing * Vector3(0, 2.4f, -6));
  camera.transform().LookAt(place->position() + Vector3(0, 1.2f, 0));
  return true;
}

}  // namespace

const std::string& UnknownStartPlace() { return g_unknownStartPlace; }

void BuildGameplay(bool girl, const GameOptions& options) {
  const bool freeCamera = options.freeCamera;
  RegisterMenuSprites();
  Town& town = BuildTown();
  Vector3 start(0, Town::kStreetHeight, 0);
  Quaternion facing = Quaternion::identity;
  if (Ref<Transform> place = town.Place(places::kPlayerStart)) {
    start = place->position();
    facing = place->rotation();
  }

  GameObject& camera = GameObject::Create("Main Camera");
  camera.SetTag("MainCamera");
  Camera& lens = camera.AddComponent<Camera>();
  lens.SetClearFlags(CameraClearFlags::Skybox);
  lens.SetFarClipPlane(900);
  camera.AddComponent<AudioListener>();
  if (freeCamera) {
    FreeCamera& free = camera.AddComponent<FreeCamera>();
    free.viewpoints = town.viewpoints;
    if (!town.viewpoints.empty() && town.viewpoints[0])
      camera.transform().SetPositionAndRotation(town.viewpoints[0]->position(), town.viewpoints[0]->rotation());
  } else {
    camera.transform().SetPosition(start + facing * Vector3(0, 2.4f, -6));
    camera.transform().LookAt(start + Vector3(0, 1.2f, 0));
    HeroCamera(camera);
  }
  WaterAmbience(camera);

  RQ_HeroUIManager& uiManager = GameObject::Create("HeroUIManager").AddComponent<RQ_HeroUIManager>();
  RQ_HeroPlayerSkinsHandler& skins = GameObject::Create("HeroPlayerSkinsHandler").AddComponent<RQ_HeroPlayerSkinsHandler>();
  const HeroEffects fx = BuildHeroEffects();
  Hero hero = BuildHero(girl, start, facing, fx);
  skins.SelectedPlayer = Ref<GameObject>(*hero.root);
  if (town.bounds) town.bounds->watched.emplace_back(hero.root->transform());
  skins._SuperHeroController = Ref<RQ_CharacterController>(*hero.controller);
  skins.targetCamera = Ref<Camera>(lens);
  skins.Lerp_defaultDistance = skins.default_Distance = skins.distance = 3.2f;
  skins.height = skins.Lerp_height = 1.8f;
  skins.right = skins.Current_right = kShoulder;
  if (auto rig = camera.GetComponent<com::tarvel::games::qvThirdPersonCamera>()) {
    rig->SetMainTarget(Ref<Transform>(hero.root->transform()));
    skins._HeroCamera = rig;
    hero.controller->_HeroCamera = rig;
    hero.input->tpCamera = rig;
  } else {
    hero.input->SetEnabled(false);  // the free camera has the keys
  }
  std::vector<std::shared_ptr<const Sprite>> carPictures;
  GameObject& wreck = TrafficTargets(town, start, facing, fx, carPictures);
  skins.DummyVehicle = BuildDummyVehicleTemplates(wreck);
  Traffic(town, freeCamera ? camera.transform() : hero.root->transform(), wreck);
  AddTornado(town);
  AddVehicleSpawning();
  com::tarvel::games::qvCarAssistant* seated = SeatedCar(town, start);
  SeatedBus(town, start, seated ? seated->transform().position() : start);
  ParkToolkitMotorcycle(town, start, skins, fx.explosion);
  BuildHarbourSwimming(town);
  AddCraft(town, start);

  Canvas& canvas = MakeCanvas("Gameplay Canvas", 0);

  GameplayHud hud = BuildGameplayHud(canvas, *hero.controller);
  BuildLockOn(hud);
  VehicleHud vehicleHud = BuildVehicleHud(canvas, hud);
  AddBikeControls(canvas, skins);
  if (seated) WireVehicleHud(vehicleHud, *seated);
  ParkArmedPickup(town, fx, canvas, vehicleHud);
  skins.PlayerTouchPad = Ref<GameObject>(hud.touchPad->gameObject());
  skins.VehicleTouchPad = Ref<GameObject>(*vehicleHud.touchPad);
  if (hero.swimming) {
    hero.swimming->oxygenSlider = Ref<Slider>(*hud.oxygen);
    WireSwimControls(hud, *hero.swimming);
  }
  BuildFlightControls(canvas, *hero.root);
  skins.crosshair = Ref<RectTransform>(*hud.crosshair);
  skins.crosshairImage = Ref<Image>(*hud.crosshairImage);
  BuildGrappling(canvas, hud, skins, town);
  BuildVehicleRewardPanel(canvas, skins, std::move(carPictures));
  uiManager.TraficCarEnterButton = Ref<GameObject>(BuildTrafficCarEnterButton(canvas));
  RQ_DistanceTracker& tracker = GameObject::Create("DistanceTracker").AddComponent<RQ_DistanceTracker>();
  BuildDistancePanel(canvas, tracker);
  AudioSource& jingle = tracker.gameObject().AddComponent<AudioSource>();
  jingle.SetPlayOnAwake(false);
  tracker.audioSource = Ref<AudioSource>(jingle);
  tracker.taskCompleteSound = AudioSynth::Make("task_success", 44100);

  // The minimap on a canvas of its own, below the menu button, following the hero.
  Canvas& mapCanvas = MakeCanvas("Minimap Canvas", 1);
  auto& map = GameObject::Create("MiniMap").AddComponent<kit::minimap::Map>();
  map.canvas = Ref<Canvas>(mapCanvas);
  map.panel = Ref<RectTransform>(Rect(mapCanvas.transform(), "Minimap", {1, 1}, {-40, -200}, {240, 240}));
  map.target = Ref<Transform>(hero.root->transform());
  map.targetObject = Ref<GameObject>(*hero.root);
  // One parent for the map and its canvas: the modes that hide the minimap hide that parent.
  GameObject& mapHolder = GameObject::Create("Minimap Holder");
  mapCanvas.transform().SetParent(&mapHolder.transform(), false);
  map.transform().SetParent(&mapHolder.transform(), false);
  BuildTownPopulation(town, *hero.root);
  AddHeroRideContent(town, canvas, uiManager, skins);

  GameObject::Create("EventSystem").AddComponent<EventSystem>();
  AddQualityObjects();

  BuildHeroManagers({&skins, &canvas, &hero, &fx, girl, start, facing, &hud});
  AddGameplayUiHandler({&canvas, hero.root, &camera, start, facing, &skins});
  AddRouteGuides(town, *hero.root);
  AddLevelsManager(canvas, *hero.root);
  AddAmbulanceLevels(town, *hero.root);
  AddTaskMissions(town, canvas, *hero.root, camera);
  AddMissions(town, canvas, *hero.root, camera);
  AddHeroHelpers(town, *hero.root);
  AddWeaponHelpers(hero, skins);
  AddOffersContent(town, canvas, skins);
  AddRides(town, canvas, skins, uiManager);
  AddCreatureRides(town, skins);
  AddFairgroundRides(town, skins);
  AddCatchModes(town, canvas, skins, uiManager);
  BuildWarzone(town, canvas, skins, fx.explosion);
  AddCarShootingButton(uiManager, skins);
  AddScreenFades();
  AddFinishPoints(skins);
  BuildShootingGames(town, canvas, skins);
  AddJungleStunt(town, skins);
  AddStoryMissions(skins, *hero.root);
  AddVehicleCulling();
  // After every other body: the town's bodies keep the order their recorded runs were made in.
  PlaceRocketTower(town, fx);
  // The free camera keeps the traffic round itself: the hero it would follow stands still.
  if (freeCamera) skins.TrafficComponenet = {};

  // Last, so that any object the scene holds can be the start.
  g_unknownStartPlace.clear();
  if (!options.startAt.empty() && !StartAt(options.startAt, town, *hero.root, camera)) {
    g_unknownStartPlace = options.startAt;
    Log::Error("--start-at: the town has no place and the scene no object named '" + options.startAt + "'");
  }
}

}  // namespace content
