/*
 * Builds the shore-defence mode around one marked place in the town: a gun post with its own
 * camera, lock-on and controls, the spawners that bring in landing craft, the panels, and an
 * entrance the hero walks into. BuildWarzone gathers the town's places and the templates, then
 * sets the post as the handler's target before the panels are made, because the post's controls
 * are attached to that target. The post stays inactive until the mode begins. Each time it is
 * switched on, its view component borrows the shared lock-on manager, and gives it back when the
 * post is switched off.
 */
#include "content/scenes/GameplayWarzone.h"

#include <string>

#include "content/TagsAndLayers.h"
#include "content/prefabs/PrimitivePart.h"
#include "content/prefabs/vehicles/ArmedVehicles.h"
#include "content/prefabs/world/Confetti.h"
#include "content/prefabs/world/WarzoneCraft.h"
#include "content/town/Town.h"
#include "content/town/TownPlaces.h"
#include "content/ui/MenuWidgets.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "abilities/lockon/qvIndicator.h"
#include "abilities/lockon/qvLockOn.h"
#include "abilities/lockon/qvTargetManager.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "kits/character/ThirdPersonCamera.h"
#include "kits/vin/OnScreenControls.h"
#include "kits/vin/VirtualInput.h"
#include "missions/levels/DummyRobots.h"
#include "missions/warzone/LandingShipSpawner.h"
#include "missions/warzone/LandingVehicleSpawner.h"
#include "missions/warzone/WarzoneHandler.h"
#include "vehicles/weapons/qvVWDemoTrigger.h"
#include "vehicles/weapons/qvVWLauncher.h"

