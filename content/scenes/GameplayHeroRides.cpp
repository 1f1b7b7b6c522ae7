// What the skins handler's rides use in scenes 2 and 3: the spawn menu's bikes with their rider
// models, the bike camera and canvas; the robot, dino and bull templates, the gorilla body, their
// parked models at the town's spots, their canvases and the summon particle; the mega ramp and
// car parking layouts with their cars, offers and end panels.
#include <string>

#include "content/TagsAndLayers.h"
#include "content/prefabs/PrimitivePart.h"
#include "content/prefabs/hero/Hero.h"
#include "content/prefabs/rides/RideCreatures.h"
#include "content/prefabs/vehicles/DrivableCars.h"
#include "content/prefabs/vehicles/YardVehicles.h"
#include "content/prefabs/world/OfferRing.h"
#include "content/scenes/GameplayHeroRides.h"
#include "content/town/Town.h"
#include "content/ui/ButtonOperation.h"
#include "content/ui/HeroManagersHud.h"
#include "content/ui/MenuWidgets.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "hero/CharacterCustomization.h"
#include "hero/RQ_CharacterController.h"
#include "hero/qvShooterWeapon.h"
#include "kits/bike/BikeCamera.h"
#include "kits/vin/OnScreenControls.h"
#include "missions/levels/DummyRobots.h"
#include "content/prefabs/world/TownPopulation.h"
#include "missions/world/RobotController.h"

