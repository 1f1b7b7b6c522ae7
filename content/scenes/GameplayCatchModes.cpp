/*
 * Builds the fish, shark and vehicle hunts of the gameplay scene on one new canvas and fits out
 * the ridden helicopters. Each mode builder makes a controller object with its effects and sounds,
 * takes its panels from ModePanels, and stores the finished controller in the skins handler, which
 * is how the modes are reached afterwards. Fish and sharks are inactive templates, handed over
 * with a ring of spawn points. Buttons and events are bound by method name, so those strings must
 * match the controllers' methods exactly. AddCatchModes runs everything in order and puts the
 * shared random stream back at the end.
 */
#include "content/scenes/GameplayCatchModes.h"

#include <cmath>
#include <string>
#include <tuple>

#include "content/TagsAndLayers.h"
#include "content/prefabs/PrimitivePart.h"
#include "content/prefabs/vehicles/Craft.h"
#include "content/prefabs/world/OfferRing.h"
#include "content/prefabs/world/TownPopulation.h"
#include "content/town/Town.h"
#include "content/ui/HeroManagersHud.h"
#include "content/ui/MenuWidgets.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hero/RQ_HeroUIManager.h"
#include "kits/vin/OnScreenControls.h"
#include "hero/qvShooterWeapon.h"
#include "hero/qvHealthController.h"
#include "minigames/modes/RQ_BoatModeController.h"
#include "minigames/modes/RQ_FishModeController.h"
#include "minigames/modes/RQ_HelicopterModeController.h"
#include "minigames/rides/FishBehavior.h"
#include "missions/levels/DummyRobots.h"
#include "missions/world/RobotController.h"
#include "vehicles/game/HelicopterController.h"
#include "vehicles/game/TrafficCarSpawner.h"

