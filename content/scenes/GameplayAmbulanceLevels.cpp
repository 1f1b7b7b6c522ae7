#include "content/scenes/GameplayAmbulanceLevels.h"

#include <cmath>
#include <string>

#include "content/TagsAndLayers.h"
#include "content/prefabs/PrimitivePart.h"
#include "content/prefabs/vehicles/Ambulance.h"
#include "content/town/Town.h"
#include "content/town/TownPlaces.h"
#include "engine/anim/Animation.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "kits/waypoints/Mover.h"
#include "missions/levels/BearAccident.h"
#include "missions/levels/BearAccidentScene.h"
#include "missions/levels/CheckTrigger.h"
#include "missions/levels/CurrentLevel.h"
#include "missions/levels/CutScene.h"
#include "missions/levels/LevelInteraction.h"
#include "missions/levels/PointsCollectMisssion.h"
#include "missions/story/MissionDestinationCollider.h"
#include "shell/LevelsManager.h"
#include "vehicles/game/AmbulanceManager.h"

namespace content {

using namespace engine;

namespace {

using GO = Ref<GameObject>;
using IT = InteractionType;

constexpr int kLevels = 3;
constexpr double kCutSceneLength = 6;

// Poses in the frame of the player's start (x east along the street south of the central park,
// z north into the park; the street's centre line 12 m south of the start).
struct Pose {
  Vector3 at;
  float yaw = 0;
};

struct PointLayout {
  IT kind;
  TriggerWith with;
  Pose pose;
  Vector3 size;
  const char* instruction;
};

struct LevelLayout {
  const char* start;  // the start panel's text
  Pose hero, ambulance, parked, patient, nearPatient;
  PointLayout points[6];
  bool bear = false;
  Vector3 bearCrossing;  // where the bear is hit, on the lane
};

// Level 0: out of the park across the street to a fall on the far sidewalk, back to the near kerb.
// Level 1: from a south-side bay east along the eastbound lane to the bear accident on the south
// sidewalk, then on across the next junction to the drop point. The ambulance stands in a bay
// facing the way its lane runs: facing the other way it met the traffic head on, which stops
// for it for ever, and the north bays by the start hold the parked cars.
const LevelLayout kAmbulanceLevels[] = {
    {"A man has fallen on the far sidewalk. Take the ambulance across the street and bring him back.",
     {{0, 0, 12}, 180},
     {{0, 0.6f, 6}, 180},
     {{0, 0, -19.6f}},
     {{2.4f, 0, -19.4f}, 0},
     {{2.4f, 0, -17.9f}, 180},
     {{IT::Start, TriggerWith::Player, {{0, 0, 9.2f}}, {4, 3, 1.6f}, "Get Into The Ambulance"},
      {IT::AtPickedPoint, TriggerWith::Vehicle, {{0, 0, -15}}, {10, 3, 4}, "Drive To The Accident"},
      {IT::Patient, TriggerWith::Player, {{2.4f, 0, -19}}, {3, 3, 3.4f}, "Help The Patient"},
      {IT::PatientDropInVehicle, TriggerWith::Player, {{1.8f, 0, -17.6f}, 180}, {4, 3, 3}, "Carry Him To The Ambulance"},
      {IT::FromPickedPoint, TriggerWith::Player, {{1.8f, 0, -17.6f}}, {4, 3, 3}, "Get Back In The Ambulance"},
      {IT::DropPoint, TriggerWith::Vehicle, {{0, 0, -14.5f}}, {10, 3, 4}, "Back Out Onto The Street"}}},
    {"A bear ran into the street. Drive east to the accident and take the driver on past the next corner.",
     {{5, 0, -20}, 270},
     {{0, 0.6f, -16.75f}, 90},
     {{90, 0, -16.75f}},
     {{92, 0, -20.8f}, 180},
     {{92, 0, -19.6f}, 180},
     {{IT::Start, TriggerWith::Player, {{0, 0, -19.8f}}, {6, 3, 3}, "Get Into The Ambulance"},
      {IT::AtPickedPoint, TriggerWith::Vehicle, {{88, 0, -15.5f}}, {10, 3, 6}, "Drive To The Bear Accident"},
      {IT::Patient, TriggerWith::Player, {{91, 0, -20.5f}}, {4, 3, 3}, "Help The Driver"},
      {IT::PatientDropInVehicle, TriggerWith::Player, {{86.5f, 0, -19.5f}, 90}, {3, 3, 3}, "Carry Her To The Ambulance"},
      {IT::FromPickedPoint, TriggerWith::Player, {{88, 0, -19.5f}}, {4, 3, 3}, "Get Back In The Ambulance"},
      {IT::DropPoint, TriggerWith::Vehicle, {{152, 0, -15.5f}}, {10, 3, 6}, "Drive On Past The Corner"}},
     true,
     {96, 0, -13.75f}},
};

// Level 2: five points along the park's south sidewalk, collected on foot. They stay on the park's
// side of the sidewalk, clear of the lane: a passing car would collect them too.
const Vector3 kCollectPoints[] = {{-12, 0, -2.5f}, {-28, 0, -2.5f}, {-44, 0, -2.5f}, {-60, 0, -2.5f}, {-76, 0, -2.5f}};

struct Frame {
  Vector3 origin;
  Quaternion facing;
  Vector3 Point(const Vector3& local) const { return origin + facing * local; }
  Quaternion Turn(float yaw) const { return facing * Quaternion::Euler(0, yaw, 0); }
};

std::shared_ptr<Material> Glow(const Color& c) { return Material::Create(ShaderKind::Unlit, c); }

GameObject& Node(const char* name, Transform& level, const Frame& f, const Pose& pose) {
  GameObject& go = ChildNode(name, level, {});
  go.transform().SetPositionAndRotation(f.Point(pose.at), f.Turn(pose.yaw));
  return go;
}

GameObject& TriggerBox(const char* name, Transform& level, const Frame& f, const Pose& pose, const Vector3& size,
                       const Color& colour) {
  GameObject& go = Node(name, level, f, pose);
  go.SetLayer(Layers::Triggers);
  BoxCollider& box = go.AddComponent<BoxCollider>();
  box.SetIsTrigger(true);
  box.SetSize(size);
  box.SetCenter({0, size.y / 2, 0});
  PrimitivePart(PrimitiveType::Cylinder, "Marker", go.transform(), {0, 0.05f, 0}, {2, 0.04f, 2}, Glow(colour));
  return go;
}

// The intro: a camera over the place, the skip panel half a second in, the start panel at the end
// (signals to the levels manager, which outlives every copy of the level).
void IntroDirector(GameObject& level, CurrentLevel& current, LevelsManager& manager, bool startPanelAtEnd) {
  auto timeline = std::make_shared<TimelineAsset>();
  timeline->name = level.name() + " Intro";
  timeline->fixedDuration = kCutSceneLength;
  SignalTrack signals;
  signals.markers.push_back({0.5, Ref<Object>(manager), "ShowSkipCutScenePanel", {}});
  if (startPanelAtEnd) signals.markers.push_back({kCutSceneLength, Ref<Object>(manager), "ShowLevelStartPanel", {}});
  timeline->signalTracks.push_back(std::move(signals));
  PlayableDirector& director = level.AddComponent<PlayableDirector>();
  director.SetPlayableAsset(timeline);
  director.SetPlayOnAwake(true);
  current.playableDirector = Ref<PlayableDirector>(director);
}

GameObject& CutSceneCamera(const char* name, Transform& parent, const Vector3& at, const Vector3& look) {
  GameObject& camera = ChildNode(name, parent, {});
  camera.transform().SetPosition(at);
  camera.transform().LookAt(look);
  Camera& lens = camera.AddComponent<Camera>();
  lens.SetFarClipPlane(600);
  // Below the hero's camera: once it is back the intro's cameras are covered.
  lens.SetDepth(-1);
  return camera;
}

CutScene& IntroCut(Transform& level, const Frame& f, const Vector3& over, const Vector3& look) {
  GameObject& cut = ChildNode("Cut Scene", level, {});
  cut.SetActive(false);
  CutScene& scene = cut.AddComponent<CutScene>();
  GameObject& camera = CutSceneCamera("Cut Scene Camera", cut.transform(), f.Point(over), f.Point(look));
  scene.cutSceneCamera = camera.GetComponent<Camera>();
  return scene;
}

GameObject& LevelRoot(int i, CurrentLevel*& current) {
  GameObject& level = GameObject::Create("Ambulance Level " + std::to_string(i));
  level.SetActive(false);  // a template: the levels manager plays copies
  current = &level.AddComponent<CurrentLevel>();
  return level;
}

std::shared_ptr<Material> Paint(const Color& c) { return Material::Create(ShaderKind::Lit, c); }

GameObject& Waypoint(const char* name, Transform& level, const Frame& f, const Vector3& at) {
  return Node(name, level, f, {at});
}

// The bear accident: a bear crossing the street from the south sidewalk and a car coming along
// the eastbound lane; the car reaching the bear's crossing is the hit, and the start panel follows.
void BearIntro(Transform& level, const Frame& f, CutScene& cut, const Vector3& crossing) {
  GameObject& bear = Node("Bear", level, f, {crossing + Vector3(0, 0, -5), 0});
  PrimitivePart(PrimitiveType::Cube, "Body", bear.transform(), {0, 0.7f, 0}, {0.9f, 0.9f, 1.8f}, Paint({0.4f, 0.25f, 0.12f, 1}));
  PrimitivePart(PrimitiveType::Cube, "Head", bear.transform(), {0, 1.0f, 1.1f}, {0.6f, 0.6f, 0.6f}, Paint({0.35f, 0.22f, 0.1f, 1}));
  auto& mover = bear.AddComponent<kit::path::Mover>();
  mover.speed = 1.6f;
  mover.waypoints = {Ref<Transform>(Waypoint("Bear Waypoint 0", level, f, crossing + Vector3(0, 0, -5)).transform()),
                     Ref<Transform>(Waypoint("Bear Waypoint 1", level, f, crossing).transform())};
  Animation& anim = bear.AddComponent<Animation>();
  AnimationClip death;
  death.name = "Death";
  death.length = 0.8f;
  death.curves.push_back({"", "Transform", "localEulerAngles.z", AnimationCurve::EaseInOut(0, 0, 0.8f, 90)});
  anim.AddClip(MakeClip(std::move(death)));
  anim.SetPlayAutomatically(false);
  BearAccident& accident = bear.AddComponent<BearAccident>();
  accident.anim = Ref<Animation>(anim);

  // The car that hits it, along the lane from the west.
  GameObject& car = Node("Intro Car", level, f, {crossing + Vector3(-45, 0, 0), 90});
  PrimitivePart(PrimitiveType::Cube, "Body", car.transform(), {0, 0.55f, 0}, {1.8f, 0.8f, 4.2f}, Paint({0.2f, 0.3f, 0.7f, 1}));
  PrimitivePart(PrimitiveType::Cube, "Cabin", car.transform(), {0, 1.15f, -0.2f}, {1.6f, 0.5f, 2.2f}, Paint({0.2f, 0.25f, 0.3f, 1}));
  auto& drive = car.AddComponent<kit::path::Mover>();
  drive.speed = 14;
  drive.waypoints = {Ref<Transform>(Waypoint("Car Waypoint 0", level, f, crossing + Vector3(-45, 0, 0)).transform()),
                     Ref<Transform>(Waypoint("Car Waypoint 1", level, f, crossing + Vector3(-2.5f, 0, 0)).transform())};

  BearAccidentScene& scene = cut.gameObject().AddComponent<BearAccidentScene>();
  scene.cam1 = Ref<GameObject>(cut.cutSceneCamera->gameObject());
  GameObject& close = CutSceneCamera("Bear Camera", cut.transform(), f.Point(crossing + Vector3(-7, 2.5f, -6)), f.Point(crossing));
  close.SetActive(false);
  scene.cam2 = Ref<GameObject>(close);
  drive.onFinished.Bind(Ref<Object>(accident), "Hit");
  drive.onFinished.Bind(Ref<Object>(scene), "Complete");
}

void AmbulanceLevel(int number, const LevelLayout& layout, const Frame& f, LevelsManager& manager) {
  CurrentLevel* current = nullptr;
  GameObject& level = LevelRoot(number, current);
  Transform& t = level.transform();
  current->levelStartInstruction = layout.start;
  current->playerStartPos = Ref<Transform>(Node("Player Start Pos", t, f, layout.hero).transform());
  current->vehiclePosAtPickedPoint = Ref<Transform>(Node("Vehicle Pos At Picked Point", t, f, layout.parked).transform());
  current->playerPosNearPatient = Ref<Transform>(Node("Player Pos Near Patient", t, f, layout.nearPatient).transform());
  GameObject& hands = ChildNode("Patient Pos In Hand", t, {0, 1.05f, 0.45f}, {0, 90, 0});
  current->patientPosInHand = Ref<Transform>(hands.transform());

  Ambulance amb = BuildAmbulance("Ambulance", t, f.Point(layout.ambulance.at), f.Turn(layout.ambulance.yaw), kLevels);
  current->vehicleTrans = Ref<Transform>(amb.root->transform());
  current->leftDoor = Ref<Transform>(*amb.leftDoor);
  current->rightDoor = Ref<Transform>(*amb.rightDoor);
  current->stretcher = Ref<Transform>(*amb.stretcher);
  current->ambulanceManager = Ref<AmbulanceManager>(*amb.manager);
  auto& vehicle = amb.root->AddComponent<LevelInteraction>();
  vehicle.triggerWith = TriggerWith::Vehicle;
  current->vehicleLevelInteraction = Ref<LevelInteraction>(vehicle);

  GameObject& patient = Node("Casualty", t, f, layout.patient);
  LyingFigure("Figure", patient.transform(), {}, {0.8f, 0.3f, 0.2f, 1});
  current->patient = GO(patient);

  for (int i = 0; i < 6; ++i) {
    const PointLayout& p = layout.points[i];
    const Color colour = p.with == TriggerWith::Vehicle ? Color{0.2f, 0.6f, 1, 0.8f} : Color{1, 0.8f, 0.2f, 0.8f};
    GameObject& point = TriggerBox(("Trigger Point " + std::to_string(i)).c_str(), t, f, p.pose, p.size, colour);
    auto& check = point.AddComponent<CheckTrigger>();
    check.InteractionType = p.kind;
    check.triggerWith = p.with;
    point.SetActive(i == 0);
    current->triggers.emplace_back(point);
    current->instructionTexts.emplace_back(p.instruction);
  }
  const Vector3 look = layout.patient.at;
  CutScene& cut = IntroCut(t, f, look + Vector3(10, 8, 10), look);
  current->cutScene = Ref<CutScene>(cut);
  if (layout.bear) BearIntro(t, f, cut, layout.bearCrossing);
  // With the bear, the start panel comes from its scene once the bear is hit.
  IntroDirector(level, *current, manager, !layout.bear);
  manager.levels.emplace_back(*current);
}

// Five points on foot; reaching each shows the next, the last completes the level.
void PointsLevel(int number, const Frame& f, LevelsManager& manager) {
  CurrentLevel* current = nullptr;
  GameObject& level = LevelRoot(number, current);
  Transform& t = level.transform();
  const char* text = "Run along the park's sidewalk and reach the five lights, one after the other.";
  current->levelStartInstruction = text;
  current->playerStartPos = Ref<Transform>(Node("Player Start Pos", t, f, {{0, 0, -3}}).transform());
  auto& points = level.AddComponent<PointsCollectMisssion>();
  points.levelStartInstruction = text;
  for (std::size_t i = 0; i < std::size(kCollectPoints); ++i) {
    GameObject& point = TriggerBox(("Point " + std::to_string(i)).c_str(), t, f, {kCollectPoints[i]}, {4, 3, 3},
                                   {0.3f, 1, 0.4f, 0.8f});
    auto& reach = point.AddComponent<MissionDestinationCollider>();
    reach.EventToInvoke.Bind(Ref<Object>(points), "ManagePoint");
    point.SetActive(i == 0);
    points.pointsList.emplace_back(point);
    points.intructionTexts.emplace_back("Reach The Light");
    current->triggers.emplace_back(point);
  }
  manager.levels.emplace_back(*current);
}

}  // namespace

void AddAmbulanceLevels(Town& town, GameObject& hero) {
  Ref<GameObject> host = GameObject::Find("LevelsManager");
  Ref<LevelsManager> manager = host ? host->GetComponent<LevelsManager>() : Ref<LevelsManager>{};
  if (!manager) {
    Log::Error("Gameplay: no levels manager for the ambulance levels");
    return;
  }
  auto& walker = hero.AddComponent<LevelInteraction>();
  walker.triggerWith = TriggerWith::Player;
  manager->playerLevelInteraction = Ref<LevelInteraction>(walker);
  Frame f{hero.transform().position(), hero.transform().rotation()};
  if (Ref<Transform> place = town.Place(places::kPlayerStart)) f = {place->position(), place->rotation()};
  // The first level crosses the street: along the park, where no parked car stands in its way.
  Frame crossing = f;
  for (float shift : {0.0f, 6.0f, -6.0f, 12.0f, -12.0f, 18.0f, -18.0f, 24.0f, -24.0f, 30.0f, -30.0f}) {
    crossing.origin = f.Point({shift, 0, 0});
    bool clear = true;
    auto blocks = [&](const Vector3& at, float halfWidth) {
      const Vector3 local = Quaternion::Inverse(f.facing) * (at - crossing.origin);
      return std::abs(local.x) < halfWidth && local.z < -2 && local.z > -24;
    };
    for (const Ref<Transform>& spot : town.parkingSpots) clear = clear && !(spot && blocks(spot->position(), 3.5f));
    for (const char* parked : {"Toolkit Motorcycle", "Seated Car", "Seated Bus"})
      if (Ref<GameObject> vehicle = GameObject::Find(parked)) clear = clear && !blocks(vehicle->transform().position(), 4);
    if (Ref<GameObject> lamps = GameObject::Find("Street Lights"))
      for (int i = 0; i < lamps->transform().childCount(); ++i)
        clear = clear && !blocks(lamps->transform().GetChild(i).position(), 1.5f);
    if (clear) break;
  }
  AmbulanceLevel(0, kAmbulanceLevels[0], crossing, *manager);
  AmbulanceLevel(1, kAmbulanceLevels[1], f, *manager);
  PointsLevel(2, f, *manager);

  // Sitting down with the casualty comes before standing up with him.
  if (manager->playerSitDownButtonObj && manager->playerSitUpButtonObj)
    if (auto sit = manager->playerSitDownButtonObj->GetComponent<Button>())
      sit->onClick.Bind(Ref<Object>(manager->playerSitUpButtonObj), "SetActive", true);
}

}  // namespace content
