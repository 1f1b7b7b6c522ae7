/*
 * Builds the craft that are not ordinary cars, from a jeep and a tram to aircraft and boats, along
 * with a floor for boats and siren lamps for police cars. Each builder follows one pattern: a root
 * object, painted parts for its looks, a collider or agent for movement, then the controller wired
 * to them. Templates are made inactive and stay so, whereas the tram is switched on once its
 * fields are set. Helicopter, airplane and jet ski are placed live, and a flag decides whether
 * they can move at once or stand parked.
 */
#include "content/prefabs/vehicles/Craft.h"

#include "content/TagsAndLayers.h"
#include "content/prefabs/PrimitivePart.h"
#include "content/town/Town.h"
#include "content/town/TownPlaces.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "missions/warzone/SoldierBehavior.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "kits/carphysics/Controller.h"
#include "vehicles/boats/Boat.h"
#include "vehicles/boats/BoatFoamGenerator.h"
#include "vehicles/boats/Engine.h"
#include "vehicles/boats/JetSkiController.h"
#include "vehicles/boats/WakeGenerator.h"
#include "vehicles/game/CarCameraSettings.h"
#include "vehicles/game/CarHandler.h"
#include "vehicles/game/AirplaneController.h"
#include "vehicles/game/HeliRotorController.h"
#include "vehicles/game/HelicopterController.h"
#include "vehicles/game/PoliceSirenLights.h"
#include "vehicles/game/TramNavMeshMovement.h"
#include "vehicles/game/VehicleMovement.h"
#include "vehicles/game/WaterHeightCalculator.h"