namespace content {

using namespace engine;
using namespace content::ui;
using GO = Ref<GameObject>;

namespace {

// Eight points stand 45 degrees apart; on a radius of 14 neighbours are about 10.7 apart, far more
// than the 1.6 radius of a fish's trigger.
constexpr int kFishCount = 8;
constexpr float kFishRing = 14;
constexpr int kSharkCount = 6;
// Sets the ring of shark points and also, in SharkMode, how far south the extra sea floor has to
// reach, so widening the ring extends the floor with it.
constexpr float kSharkRing = 22;

std::shared_ptr<Material> Paint(const Color& c) { return Material::Create(ShaderKind::Lit, c); }

void Key(Button& button, const char* name) { button.gameObject().AddComponent<ButtonKey>().name = name; }

// The start message slides in and out through these two states.
ControllerPtr PopupAnimator() {
  // Made on the first call and then shared by each mode's popup. The two states carry only names,
  // no clips, and those names are the contract: whoever plays the popup's animation has to ask for
  // exactly these strings.
  static const ControllerPtr controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Mode Popup";
    AnimatorControllerLayer base;
    base.name = "Base Layer";
    for (const char* name : {"PopUpOpen", "PopUpClose"}) {
      AnimatorState state;
      state.name = name;
      base.states.push_back(state);
    }
    c->layers.push_back(base);
    return ControllerPtr(c);
  }();
  return controller;
}

// Handles to what ModeScreens built, passed on by ModePanels. successRect is a plain pointer into
// the success panel, good only while that panel exists; ModePanels uses it at once and does not
// store it.
struct Screens {
  GO group, success, popup;
  Ref<Text> counter, popupText;
  Ref<Slider> bar;
  RectTransform* successRect = nullptr;
};

// The counter at the top, the start message below it and a hidden success panel.
Screens ModeScreens(Transform& root, const std::string& name, const std::string& counter, const std::string& title) {
  // All modes hang their panels under the same canvas, so the mode's name goes in front of each
  // panel's name to keep them apart. The three panels start hidden and wait for the mode to show
  // them. The popup is built for every mode, but ModePanels hands it only to those with fields for
  // it; for the others it simply stays hidden.
  Screens s;
  RectTransform& group = Rect(root, (name + " Counter").c_str(), {0.5f, 1}, {0, -170}, {620, 120});
  Panel(group, {0.06f, 0.1f, 0.16f, 0.8f});
  s.counter = Ref<Text>(Label(group, "CounterText", counter, 40, {0.5f, 1}, {0, -30}, {600, 56}));
  s.bar = Ref<Slider>(MakeSlider(group, "Progress", {0.5f, 0}, {0, 28}, {560, 26}));
  group.gameObject().SetActive(false);
  s.group = GO(group.gameObject());

  RectTransform& popup = Rect(root, (name + " Popup").c_str(), {0.5f, 0.5f}, {0, 250}, {1100, 110});
  Panel(popup, {0.12f, 0.2f, 0.32f, 0.9f});
  s.popupText = Ref<Text>(Label(popup, "Text", "", 42, {0.5f, 0.5f}, {0, 0}, {1060, 100}));
  popup.gameObject().AddComponent<Animator>().SetRuntimeAnimatorController(PopupAnimator());
  popup.gameObject().SetActive(false);
  s.popup = GO(popup.gameObject());

  RectTransform& success = Rect(root, (name + " Success").c_str(), {0.5f, 0.5f}, {0, 0}, {900, 600});
  Panel(success, {0.08f, 0.14f, 0.1f, 0.95f});
  Label(success, "Title", title, 60, {0.5f, 1}, {0, -50}, {860, 90}).fontStyle = FontStyle::Bold;
  success.gameObject().SetActive(false);
  s.success = GO(success.gameObject());
  s.successRect = &success;
  return s;
}

// The count modes' success panel buttons: the next target, a restart, a skip and the exit.
void ResultButtons(RectTransform& success, Behaviour& mode) {
  // One row per button: `op` is the method called on the mode by name, which the compiler cannot
  // check, and `key` is the name given to its ButtonKey. Any mode passed here therefore needs all
  // four methods.
  struct B {
    const char* name;
    const char* label;
    const char* op;
    float y;
    const Style* style;
    const char* key;
  };
  // The rows step by 110 and the buttons are 95 high, which leaves a gap of 15 between them; a
  // fifth button needs the same step.
  for (const B& b : {B{"NextButton", "NEXT", "NextMission", 380, &kGood, "Choice0"},
                     B{"RestartButton", "RESTART", "RestartMission", 270, &kSecondary, "Choice1"},
                     B{"SkipButton", "SKIP", "SkipMission", 160, &kSecondary, "Choice2"},
                     B{"ExitButton", "EXIT", "ExitMission", 50, &kQuiet, "CloseOffer"}}) {
    Button& button = MakeButton(success, b.name, b.label, {0.5f, 0}, {0, b.y}, {360, 95}, *b.style);
    OnClick(button, mode, b.op);
    Key(button, b.key);
  }
}

// Makes a one-shot effect on an inactive object: nothing is emitted over time, and the single
// burst at time 0 releases all `count` particles. They live 0.5 to 1.1 seconds, longer than the
// 0.4 second duration, so an owner that switches the object off when the duration ends would cut
// them short.
ParticleSystem& Burst(const char* name, const Color& from, const Color& to, float size, int count) {
  GameObject& go = GameObject::Create(name);
  go.SetActive(false);
  ParticleSystem& ps = go.AddComponent<ParticleSystem>();
  auto& main = ps.main();
  main.loop = false;
  main.duration = 0.4f;
  main.startLifetime = MinMaxCurve(0.5f, 1.1f);
  main.startSpeed = MinMaxCurve(2, 7);
  main.startSize = MinMaxCurve(size * 0.5f, size);
  main.startColor = MinMaxGradient(from, to);
  main.gravityModifier = 0.5f;
  // Particles stay where they were thrown even if the effect's object is moved on to the next
  // catch.
  main.simulationSpace = ParticleSystemSimulationSpace::World;
  ps.emission().rateOverTime = 0;
  ps.emission().bursts.push_back(ParticleBurst{0, count});
  ps.shape().shapeType = ParticleSystemShapeType::Sphere;
  ps.shape().radius = 0.5f;
  go.AddComponent<ParticleSystemRenderer>();
  return ps;
}

// Sits under the success panel but keeps its own inactive flag from Burst, so showing the panel
// does not start it; the mode has to activate the object, and playOnAwake then fires the burst.
// Parenting with false keeps the local pose, which puts it at the panel's origin.
GameObject& Confetti(Transform& root, const char* name) {
  ParticleSystem& ps = Burst(name, {1, 0.2f, 0.3f, 1}, {0.2f, 0.6f, 1, 1}, 0.35f, 120);
  ps.main().playOnAwake = true;
  ps.gameObject().transform().SetParent(&root, false);
  return ps.gameObject();
}

// A mode's screens made and handed to it (`counter` is its own counter field, the start message
// and confetti go to the modes that have them); the success panel, for its buttons.
template <class Mode>
RectTransform& ModePanels(Mode& mode, Ref<Text> Mode::*counter, Transform& root, const std::string& name,
                          const std::string& text, const std::string& title) {
  // The counter comes in as a member pointer because each mode names that field differently; the
  // other fields set here without a check must exist under the same name in every mode.
  Screens s = ModeScreens(root, name, text, title);
  mode.uiGroup = s.group;
  mode.*counter = s.counter;
  mode.progressBar = s.bar;
  mode.successPanel = s.success;
  // Tested at compile time, so a mode without a popup still builds. The price is that renaming
  // popupMessage in a mode also still builds, and its start message is then silently never
  // assigned. The confetti test below works the same way.
  if constexpr (requires { mode.popupMessage; }) {
    mode.popupMessage = s.popup;
    mode.popupText = s.popupText;
  }
  if constexpr (requires { mode.confettiParticle; })
    mode.confettiParticle = GO(Confetti(*s.successRect, (name + " Confetti").c_str()));
  return *s.successRect;
}

// Spreads `count` points evenly on a level circle at the centre's height, starting on the x axis
// and turning towards z. With 8 points and radius 14, point 0 is at (14, 0, 0) from the centre and
// point 2 at (0, 0, 14). Only the centre's position is taken, not its rotation, so the ring stays
// aligned with the world axes. A count of zero gives an empty list without reaching the division.
std::vector<Ref<Transform>> Ring(const char* name, const Transform& centre, int count, float radius) {
  GameObject& holder = GameObject::Create(name);
  holder.transform().SetPosition(centre.position());
  std::vector<Ref<Transform>> points;
  for (int i = 0; i < count; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
    GameObject& p = ChildNode(("Point " + std::to_string(i)).c_str(), holder.transform(),
                              {radius * std::cos(a), 0, radius * std::sin(a)});
    points.emplace_back(p.transform());
  }
  return points;
}

GameObject& FishTemplate() {
  GameObject& fish = GameObject::Create("Fish");
  // Switched off before any component is added, so the template itself takes no part in the game;
  // only activated copies do.
  fish.SetActive(false);
  Transform& t = fish.transform();
  PrimitivePart(PrimitiveType::Sphere, "Body", t, {0, 0.1f, 0}, {0.5f, 0.35f, 1.1f}, Paint({1, 0.6f, 0.1f, 1}));
  PrimitivePart(PrimitiveType::Cube, "Tail", t, {0, 0.1f, -0.6f}, {0.05f, 0.35f, 0.3f}, Paint({1, 0.45f, 0.1f, 1}));
  // A halo above the water so the rider finds them.
  PrimitivePart(PrimitiveType::Cylinder, "Halo", t, {0, 0.02f, 0}, {2.2f, 0.02f, 2.2f},
                Material::Create(ShaderKind::Unlit, {1, 0.9f, 0.3f, 0.6f}));
  auto& trigger = fish.AddComponent<SphereCollider>();
  trigger.SetIsTrigger(true);
  // Wider than the 1.1 long body, so a rider passing close by still touches it.
  trigger.SetRadius(1.6f);
  fish.AddComponent<FishBehavior>();
  return fish;
}

GameObject& SharkTemplate() {
  GameObject& shark = GameObject::Create("Shark");
  shark.SetActive(false);
  Transform& t = shark.transform();
  const auto grey = Paint({0.38f, 0.42f, 0.48f, 1});
  // Turned 90 degrees about x so that the capsule's long axis lies along z, ending near the tail
  // at z -1.9. The fin, tail and trigger box are all placed for that direction.
  PrimitivePart(PrimitiveType::Capsule, "Body", t, {0, -0.2f, 0}, {1.1f, 1.9f, 1}, grey, {90, 0, 0});
  PrimitivePart(PrimitiveType::Cube, "Fin", t, {0, 0.6f, 0}, {0.12f, 1.1f, 0.9f}, grey);
  PrimitivePart(PrimitiveType::Cube, "Tail", t, {0, -0.1f, -1.9f}, {0.1f, 1.2f, 0.5f}, grey);
  auto& trigger = shark.AddComponent<BoxCollider>();
  trigger.SetIsTrigger(true);
  trigger.SetSize({3, 2.5f, 5});
  auto& health = shark.AddComponent<com::tarvel::games::qvHealthController>();
  auto& spawner = shark.AddComponent<TrafficCarSpawner>();
  spawner._qvHealthController = Ref<com::tarvel::games::qvHealthController>(health);
  // A shark can be shot as well as touched: when its health runs out, the spawner component on the
  // same object is told by name. The spawner also holds the health controller, so both must stay
  // on the template for copies to keep the pair wired together.
  health.onDead.Bind(Ref<Object>(spawner), "OnDestroyFish");
  shark.AddComponent<FishBehavior>();
  return shark;
}

// A missing place is logged and ends the function before anything is made, so _FishModeController
// is left as it was and the other modes are still built.
void FishMode(Town& town, Transform& root, RQ_HeroPlayerSkinsHandler& skins) {
  Ref<Transform> place = town.Place("MiniGame FishCatching");
  if (!place) return Log::Error("Gameplay: the town has no place 'MiniGame FishCatching'");
  GameObject& go = GameObject::Create("Fish Mode Controller");
  auto& mode = go.AddComponent<RQ_FishModeController>();
  mode._AudioSource = Ref<AudioSource>(go.AddComponent<AudioSource>());
  mode.fishPrefab = GO(FishTemplate());
  mode.spawnPoints = Ring("Fish Points", *place, kFishCount, kFishRing);
  mode.coinParticle = Ref<ParticleSystem>(Burst("Fish Coins", {1, 0.85f, 0.2f, 1}, {1, 1, 0.6f, 1}, 0.3f, 25));
  mode.fishSound = AudioSynth::Make("fish_coin", 22050);
  mode.completeSound = AudioSynth::Make("fish_success", 44100);
  mode.missionStartSound = AudioSynth::Make("fish_offer_blip", 22050);
  mode.confettiSound = AudioSynth::Make("fish_confetti_jingle", 44100);

  RectTransform& success =
      ModePanels(mode, &RQ_FishModeController::fishCounterText, root, "Fish", "Fishes Caught: 0/5", "FISH CAUGHT!");
  // The fish mode does not use ResultButtons: its success panel has this one way out, bound to
  // LeaveMission.
  Button& leave = MakeButton(success, "LeaveButton", "LEAVE", {0.5f, 0}, {0, 70}, {360, 100}, kQuiet);
  OnClick(leave, mode, "LeaveMission");
  Key(leave, "CloseOffer");

  // The timed offer, with its countdown.
  RectTransform& offer = Rect(root, "Fish Mission Panel", {0.5f, 0.5f}, {0, 0}, {900, 420});
  Panel(offer, {0.06f, 0.1f, 0.18f, 0.95f});
  mode.missionCountdownText = Ref<Text>(Label(offer, "Countdown", "", 40, {0.5f, 1}, {0, -80}, {860, 60}));
  mode.missionCountdownBar = Ref<Slider>(MakeSlider(offer, "CountdownBar", {0.5f, 0.5f}, {0, 0}, {760, 28}));
  Button& decline = MakeButton(offer, "DeclineButton", "NO THANKS", {0.5f, 0}, {0, 70}, {360, 100}, kQuiet);
  // The spelling is the lookup key for the mode's method, so it can only change together with that
  // method.
  OnClick(decline, mode, "DeclineMisson");
  offer.gameObject().SetActive(false);
  mode.missionPanel = GO(offer.gameObject());
  skins._FishModeController = Ref<RQ_FishModeController>(mode);
}

void SharkMode(Town& town, Transform& root, RQ_HeroPlayerSkinsHandler& skins) {
  Ref<Transform> place = town.Place("MiniGame SharkCatching");
  if (!place) return Log::Error("Gameplay: the town has no place 'MiniGame SharkCatching'");
  // The boat's floor under the harbour ends at the breakwater: the sea beyond it, out past the
  // sharks, gets one at the same depth (only the boat's wheels meet it).
  if (Ref<Transform> spot = town.Place("Spot Boat")) {
    // The slab runs from 75 south of the boat's spot to 60 beyond the shark ring, its centre
    // halfway between. With the spot at z 0 and the sharks at z -150, north is -75 and south -232,
    // giving a depth of 157 centred on -153.5. The depth is positive only while the sharks' place
    // lies less than 7 north of the spot. In x the slab is fixed in the world and does not follow
    // either place. Without "Spot Boat" only the floor is left out.
    const float south = place->position().z - kSharkRing - 60, north = spot->position().z - 75;
    BuildBoatFloor({100, spot->position().y - 0.85f, (north + south) / 2}, {340, 0.5f, north - south});
  }
  GameObject& go = GameObject::Create("Boat Mode Controller");
  auto& mode = go.AddComponent<RQ_BoatModeController>();
  // The field's name says boat, but it takes the shark template: what this mode spawns is the
  // prey.
  mode.boatPrefab = GO(SharkTemplate());
  mode.spawnPoints = Ring("Shark Points", *place, kSharkCount, kSharkRing);
  mode.coinParticle = Ref<ParticleSystem>(Burst("Shark Coins", {1, 0.85f, 0.2f, 1}, {1, 1, 0.6f, 1}, 0.4f, 30));
  mode.boatSound = AudioSynth::Make("shark_coin", 22050);
  mode.completeSound = AudioSynth::Make("shark_success", 44100);
  mode.confettiSound = AudioSynth::Make("shark_confetti_jingle", 44100);

  // ModePanels runs first as the argument: it fills the mode's fields and returns the success
  // panel that the buttons are then put on.
  ResultButtons(ModePanels(mode, &RQ_BoatModeController::boatCounterText, root, "Shark", "Shark Caught: 0 / 5",
                           "SHARKS CAUGHT!"),
                mode);
  skins._BoatModeController = Ref<RQ_BoatModeController>(mode);
}

void VehicleMode(Transform& root, RQ_HeroPlayerSkinsHandler& skins) {
  // The rides may have made the controller for the car mode's guard; it becomes the real one.
  GameObject& go = skins._HelicopterModeController ? skins._HelicopterModeController->gameObject()
                                                   : GameObject::Create("Helicopter Mode Controller");
  // Reusing the existing component matters because the car mode's guard may already refer to it; a
  // second controller would leave the guard watching one that never runs the mode.
  auto& mode = skins._HelicopterModeController ? *skins._HelicopterModeController
                                               : go.AddComponent<RQ_HelicopterModeController>();
  mode.destructionEffect = {Ref<ParticleSystem>(Burst("Wreck Blast", {1, 0.9f, 0.5f, 1}, {1, 0.3f, 0.05f, 1}, 1.4f, 60)),
                            Ref<ParticleSystem>(Burst("Wreck Smoke", {0.3f, 0.3f, 0.3f, 1}, {0.1f, 0.1f, 0.1f, 1}, 2, 40))};
  mode.destructionSound = AudioSynth::Make("vehicle_mode_blast", 22050);
  mode.completeSound = AudioSynth::Make("vehicle_mode_success", 44100);

  ResultButtons(ModePanels(mode, &RQ_HelicopterModeController::destroyedCounterText, root, "Vehicles",
                           "Vehicles Destroyed: 0 / 10", "TARGETS DESTROYED!"),
                mode);
  skins._HelicopterModeController = Ref<RQ_HelicopterModeController>(mode);
}

// The mode offers at their places: the fish hunt on the beach by the creatures, the helicopter
// hunt beside the pad, the car hunt by the stunt clearing's car place, the shark hunt on the quay.
void Offers(Town& town) {
  // `flag` is a pointer to a DummyRobots member, so one table can give each ring its own flag. The
  // offset is added in world axes, without the place's rotation.
  struct Row {
    const char* place;
    Vector3 offset;
    const char* name;
    Color colour;
    bool DummyRobots::*flag;
  };
  // The flag decides what a ring stands for, not its label: the fish hunt goes by
  // CrocodileMissionBool and the shark hunt by BoatMissionBool. Two rows share "Spot Helicopter",
  // and their offsets keep those rings about 22 apart.
  const Row rows[] = {
      {"Teleport Beach", {-40, 0, -18}, "Fish Hunt Offer", {0.2f, 0.7f, 1, 0.9f},
       &DummyRobots::CrocodileMissionBool},
      {"Spot Helicopter", {-8, 0, 0}, "Helicopter Mission Offer", {1, 0.4f, 0.1f, 0.9f},
       &DummyRobots::HeliCopterMissionBool},
      {"MiniGame JungleStunt Car", {0, 0, -8}, "Car Mission Offer", {1, 0.2f, 0.2f, 0.9f},
       &DummyRobots::CarMissionBool},
      {"Spot Helicopter", {-25, 0, -14}, "Boat Mission Offer", {0.1f, 0.9f, 0.6f, 0.9f},
       &DummyRobots::BoatMissionBool},
  };
  for (const Row& r : rows) {
    Ref<Transform> at = town.Place(r.place);
    if (!at) {
      // One missing place costs only its own ring; the remaining offers are still set out.
      Log::Error(std::string("Gameplay: the town has no place '") + r.place + "'");
      continue;
    }
    OfferRing(r.name, at->position() + r.offset, r.flag,
              {.ringMaterial = Material::Create(ShaderKind::Unlit, r.colour), .sign = r.colour});
  }
}

// The ridden helicopter's guns, under its nose and tipped down at the street: "Shoot" fires them
// through its RobotController, and the traffic they wreck counts in the destruction mode.
void HelicopterGuns(RQ_HeroPlayerSkinsHandler& skins) {
  for (const GO& heli : skins.Helicopter) {
    // Empty slots are passed over, and a helicopter that already has a RobotController keeps its
    // own setup instead of getting a second gun.
    if (!heli || heli->GetComponent<RobotController>()) continue;
    GameObject& gun = ChildNode("Gun", heli->transform(), {1.1f, -0.4f, 2}, {25, 0, 0});
    auto& weapon = gun.AddComponent<com::tarvel::games::qvShooterWeapon>();
    weapon.muzzle = Ref<Transform>(ChildNode("Muzzle", gun.transform(), {0, 0, 0.5f}).transform());
    // Along an axis tipped down 25 degrees, 200 of range drops about 85 (200 x sin 25), so with
    // the helicopter level, street targets are out of reach from higher than that.
    weapon.range = 200;
    // Both are set together so the clip starts full, with far more rounds than a ride will use.
    weapon.ammo = weapon.clipSize = 100000;
    FitRobotController(*heli, gun, 1);
  }
}

// The ridden helicopter's canvas had only its EXIT: without the lift buttons behind "Mouse X"
// and "Mouse Y" it never left the pad, and its guns could reach no street.
void HelicopterLift(RQ_HeroPlayerSkinsHandler& skins) {
  if (!skins.HelicopterCanvas) return;
  Transform& canvas = skins.HelicopterCanvas->transform();
  for (auto [name, label, y] : {std::tuple{"Mouse X", "UP", 210.0f}, std::tuple{"Mouse Y", "DOWN", 70.0f}}) {
    // The label doubles as the object's name, so this check keeps a canvas that already has the
    // button from getting a second one on top.
    if (canvas.Find(label)) continue;
    Button& b = MakeButton(canvas, label, label, {1, 0}, {-120, y}, {150, 120}, kQuiet);
    // This is the on-screen control, not the UI button made above; its name is the axis it feeds,
    // while the caption is only what the player reads.
    b.gameObject().AddComponent<kit::vin::Button>().name = name;
  }
}

// The ridden helicopter's own stick: the controller took the player's stick when it was built,
// before any stick existed, so it read none and the stick never moved or turned it (and the
// player's stick hides with the on-foot controls). It feeds the same axes as the player's, so the
// keys fly it too.
void HelicopterStick(RQ_HeroPlayerSkinsHandler& skins) {
  if (!skins.HelicopterCanvas) return;
  Transform& canvas = skins.HelicopterCanvas->transform();
  Ref<Transform> existing = canvas.Find("Helicopter Joystick");
  Ref<kit::vin::Joystick> stick = existing ? existing->gameObject().GetComponent<kit::vin::Joystick>() : Ref<kit::vin::Joystick>();
  // Covers both a canvas with no stick and an object of that name lacking the Joystick component;
  // in either case a complete one is built.
  if (!stick) {
    RectTransform& rect = Rect(canvas, "Helicopter Joystick", {0, 0}, {80, 80}, {300, 300});
    Panel(rect, {0.1f, 0.12f, 0.18f, 0.35f});
    RectTransform& knob = Rect(rect, "Knob", {0.5f, 0.5f}, {0, 0}, {130, 130});
    // The knob must not take touches itself, or it would block the pad beneath it, which carries
    // the Joystick.
    Panel(knob, {0.9f, 0.92f, 1, 0.6f}).raycastTarget = false;
    auto& joystick = rect.gameObject().AddComponent<kit::vin::Joystick>();
    joystick.handle = Ref<RectTransform>(knob);
    joystick.range = 110;
    stick = Ref<kit::vin::Joystick>(joystick);
  }
  // Runs for a found stick as well as a new one, replacing whatever stick each controller held.
  // Helicopters added to the list after this call are not connected.
  for (const GO& heli : skins.Helicopter)
    if (auto ctl = heli ? heli->GetComponent<HelicopterController>() : Ref<HelicopterController>()) ctl->joystick = stick;
}

}  // namespace

// Call this once the rides have filled the skins handler: the gun, lift and stick steps work on
// the helicopters and canvas found there, and with none they do nothing and log nothing.
void AddCatchModes(Town& town, Canvas& gameplay, RQ_HeroPlayerSkinsHandler& skins, RQ_HeroUIManager&) {
  // Particle systems made here draw from the shared random stream; the town keeps its draws.
  const Random::State random = Random::GetState();
  Canvas& canvas = MakeCanvas("Catch Modes Canvas", 18);
  (void)gameplay;
  FishMode(town, canvas.transform(), skins);
  SharkMode(town, canvas.transform(), skins);
  VehicleMode(canvas.transform(), skins);
  Offers(town);
  HelicopterGuns(skins);
  HelicopterLift(skins);
  HelicopterStick(skins);
  // Has to come after the last builder, and no early return may be put in between; otherwise the
  // draws made here would shift every later random choice in the town.
  Random::SetState(random);
}

}  // namespace content