namespace content {

using namespace engine;
using namespace content::ui;
using GO = Ref<GameObject>;

namespace {

const Color kControl{0.1f, 0.12f, 0.18f, 0.45f};

std::shared_ptr<Material> Paint(const Color& c) { return Material::Create(ShaderKind::Lit, c); }

// The bikes and gunners put under a holder are not switched off themselves; the inactive parent
// alone keeps them asleep. A copy made outside the holder is therefore active at once, while
// moving a template out of it would wake the template.
GameObject& Holder(const char* name) {
  GameObject& go = GameObject::Create(name);
  go.SetActive(false);  // templates wake only as copies
  return go;
}

GameObject& Node(const char* name, Transform& parent) { return ChildNode(name, parent, {}); }

// A round button that runs `op` on `target` when tapped or when its key is pressed.
GameObject& OpButton(Transform& parent, const char* object, const char* label, const char* virtualButton,
                     Vector2 anchor, Vector2 position, float size, Object& target, const char* op,
                     OpArg arg = {}) {
  // The label is a fifth of the button's size, so a 150 button gets 30 point text.
  RectTransform& rect = Rect(parent, object, anchor, position, {size, size});
  Panel(rect, kControl);
  Text& text = Label(rect, "Label", label, static_cast<int>(size * 0.2f), {0.5f, 0.5f}, {0, 0}, {size, size});
  text.fontStyle = FontStyle::Bold;
  rect.gameObject().AddComponent<kit::vin::Button>().name = virtualButton;
  auto& relay = rect.gameObject().AddComponent<ButtonOperation>();
  // The relay listens for the same virtual button the kit's button presses, which is how a tap and
  // a key end in the same operation. Change both names together.
  relay.button = virtualButton;
  relay.onPress.Bind(Ref<Object>(target), op, arg);
  return rect.gameObject();
}

// The object's name is also its virtual button, so renaming "BikeAccel" here cuts the pedal off
// from whatever reads that input. Unlike OpButton it binds no operation; the ride has to read the
// button's state itself.
void HoldButton(Transform& parent, const char* name, const char* label, Vector2 anchor, Vector2 position) {
  RectTransform& rect = Rect(parent, name, anchor, position, {150, 130});
  Panel(rect, kControl);
  Label(rect, "Label", label, 30, {0.5f, 0.5f}, {0, 0}, {150, 130}).fontStyle = FontStyle::Bold;
  rect.gameObject().AddComponent<kit::vin::Button>().name = name;
}

// It stays inactive so that its lens, its listener and its MainCamera tag count only while a ride
// shows it. Left on, it would compete with the hero's own camera.
GameObject& FollowCamera(const char* name) {
  GameObject& go = GameObject::Create(name);
  go.SetTag("MainCamera");
  Camera& lens = go.AddComponent<Camera>();
  lens.SetClearFlags(CameraClearFlags::Skybox);
  lens.SetFarClipPlane(900);
  go.AddComponent<AudioListener>();
  go.SetActive(false);
  return go;
}

// A small figure sitting on a bike: the hero (0) or the gorilla (1).
void RiderModel(const char* name, Transform& holder, const Color& body, float scale) {
  // Offsets from the seat grow with the scale as well as the sizes: at 1.4 the head sits 1.12 up
  // instead of 0.8, still clear of the bigger torso.
  GameObject& rider = Node(name, holder);
  Transform& t = rider.transform();
  PrimitivePart(PrimitiveType::Cube, "Torso", t, {0, 0.35f * scale, 0}, Vector3(0.45f, 0.6f, 0.3f) * scale, Paint(body));
  PrimitivePart(PrimitiveType::Sphere, "Head", t, {0, 0.8f * scale, 0}, Vector3::one * 0.3f * scale,
                Paint({0.95f, 0.8f, 0.65f, 1}));
  for (float side : {-1.0f, 1.0f})
    PrimitivePart(PrimitiveType::Cube, "Arm", t, {0.25f * side * scale, 0.35f * scale, 0.35f},
                  Vector3(0.12f, 0.12f, 0.55f) * scale, Paint(body));
}

// A spawn-menu bike: the bike kit's two-wheeler with both rider models in its holder.
GameObject& BikeTemplate(int n, const Color& paint, Transform& holder) {
  BikeControl& bike = BuildYardBike(("Mobile Bike " + std::to_string(n)).c_str(), {}, Quaternion::identity, paint);
  GameObject& root = bike.gameObject();
  // Clearing the tag also keeps the template out of PointMotorbikeAtParkedMotorcycle, which
  // searches by tag after the bikes have been built.
  root.SetTag("Untagged");  // not a prompt: the hero sits on it
  root.transform().SetParent(&holder, false);
  // The builder has to have set riderTransform by now. The riders hang from it, so they move with
  // the bike's seat and not merely with its root.
  Transform& seat = *bike.bikeSettings.riderTransform;
  GameObject& riders = Node("Rider Holder", seat);
  // The order of these two calls gives the hero child index 0 and the gorilla index 1; a model
  // added later belongs after them.
  RiderModel("Hero Rider", riders.transform(), {0.85f, 0.15f, 0.15f, 1}, 1);
  RiderModel("Gorilla Rider", riders.transform(), {0.2f, 0.16f, 0.14f, 1}, 1.4f);
  bike.bikeSettings.riderHolder = Ref<Transform>(riders.transform());
  return root;
}

// The bike left standing after a ride: its look and a collider, nothing that drives.
GameObject& ParkedBikeTemplate(int n, const Color& paint, Transform& holder) {
  GameObject& root = GameObject::Create("Parked Bike " + std::to_string(n));
  root.transform().SetParent(&holder, false);
  Transform& t = root.transform();
  PrimitivePart(PrimitiveType::Cube, "Frame", t, {0, 0.5f, 0}, {0.3f, 0.45f, 1.5f}, Paint(paint));
  PrimitivePart(PrimitiveType::Cube, "Tank", t, {0, 0.8f, 0.2f}, {0.4f, 0.25f, 0.6f}, Paint(paint));
  // The quarter turn about z lays the cylinder's axis across the bike. Its 0.66 diameter gives a
  // radius of 0.33, equal to the height of its centre, so the tyres just touch the ground.
  for (float z : {0.75f, -0.75f})
    PrimitivePart(PrimitiveType::Cylinder, "Tyre", t, {0, 0.33f, z}, {0.66f, 0.06f, 0.66f}, Paint({0.08f, 0.08f, 0.08f, 1}),
                  {0, 0, 90});
  // One plain box stands for the whole bike: from 0.05 to 0.95 high and 0.9 either way along its
  // length.
  BoxCollider& box = root.AddComponent<BoxCollider>();
  box.SetSize({0.4f, 0.9f, 1.8f});
  box.SetCenter({0, 0.5f, 0});
  root.SetLayer(Layers::Vehicle);
  return root;
}

void AddBikes(RQ_HeroPlayerSkinsHandler& skins) {
  GameObject& holder = Holder("Bike Templates");
  const Color paints[] = {{0.9f, 0.3f, 0.1f, 1}, {0.15f, 0.4f, 0.9f, 1}, {0.1f, 0.1f, 0.12f, 1}};
  // Both lists are filled in step, so index i is the same paint in each and the bike left standing
  // can match the one that was ridden. Add a colour to the array and the loop's bound has to grow
  // with it.
  for (int i = 0; i < 3; ++i) {
    skins.MobileBikes.push_back(GO(BikeTemplate(i, paints[i], holder.transform())));
    skins.DummyBikes.push_back(GO(ParkedBikeTemplate(i, paints[i], holder.transform())));
  }
  GameObject& camera = FollowCamera("Bike Camera");
  camera.AddComponent<BikeCamera>();
  skins.MotorCycleCamera = GO(camera);

  Canvas& canvas = MakeCanvas("Bike Canvas", 5);
  Transform& root = canvas.transform();
  HoldButton(root, "BikeAccel", "GAS", {1, 0}, {-110, 110});
  HoldButton(root, "BikeBrake", "BRAKE", {1, 0}, {-280, 110});
  HoldButton(root, "BikeLeft", "<", {0, 0}, {110, 110});
  HoldButton(root, "BikeRight", ">", {0, 0}, {280, 110});
  GameObject& exit =
      OpButton(root, "MotorCycleExitButton", "EXIT BIKE", "ExitBike", {1, 1}, {-340, -230}, 150, skins, "ExitMotorCycle");
  // The exit button is off in its own right, apart from its canvas, so showing the canvas does not
  // bring it up; it has to be switched on separately.
  exit.SetActive(false);
  skins.MotorCycleExitButton = GO(exit);
  canvas.gameObject().SetActive(false);
  // AddHeroCars reads this canvas for the motorcycle's UI set and skips the set when it is empty,
  // so the bikes have to be added before the cars.
  skins.MotorCycleCanvas = GO(canvas.gameObject());
}

// A creature's look from boxes: body, head and legs in its colours, `size` tall.
GameObject& CreatureLook(const char* name, const Color& body, const Color& head, float size, Transform* parent) {
  // Everything is a share of size, with the feet at the root's origin: legs from 0 to 0.34, body
  // from 0.325 to 0.775, head from 0.79 to 1.01. At size 3 the top of the head is thus about 3.03
  // up. A null parent leaves the look standing free in the scene, as the parked creatures need.
  GameObject& root = GameObject::Create(name);
  if (parent) root.transform().SetParent(parent, false);
  Transform& t = root.transform();
  PrimitivePart(PrimitiveType::Cube, "Body", t, {0, size * 0.55f, 0}, Vector3(0.55f, 0.45f, 0.5f) * size, Paint(body));
  PrimitivePart(PrimitiveType::Cube, "Head", t, {0, size * 0.9f, size * 0.15f}, Vector3(0.3f, 0.22f, 0.3f) * size,
                Paint(head));
  for (float side : {-1.0f, 1.0f})
    PrimitivePart(PrimitiveType::Cube, "Leg", t, {0.15f * size * side, size * 0.17f, 0}, Vector3(0.14f, 0.34f, 0.16f) * size,
                  Paint(body));
  return root;
}

// A summoned walker with its gun (the robot and the dino).
GameObject& GunnerTemplate(const char* name, const Color& body, const Color& head, float size, Transform& holder) {
  GameObject& root = CreatureLook(name, body, head, size, &holder);
  // The gun's place grows with the creature: for the robot at 2.6 it is 0.91 to the side, 1.56 up
  // and 0.78 forward. The muzzle is a fixed 0.5 ahead of the gun.
  GameObject& gun = ChildNode("Gun", root.transform(), {0.35f * size, size * 0.6f, 0.3f * size});
  auto& weapon = gun.AddComponent<com::tarvel::games::qvShooterWeapon>();
  weapon.muzzle = Ref<Transform>(ChildNode("Muzzle", gun.transform(), {0, 0, 0.5f}).transform());
  FitRobotController(root, gun, size);
  return root;
}

// A creature standing parked at its spot: the hero's prompts offer it when he walks up.
GameObject& ParkedCreature(const Town& town, const char* spot, const char* name, const Color& body, const Color& head,
                           float size, void (*kind)(DummyRobots&)) {
  // When the town lacks the spot, the error is logged but the creature is still finished and
  // returned, standing where it was created, so the handler's pointer to it is filled either way.
  GameObject& root = CreatureLook(name, body, head, size, nullptr);
  if (Ref<Transform> place = town.Place(spot))
    root.transform().SetPositionAndRotation(place->position(), place->rotation());
  else
    Log::Error(std::string("Gameplay: the town has no place '") + spot + "' for " + name);
  root.SetTag(std::string(Tags::Robot));
  root.SetLayer(Layers::Door);
  BoxCollider& trigger = root.AddComponent<BoxCollider>();
  trigger.SetIsTrigger(true);
  // The trigger reaches past the body so the hero meets it before the model. For the bull at 1.8
  // it is 2.88 wide and deep, and 2.16 high about a centre 0.9 up.
  trigger.SetSize(Vector3(1.6f, 1.2f, 1.6f) * size);
  trigger.SetCenter({0, size * 0.5f, 0});
  // The callback raises the one DummyRobots flag that says which creature this is. It is a plain
  // function pointer, so a lambda passed here must capture nothing.
  kind(root.AddComponent<DummyRobots>());
  return root;
}

// A creature's control canvas: its exit, and for the gunners the fire button.
GameObject& CreatureCanvas(const char* name, const char* exitLabel, RQ_HeroPlayerSkinsHandler& skins, const char* exitOp,
                           bool fire) {
  Canvas& canvas = MakeCanvas(name, 4);
  // The creature canvases built here share the virtual button "ExitCreature" but run different
  // operations, so show one at a time; with two up, a single press could end both rides.
  OpButton(canvas.transform(), "Exit", exitLabel, "ExitCreature", {1, 1}, {-340, -230}, 150, skins, exitOp);
  if (fire) HoldButton(canvas.transform(), "Shoot", "FIRE", {1, 0}, {-110, 290});
  canvas.gameObject().SetActive(false);
  return canvas.gameObject();
}

void AddCreatures(Town& town, RQ_HeroPlayerSkinsHandler& skins) {
  auto hero = skins._SuperHeroController;
  // With no hero controller or selected body, everything below is skipped: the templates, the
  // parked models, the gorilla and the canvases. The handler's fields for them stay as they were,
  // and AddHeroRides still goes on to the mini-levels.
  if (!hero || !skins.SelectedPlayer) return Log::Error("Gameplay: no hero for the creatures");
  GameObject& body = *skins.SelectedPlayer;

  // The summon particle, shared by all four, and the point the robot, dino and bull ride at.
  GameObject& summon = ChildNode("Summon Particle", body.transform(), {0, 1, 0});
  ParticleSystem& sparkle = summon.AddComponent<ParticleSystem>();
  sparkle.main().startLifetime = MinMaxCurve(0.5f, 1.0f);
  sparkle.main().startSpeed = MinMaxCurve(1.5f, 3);
  sparkle.main().startSize = MinMaxCurve(0.2f, 0.45f);
  sparkle.main().startColor = MinMaxGradient(Color(0.6f, 0.3f, 1, 1), Color(0.3f, 0.9f, 1, 1));
  summon.AddComponent<ParticleSystemRenderer>();
  summon.SetActive(false);
  // The gorilla's controller is given this same object further down, though it remains a child of
  // the hero's body. Destroying or moving it for one affects both.
  hero->ParticleInstantiatedRobot = GO(summon);
  hero->RobotPosition = GO(ChildNode("RobotPosition", body.transform(), {}));
  if (Ref<Transform> model = body.transform().Find("Model")) hero->PlayerFbx = GO(model->gameObject());

  GameObject& holder = Holder("Creature Templates");
  // The lists are assigned, not appended to, so whatever the handler held in them is replaced by a
  // single template.
  skins.Robots = {GO(GunnerTemplate("Robot", {0.55f, 0.6f, 0.68f, 1}, {0.9f, 0.2f, 0.1f, 1}, 2.6f, holder.transform()))};
  skins.Dinos = {GO(GunnerTemplate("Dino", {0.2f, 0.55f, 0.2f, 1}, {0.3f, 0.7f, 0.25f, 1}, 3, holder.transform()))};
  skins.Buffalo = GO(BuildBull(&holder.transform()));

  // The parked robot and dino repeat the colours and sizes of their templates above, so the model
  // the hero walks up to looks like the one he then rides. Change both places together.
  skins.EnviormentRobot = GO(ParkedCreature(town, "Spot Robot", "Parked Robot", {0.55f, 0.6f, 0.68f, 1},
                                            {0.9f, 0.2f, 0.1f, 1}, 2.6f, [](DummyRobots& d) { d.RobotBool = true; }));
  skins.EnviormentDino = GO(ParkedCreature(town, "Spot Dino", "Parked Dino", {0.2f, 0.55f, 0.2f, 1},
                                           {0.3f, 0.7f, 0.25f, 1}, 3, [](DummyRobots& d) { d.DinoBool = true; }));
  skins.EnviormentBull = GO(ParkedCreature(town, "Spot Bull", "Parked Bull", {0.35f, 0.2f, 0.12f, 1},
                                           {0.2f, 0.12f, 0.08f, 1}, 1.8f, [](DummyRobots& d) { d.BullBool = true; }));
  skins.EnviormentGorilla = GO(ParkedCreature(town, "Spot Gorilla", "Parked Gorilla", {0.2f, 0.16f, 0.14f, 1},
                                              {0.25f, 0.2f, 0.18f, 1}, 2.2f, [](DummyRobots& d) { d.GorillaBool = true; }));

  // The gorilla: a second body with the whole hero stack on the heavy tuning, asleep until summoned.
  Hero gorilla = BuildHero(false, body.transform().position(), body.transform().rotation(), BuildHeroEffects());
  gorilla.root->SetName("Gorilla");
  // The scale goes on the root, so body, colliders and child points grow together by 1.35.
  gorilla.root->transform().SetLocalScale(Vector3::one * 1.35f);
  gorilla.controller->_CharacterState = CharacterState::Giant;
  gorilla.controller->ParticleInstantiatedRobot = GO(summon);
  gorilla.controller->RobotPosition = GO(ChildNode("RobotPosition", gorilla.root->transform(), {}));
  if (Ref<Transform> model = gorilla.root->transform().Find("Model")) gorilla.controller->PlayerFbx = GO(model->gameObject());
  // The input and the controller each hold their own camera reference, so both are pointed at the
  // hero's rig. If the handler has no camera yet, they keep what BuildHero gave them.
  if (skins._HeroCamera) {
    gorilla.input->tpCamera = skins._HeroCamera;
    gorilla.controller->_HeroCamera = skins._HeroCamera;
  }
  // Put to sleep last, once its particle, ride point, model and camera are wired, so the summoned
  // body needs no further setup from here.
  gorilla.root->SetActive(false);
  skins.Gorilla = GO(*gorilla.root);

  // The exit operations are bound by name, so these strings have to match the handler's own
  // spelling letter for letter, "Spwan" included.
  skins.RobotCanvas = GO(CreatureCanvas("Robot Canvas", "EXIT ROBOT", skins, "DisableSpwanRobot", true));
  skins.DinoCanvas = GO(CreatureCanvas("Dino Canvas", "EXIT DINO", skins, "DisableSpwanDino", true));
  skins.BuffaloCanvas = GO(CreatureCanvas("Buffalo Canvas", "EXIT BULL", skins, "DisableSpwanBull", false));
  // A gorilla canvas the handler already has is kept; building a second would leave two exits for
  // one ride.
  if (!skins.GorillaCanvas)
    skins.GorillaCanvas = GO(CreatureCanvas("Gorilla Canvas", "EXIT GORILLA", skins, "DisableSpwanGorilla", false));
}

// A panel in the middle of the screen: a title, a line and its buttons.
GameObject& MiddlePanel(Canvas& canvas, const char* name, const char* title, const char* line) {
  RectTransform& panel = Rect(canvas.transform(), name, {0.5f, 0.5f}, {0, 40}, {760, 380});
  Panel(panel, {0.05f, 0.07f, 0.12f, 0.88f});
  Label(panel, "Title", title, 48, {0.5f, 1}, {0, -60}, {720, 80}).fontStyle = FontStyle::Bold;
  Label(panel, "Line", line, 30, {0.5f, 0.5f}, {0, 10}, {720, 80});
  // Hidden from the start, though its buttons are added afterwards by PanelButton; they show and
  // hide with the panel.
  panel.gameObject().SetActive(false);
  return panel.gameObject();
}

void PanelButton(GameObject& panel, const char* name, const char* label, Vector2 at, Object& target, const char* op,
                 OpArg arg = {}, const char* key = nullptr) {
  Button& b = MakeButton(panel.transform(), name, label, {0.5f, 0}, at, {300, 90}, kPrimary);
  OnClick(b, target, op, arg);
  // A null key leaves the button to taps alone. Of the mini-level buttons only PLAY passes one,
  // and both offers use the same "AcceptOffer", so their panels should not be open together.
  if (key) b.gameObject().AddComponent<ButtonKey>().name = key;
}

// One driving mini-level's screen: the offer (taken by its reward), skip and reset while it runs,
// and the success and fail panels.
struct LevelScreen {
  // Plain pointers that own nothing: they carry the five objects from LevelPanels to
  // AddMiniLevels, which at once stores them in the handler as references.
  GameObject *offer, *skip, *reset, *success, *fail;
};
// Two operations serve five buttons: `end` runs from CONTINUE, LEAVE and SKIP, `resetOp` from
// RETRY and RESET. An end operation must therefore cope with a level that was won, lost or broken
// off midway. The reward number goes unchanged to MobileVideoReward when PLAY is pressed.
LevelScreen LevelPanels(Canvas& canvas, const char* title, RQ_HeroPlayerSkinsHandler& skins, int reward, const char* end,
                        const char* resetOp) {
  LevelScreen s{};
  const std::string name(title);
  s.offer = &MiddlePanel(canvas, (name + " Offer").c_str(), title, "Watch a video to play");
  PanelButton(*s.offer, "Play", "PLAY", {0, 60}, skins, "MobileVideoReward", reward, "AcceptOffer");
  s.success = &MiddlePanel(canvas, (name + " Success").c_str(), "WELL DONE!", "You made it");
  PanelButton(*s.success, "Next", "CONTINUE", {0, 60}, skins, end);
  s.fail = &MiddlePanel(canvas, (name + " Fail").c_str(), "TRY AGAIN", "Not this time");
  PanelButton(*s.fail, "Retry", "RETRY", {-170, 60}, skins, resetOp);
  PanelButton(*s.fail, "Leave", "LEAVE", {170, 60}, skins, end);
  // Skip and reset sit on the canvas itself, not on a panel, so they can be up while the panels
  // are hidden. At 80 high and 100 apart they leave a gap of 20 between them.
  Button& skip = MakeButton(canvas.transform(), (name + " Skip").c_str(), "SKIP", {0, 1}, {60, -220}, {220, 80}, kQuiet);
  OnClick(skip, skins, end);
  Button& reset = MakeButton(canvas.transform(), (name + " Reset").c_str(), "RESET", {0, 1}, {60, -320}, {220, 80}, kQuiet);
  OnClick(reset, skins, resetOp);
  s.skip = &skip.gameObject();
  s.reset = &reset.gameObject();
  s.skip->SetActive(false);
  s.reset->SetActive(false);
  return s;
}

// A block of the level's structure, in the layout's frame.
void Block(Transform& layout, const char* name, const Vector3& at, const Vector3& size, const Color& c,
           const Vector3& euler = {}, const char* tag = nullptr) {
  // The tag decides what the block is: without one it is solid and carries the car, with one it is
  // a trigger the car passes through. Tagging a ramp or a wall would let cars fall or drive
  // through it.
  GameObject& go = PrimitivePart(PrimitiveType::Cube, name, layout, at, size, Paint(c), euler);
  go.AddComponent<BoxCollider>().SetIsTrigger(tag != nullptr);
  if (tag) go.SetTag(tag);
}

// A driving level's offer beside its start, off the roads: walking into the ring opens its panel;
// only its trigger, no new solid bodies.
void LevelOffer(const char* name, const Transform& place, const Color& colour, bool DummyRobots::*flag) {
  // The point is taken in the place's own frame, so the ring stands 8 behind the start however the
  // place is turned, away from the layouts, which run forward along z. The member pointer picks
  // which DummyRobots flag the ring raises.
  OfferRing(name, place.TransformPoint({0, 0, -8}), flag,
            {.ringMaterial = Material::Create(ShaderKind::Unlit, colour), .sign = colour, .solid = false});
}

// A place missing from the town costs its level the layouts, the start and the offer, with an
// error logged. The panels and buttons are built regardless, so the handler's screen fields are
// filled even then.
void AddMiniLevels(Town& town, RQ_HeroPlayerSkinsHandler& skins) {
  // Their own canvas: the level runs with the on-foot screen hidden.
  Canvas& screen = MakeCanvas("Mini-level Canvas", 6);
  GameObject& cars = Holder("Mini-level Cars");
  const Color paints[] = {{0.95f, 0.8f, 0.1f, 1}, {0.1f, 0.7f, 0.8f, 1}};
  for (int i = 0; i < 2; ++i) {
    GameObject& car = BuildDrivableCarTemplate(("Mini-level Car " + std::to_string(i)).c_str(), paints[i]);
    car.transform().SetParent(&cars.transform(), false);
    skins.MegaRampVehicles.push_back(GO(car));
  }

  const Color ramp{0.85f, 0.45f, 0.15f, 1}, concrete{0.6f, 0.6f, 0.62f, 1}, finish{0.2f, 0.85f, 0.3f, 0.6f};
  if (Ref<Transform> place = town.Place("MiniGame MegaRamp")) {
    // The start belongs to the place and not to a layout, so one point serves all three ramps and
    // does not go to sleep with them. It is raised by 1 so the car is set down from above the
    // ground.
    GameObject& start = ChildNode("Mega Ramp Start", *place, {0, 1, 0});
    skins.MegaRampVehiclePoint = Ref<Transform>(start.transform());
    // Three jumps of growing gap: ramp, gap, landing, the finish past the landing.
    for (int i = 0; i < 3; ++i) {
      GameObject& layout = ChildNode(("Mega Ramp " + std::to_string(i)).c_str(), *place, {});
      // The gaps are 12, 20 and 28, and the rest is laid out from them. With 12, the ramp's block
      // ends near z 47, the fail strip covers 47 to 59, the landing starts about 59 and ends about
      // 73, and the finish stands at 82.
      const float gap = 12 + 8.0f * i;
      // Half the ramp's length, 7, tilted by 14 degrees rises about 1.7, so a centre 1.6 up puts
      // the low end at ground level and the lip a little over 3 high.
      Block(layout.transform(), "Ramp", {0, 1.6f, 40}, {8, 0.4f, 14}, ramp, {-14, 0, 0});
      Block(layout.transform(), "Landing", {0, 1.2f, 54 + gap}, {8, 0.4f, 14}, concrete, {10, 0, 0});
      Block(layout.transform(), "Gap", {0, -0.5f, 47 + gap * 0.5f}, {8, 0.2f, gap}, {0.15f, 0.15f, 0.18f, 1}, {}, "Fail");
      Block(layout.transform(), "Finish", {0, 1, 70 + gap}, {8, 2, 1}, finish, {}, "FinishPoint");
      layout.SetActive(false);
      skins.MegaRamps.push_back(GO(layout));
    }
  } else {
    Log::Error("Gameplay: the town has no place 'MiniGame MegaRamp'");
  }
  if (Ref<Transform> place = town.Place("MiniGame CarParking")) {
    // Two bays to reverse or turn into; each has its start and its finish inside the bay.
    for (int i = 0; i < 2; ++i) {
      GameObject& layout = ChildNode(("Car Parking " + std::to_string(i)).c_str(), *place, {});
      // The first bay lies 12 to the left of the start and the second 12 to the right, otherwise
      // alike. The side walls stand 4.4 apart between centres, which leaves 4.1 of clear width.
      const float side = i == 0 ? -1.0f : 1.0f;
      Transform& t = layout.transform();
      Block(t, "Bay Left", {side * 12 - 2.2f, 0.5f, 25}, {0.3f, 1, 6}, concrete);
      Block(t, "Bay Right", {side * 12 + 2.2f, 0.5f, 25}, {0.3f, 1, 6}, concrete);
      Block(t, "Bay End", {side * 12, 0.5f, 28.2f}, {4.6f, 1, 0.3f}, concrete);
      // The walls begin at z 22 and the finish at 25.5, so a car has to come 3.5 into the bay
      // before it touches the trigger.
      Block(t, "Finish", {side * 12, 0.5f, 26}, {2, 1, 1}, finish, {}, "FinishPoint");
      layout.SetActive(false);
      skins.CarParking.push_back(GO(layout));
      // Each start is pushed right after its layout, so one index finds both. The two starts share
      // the same point, but being separate objects they can be moved apart without touching the
      // handler.
      skins.CarParkingVehiclePoints.push_back(
          Ref<Transform>(ChildNode(("Car Parking Start " + std::to_string(i)).c_str(), *place, {0, 1, 0}).transform()));
    }
  } else {
    Log::Error("Gameplay: the town has no place 'MiniGame CarParking'");
  }

  // The offers are placed in the world from the place itself, outside the layouts, so they can be
  // walked into while all the layouts are still inactive.
  if (Ref<Transform> place = town.Place("MiniGame MegaRamp"))
    LevelOffer("Mega Ramp Offer", *place, {1, 0.55f, 0.1f, 0.9f}, &DummyRobots::MegaRampModeBool);
  if (Ref<Transform> place = town.Place("MiniGame CarParking"))
    LevelOffer("Car Parking Offer", *place, {0.3f, 0.6f, 1, 0.9f}, &DummyRobots::CarParkingModeBool);

  // The operation names are looked up on the handler, and each level has its own reward number;
  // giving both the same one would leave MobileVideoReward unable to tell the two offers apart.
  const LevelScreen ramps = LevelPanels(screen, "MEGA RAMP", skins, 21, "EndMegaRamp", "MegaRampResetPosition");
  skins.MegaRampPannel = GO(*ramps.offer);
  skins.MegaRampSkipButton = GO(*ramps.skip);
  skins.MegaRampResetButton = GO(*ramps.reset);
  skins.MegaRampSuccessPannel = GO(*ramps.success);
  skins.MegaRampFailPannel = GO(*ramps.fail);
  const LevelScreen parking = LevelPanels(screen, "CAR PARKING", skins, 20, "EndCarParking", "CarParkingResetPosition");
  skins.CarParkingPannel = GO(*parking.offer);
  skins.CarParkingSkipButton = GO(*parking.skip);
  skins.CarParkingResetButton = GO(*parking.reset);
  skins.CarParkingSuccessPannel = GO(*parking.success);
  skins.CarParkingFailPannel = GO(*parking.fail);
}

// The ridden-bike pointer: MotorbikePrefab starts at the town's parked toolkit motorcycle (the
// one tagged "MotorCycle"), which the handler comes back to after a spawned bike. While the
// town has none it stays empty and only spawned bikes are ridden.
void PointMotorbikeAtParkedMotorcycle(RQ_HeroPlayerSkinsHandler& skins) {
  // A motorcycle already assigned is kept, so the search by tag fills an empty pointer and does
  // not replace a choice made earlier.
  if (skins.MotorbikePrefab) return;
  if (Ref<GameObject> parked = GameObject::FindWithTag(std::string(Tags::MotorCycle))) skins.MotorbikePrefab = parked;
}

}  // namespace

// AddHeroRideContent is the way in: it saves the random generator's state before this and restores
// it after, so the gorilla's effects do not shift the town's traffic. Run this once per scene,
// because the bikes, cars, ramps and bays are appended to the handler's lists and a second call
// would double them.
void AddHeroRides(Town& town, RQ_HeroPlayerSkinsHandler& skins) {
  AddBikes(skins);
  PointMotorbikeAtParkedMotorcycle(skins);
  AddCreatures(town, skins);
  AddMiniLevels(town, skins);
}

}  // namespace content
