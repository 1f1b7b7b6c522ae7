/*
 * Sets up the task missions from a small table whose offsets are measured from the player's start,
 * and puts one MissionsManager in charge of them. A table row yields a mission object with a
 * cut-scene part and a play part, a button in the mission list, and a popup with its trigger.
 * Control runs through events bound by method name: buttons call the manager, the intro's timeline
 * starts the mission, and reached lights count tasks down. The manager and the popup manager are
 * built inactive and woken at the end, when their fields are filled.
 */
#include "content/scenes/GameplayTaskMissions.h"

#include <string>

#include "content/TagsAndLayers.h"
#include "content/prefabs/PrimitivePart.h"
#include "content/prefabs/vehicles/DrivableCars.h"
#include "content/town/Town.h"
#include "content/town/TownPlaces.h"
#include "content/ui/HeroManagersHud.h"
#include "content/ui/MenuWidgets.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "missions/story/MissionContentDescription.h"
#include "missions/story/MissionDestinationCollider.h"
#include "missions/story/MissionTrigger.h"
#include "missions/story/MissionsManager.h"
#include "shell/PopupPanelManager.h"
#include "shell/UiHandler.h"

namespace content {

using namespace engine;
using namespace content::ui;

namespace {

using GO = Ref<GameObject>;

// The first offer comes after a few minutes of free play.
constexpr float kOfferDelay = 180;
// Serves as both the intro timeline's duration and the time of its StartMission signal, so the
// mission starts just as the intro ends. Changing it moves the two together.
constexpr double kCutSceneLength = 4;

// One row of the mission table. The order of the rows matters: a row's index is also the mission's
// index in the manager's lists and the argument its list button passes.
struct TaskMission {
  // Also the key that ties a popup to its trigger, so names must differ between rows.
  const char* name;
  const char* statement;
  // Must hold at least one point, since the intro camera is aimed at the first. The number of
  // points becomes the mission's task count.
  std::vector<Vector3> destinations;  // in the start's frame
  Vector3 trigger;                    // where its popup comes up, on the park's grass
  // When true, a van is built for the mission and stored as its missionVehicle; otherwise that
  // field is left alone.
  bool vehicle;
};

// The van delivery with its van, then the park patrol on foot.
const TaskMission kMissions[] = {
    {"VAN DELIVERY", "Take the van and bring the parcels to the two lights along the street.", {{-30, 0, -12}, {30, 0, -12}}, {-7, 0, 4}, true},
    {"PARK PATROL", "Check the three lights along the park path, one after the other.", {{0, 0, 5}, {0, 0, 11}, {0, 0, 17}}, {7, 0, 8}, false},
};

std::shared_ptr<Material> Glow(const Color& c) { return Material::Create(ShaderKind::Unlit, c); }

// A trigger the hero and the player's vehicles meet, on the layer of zones.
GameObject& Zone(const char* name, Transform& parent, const Vector3& at, const Vector3& size) {
  // The parents passed in are never moved or turned, so `at` can be a world point, and the box's
  // sides follow the world axes whichever way the start faces.
  GameObject& go = ChildNode(name, parent, at);
  go.SetLayer(Layers::Triggers);
  BoxCollider& box = go.AddComponent<BoxCollider>();
  box.SetIsTrigger(true);
  box.SetSize(size);
  // Lifts the box by half its height so that it stands on `at`: a height of 3 puts the centre at
  // 1.5 and the box spans 0 to 3.
  box.SetCenter({0, size.y / 2, 0});
  return go;
}

// A light on the ground that counts one task when reached, then goes out.
void Destination(Transform& play, int i, const Vector3& at, MissionsManager& missions) {
  GameObject& zone = Zone(("Destination " + std::to_string(i)).c_str(), play, at, {7, 3, 4});
  PrimitivePart(PrimitiveType::Cylinder, "Light", zone.transform(), {0, 0.05f, 0}, {3, 0.05f, 3}, Glow({1, 0.85f, 0.2f, 0.8f}));
  PrimitivePart(PrimitiveType::Cylinder, "Beam", zone.transform(), {0, 4, 0}, {0.3f, 4, 0.3f}, Glow({1, 0.85f, 0.2f, 0.5f}));
  auto& dest = zone.AddComponent<MissionDestinationCollider>();
  dest.EventToInvoke.Bind(Ref<Object>(missions), "DecreaseTaskCount");
  // Switching off the whole zone takes the collider away along with the light and beam, so driving
  // back over the spot can't count the same task again.
  dest.EventToInvoke.Bind(Ref<Object>(zone), "SetActive", false);
}

// The cut-scene part: a camera over the place for a few seconds, then the play part.
void CutScenePart(GameObject& mission, MissionContentDescription& description, const Vector3& over, const Vector3& look) {
  GameObject& part = ChildNode("Cut Scene", mission.transform(), {});
  // Kept off because the director plays on awake: switching this part on is what starts the intro.
  part.SetActive(false);
  GameObject& camera = ChildNode("Cut Scene Camera", part.transform(), {});
  camera.transform().SetPosition(over);
  // LookAt works from the camera's current position, so it has to follow SetPosition.
  camera.transform().LookAt(look);
  camera.AddComponent<Camera>().SetFarClipPlane(600);
  auto timeline = std::make_shared<TimelineAsset>();
  timeline->name = std::string(mission.name()) + " Intro";
  timeline->fixedDuration = kCutSceneLength;
  timeline->signalTracks.push_back({{{kCutSceneLength, Ref<Object>(description), "StartMission", {}}}});
  PlayableDirector& director = part.AddComponent<PlayableDirector>();
  director.SetPlayableAsset(timeline);
  director.SetPlayOnAwake(true);
}

}  // namespace

// Looks up the UI handler and the call-car button in the scene, so both must exist before this
// runs. Without the button, vehicleBtn is left unset; without the handler, the offer and the
// complete panel are left out.
void AddTaskMissions(Town& town, Canvas& gameplay, GameObject& hero, GameObject& heroCamera) {
  // The hero's own pose is the fallback frame for the table's offsets when the town has no player
  // start.
  Vector3 start = hero.transform().position();
  Quaternion facing = hero.transform().rotation();
  if (Ref<Transform> place = town.Place(places::kPlayerStart)) {
    start = place->position();
    facing = place->rotation();
  }

  GameObject& host = GameObject::Create("MissionsManager");
  host.SetActive(false);  // wakes once filled
  MissionsManager& missions = host.AddComponent<MissionsManager>();
  missions.playerObject = GO(hero);
  missions.playerCamera = heroCamera.GetComponent<Camera>();

  // The missions, each a scene object with its two parts.
  for (std::size_t i = 0; i < std::size(kMissions); ++i) {
    const TaskMission& m = kMissions[i];
    GameObject& mission = GameObject::Create(std::string("Task Mission ") + m.name);
    mission.SetActive(false);
    auto& description = mission.AddComponent<MissionContentDescription>();
    description.missionTime = 120;
    // The van delivery gets 2 and the park patrol 3, matching the one DecreaseTaskCount bound to
    // each light.
    description.totalTask = static_cast<int>(m.destinations.size());
    // Turns the offset by the start's facing, then adds the start. With the start at (100, 0, 50)
    // facing +Z, the van's first light {-30, 0, -12} lands at (70, 0, 38); facing +X it lands at
    // (88, 0, 80).
    const Vector3 first = start + facing * m.destinations.front();
    // The camera hangs 7 to the right of the first light, 9 above and 9 behind it, looking back at
    // it.
    CutScenePart(mission, description, first + facing * Vector3(7, 9, -9), first);
    GameObject& play = ChildNode("Play", mission.transform(), {});
    play.SetActive(false);
    for (std::size_t d = 0; d < m.destinations.size(); ++d)
      Destination(play.transform(), static_cast<int>(d), start + facing * m.destinations[d], missions);
    if (m.vehicle) {
      kit::car::Controller& van = BuildDrivableCar("Mission Van", start + facing * Vector3(0, 0.6f, 3.5f), facing,
                                                   {0.9f, 0.9f, 0.85f, 1}, &mission.transform());
      // Switched off on its own, so activating the mission object, its parent, doesn't bring the
      // van out during the intro.
      van.gameObject().SetActive(false);
      description.missionVehicle = GO(van.gameObject());
    }
    // These three lists run in parallel: an entry added to one needs its partner at the same index
    // in the others.
    missions.missionsObjects.emplace_back(mission);
    missions.missionNames.emplace_back(m.name);
    missions.missionStatements.emplace_back(m.statement);
  }

  Canvas& canvas = MakeCanvas("Task Missions Canvas", 7);
  Transform& root = canvas.transform();

  // The loading panel: heading, description, the fill bar, then CANCEL and START.
  RectTransform& loading = Rect(root, "Mission Loading Panel", {0.5f, 0.5f}, {0, 0}, {1000, 520});
  Panel(loading, {0.08f, 0.1f, 0.16f, 0.95f});
  missions.missionHeadingText = Ref<Text>(Label(loading, "Heading", "", 52, {0.5f, 1}, {0, -70}, {960, 80}));
  missions.missionDescriptionText = Ref<Text>(Label(loading, "Description", "", 34, {0.5f, 0.5f}, {0, 40}, {940, 160}));
  RectTransform& track = Rect(loading, "Loading Bar", {0.5f, 0}, {0, 170}, {800, 30});
  Panel(track, {0.2f, 0.2f, 0.25f, 1});
  Image& fill = Fill(track, "Fill", 3).gameObject().AddComponent<Image>();
  fill.color = {0.3f, 0.85f, 0.35f, 1};
  fill.type = Image::Type::Filled;
  fill.fillMethod = Image::FillMethod::Horizontal;
  missions.loadingImage = Ref<Image>(fill);
  Button& cancel = MakeButton(loading, "CancelButton", "CANCEL", {0.5f, 0}, {-170, 80}, {300, 90}, kQuiet);
  OnClick(cancel, missions, "CancelMission");
  Button& go = MakeButton(loading, "StartButton", "START", {0.5f, 0}, {170, 80}, {300, 90}, kGood);
  OnClick(go, missions, "EnableMission");
  missions.cancelBtn = GO(cancel.gameObject());
  missions.startBtn = GO(go.gameObject());
  loading.gameObject().SetActive(false);
  missions.missionLoadingPanel = GO(loading.gameObject());

  // The cut-scene panel: the mission's description over the intro.
  RectTransform& cut = Rect(root, "Mission Cut Scene Panel", {0.5f, 0}, {0, 140}, {1200, 160});
  Panel(cut, {0, 0, 0, 0.6f});
  missions.missionCutSceneDescriptionText = Ref<Text>(Label(cut, "Description", "", 36, {0.5f, 0.5f}, {0, 0}, {1160, 140}));
  cut.gameObject().SetActive(false);
  missions.missionCutScenePanel = GO(cut.gameObject());

  // While a mission plays: its label and the way out.
  Text& time = Label(gameplay.transform(), "Task Mission Time", "TASK MISSION", 34, {0.5f, 1}, {0, -150}, {500, 60});
  time.gameObject().SetActive(false);
  missions.missionTimeObject = GO(time.gameObject());
  Button& quit = MakeButton(gameplay.transform(), "CancelTaskMissionButton", "CANCEL MISSION", {0, 1}, {200, -300}, {300, 80}, kQuiet);
  // CancelMission is also bound to the loading panel's CANCEL and the complete panel's CLOSE, so
  // it gets called before, during and after play.
  OnClick(quit, missions, "CancelMission");
  quit.gameObject().SetActive(false);
  missions.cancelMissionBtn = GO(quit.gameObject());

  // The task-mission list, a list of its own: each button loads its mission by index.
  RectTransform& list = Rect(root, "Task Missions Panel", {0.5f, 0.5f}, {0, 0}, {800, 480});
  Panel(list, {0.08f, 0.1f, 0.16f, 0.95f});
  Label(list, "Title", "TASK MISSIONS", 52, {0.5f, 1}, {0, -70}, {760, 80});
  for (std::size_t i = 0; i < std::size(kMissions); ++i) {
    // Rows step down by 110: the first sits at -180, the second at -290. A third would land at
    // -400, on top of CLOSE at 70 above the bottom of this 480-high panel, so another mission
    // needs a taller one.
    Button& b = MakeButton(list, ("TaskMissionButton " + std::to_string(i)).c_str(), kMissions[i].name, {0.5f, 1},
                           {0, -180 - 110.0f * static_cast<float>(i)}, {520, 90}, kSecondary);
    OnClick(b, missions, "EnableMissionLoading", static_cast<int>(i));
    OnClick(b, list.gameObject(), "SetActive", false);
  }
  Button& close = MakeButton(list, "CloseButton", "CLOSE", {0.5f, 0}, {0, 70}, {260, 80}, kQuiet);
  OnClick(close, list.gameObject(), "SetActive", false);
  list.gameObject().SetActive(false);
  Button& tasks = MakeButton(gameplay.transform(), "TaskMissionsButton", "TASKS", {0.5f, 1}, {-125, -165}, {240, 80}, kQuiet);
  OnClick(tasks, list.gameObject(), "SetActive", true);
  missions.missionBtn = GO(tasks.gameObject());
  if (Ref<GameObject> callCar = GameObject::Find("CallCarButton")) missions.vehicleBtn = callCar;

  // The shell's offer names the mission; its complete panel ends the mission when closed.
  if (UiHandler* ui = FindObjectOfType<UiHandler>(true).get()) {
    ui->showAfterSeconds = kOfferDelay;
    if (ui->missionPopup) {
      missions.autoMissionHeadingText = Ref<Text>(
          Label(ui->missionPopup->transform(), "Mission Name", "", 44, {0.5f, 1}, {0, -150}, {860, 70}));
    }
    Canvas& top = MakeCanvas("Task Complete Canvas", 8);
    RectTransform& done = Rect(top.transform(), "Task Complete Panel", {0.5f, 0.5f}, {0, 0}, {900, 420});
    Panel(done, {0.08f, 0.16f, 0.1f, 0.95f});
    Label(done, "Title", "MISSION COMPLETE", 60, {0.5f, 1}, {0, -90}, {860, 90});
    Button& ok = MakeButton(done, "CloseButton", "CLOSE", {0.5f, 0}, {0, 90}, {300, 90}, kGood);
    // Bound ahead of CancelMission so that the mission is marked complete before it is ended.
    OnClick(ok, missions, "MakeCompleteFlagTrue");
    OnClick(ok, missions, "CancelMission");
    OnClick(ok, done.gameObject(), "SetActive", false);
    ok.gameObject().AddComponent<ButtonKey>().name = "UiAcceptMission";
    done.gameObject().SetActive(false);
    ui->completePanel = GO(done.gameObject());
  } else {
    // Not fatal: the mission list and the triggers are still usable without the handler.
    Log::Error("Gameplay: no UI handler for the task missions' offer");
  }

  // A trigger at each mission's first light introduces it.
  GameObject& popups = GameObject::Create("PopupPanelManager");
  popups.SetActive(false);
  auto& manager = popups.AddComponent<PopupPanelManager>();
  for (std::size_t i = 0; i < std::size(kMissions); ++i) {
    const TaskMission& m = kMissions[i];
    RectTransform& popup = Rect(root, (std::string("Popup ") + m.name).c_str(), {0, 0.5f}, {260, 200}, {480, 200});
    Panel(popup, {0.08f, 0.1f, 0.16f, 0.9f});
    Label(popup, "Name", m.name, 40, {0.5f, 1}, {0, -50}, {460, 60});
    Label(popup, "Statement", m.statement, 26, {0.5f, 0}, {0, 70}, {440, 110});
    Button& shut = MakeButton(popup, "CloseButton", "X", {1, 1}, {-40, -40}, {60, 60}, kQuiet);
    OnClick(shut, manager, "CloseActivePopup");
    // The entry and the trigger below take the name from the same row, which is how a trigger
    // finds its popup.
    manager.missionPopups.push_back({m.name, GO(popup.gameObject())});
    const Vector3 at = start + facing * m.trigger;
    GameObject& zone = Zone((std::string("Mission Trigger ") + m.name).c_str(), popups.transform(), at, {4, 3, 2});
    // Detached with its world position kept, so the zone doesn't go inactive when the popup
    // manager's object does.
    zone.transform().SetParent(nullptr, true);
    zone.AddComponent<MissionTrigger>().missionName = m.name;
  }
  // Waking comes last, once the popups, panels, buttons and mission lists are in place. Set any
  // new field of either manager above this point.
  popups.SetActive(true);
  host.SetActive(true);
}

}  // namespace content
