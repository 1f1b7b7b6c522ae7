/*
 * Builds a motorcycle whose physics and looks are kept apart. The Rigidbody, capsule and wheel
 * colliders sit on or under the root, which is held from rolling, while the visible parts hang
 * under a Body node that can lean, with the fork below it for steering. AddWheel bridges the two:
 * it makes the collider on one side, the model on the other, and a wheel component that sits with
 * the first and refers to the second. BuildToolkitMotorcycle links wheels, rear axle, shock,
 * sound, controls and entry points while the root is inactive, adds the effects and then activates
 * it.
 */
#include "content/prefabs/vehicles/ToolkitMotorcycle.h"

#include <memory>
#include <string>

#include "content/TagsAndLayers.h"
#include "content/prefabs/PrimitivePart.h"
#include "content/prefabs/vehicles/BikeGrounds.h"
#include "content/prefabs/vehicles/MotorcycleEffects.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "vehicles/motorcycle/qvMotorcycle.h"
#include "vehicles/motorcycle/qvMotorcycleInput.h"
#include "vehicles/motorcycle/qvMotorcycleRearAxle.h"
#include "vehicles/motorcycle/qvMotorcycleShockAbsorber.h"
#include "vehicles/motorcycle/qvMotorcycleWheel.h"
#include "vehicles/wheels/qvEngineSound.h"
#include "vehicles/wheels/qvSuspensionData.h"
#include "vehicles/wheels/qvVehicleGetOnOff.h"