namespace content {

using namespace engine;

namespace {

using Mat = std::shared_ptr<Material>;

Mat Paint(const Color& c) { return Material::Create(ShaderKind::Lit, c); }

GameObject& Box(const char* name, Transform& parent, const Vector3& at, const Vector3& size, const Mat& m,
                const Vector3& euler = {}) {
  return PrimitivePart(PrimitiveType::Cube, name, parent, at, size, m, euler);
}

// The root is active from the start. A builder whose components should wait for their fields
// switches it off itself, as BuildTram does.
GameObject& Root(const char* name, const Vector3& at, const Quaternion& rotation) {
  GameObject& go = GameObject::Create(name);
  go.SetLayer(Layers::Vehicle);
  go.transform().SetPositionAndRotation(at, rotation);
  return go;
}

// Bodies that slide on their belly or skids rather than grip.
std::shared_ptr<PhysicMaterial> Slick() {
  static auto m = [] {
    auto p = std::make_shared<PhysicMaterial>();
    // Taking the minimum of the two surfaces keeps the body slippery whatever it touches: against
    // a ground of 0.6 the contact still uses 0.02.
    p->dynamicFriction = p->staticFriction = 0.02f;
    p->frictionCombine = PhysicMaterialCombine::Minimum;
    return p;
  }();
  return m;
}

}  // namespace

// Makes three separate inactive objects: the soldier, the wreck and the jeep. The first two are
// reached through the jeep's VehicleMovement, so the jeep is the one returned.
GameObject& BuildWarzoneJeepTemplate() {
  GameObject& soldier = GameObject::Create("Warzone Soldier");
  soldier.SetLayer(Layers::Enemy);
  PrimitivePart(PrimitiveType::Capsule, "Body", soldier.transform(), {0, 0.9f, 0}, {0.6f, 0.9f, 0.6f},
                Paint({0.25f, 0.32f, 0.18f, 1}));
  soldier.AddComponent<SoldierBehavior>();
  soldier.SetActive(false);

  GameObject& wreck = GameObject::Create("Warzone Jeep Wreck");
  Box("Burnt Hull", wreck.transform(), {0, 0.6f, 0}, {1.9f, 0.8f, 3.8f}, Paint({0.1f, 0.09f, 0.08f, 1}));
  wreck.SetActive(false);

  GameObject& jeep = GameObject::Create("Warzone Jeep");
  jeep.SetActive(false);
  jeep.SetLayer(Layers::Enemy);
  Transform& t = jeep.transform();
  const Mat olive = Paint({0.33f, 0.38f, 0.2f, 1}), tyre = Paint({0.06f, 0.06f, 0.06f, 1});
  Box("Hull", t, {0, 0.7f, 0}, {1.9f, 0.7f, 3.8f}, olive);
  Box("Bonnet", t, {0, 1.15f, 1.1f}, {1.8f, 0.2f, 1.4f}, olive);
  Box("Roll Bar", t, {0, 1.7f, -0.6f}, {1.8f, 0.1f, 0.1f}, tyre);
  auto& agent = jeep.AddComponent<NavMeshAgent>();
  // Wider than half the hull, which is 0.95, so the agent keeps the jeep's sides off the edges of
  // its path.
  agent.SetRadius(1.2f);
  agent.SetAcceleration(12);
  auto& move = jeep.AddComponent<VehicleMovement>();
  for (float x : {-0.95f, 0.95f})
    for (float z : {-1.3f, 1.3f})
      move.tires.emplace_back(
          PrimitivePart(PrimitiveType::Cylinder, "Tyre", t, {x, 0.4f, z}, {0.8f, 0.15f, 0.8f}, tyre, {0, 0, 90}).transform());
  // Two rows of two seats: the front row at z 0.1, the rear one at -1.1.
  for (const Vector3& at : {Vector3(-0.45f, 1.1f, 0.1f), Vector3(0.45f, 1.1f, 0.1f), Vector3(-0.45f, 1.1f, -1.1f),
                            Vector3(0.45f, 1.1f, -1.1f)})
    move.seatPositions.emplace_back(ChildNode("Seat", t, at).transform());
  move.soldierPrefab = Ref<GameObject>(soldier);
  // The field is named for a boat, but here it takes the jeep's burnt wreck.
  move.destroyedBoatPrefab = Ref<GameObject>(wreck);
  return jeep;
}

// Returns null, having created nothing, when the first waypoint is missing; the tram is placed
// there, so callers have to check the result.
GameObject* BuildTram(Town& town) {
  Ref<Transform> ride = town.Place(places::kTramWaypoints[0]);
  if (!ride) {
    Log::Error("Tram: the town has no \"Tram Waypoint 1\"; no tram");
    return nullptr;
  }
  GameObject& tram = Root("Fairground Tram", ride->position(), Quaternion::identity);
  // Off while the agent and waypoints are set up, so the movement does not start with an empty
  // route.
  tram.SetActive(false);
  Transform& t = tram.transform();
  const Mat red = Paint({0.8f, 0.15f, 0.12f, 1}), cream = Paint({0.95f, 0.9f, 0.75f, 1});
  Box("Engine", t, {0, 1.1f, 2.2f}, {1.8f, 1.8f, 2.2f}, red);
  Box("Chimney", t, {0, 2.3f, 2.8f}, {0.4f, 0.8f, 0.4f}, Paint({0.1f, 0.1f, 0.1f, 1}));
  for (int i = 0; i < 2; ++i) {
    // The first carriage is centred at -0.6 and the second at -3.2. At 2.4 long they cover 0.6 to
    // -1.8 and -2.0 to -4.4, which leaves a gap of 0.2.
    const float z = -0.6f - i * 2.6f;
    Box("Carriage", t, {0, 0.8f, z}, {1.8f, 1.0f, 2.4f}, cream);
    Box("Carriage Roof", t, {0, 2.2f, z}, {1.9f, 0.1f, 2.4f}, red);
  }
  // The zone ahead of and round the train that halts it for the hero.
  auto& zone = tram.AddComponent<BoxCollider>();
  zone.SetIsTrigger(true);
  // Reaches from z -5.5 to 5.5. The train itself runs from -4.4 to 3.3, so the zone extends 2.2
  // ahead of the engine and 1.1 behind the last carriage.
  zone.SetSize({4, 3, 11});
  zone.SetCenter({0, 1.5f, 0});
  auto& agent = tram.AddComponent<NavMeshAgent>();
  agent.SetRadius(1.0f);
  agent.SetStoppingDistance(1.0f);
  // With avoidance off the tram holds its line instead of steering round other agents.
  agent.SetObstacleAvoidanceType(ObstacleAvoidanceType::NoObstacleAvoidance);
  auto& move = tram.AddComponent<TramNavMeshMovement>();
  // Waypoints the town lacks are skipped and the rest keep their order. The first was found above,
  // so the route is not empty.
  for (auto name : places::kTramWaypoints)
    if (Ref<Transform> stop = town.Place(name)) move.waypoints.push_back(stop);
  tram.SetActive(true);
  return &tram;
}

// With `flying` false it is built complete but parked.
GameObject& BuildHelicopter(const char* name, const Vector3& at, const Quaternion& rotation, bool flying) {
  GameObject& heli = Root(name, at, rotation);
  Transform& t = heli.transform();
  const Mat body = Paint({0.15f, 0.35f, 0.75f, 1}), dark = Paint({0.1f, 0.1f, 0.12f, 1});
  Box("Cabin", t, {0, 1.3f, 0.3f}, {2.0f, 1.8f, 3.2f}, body);
  Box("Tail Boom", t, {0, 1.6f, -3.0f}, {0.4f, 0.4f, 4.0f}, body);
  Box("Fin", t, {0, 2.2f, -4.9f}, {0.1f, 1.2f, 0.8f}, body);
  for (float x : {-0.8f, 0.8f}) Box("Skid", t, {x, 0.1f, 0.3f}, {0.12f, 0.12f, 3.4f}, dark);
  GameObject& main = ChildNode("Main Rotor", t, {0, 2.35f, 0.3f});
  // Two full-length bars crossed at the hub look like four blades, and they turn together because
  // the rotor component is on their parent.
  Box("Blade", main.transform(), {0, 0, 0}, {0.3f, 0.05f, 9.0f}, dark);
  Box("Blade", main.transform(), {0, 0, 0}, {9.0f, 0.05f, 0.3f}, dark);
  GameObject& tail = ChildNode("Tail Rotor", t, {0.25f, 2.0f, -4.9f});
  Box("Blade", tail.transform(), {0, 0, 0}, {0.05f, 1.6f, 0.2f}, dark);
  auto& mainSpin = main.AddComponent<HeliRotorController>();
  mainSpin.RotateAxis = HeliRotorController::Axis::Y;
  auto& tailSpin = tail.AddComponent<HeliRotorController>();
  tailSpin.RotateAxis = HeliRotorController::Axis::X;
  // Covers the cabin and most of the skids, from 0.1 to 2.1 in height; the tail boom is outside
  // it.
  auto& box = heli.AddComponent<BoxCollider>();
  box.SetSize({2.0f, 2.0f, 3.4f});
  box.SetCenter({0, 1.1f, 0.3f});
  auto& rb = heli.AddComponent<Rigidbody>();
  rb.SetMass(1200);
  rb.SetDrag(0.6f);
  rb.SetAngularDrag(2);
  auto& sound = heli.AddComponent<AudioSource>();
  sound.SetClip(AudioSynth::Make("engine_loop", 44100));
  sound.SetLoop(true);
  sound.SetPlayOnAwake(false);
  auto& ctl = heli.AddComponent<HelicopterController>();
  ctl.HelicopterModel = Ref<Rigidbody>(rb);
  ctl.HelicopterSound = Ref<AudioSource>(sound);
  ctl.MainRotorController = Ref<HeliRotorController>(mainSpin);
  ctl.SubRotorController = Ref<HeliRotorController>(tailSpin);
  // Read once, at build time, so the joystick has to exist before the helicopter is built.
  ctl.joystick = kit::vin::Joystick::Instance;
  if (!flying) {
    // Parking stops the controller and both rotors and makes the body kinematic. Whatever starts
    // the ride has to undo all four; with the body still kinematic, forces would not move it.
    ctl.SetEnabled(false);
    mainSpin.SetEnabled(false);
    tailSpin.SetEnabled(false);
    rb.SetIsKinematic(true);  // parked: at rest until the ride takes it
  }
  return heli;
}

// Built like the helicopter, with `flying` choosing between live and parked.
GameObject& BuildAirplane(const char* name, const Vector3& at, const Quaternion& rotation, bool flying) {
  GameObject& plane = Root(name, at, rotation);
  Transform& t = plane.transform();
  const Mat white = Paint({0.93f, 0.94f, 0.96f, 1}), stripe = Paint({0.8f, 0.1f, 0.1f, 1}),
            dark = Paint({0.08f, 0.08f, 0.1f, 1});
  Box("Fuselage", t, {0, 1.2f, 0}, {1.4f, 1.4f, 8.0f}, white);
  Box("Cockpit", t, {0, 1.9f, 2.6f}, {1.0f, 0.5f, 1.4f}, dark);
  Box("Wing", t, {0, 1.1f, 0.4f}, {11.0f, 0.15f, 1.8f}, white);
  Box("Wing Stripe", t, {0, 1.19f, 0.4f}, {11.0f, 0.02f, 0.4f}, stripe);
  Box("Tailplane", t, {0, 1.5f, -3.6f}, {4.0f, 0.1f, 1.0f}, white);
  Box("Fin", t, {0, 2.3f, -3.6f}, {0.1f, 1.6f, 1.0f}, stripe);
  Box("Propeller", t, {0, 1.2f, 4.05f}, {2.2f, 0.2f, 0.05f}, dark);
  GameObject& gear = ChildNode("Landing Gear", t, {0, 0, 0});
  for (const Vector3& w : {Vector3(-1.2f, 0.25f, 0.6f), Vector3(1.2f, 0.25f, 0.6f), Vector3(0, 0.25f, 3.2f)})
    PrimitivePart(PrimitiveType::Cylinder, "Wheel", gear.transform(), w, {0.5f, 0.1f, 0.5f}, dark, {0, 0, 90});
  auto& box = plane.AddComponent<BoxCollider>();
  box.SetSize({1.4f, 1.5f, 8.0f});
  box.SetCenter({0, 0.95f, 0});
  // The slick material lets the hull slide along the ground under thrust, since the wheels are
  // plain parts without wheel colliders.
  box.SetMaterial(Slick());
  auto& rb = plane.AddComponent<Rigidbody>();
  rb.SetMass(2);  // the flight model's forces are sized for a light body
  rb.SetAngularDrag(1);
  auto& sound = plane.AddComponent<AudioSource>();
  sound.SetClip(AudioSynth::Make("engine_loop", 44100));
  sound.SetPlayOnAwake(false);
  auto& ctl = plane.AddComponent<AirplaneController>();
  ctl.AirplaneModel = Ref<Rigidbody>(rb);
  ctl.EngineSound = Ref<AudioSource>(sound);
  if (!flying) {
    // Parked: both the controller and the kinematic body have to be switched back before it can
    // fly.
    ctl.SetEnabled(false);
    rb.SetIsKinematic(true);
  }
  return plane;
}

// `riding` plays the part that `flying` does for the aircraft: when false, the controller is off
// and the body kinematic.
GameObject& BuildJetSki(const char* name, const Vector3& at, const Quaternion& rotation, bool riding) {
  GameObject& ski = Root(name, at, rotation);
  Transform& t = ski.transform();
  Box("Hull", t, {0, 0.2f, 0}, {0.9f, 0.45f, 2.6f}, Paint({0.95f, 0.8f, 0.1f, 1}));
  Box("Seat", t, {0, 0.55f, -0.3f}, {0.5f, 0.25f, 1.1f}, Paint({0.1f, 0.1f, 0.12f, 1}));
  Box("Handlebar", t, {0, 0.85f, 0.55f}, {0.8f, 0.08f, 0.08f}, Paint({0.1f, 0.1f, 0.12f, 1}));
  auto& box = ski.AddComponent<BoxCollider>();
  box.SetSize({0.9f, 0.5f, 2.6f});
  box.SetCenter({0, 0.2f, 0});
  auto& rb = ski.AddComponent<Rigidbody>();
  rb.SetMass(250);
  rb.SetAngularDrag(2);
  auto& wave = ski.AddComponent<WaterHeightCalculator>();
  wave.waveAmplitude = 0.15f;
  wave.waveFrequency = 0.3f;
  wave.waveSpeed = 1.2f;
  auto& ctl = ski.AddComponent<JetSkiController>();
  // Level with the collider's underside, which is at 0.2 - 0.25 = -0.05; move the two together.
  ctl.buoyancyPoint = Ref<Transform>(ChildNode("Buoyancy Point", t, {0, -0.05f, 0}).transform());
  if (!riding) {
    ctl.SetEnabled(false);
    rb.SetIsKinematic(true);
  }
  return ski;
}

// The boat is driven by the car controller: four wheel colliders roll on an unseen floor, and the
// outboard, foam and wake are added round that. It stays inactive, so a copy has to be switched
// on.
GameObject& BuildPlayerBoatTemplate() {
  GameObject& boat = GameObject::Create("Player Boat");
  boat.SetActive(false);
  boat.SetTag(std::string(Tags::Vehicle));
  boat.SetLayer(Layers::Vehicle);
  Transform& t = boat.transform();
  const Mat hullPaint = Paint({0.95f, 0.95f, 0.97f, 1}), trim = Paint({0.1f, 0.3f, 0.7f, 1});
  GameObject& hull = Box("Hull", t, {0, 0.1f, 0}, {2.0f, 0.8f, 5.0f}, hullPaint);
  Box("Bow", t, {0, 0.2f, 2.7f}, {1.4f, 0.6f, 0.8f}, hullPaint, {0, 45, 0});
  Box("Windscreen", t, {0, 0.75f, 0.6f}, {1.6f, 0.5f, 0.1f}, Paint({0.2f, 0.25f, 0.3f, 1}), {-20, 0, 0});
  auto& box = boat.AddComponent<BoxCollider>();
  box.SetSize({2.0f, 0.8f, 5.0f});
  box.SetCenter({0, 0.1f, 0});
  auto& rb = boat.AddComponent<Rigidbody>();
  rb.SetMass(900);
  // Set below the collider's middle, which is at 0.1, to make the boat harder to roll over in
  // turns.
  rb.SetCenterOfMass({0, -0.3f, 0});
  auto& controller = boat.AddComponent<kit::car::Controller>();
  controller.rigidbody = Ref<Rigidbody>(rb);
  int i = 0;
  // The front pair is made first, and `i` relies on that order: wheels 0 and 1 steer, while 2 and
  // 3 drive and take the handbrake. Swapping the z values would make the boat steer from the
  // stern.
  for (float z : {1.6f, -1.6f})
    for (float x : {-0.7f, 0.7f}) {
      GameObject& w = ChildNode("Wheel Collider", t, {x, -0.2f, z});
      w.SetLayer(Layers::BoatWheels);  // only these find the boat floor
      WheelCollider& c = w.AddComponent<WheelCollider>();
      c.SetRadius(0.3f);
      c.SetSuspensionDistance(0.25f);
      kit::car::Wheel wheel;
      wheel.wheelCollider = Ref<WheelCollider>(c);
      wheel.steer = i < 2;
      wheel.drive = wheel.handbrake = i >= 2;
      controller.wheels.push_back(wheel);
      ++i;
    }
  GameObject& spray = ChildNode("Spray", t, {0, 0, 2.6f});
  spray.AddComponent<ParticleSystem>().main().startSpeed = 3;
  // Off to begin with; the handler holds a reference to it as its boat particle.
  spray.SetActive(false);
  auto& handler = boat.AddComponent<CarHandler>();
  handler.carController = Ref<kit::car::Controller>(controller);
  handler.BoatBool = true;
  handler.BoatParticle = Ref<GameObject>(spray);
  auto& settings = boat.AddComponent<CarCameraSettings>();
  settings.cameraDistance = 9;
  settings.cameraHeight = 3;
  // The hull's side is at x -1, so this spot on the left is 1.4 clear of it.
  settings.exitPosition = Ref<Transform>(ChildNode("Exit Position", t, {-2.4f, 0.5f, 0}).transform());

  GameObject& motor = ChildNode("Outboard Engine", t, {0, 0.2f, -2.6f});
  Box("Cowling", motor.transform(), {0, 0.3f, 0}, {0.4f, 0.6f, 0.4f}, trim);
  auto& engineSound = motor.AddComponent<AudioSource>();
  engineSound.SetClip(AudioSynth::Make("engine_loop", 44100));
  engineSound.SetLoop(true);
  // The leading :: picks the global Engine class, so the name cannot be confused with anything
  // that the using directive brings in from namespace engine.
  auto& outboard = motor.AddComponent<::Engine>();
  outboard.engineSound = Ref<AudioSource>(engineSound);
  outboard.enginePosition = {0, -0.4f, -2.6f};
  auto& hullLook = boat.AddComponent<Boat>();
  hullLook.boatRenderer = hull.GetComponent<Renderer>();
  // The cowling has to stay the motor's first child: a part added before it would be taken as the
  // engine's renderer instead.
  hullLook.engineRenderer = motor.transform().GetChild(0).gameObject().GetComponent<Renderer>();
  hullLook.engine = Ref<::Engine>(outboard);

  GameObject& foam = ChildNode("Foam", t, {0, 0, 2.2f});
  auto& ps = foam.AddComponent<ParticleSystem>();
  ps.main().startLifetime = 1.5f;
  ps.main().startSize = 0.8f;
  ps.main().startColor = Color::white;
  auto& foamGen = foam.AddComponent<BoatFoamGenerator>();
  // The foam has its own node at the bow, so it is told which transform is the boat's.
  foamGen.boatTransform = Ref<Transform>(t);
  foamGen.ps = Ref<ParticleSystem>(ps);
  auto& wake = boat.AddComponent<WakeGenerator>();
  Wake stern;
  stern.origin = {0.9f, 0, -2.4f};
  wake.wakes.push_back(stern);
  wake.lineMaterial = Material::Create(ShaderKind::Unlit, {0.92f, 0.96f, 1, 1});
  return boat;
}

// Has a collider but no renderer, so it cannot be seen. `centre` is the middle of the box, not its
// surface: with centre y -1 and size y 2 the boats' wheels roll at height 0.
GameObject& BuildBoatFloor(const Vector3& centre, const Vector3& size) {
  GameObject& floor = GameObject::Create("Boat Floor");
  floor.SetLayer(Layers::BoatFloor);
  floor.transform().SetPosition(centre);
  floor.AddComponent<BoxCollider>().SetSize(size);
  return floor;
}

// `red` and `blue` are positions in the car's own frame, not colours.
void AddPoliceSiren(GameObject& car, const Vector3& red, const Vector3& blue) {
  auto lamp = [&](const char* name, const Vector3& at, const Color& c) {
    // Wide beams down round the car: the bar lights the road and the cars about it.
    GameObject& go = ChildNode(name, car.transform(), at, {70, 0, 0});
    Light& l = go.AddComponent<Light>();
    l.SetType(LightType::Spot);
    l.SetSpotAngle(150);
    l.SetColor(c);
    l.SetRange(8);
    // Both lamps start dark; PoliceSirenLights receives them through the Refs returned here.
    l.SetEnabled(false);
    return Ref<Light>(l);
  };
  auto& siren = car.AddComponent<PoliceSirenLights>();
  siren.redLight = lamp("Siren Red", red, {1, 0.1f, 0.1f, 1});
  siren.blueLight = lamp("Siren Blue", blue, {0.15f, 0.3f, 1, 1});
}

}  // namespace content
