/*
 * Builds the warzone's soldiers, craft and wrecks out of coloured primitives, colliders and
 * behaviours, and wires them together by reference. Template gives a root its parent, layer and
 * inactive state, then Part hangs the visible pieces below it and the kind's own function adds
 * components. BuildWarzoneTemplates runs these in order of need: the bullet before the soldiers
 * that refer to it, the soldiers before the craft that carry them, and the tank, jeep and ship
 * wreck before the two ships that share them. The code sets up references and numbers; the
 * attached behaviours do the acting later.
 */
#include "content/prefabs/world/WarzoneCraft.h"

#include <string>

#include "content/TagsAndLayers.h"
#include "content/prefabs/PrimitivePart.h"
#include "content/prefabs/vehicles/Craft.h"
#include "content/ui/LockOnMarkers.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "kits/character/HealthController.h"
#include "missions/warzone/LandingBoat.h"
#include "missions/warzone/LandingHelicopter.h"
#include "missions/warzone/LandingShip.h"
#include "missions/warzone/SoldierBehavior.h"
#include "missions/world/Deadbody.h"
#include "vehicles/game/VehicleMovement.h"

namespace content {

using namespace engine;

namespace {

using Mat = std::shared_ptr<Material>;
// A call makes a new material, so parts that should share one must be given the same returned
// pointer, as the uniform is for body and legs.
Mat Paint(const Color& c) { return Material::Create(ShaderKind::Lit, c); }

GameObject& Part(PrimitiveType type, const char* name, Transform& parent, const Vector3& at, const Vector3& size, const Mat& m,
                 const Vector3& euler = {}) {
  return PrimitivePart(type, name, parent, at, size, m, euler);
}

// The object is switched off before it is returned, so the components a caller adds land on an
// inactive object.
GameObject& Template(const char* name, Transform& holder, int layer) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetParent(&holder, false);
  go.SetLayer(layer);
  go.SetActive(false);
  return go;
}

// Burnt pieces pushed apart when the wreck appears; the craft removes it after 2 s.
GameObject& Wreck(const char* name, Transform& holder, const Vector3& size) {
  GameObject& wreck = Template(name, holder, Layers::Default);
  auto& body = wreck.AddComponent<Deadbody>();
  body.DestroyTime = 0;  // the craft's own 2 s removal ends it
  const Mat burnt = Paint({0.09f, 0.08f, 0.07f, 1}), ember = Paint({0.8f, 0.3f, 0.05f, 1});
  // Offsets are fractions of `size`, so one layout fits any wreck. For the boat's {2.8, 1.2, 6}
  // the first piece lies at (-0.84, 0.6, 1.8). The loop's count of 4 must follow this array's
  // length.
  const Vector3 pieces[] = {{-0.3f, 0.5f, 0.3f}, {0.3f, 0.6f, -0.3f}, {0, 0.9f, 0}, {0.25f, 0.4f, 0.35f}};
  for (int i = 0; i < 4; ++i) {
    const Vector3 at(pieces[i].x * size.x, pieces[i].y * size.y, pieces[i].z * size.z);
    // Pieces shrink from 0.35 of the size to 0.2 in steps of 0.05, and the third glows as an ember
    // among the burnt ones.
    GameObject& piece = Part(PrimitiveType::Cube, "Wreck Piece", wreck.transform(), at, size * (0.35f - i * 0.05f),
                             i == 2 ? ember : burnt, {i * 20.0f, i * 35.0f, 0});
    piece.AddComponent<BoxCollider>();
    auto& rb = piece.AddComponent<Rigidbody>();
    rb.SetMass(20);
    // Deadbody works on the bodies listed here, so a piece left out of the list would not be among
    // those it pushes.
    body.rigidbodies.emplace_back(rb);
  }
  body.Direction = {0.2f, 1, 0.1f};
  body.RandomMinForce = 300;
  body.RandomMaxForce = 600;
  return wreck;
}

// Sets just a name, a length and a loop flag and adds no curves, so the clip gives a state its
// name and timing.
ClipPtr Clip(const char* name, float length, bool loop) {
  AnimationClip c;
  c.name = name;
  c.length = length;
  c.loop = loop;
  return MakeClip(std::move(c));
}

// One bullet template serves the boat, helicopter and jeep soldiers alike, so a change here
// reaches all three.
GameObject& Bullet(Transform& holder) {
  GameObject& bullet = Template("Soldier Bullet", holder, Layers::IgnoreRaycast);
  bullet.SetTag(Tags::Bullet);
  Part(PrimitiveType::Sphere, "Tracer", bullet.transform(), {}, {0.12f, 0.12f, 0.35f}, Paint({1, 0.85f, 0.3f, 1}));
  auto& sphere = bullet.AddComponent<SphereCollider>();
  sphere.SetIsTrigger(true);  // it strikes the post and hurts no one
  auto& rb = bullet.AddComponent<Rigidbody>();
  // Without gravity the shot keeps a straight line instead of dropping on the way.
  rb.SetUseGravity(false);
  rb.SetMass(0.05f);
  return bullet;
}

// The two flags tell SoldierBehavior which craft the soldier comes with; both false is the landing
// boat's soldier. The root's origin is at the feet: the legs span 0 to 0.8 and the collider 0 to
// 1.8.
GameObject& Soldier(const char* name, Transform& holder, GameObject& bullet, bool fromHelicopter, GameObject* marker,
                    bool fromJeep = false) {
  GameObject& soldier = Template(name, holder, Layers::Enemy);
  soldier.SetTag(Tags::Enemy);
  const Mat uniform = Paint({0.27f, 0.33f, 0.18f, 1}), skin = Paint({0.8f, 0.6f, 0.45f, 1}),
            helmet = Paint({0.2f, 0.25f, 0.14f, 1}), metal = Paint({0.08f, 0.08f, 0.08f, 1});
  Transform& t = soldier.transform();
  Part(PrimitiveType::Capsule, "Body", t, {0, 0.95f, 0}, {0.55f, 0.6f, 0.4f}, uniform);
  Part(PrimitiveType::Sphere, "Head", t, {0, 1.65f, 0}, {0.3f, 0.3f, 0.3f}, skin);
  Part(PrimitiveType::Sphere, "Helmet", t, {0, 1.74f, 0}, {0.36f, 0.2f, 0.36f}, helmet);
  for (float x : {-0.13f, 0.13f}) Part(PrimitiveType::Cube, "Leg", t, {x, 0.4f, 0}, {0.16f, 0.8f, 0.18f}, uniform);
  GameObject& rifle = Part(PrimitiveType::Cube, "Rifle", t, {0.22f, 1.2f, 0.35f}, {0.07f, 0.1f, 0.8f}, metal);
  auto& capsule = soldier.AddComponent<CapsuleCollider>();
  capsule.SetCenter({0, 0.9f, 0});
  capsule.SetRadius(0.3f);
  capsule.SetHeight(1.8f);

  auto& anim = soldier.AddComponent<Animation>();
  // Sit is the component's main clip and the rest are added under their names. Poses, walking and
  // shooting loop over 1 s, while a reload runs once for 3 s and a death once for 1.2 s.
  anim.SetClip(Clip("Sit", 1, true));
  for (const char* loop : {"Walk", "StandPose", "SitPose", "StandShoot", "SitShoot"}) anim.AddClip(Clip(loop, 1, true));
  anim.AddClip(Clip("StandReload", 3, false));
  anim.AddClip(Clip("SitReload", 3, false));
  anim.AddClip(Clip("StandDeath", 1.2f, false));
  anim.AddClip(Clip("SitDeath", 1.2f, false));

  // The agent is as tall as the capsule and 0.05 wider in radius, which leaves a little room
  // between the collider and the edges of the mesh.
  auto& agent = soldier.AddComponent<NavMeshAgent>();
  agent.SetRadius(0.35f);
  agent.SetHeight(1.8f);
  agent.SetSpeed(3.5f);
  agent.SetStoppingDistance(0.6f);
  agent.SetEnabled(false);  // on the seat it rides with the craft

  auto& behaviour = soldier.AddComponent<SoldierBehavior>();
  behaviour.IsFromHelicopter = fromHelicopter;
  behaviour.IsFromJeep = fromJeep;
  behaviour.bulletPrefab = Ref<GameObject>(bullet);
  // The muzzle is a child of the rifle, just ahead of its front face, so it follows the rifle's
  // pose.
  behaviour.shootingPoint = Ref<Transform>(ChildNode("Muzzle", rifle.transform(), {0, 0, 0.55f}).transform());

  auto& health = soldier.AddComponent<kit::chr::HealthController>();
  health.maxHealth = 30;
  // The handler is bound by its name as text, so renaming the method means changing this string
  // too. The behaviour has to exist before this line.
  health.onDead.Bind(Ref<Object>(behaviour), "HandleDeath");
  if (marker) ui::AddLockOnTarget(soldier, "Soldier", 1.3f, *marker);
  return soldier;
}

// Makes one empty child per position, in list order, and numbers them from 1 because the count
// rises before it is used: four positions give "Seat 1" to "Seat 4".
std::vector<Ref<Transform>> Seats(Transform& craft, std::initializer_list<Vector3> at) {
  std::vector<Ref<Transform>> seats;
  int n = 0;
  for (const Vector3& p : at) seats.emplace_back(ChildNode(("Seat " + std::to_string(++n)).c_str(), craft, p).transform());
  return seats;
}

GameObject& Boat(Transform& holder, GameObject& soldier) {
  GameObject& boat = Template("Landing Boat", holder, Layers::Vehicle);
  Transform& t = boat.transform();
  const Mat grey = Paint({0.38f, 0.42f, 0.4f, 1}), dark = Paint({0.2f, 0.22f, 0.22f, 1});
  Part(PrimitiveType::Cube, "Hull", t, {0, 0.35f, 0}, {2.8f, 0.7f, 6.5f}, grey);
  Part(PrimitiveType::Cube, "Ramp", t, {0, 0.75f, 3.2f}, {2.6f, 0.9f, 0.12f}, dark);
  for (float x : {-1.35f, 1.35f}) Part(PrimitiveType::Cube, "Side", t, {x, 0.9f, 0}, {0.1f, 0.5f, 6.4f}, dark);
  auto& craft = boat.AddComponent<LandingBoat>();
  craft.moveSpeed = 12;  // in from the spawn 280 m out in about 25 s
  // Low seats, so a soldier stepping off stands within a metre of the shore's mesh.
  craft.soldierSeats = Seats(t, {{-0.6f, 0.4f, 1.5f}, {0.6f, 0.4f, 1.5f}, {-0.6f, 0.4f, -0.5f}, {0.6f, 0.4f, -0.5f}});
  craft.soldierPrefab = Ref<GameObject>(soldier);
  // The wreck's size is close to the hull's footprint of 2.8 by 6.5, so the pieces appear about
  // where the boat was.
  craft.destroyedBoatPrefab = Ref<GameObject>(Wreck("Landing Boat Wreck", holder, {2.8f, 1.2f, 6}));
  return boat;
}

GameObject& Helicopter(Transform& holder, GameObject& soldier) {
  GameObject& heli = Template("Landing Helicopter", holder, Layers::Vehicle);
  Transform& t = heli.transform();
  const Mat olive = Paint({0.3f, 0.36f, 0.22f, 1}), glass = Paint({0.3f, 0.45f, 0.55f, 1}), black = Paint({0.05f, 0.05f, 0.05f, 1});
  // The quarter turn about x lays the upright capsule along z, the craft's length; its second size
  // value therefore sets the length.
  Part(PrimitiveType::Capsule, "Cabin", t, {0, 1.6f, 0}, {2.2f, 1.4f, 2.2f}, olive, {90, 0, 0});
  Part(PrimitiveType::Sphere, "Canopy", t, {0, 1.8f, 1.9f}, {1.6f, 1.2f, 1.2f}, glass);
  Part(PrimitiveType::Cube, "Tail", t, {0, 2, -4}, {0.4f, 0.5f, 5}, olive);
  // Two bars crossed at the same point make a four-bladed rotor.
  Part(PrimitiveType::Cube, "Rotor", t, {0, 3.2f, 0}, {9, 0.05f, 0.35f}, black);
  Part(PrimitiveType::Cube, "Rotor", t, {0, 3.2f, 0}, {0.35f, 0.05f, 9}, black);
  for (float x : {-1, 1}) Part(PrimitiveType::Cube, "Skid", t, {x, 0.1f, 0}, {0.12f, 0.12f, 3.6f}, black);
  auto& craft = heli.AddComponent<LandingHelicopter>();
  craft.soldierSeats = Seats(t, {{-0.5f, 0.3f, 0.6f}, {0.5f, 0.3f, 0.6f}, {-0.5f, 0.3f, -0.6f}, {0.5f, 0.3f, -0.6f}});
  craft.soldierPrefab = Ref<GameObject>(soldier);
  craft.destroyedHelicopterPrefab = Ref<GameObject>(Wreck("Landing Helicopter Wreck", holder, {2.2f, 1.6f, 5}));
  return heli;
}

GameObject& Tank(Transform& holder) {
  GameObject& tank = Template("Warzone Tank", holder, Layers::Enemy);
  Transform& t = tank.transform();
  const Mat olive = Paint({0.3f, 0.34f, 0.2f, 1}), dark = Paint({0.12f, 0.12f, 0.1f, 1});
  Part(PrimitiveType::Cube, "Hull", t, {0, 0.8f, 0}, {3, 1, 5.5f}, olive);
  for (float x : {-1.45f, 1.45f}) Part(PrimitiveType::Cube, "Track", t, {x, 0.45f, 0}, {0.6f, 0.9f, 5.8f}, dark);
  Part(PrimitiveType::Cylinder, "Turret", t, {0, 1.55f, -0.3f}, {2, 0.3f, 2}, olive);
  Part(PrimitiveType::Cylinder, "Barrel", t, {0, 1.6f, 2.2f}, {0.2f, 1.6f, 0.2f}, dark, {90, 0, 0});
  // One box stands for the whole tank: centred at 0.8 and 1.6 high, it runs from the ground up and
  // covers the hull's width and length.
  auto& box = tank.AddComponent<BoxCollider>();
  box.SetCenter({0, 0.8f, 0});
  box.SetSize({3, 1.6f, 5.5f});
  return tank;
}

// A two-state machine. OpenGate leads from Closed to Open and CloseGate leads back; the trigger
// for the state already reached has no transition there.
ControllerPtr GateController() {
  auto c = std::make_shared<AnimatorController>();
  c->name = "Landing Ship Gate";
  c->parameters = {AnimatorControllerParameter::Trigger("OpenGate"), AnimatorControllerParameter::Trigger("CloseGate")};
  AnimatorControllerLayer layer;
  layer.name = "Base Layer";
  AnimatorState closed{"Closed"}, open{"Open"};
  closed.transitions.push_back({"Open", {{AnimatorConditionMode::If, "OpenGate"}}});
  open.transitions.push_back({"Closed", {{AnimatorConditionMode::If, "CloseGate"}}});
  // The states are copied into the layer here, so their transitions must be in place first.
  layer.states = {closed, open};
  c->layers.push_back(std::move(layer));
  return c;
}

GameObject& Ship(const char* name, Transform& holder, const Color& hullColour, int points, GameObject& tank, GameObject& jeep,
                 GameObject& wreck) {
  GameObject& ship = Template(name, holder, Layers::Vehicle);
  Transform& t = ship.transform();
  const Mat hull = Paint(hullColour), deck = Paint({0.25f, 0.27f, 0.28f, 1});
  Part(PrimitiveType::Cube, "Hull", t, {0, 1.2f, -2}, {9, 2.4f, 22}, hull);
  Part(PrimitiveType::Cube, "Bridge", t, {0, 3.8f, -10}, {5, 3, 3.5f}, deck);
  Part(PrimitiveType::Cube, "Gate", t, {0, 1.4f, 9.1f}, {8, 2.6f, 0.3f}, deck);
  auto& gate = ship.AddComponent<Animator>();
  // GateController makes a new controller per call, so the two ships do not share one.
  gate.SetRuntimeAnimatorController(GateController());
  auto& craft = ship.AddComponent<LandingShip>();
  craft.moveSpeed = 10;
  craft.animator = Ref<Animator>(gate);
  // Just past the gate, on the sand the ship's bow rests on.
  for (int i = 0; i < points; ++i) {
    // Spreads the points evenly over 5 m across the bow: two give -2.5 and 2.5, three give -2.5, 0
    // and 2.5. A single point is put at 0, since the formula would divide by zero.
    const float x = points == 1 ? 0 : -2.5f + 5.0f * i / (points - 1);
    craft.vehicleSpawnPoints.emplace_back(ChildNode("Unloading Point", t, {x, 0, 13}).transform());
  }
  craft.tankPrefab = Ref<GameObject>(tank);
  craft.jeepPrefab = Ref<GameObject>(jeep);
  craft.destroyedBoatPrefab = Ref<GameObject>(wreck);
  return ship;
}

}  // namespace