namespace content {

using namespace engine;
using namespace com::tarvel::games;

namespace {

constexpr float kWheelRadius = 0.33f;
constexpr float kWheelBase = 0.7f;        // each axle from the middle
constexpr float kSuspensionTop = 0.62f;   // wheel collider centres above the root
// Half of it lowers the root at the start and raises the wheel models by the same 0.1, so a hub at
// 0.33 + 0.1 ends up 0.33, one wheel radius, above the given ground position.
constexpr float kRideDrop = 0.2f;         // the root below the ground-level pose once the springs have settled

AudioClipPtr Clip(const char* name) { return AudioSynth::Make(name, 44100); }

Ref<AudioSource> Loop(Transform& parent, const char* name, const char* clip) {
  GameObject& go = ChildNode(name, parent, {0, 0.5f, 0.2f});
  AudioSource& s = go.AddComponent<AudioSource>();
  s.SetClip(Clip(clip));
  s.SetLoop(true);
  s.SetPlayOnAwake(false);
  // Silent, looping and not yet playing: which layer is heard is left to the engine sound
  // component, and the volume of 0 keeps a loop from bursting in when it is started.
  s.SetVolume(0);
  s.SetSpatialBlend(1);
  return Ref<AudioSource>(s);
}

// The engine: four layers crossing with the revolutions, the reverse loop, and the one-shots.
void AddEngineSound(GameObject& root) {
  auto& sound = root.AddComponent<qvEngineSound>();
  Transform& t = root.transform();
  sound.idleAudioSource = Loop(t, "Engine Idle", "moto_engine_idle");
  sound.lowAudioSource = Loop(t, "Engine Low", "moto_engine_low");
  sound.midAudioSource = Loop(t, "Engine Mid", "moto_engine_mid");
  sound.highAudioSource = Loop(t, "Engine High", "moto_engine_high");
  sound.reverseAudioSource = Loop(t, "Engine Reverse", "moto_engine_reverse");
  AudioSource& oneShots = ChildNode("Engine One Shots", t, {0, 0.5f, 0.2f}).AddComponent<AudioSource>();
  oneShots.SetPlayOnAwake(false);
  sound.nonSpatialSource = Ref<AudioSource>(oneShots);
  sound.acEngineStart = Clip("moto_engine_start");
  sound.acEngineStop = Clip("moto_engine_stop");
  sound.acBrake = Clip("brake_squeal");
  sound.acGearShift = Clip("gear_shift_click");
}

qvMotorcycleWheel& AddWheel(GameObject& root, Transform& modelParent, const char* name, float z, bool front,
                           const std::shared_ptr<Material>& tyre) {
  GameObject& node = ChildNode(name, root.transform(), {0, kSuspensionTop, z});
  WheelCollider& collider = node.AddComponent<WheelCollider>();
  collider.SetRadius(kWheelRadius);
  collider.SetSuspensionDistance(0.3f);
  const auto& suspension = BikeSuspensionData();
  // The data is read without a check, so it must not be null here. The 0.5 puts the spring's rest
  // point at mid-travel, 0.15 of the 0.3.
  collider.SetSuspensionSpring({suspension->suspensionSpring, suspension->suspensionDamper, 0.5f});
  // The visual wheel spins about its own x; the tyre inside it lies on its side.
  const Vector3 hub = modelParent.InverseTransformPoint(root.transform().TransformPoint({0, kWheelRadius + kRideDrop * 0.5f, z}));
  GameObject& model = ChildNode(front ? "Front Wheel Model" : "Rear Wheel Model", modelParent, hub);
  PrimitivePart(PrimitiveType::Cylinder, "Tyre", model.transform(), {}, {kWheelRadius * 2, 0.06f, kWheelRadius * 2}, tyre,
                {0, 0, 90});
  // A plain round tyre wouldn't show that it turns; the spoke, slightly wider than the tyre, does.
  PrimitivePart(PrimitiveType::Cube, "Spoke", model.transform(), {}, {0.13f, kWheelRadius * 1.7f, 0.06f}, nullptr);
  auto& wheel = node.AddComponent<qvMotorcycleWheel>();
  wheel.wheelModel = Ref<Transform>(model.transform());
  wheel.isFrontWheel = front;
  wheel.hasSteer = front;
  wheel.hasPower = !front;
  wheel.hasBrake = true;
  wheel.hasHandbrake = !front;
  wheel.skidmarkManagerPrefab = BikeSkidmarkManagerTemplate();  // active, under an inactive holder
  AudioSource& skid = node.AddComponent<AudioSource>();
  skid.SetLoop(true);
  skid.SetPlayOnAwake(false);
  skid.SetSpatialBlend(1);
  wheel.audioSource = Ref<AudioSource>(skid);
  return wheel;
}

// Yaw turns the rider towards the bike from either side: 90 on the left faces +x, -90 on the right
// faces -x. The two entries share one seat.
EntryPoint Side(Transform& root, Transform& seat, bool left) {
  EntryPoint e;
  const float x = left ? -0.95f : 0.95f;
  e.point = Ref<Transform>(ChildNode(left ? "Get On Left" : "Get On Right", root, {x, 0, -0.1f}, {0, left ? 90.0f : -90.0f, 0}).transform());
  e.side = left ? EntrySide::Left : EntrySide::Right;
  e.seat = Ref<Transform>(seat);
  e.cameraState = "MotorcycleRiding";
  return e;
}

}  // namespace

ToolkitMotorcycle BuildToolkitMotorcycle(const char* name, const Vector3& position, const Quaternion& rotation,
                                         const Color& paint) {
  auto body = Material::Create(ShaderKind::Lit, paint);
  auto dark = Material::Create(ShaderKind::Lit, {0.08f, 0.08f, 0.09f, 1});
  auto chrome = Material::Create(ShaderKind::Lit, {0.75f, 0.77f, 0.8f, 1});
  auto tyre = Material::Create(ShaderKind::Lit, {0.05f, 0.05f, 0.05f, 1});

  GameObject& root = GameObject::Create(name);
  root.SetActive(false);  // its parts are set before the core wakes
  root.SetTag(std::string(Tags::Vehicle));
  root.SetLayer(Layers::Vehicle);
  root.transform().SetPositionAndRotation(position + rotation * Vector3(0, -kRideDrop * 0.5f, 0), rotation);
  Transform& t = root.transform();

  Rigidbody& rb = root.AddComponent<Rigidbody>();
  rb.SetMass(220);
  rb.SetAngularDrag(2);
  rb.SetInterpolation(RigidbodyInterpolation::Interpolate);
  // Its own stand: the body never rolls or pitches by itself (the lean is the body model's); a
  // wrecked bike loses the hold and falls.
  rb.SetConstraints(static_cast<RigidbodyConstraints>(static_cast<int>(RigidbodyConstraints::FreezeRotationX) |
                                                      static_cast<int>(RigidbodyConstraints::FreezeRotationZ)));
  CapsuleCollider& capsule = root.AddComponent<CapsuleCollider>();
  // Along z, the bike's length. The capsule spans y 0.44 to 1.0, which leaves about 0.34 free
  // above the ground at the start, so the wheels carry the bike and not the capsule.
  capsule.SetDirection(2);
  capsule.SetRadius(0.28f);
  capsule.SetHeight(1.7f);
  capsule.SetCenter({0, 0.72f, 0});

  // The leaning body: frame, tank, saddle, tail; the handlebar turns the fork and the front wheel.
  GameObject& lean = ChildNode("Body", t, {0, 0, 0});
  Transform& b = lean.transform();
  PrimitivePart(PrimitiveType::Cube, "Frame", b, {0, 0.62f, 0.05f}, {0.22f, 0.3f, 1.1f}, dark);
  PrimitivePart(PrimitiveType::Cube, "Tank", b, {0, 0.85f, 0.25f}, {0.34f, 0.26f, 0.55f}, body);
  PrimitivePart(PrimitiveType::Cube, "Saddle", b, {0, 0.84f, -0.3f}, {0.3f, 0.1f, 0.6f}, dark);
  PrimitivePart(PrimitiveType::Cube, "Tail", b, {0, 0.86f, -0.68f}, {0.26f, 0.14f, 0.3f}, body);
  PrimitivePart(PrimitiveType::Cube, "Engine Block", b, {0, 0.45f, 0.05f}, {0.3f, 0.28f, 0.4f}, chrome);
  PrimitivePart(PrimitiveType::Cylinder, "Exhaust Pipe", b, {0.2f, 0.42f, -0.45f}, {0.09f, 0.35f, 0.09f}, chrome, {90, 0, 0});
  GameObject& fork = ChildNode("Handlebar", b, {0, 0.95f, 0.62f}, {-25, 0, 0});
  PrimitivePart(PrimitiveType::Cube, "Bar", fork.transform(), {0, 0.08f, 0}, {0.7f, 0.05f, 0.05f}, dark);
  PrimitivePart(PrimitiveType::Cube, "Fork", fork.transform(), {0, -0.32f, 0}, {0.12f, 0.7f, 0.06f}, chrome);
  PrimitivePart(PrimitiveType::Cube, "Head Lamp", fork.transform(), {0, -0.05f, 0.1f}, {0.2f, 0.16f, 0.08f}, chrome);

  qvMotorcycleWheel& front = AddWheel(root, fork.transform(), "Front Wheel", kWheelBase, true, tyre);
  // The swing arm and the shock turn and stretch toward the rear wheel model.
  GameObject& swing = ChildNode("Swing Arm Pivot", b, {0, 0.5f, -0.15f});
  qvMotorcycleWheel& rear = AddWheel(root, b, "Rear Wheel", -kWheelBase, false, tyre);
  const Vector3 rearHub = rear.wheelModel->localPosition();
  GameObject& arm = ChildNode("Swing Arm", swing.transform(), {});
  // Built along the node's +z, from 0 to 0.6, although the wheel is behind: the arm has to be
  // turned about to point at the hub, which is about 0.55 from the pivot.
  PrimitivePart(PrimitiveType::Cube, "Arm", arm.transform(), {0, 0, 0.3f}, {0.2f, 0.06f, 0.6f}, dark);
  auto& axle = arm.AddComponent<qvMotorcycleRearAxle>();
  axle.hasPivotParent = false;
  axle.body = Ref<Transform>(b);
  axle.wheelModel = rear.wheelModel;
  GameObject& shockPivot = ChildNode("Shock Pivot", b, {0, 0.8f, -0.4f});
  PrimitivePart(PrimitiveType::Cube, "Spring", shockPivot.transform(), {0, 0, 0.18f}, {0.06f, 0.06f, 0.36f}, chrome);
  auto& shock = shockPivot.AddComponent<qvMotorcycleShockAbsorber>();
  shock.hasPivotParent = false;
  shock.body = Ref<Transform>(b);
  shock.wheelModel = rear.wheelModel;
  // The link runs both ways: axle and shock know the wheel model, and the wheel knows them. That
  // is why the rear wheel is made before either.
  rear.rearAxle = Ref<qvMotorcycleRearAxle>(axle);
  rear.rearShockAbsorber = Ref<qvMotorcycleShockAbsorber>(shock);
  (void)rearHub;

  AddEngineSound(root);
  auto& bike = root.AddComponent<qvMotorcycle>();
  bike.bodyTransform = Ref<Transform>(b);
  bike.centerOfMass = Ref<Transform>(ChildNode("Centre Of Mass", t, {0, 0.35f, 0}).transform());
  bike.steeringWheel = Ref<Transform>(fork.transform());
  bike.wheelList = {Ref<qvMotorcycleWheel>(front), Ref<qvMotorcycleWheel>(rear)};
  bike.groundData = BikeGroundData();
  bike.wheelFrictionData = BikeWheelFrictionData();
  bike.maxHealth = 300;
  // Full lock tuned for keys and a stick: the toolkit's 30 degrees turn a walking-pace bike on the spot.
  bike.steeringAngle = qvFloatOrigin(20, 0);
  // Where the rider's hands and feet go.
  bike.ikLeftHand = Ref<Transform>(ChildNode("Grip L", fork.transform(), {-0.32f, 0.08f, 0}).transform());
  // Both grips are on the fork, so the hands follow the steering, and at 0.32 they lie just within
  // the ends of the 0.7 wide bar; the pegs are on the Body and follow the lean.
  bike.ikRightHand = Ref<Transform>(ChildNode("Grip R", fork.transform(), {0.32f, 0.08f, 0}).transform());
  bike.ikLeftFoot = Ref<Transform>(ChildNode("Peg L", b, {-0.22f, 0.4f, -0.05f}).transform());
  bike.ikRightFoot = Ref<Transform>(ChildNode("Peg R", b, {0.22f, 0.4f, -0.05f}).transform());
  // Its own keys; the handbrake also answers the key map's "Handbrake" (Space, gamepad A).
  auto& keys = root.AddComponent<qvMotorcycleInput>();
  keys.handBrakeInput.mobile = "Handbrake";

  // The hero's root sits here: his hips on the saddle.
  Transform& seat = ChildNode("Seat", t, {0, 0.32f, -0.15f}).transform();
  // The seat hangs on the root and not on the Body, so it doesn't inherit the lean. Its y of 0.32
  // is 0.57 below the saddle's top at 0.89, because it holds the hero's root and not his hips.
  auto& ways = root.AddComponent<qvVehicleGetOnOff>();
  ways.entryPoints = {Side(t, seat, true), Side(t, seat, false)};

  ToolkitMotorcycle out;
  out.root = &root;
  out.bike = &bike;
  // No offset and no rotation, so spots given for the effects are in the bike's own coordinates.
  out.effects = &ChildNode("Effects", t, {}).transform();
  AddMotorcycleEffects(root, *out.effects);
  root.SetActive(true);
  return out;
}

}  // namespace content