namespace content {

using namespace engine;
using namespace content::ui;
using com::tarvel::games::qvVWDemoTrigger;
using com::tarvel::games::qvVWLauncher;
using Kind = LandingShipSpawner::VehicleType;

// The manager is shared with the hero, so his transform, offset and camera are saved before they
// are overwritten. Swapping the order would save the post's own values and the hero could not be
// restored.
void WarzonePostView::OnEnable() {
  auto manager = com::tarvel::games::qvTargetManager::Instance();
  if (!manager) return;
  savedPlayer_ = manager->playerTransform;
  savedOffset_ = manager->playerOffset;
  savedCamera_ = manager->LockOnCamera();
  // Targets gathered for the hero's view are dropped, so the post starts with an empty list.
  manager->ClearAllTargetList();
  manager->SetPlayer(Ref<Transform>(transform()), eye);
  manager->SetLockOnCamera(postCamera);
}

// Mirror of OnEnable: the post's targets are cleared before the hero's settings go back. With no
// saved player the player is left as it is, but the saved camera is still put back.
void WarzonePostView::OnDisable() {
  auto manager = com::tarvel::games::qvTargetManager::Instance();
  if (!manager) return;
  manager->ClearAllTargetList();
  if (savedPlayer_) manager->SetPlayer(savedPlayer_, savedOffset_);
  manager->SetLockOnCamera(savedCamera_);
}

namespace {

using Mat = std::shared_ptr<Material>;
Mat Paint(const Color& c) { return Material::Create(ShaderKind::Lit, c); }

// A missing place is logged and left out, so the list gets shorter and later entries move up: with
// A, B and C wanted and B missing, the result is A, C, with C at index 1.
std::vector<Ref<Transform>> Places(Town& town, auto names) {
  std::vector<Ref<Transform>> out;
  for (auto name : names) {
    if (Ref<Transform> p = town.Place(name)) out.push_back(p);
    else Log::Error("Warzone: the town has no place '" + std::string(name) + "'");
  }
  return out;
}

// Depth first: a child's name is tested before its own subtree, and that subtree before the next
// sibling, so the first match in hierarchy order wins. The root itself is not tested, and null
// means no match.
Transform* FindBelow(Transform& root, std::string_view name) {
  for (int i = 0; i < root.childCount(); ++i) {
    Transform& child = root.GetChild(i);
    if (child.gameObject().name() == name) return &child;
    if (Transform* found = FindBelow(child, name)) return found;
  }
  return nullptr;
}

// The search includes inactive objects, because a marker may be hidden while nothing is locked. It
// must exist before BuildWarzone runs; otherwise the result is empty.
Ref<GameObject> EnemyMarker() {
  for (const auto& m : FindObjectsOfType<com::tarvel::games::qvIndicator>(true))
    if (m->gameObject().name() == "Enemy Marker") return Ref<GameObject>(m->gameObject());
  return {};
}

// Both tables begin each row with the same level and capacity, 0 and 8, 1 and 10, 2 and 12, so a
// change to one needs the same change in the other. In the handler's rows the last number is the
// kill quota: level 0 asks for 6 kills with a capacity of 8.
void LevelTables(WarzoneHandler& handler, LandingShipSpawner& spawner) {
  // Capacity, quota and the craft's turn order; every kind comes in by the third level.
  handler.levelConfigs = {{0, 8, 6}, {1, 10, 10}, {2, 12, 15}};
  // The kinds are listed in the order they take their turns. Level 0 sends boats and a helicopter;
  // ships join from level 1.
  spawner.levelConfigs = {{0, 8, {Kind::Boat, Kind::Boat, Kind::Helicopter, Kind::Boat}},
                          {1, 10, {Kind::Boat, Kind::Helicopter, Kind::Ship, Kind::Boat}},
                          {2, 12, {Kind::Ship, Kind::Boat, Kind::Helicopter, Kind::Boat, Kind::Helicopter}}};
}

// The button hangs from the bottom right corner, so positions have a negative x. The label scales
// with it: size 200 gives font size 40, size 140 gives 28.
GameObject& FireButton(Transform& parent, const char* object, const char* label, const char* name, Vector2 position, float size) {
  RectTransform& rect = Rect(parent, object, {1, 0}, position, {size, size});
  Panel(rect, {0.45f, 0.1f, 0.08f, 0.55f});
  Text& text = Label(rect, "Label", label, static_cast<int>(size * 0.2f), {0.5f, 0.5f}, {0, 0}, {size, size});
  text.fontStyle = FontStyle::Bold;
  // This name is what links the press to a weapon input; it must match the last string of the
  // input it stands for, such as "Shoot" in the post's launch input.
  rect.gameObject().AddComponent<kit::vin::Button>().name = name;
  return rect.gameObject();
}

// The post: sandbags round a mast, the warzone's camera and listener orbiting it, the player's
// five launchers on turrets, and its own controls.
GameObject& Post(const Vector3& at, const Quaternion& facing, GameObject* explosion) {
  GameObject& post = GameObject::Create("Warzone Post");
  post.transform().SetPositionAndRotation(at, facing);
  Transform& t = post.transform();
  const Mat sand = Paint({0.72f, 0.64f, 0.45f, 1}), wood = Paint({0.4f, 0.28f, 0.16f, 1}), flag = Paint({0.85f, 0.15f, 0.1f, 1});
  // Eight bags stand 45 degrees apart on a circle of radius 3.2, each turned by its own angle so
  // that its long side follows the ring. For i = 2 the angle is 90 and the bag lands at (3.2,
  // 0.45, 0).
  for (int i = 0; i < 8; ++i) {
    const float a = i * 45.0f;
    const Quaternion q = Quaternion::Euler(0, a, 0);
    PrimitivePart(PrimitiveType::Cube, "Sandbags", t, q * Vector3(0, 0.45f, 3.2f), {2.6f, 0.9f, 0.9f}, sand, {0, a, 0});
  }
  PrimitivePart(PrimitiveType::Cylinder, "Mast", t, {0, 3, 0}, {0.2f, 3, 0.2f}, wood);
  PrimitivePart(PrimitiveType::Cube, "Flag", t, {0.7f, 5.4f, 0}, {1.3f, 0.8f, 0.05f}, flag);
  auto& box = post.AddComponent<BoxCollider>();  // what the bullets strike
  // The box reaches from the ground to height 2 and ends below the gun deck, whose underside is at
  // 3.65, so the turrets stand clear above it.
  box.SetCenter({0, 1, 0});
  box.SetSize({6, 2, 6});

  // The warzone's view while the hero camera is put away.
  GameObject& cam = GameObject::Create("Warzone Camera");
  // Parented to the post, the camera and its listener go on and off with it.
  cam.transform().SetParent(&t, false);
  cam.transform().SetLocalPosition({0, 7, -14});
  cam.SetTag(Tags::MainCamera);
  Camera& lens = cam.AddComponent<Camera>();
  lens.SetClearFlags(CameraClearFlags::Skybox);
  lens.SetFarClipPlane(900);
  lens.SetDepth(1);
  cam.AddComponent<AudioListener>();
  auto& rig = cam.AddComponent<kit::chr::ThirdPersonCamera>();
  kit::chr::CameraState view("default");
  // The default distance has to lie between the two limits below, here 10 and 30.
  view.defaultDistance = 22;  // high and back enough to see over the bunkers to the water's edge
  view.minDistance = 10;
  view.maxDistance = 30;
  view.height = 10;
  view.yMinLimit = -5;
  view.yMaxLimit = 45;
  rig.states.push_back(view);
  rig.SetMainTarget(Ref<Transform>(t));

  // BuildWarzone finds this object again by the path "Warzone Camera/Warzone Confetti". Renaming
  // either part leaves the handler without confetti and logs nothing.
  BuildConfetti("Warzone Confetti", cam.transform(), {0, 1, 6});

  // A non-player lock-on, so the launchers turn to the soldier locked with the LOCK button.
  auto& lockOn = post.AddComponent<com::tarvel::games::qvLockOn>();
  lockOn.isPlayer = false;
  lockOn.nonPlayerCharacterOffset = {0, 2, 0};
  // "LockOn" is also the name given to the on-screen LOCK button, so mouse and touch drive the
  // same input.
  lockOn.lockOnInput = {"Mouse2", "", "LockOn"};
  post.AddComponent<WarzonePostView>().postCamera = Ref<Camera>(lens);

  auto& demo = post.AddComponent<qvVWDemoTrigger>();
  // The last strings here are the names of the on-screen FIRE and NEXT buttons.
  demo.launchInput = {"Mouse1", "", "Shoot"};
  demo.toggleLauncherInput = {"Z", "", "NextWeapon"};  // Tab pauses the game
  demo.lockCursor = false;  // the panels' buttons stay clickable
  demo.ccCamera = Ref<kit::chr::ThirdPersonCamera>(rig);
  // One blast is built and shared by all three rocket pods.
  GameObject& blast = BuildWeaponBlast("Warzone Rocket Blast", explosion, 60);
  auto launcher = [](GameObject& go) { return go.GetComponent<qvVWLauncher>(); };
  // On a deck above the bunkers' roofs, so they reach the water's edge.
  PrimitivePart(PrimitiveType::Cube, "Gun Deck", t, {0, 3.8f, 0}, {5, 0.3f, 4}, wood);
  // Legs 3.8 tall centred at 1.9 run from the ground to the middle of the deck. At 2.2 and 1.7
  // from the centre they stay within its half sizes of 2.5 and 2.
  for (float x : {-2.2f, 2.2f})
    for (float z : {-1.7f, 1.7f}) PrimitivePart(PrimitiveType::Cube, "Deck Leg", t, {x, 1.9f, z}, {0.25f, 3.8f, 0.25f}, wood);
  demo.gunLauncher = launcher(BuildGunTurret(t, {-1.2f, 4, 1}, false));
  demo.groupingGunLauncher = launcher(BuildGunTurret(t, {1.2f, 4, 1}, true));
  // In the three pods the 0, 1 and 2 go with the plain, homing and prediction-homing launcher in
  // turn.
  demo.rocketLauncher = launcher(BuildRocketPod(t, {-1.6f, 4.2f, -0.8f}, blast, 0, 10));
  demo.homingRocketLauncher = launcher(BuildRocketPod(t, {0, 4.6f, -1.2f}, blast, 1, 10));
  demo.predictionHomingRocketLauncher = launcher(BuildRocketPod(t, {1.6f, 4.2f, -0.8f}, blast, 2, 10));
  const char* names[] = {"MACHINE GUN", "GROUPING GUN", "ROCKETS", "HOMING ROCKETS", "PREDICTION ROCKETS"};
  int i = 0;
  for (auto* l : {&demo.gunLauncher, &demo.groupingGunLauncher, &demo.rocketLauncher, &demo.homingRocketLauncher,
                  &demo.predictionHomingRocketLauncher})
    if (*l) (*l)->weaponName = names[i++];
  return post;
}

// The handler's globalTarget must already be set, since the post's controls are parented to it
// without a check.
void BuildPanels(WarzoneHandler& handler, qvVWDemoTrigger& demo, RQ_HeroPlayerSkinsHandler& skins) {
  Canvas& canvas = MakeCanvas("Warzone Canvas", 20);
  Transform& root = canvas.transform();

  RectTransform& kills = Rect(root, "WarzoneKills", {0.5f, 1}, {0, -60}, {620, 120});
  Panel(kills, {0.08f, 0.1f, 0.14f, 0.75f});
  // The figures are a stand-by text; the handler keeps the label and the slider to show the
  // running count.
  handler.totalKillsText = Ref<Text>(Label(kills, "KillsText", "Kills: 0/0", 40, {0.5f, 1}, {0, -30}, {600, 56}));
  handler.progressBarSlider = Ref<Slider>(MakeSlider(kills, "KillsProgress", {0.5f, 0}, {0, 28}, {560, 26}));
  handler.killsUIObject = Ref<GameObject>(kills.gameObject());

  RectTransform& loading = Rect(root, "WarzoneLoadingPanel", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
  Panel(loading, {0.02f, 0.03f, 0.05f, 0.92f}, "Background");
  Label(loading, "Text", "LANDING CRAFT INBOUND...", 64, {0.5f, 0.5f}, {0, 0}, {1400, 120});
  handler.loadingPanel = Ref<GameObject>(loading.gameObject());

  RectTransform& instruction = Rect(root, "WarzoneInstructionPanel", {0.5f, 0.5f}, {0, 260}, {1000, 110});
  Panel(instruction, {0.1f, 0.12f, 0.2f, 0.85f});
  handler.instructionText = Ref<Text>(Label(instruction, "Text", "", 44, {0.5f, 0.5f}, {0, 0}, {960, 100}));
  handler.instructionPanel = Ref<GameObject>(instruction.gameObject());

  // Skip and reset, as the mini-games give them, while a level plays.
  Button& skip = MakeButton(root, "WarzoneSkipButton", "SKIP", {0, 1}, {140, -300}, {220, 90}, kSecondary);
  // SKIP ends the level through the same operation as a completed level, while RESET starts the
  // level again.
  OnClick(skip, handler, "OnLevelComplete");
  Button& reset = MakeButton(root, "WarzoneResetButton", "RESET", {0, 1}, {140, -410}, {220, 90}, kQuiet);
  OnClick(reset, handler, "RestartLevel");
  handler.skipStuntButton = Ref<Button>(skip);
  handler.resetStuntButton = Ref<Button>(reset);

  RectTransform& success = Rect(root, "WarzoneSuccessPanel", {0.5f, 0.5f}, {0, 0}, {900, 560});
  Panel(success, {0.08f, 0.12f, 0.2f, 0.95f});
  Label(success, "Title", "SHORE HELD!", 64, {0.5f, 1}, {0, -40}, {860, 90}).fontStyle = FontStyle::Bold;
  Button& next = MakeButton(success, "NextButton", "NEXT", {0.5f, 0}, {0, 270}, {360, 100}, kGood);
  OnClick(next, handler, "NextLevel");
  Button& restart = MakeButton(success, "RestartButton", "RESTART", {0.5f, 0}, {0, 160}, {360, 100}, kSecondary);
  OnClick(restart, handler, "RestartLevel");
  Button& exit = MakeButton(success, "ExitButton", "EXIT", {0.5f, 0}, {0, 50}, {360, 100}, kQuiet);
  // Both EXIT buttons go through the skins handler, not the warzone handler, so leaving from the
  // success panel and leaving during play take the same path.
  OnClick(exit, skins, "EndWarZone");
  success.gameObject().SetActive(false);
  handler.levelSuccessUI = Ref<GameObject>(success.gameObject());

  // The post's own controls: look, fire, next weapon and the weapon's name; shown with the post.
  Canvas& postCanvas = MakeCanvas("Warzone Post Canvas", 19);
  GameObject& controls = postCanvas.gameObject();
  controls.transform().SetParent(&handler.globalTarget.get()->gameObject().transform(), false);
  RectTransform& pad = Rect(controls.transform(), "WarzoneTouchPad", {1, 0.5f}, {0, 0}, {1150, 1080});
  Image& padImage = pad.gameObject().AddComponent<Image>();
  // Fully transparent: the image is there to give the pad an area that takes touches, not to be
  // seen.
  padImage.color = Color(1, 1, 1, 0);
  pad.gameObject().AddComponent<kit::vin::TouchPad>().image = Ref<Image>(padImage);
  // Made after the touch pad, so the buttons lie above it and a press on them is not taken as a
  // look gesture.
  FireButton(controls.transform(), "WarzoneFireButton", "FIRE", "Shoot", {-150, 150}, 200);
  FireButton(controls.transform(), "WarzoneNextWeaponButton", "NEXT", "NextWeapon", {-380, 110}, 140);
  FireButton(controls.transform(), "WarzoneLockButton", "LOCK", "LockOn", {-380, 290}, 140);
  Button& leave = MakeButton(controls.transform(), "WarzoneExitButton", "EXIT", {1, 1}, {-140, -80}, {220, 90}, kQuiet);
  OnClick(leave, skins, "EndWarZone");
  demo.weaponNameText = Ref<Text>(Label(controls.transform(), "WeaponName", "", 36, {0.5f, 0}, {0, 60}, {900, 60}));
  // Only the parts are switched off, not their canvas, so each can be shown alone. The success
  // panel is already hidden above, and the post's controls go off with the post.
  for (GameObject* go : {&kills.gameObject(), &loading.gameObject(), &instruction.gameObject(), &skip.gameObject(),
                         &reset.gameObject()})
    go->SetActive(false);
}

}  // namespace

// Without the target place nothing is built and the skins handler gets no warzone handler. Other
// missing places are logged, and building goes on with shorter lists.
void BuildWarzone(Town& town, Canvas& hud, RQ_HeroPlayerSkinsHandler& skins, GameObject* explosion) {
  Ref<Transform> target = town.Place(places::kWarzoneTarget);
  if (!target) return Log::Error("Warzone: the town has no \"Warzone Target\"; no warzone");

  // The handler and both spawners share one object, apart from the post, so they are not switched
  // off when the post is.
  GameObject& managers = GameObject::Create("Warzone");
  auto& handler = managers.AddComponent<WarzoneHandler>();
  auto& destinations = managers.AddComponent<LandingVehicleSpawner>();
  auto& spawner = managers.AddComponent<LandingShipSpawner>();
  // Jeeps have their own lists for where they drive and where they return; each kind of craft has
  // a list to appear at and a list to land at.
  destinations.vehicleDestinations = Places(town, places::kWarzoneJeepDestinations);
  spawner.jeepReturnPoints = Places(town, places::kWarzoneJeepReturns);
  spawner.shipSpawnPoints = Places(town, places::kWarzoneShipSpawns);
  spawner.shipDestinationPoints = Places(town, places::kWarzoneShipLandings);
  spawner.boatSpawnPoints = Places(town, places::kWarzoneBoatSpawns);
  spawner.boatDestinationPoints = Places(town, places::kWarzoneBoatLandings);
  spawner.helicopterSpawnPoints = Places(town, places::kWarzoneHelicopterSpawns);
  spawner.helicopterDestinationPoints = Places(town, places::kWarzoneHelicopterLandings);
  LevelTables(handler, spawner);

  GameObject& holder = GameObject::Create("Warzone Templates");
  // A missing marker is logged but does not stop the build; the templates are then made with a
  // null marker.
  Ref<GameObject> marker = EnemyMarker();
  if (!marker) Log::Error("Warzone: no 'Enemy Marker' for the soldiers' lock-on");
  const WarzoneTemplates templates = BuildWarzoneTemplates(holder.transform(), marker.get());
  spawner.landingBoatPrefab = Ref<GameObject>(*templates.boat);
  spawner.landingHelicopterPrefab = Ref<GameObject>(*templates.helicopter);
  // Boat and helicopter have one template each, while ships have a list from which several models
  // can be used.
  for (GameObject* ship : templates.ships) spawner.landingShipPrefabs.emplace_back(*ship);

  GameObject& post = Post(target->position(), target->rotation(), explosion);
  // Set before BuildPanels, which attaches the post's canvas to this object.
  handler.globalTarget = Ref<Transform>(post.transform());
  if (Ref<Transform> confetti = post.transform().Find("Warzone Camera/Warzone Confetti"))
    handler.confettiParticles = Ref<GameObject>(confetti->gameObject());
  handler.successSound = AudioSynth::Make("warzone_success", 44100);

  BuildPanels(handler, *post.GetComponent<qvVWDemoTrigger>(), skins);
  // Switched off only after its controls are attached, which puts away the camera, the listener,
  // the guns and those controls together.
  post.SetActive(false);

  // The ordinary controls the mode hides, and shows again on the way out.
  for (const char* name : {"PlayerTouchPad", "PlayerJoystick", "JumpButton", "SprintButton", "CrouchButton", "ShootButton",
                           "LazerEyeButton", "HookButton", "LockOnButton", "Menu Button", "SpawnMenuButton"})
    if (Transform* control = FindBelow(hud.transform(), name)) handler.extraUIComponents.emplace_back(control->gameObject());
  // This is how the skins handler reaches the mode it starts and ends; the EXIT buttons call it in
  // turn.
  skins._WarzoneHandler = Ref<WarzoneHandler>(handler);

  // The entrance on the promenade west of the post, where the hero walks in.
  GameObject& entrance = GameObject::Create("Warzone Entrance");
  // The offset is along the world's X axis and ignores the target's rotation: a target at (100, 2,
  // 50) puts the entrance at (82, 2, 50).
  entrance.transform().SetPosition(target->position() + Vector3(-18, 0, 0));
  entrance.SetTag(Tags::Robot);
  // The flag marks this trigger as the way into the warzone; the component and the tag are set
  // together on the same object as the collider.
  entrance.AddComponent<DummyRobots>().WarZoneModeBool = true;
  auto& trigger = entrance.AddComponent<BoxCollider>();
  trigger.SetIsTrigger(true);
  trigger.SetCenter({0, 1, 0});
  // The trigger is 4 wide and stands from the ground to height 2, slightly wider than the painted
  // ring of 3.5, so the hero sets it off at the ring's edge.
  trigger.SetSize({4, 2, 4});
  Transform& e = entrance.transform();
  PrimitivePart(PrimitiveType::Cylinder, "Ring", e, {0, 0.05f, 0}, {3.5f, 0.05f, 3.5f}, Paint({0.85f, 0.2f, 0.1f, 1}));
  PrimitivePart(PrimitiveType::Cylinder, "Pole", e, {0, 1.5f, 0}, {0.12f, 1.5f, 0.12f}, Paint({0.3f, 0.3f, 0.3f, 1}));
  PrimitivePart(PrimitiveType::Cube, "Sign", e, {0, 2.8f, 0}, {1.6f, 0.7f, 0.08f}, Paint({0.3f, 0.36f, 0.2f, 1}));
}

}  // namespace content