// The returned pointers do not own the objects, which sit under `holder`. The helicopter's
// soldier, the tank, the jeep and the wrecks are not in the result and are reached through the
// craft that refer to them.
WarzoneTemplates BuildWarzoneTemplates(Transform& holder, GameObject* marker) {
  WarzoneTemplates w;
  GameObject& bullet = Bullet(holder);
  w.soldier = &Soldier("Warzone Soldier", holder, bullet, false, marker);
  GameObject& flyer = Soldier("Warzone Helicopter Soldier", holder, bullet, true, marker);
  w.boat = &Boat(holder, *w.soldier);
  w.helicopter = &Helicopter(holder, flyer);
  GameObject& tank = Tank(holder);
  GameObject& jeep = BuildWarzoneJeepTemplate();
  // The jeep's builder takes no holder, so the jeep is moved under it here.
  jeep.transform().SetParent(&holder, false);
  // The jeep's soldier is built only when the jeep has a VehicleMovement to hold the reference;
  // otherwise no such template is made.
  if (auto move = jeep.GetComponent<VehicleMovement>())
    move->soldierPrefab = Ref<GameObject>(Soldier("Warzone Jeep Soldier", holder, bullet, false, marker, true));
  GameObject& wreck = Wreck("Landing Ship Wreck", holder, {8, 3, 18});
  // The order matters to code that picks by index: first the ship with two unloading points, then
  // the heavy one with three.
  w.ships = {&Ship("Landing Ship", holder, {0.34f, 0.38f, 0.42f, 1}, 2, tank, jeep, wreck),
             &Ship("Heavy Landing Ship", holder, {0.3f, 0.33f, 0.3f, 1}, 3, tank, jeep, wreck)};
  return w;
}

}  // namespace content
