/*
 * Builds the two-door car and, separately, the camera for seated vehicles. BuildSeatedCar dresses
 * an inactive root with primitive body parts, two solid boxes, wheels and the assistant, whose
 * entry list comes from two calls of Side, mirrored by the sign of the argument. Side creates its
 * nodes under the car and returns an entry that refers to them. The car is activated at the very
 * end, once all this is linked; the camera is returned inactive.
 */
#include "content/prefabs/vehicles/SeatedCar.h"

#include <memory>

#include "content/TagsAndLayers.h"
#include "content/prefabs/PrimitivePart.h"
#include "content/prefabs/vehicles/DrivableCars.h"
#include "content/prefabs/vehicles/SeatedParts.h"
#include "vehicles/game/CarCameraSettings.h"
#include "vehicles/game/CarDeadReset.h"
#include "engine/audio/AudioListener.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "kits/carphysics/Controller.h"
#include "vehicles/seated/qvCarAssistant.h"
#include "vehicles/seated/qvVehicleCamera.h"
#include "vehicles/seated/qvVehicleEntryTrigger.h"

namespace content {

using namespace engine;
using namespace com::tarvel::games;

namespace {

// Matches the wheels: centres at -0.3, radius 0.35 and half of the 0.2 travel add up to 0.75.
// Nodes placed at -kRideHeight therefore lie on the ground.
constexpr float kRideHeight = 0.75f;  // the root above the ground when the car stands

GameObject& Node(const char* name, Transform& parent, const Vector3& at, const Vector3& euler = {}) {
  return ChildNode(name, parent, at, euler);
}

GameObject& Piece(PrimitiveType type, const char* name, Transform& parent, const Vector3& at, const Vector3& scale,
                  const std::shared_ptr<Material>& material, const Vector3& euler = {}) {
  return PrimitivePart(type, name, parent, at, scale, material, euler);
}

// One side's door, seat and the spots around them; side -1 is the driver's (left).
qvVehicleEntry Side(GameObject& car, float side, const std::shared_ptr<Material>& paint) {
  Transform& t = car.transform();
  const bool left = side < 0;
  qvVehicleEntry e;
  e.entryName = left ? "Driver" : "Passenger";
  e.canDrive = left;

  // The door swings about its front edge; its collider is what the rider's door probe finds.
  GameObject& door = Node(left ? "Door L" : "Door R", t, {side * 0.92f, 0.1f, 0.55f});
  door.SetLayer(Layers::Door);
  // The node is the hinge, so the panel hangs 0.55 behind it: 1.1 long, it reaches from the hinge
  // back to z -0.55 in the car's space. Centred on the node, it would swing about its middle.
  Piece(PrimitiveType::Cube, "Panel", door.transform(), {0, 0, -0.55f}, {0.06f, 0.65f, 1.1f}, paint);
  BoxCollider& probe = door.AddComponent<BoxCollider>();
  probe.SetIsTrigger(true);
  probe.SetCenter({0, 0, -0.55f});
  probe.SetSize({0.12f, 0.8f, 1.1f});
  e.doorModel = Ref<GameObject>(door);
  e.doorOperationType = DoorOperation::Hinge;
  e.doorAxis = Vector3::up;
  // Positive yaw turns the panel's back edge towards -x. On the left, 70 degrees take it from (0,
  // -1.1) in x and z to about (-1.03, -0.38), away from the car; the right door needs the opposite
  // sign.
  const float swing = left ? 70.0f : -70.0f;  // the back edge goes outwards
  e.doorOpenCurve = AnimationCurve({{0, 0}, {0.6f, swing}});
  e.doorCloseCurve = AnimationCurve({{0, swing}, {0.6f, 0}});

  // This spot and the approach below are both on the ground but turned opposite ways: the exit,
  // 1.7 out, looks away from the car, and the approach, 1.35 out, looks at it.
  GameObject& exit = Node(left ? "Exit L" : "Exit R", t, {side * 1.7f, -kRideHeight, 0.1f}, {0, left ? -90.0f : 90.0f, 0});
  e.exitCheckPoint = Ref<Transform>(exit.transform());
  // Where the approach puts the hero: beside the door, facing the car.
  GameObject& spot = Node(left ? "Approach L" : "Approach R", t, {side * 1.35f, -kRideHeight, 0.1f},
                          {0, left ? 90.0f : -90.0f, 0});
  e.enterMatchTarget = qvMatchTarget(left ? "Approach_Car_L" : "Approach_Car_R");
  e.enterMatchTarget.matchTarget = Ref<Transform>(spot.transform());

  VehicleEntrySeat seat(left ? "Driver" : "Passenger");
  GameObject& s = Node(left ? "Seat L" : "Seat R", t, {side * 0.42f, -0.45f, -0.15f});
  seat.seat = Ref<Transform>(s.transform());
  seat.enterAnimation = left ? EnterAnimation::Low_Enter_L : EnterAnimation::Low_Enter_R;
  seat.exitAnimation = left ? ExitAnimation::Low_Exit_L : ExitAnimation::Low_Exit_R;
  seat.cameraPivot = Ref<Transform>(Node("Camera Pivot", s.transform(), {0, 1.3f, 0.05f}).transform());
  // Hand targets exist only for the driver. They sit 0.18 either side of the steering wheel's
  // centre, just within its 0.19 radius, and repeat its position by number, so moving the wheel
  // means moving them.
  if (left) {
    seat.ikLeftHand = Ref<Transform>(Node("Wheel L", t, {side * 0.42f - 0.18f, 0.45f, 0.45f}).transform());
    seat.ikRightHand = Ref<Transform>(Node("Wheel R", t, {side * 0.42f + 0.18f, 0.45f, 0.45f}).transform());
  }
  // Both calls make nodes with these same names under the car; the references in the seat tell
  // them apart, not the names.
  seat.ikLeftFoot = Ref<Transform>(Node("Foot L", t, {side * 0.42f - 0.12f, -0.35f, 1.0f}).transform());
  seat.ikRightFoot = Ref<Transform>(Node("Foot R", t, {side * 0.42f + 0.12f, -0.35f, 1.0f}).transform());
  e.seatList.push_back(seat);

  // Walking up to the door picks this seat. Its middle is at the door, so that facing the door
  // is facing the trigger for the whole of it.
  AddDoorTrigger(t, left ? "Door Trigger L" : "Door Trigger R", {side * 1.1f, 0.2f, 0.1f}, {1.6f, 2.2f, 1.8f},
                 e.entryName, seat.seatName);
  return e;
}

}  // namespace

GameObject& BuildSeatedCar(const char* name, const Vector3& position, const Quaternion& rotation, const Color& paint) {
  GameObject& car = SeatedVehicleRoot(name, position, rotation, kRideHeight);
  Transform& t = car.transform();
  auto body = Material::Create(ShaderKind::Lit, paint);
  auto glass = Material::Create(ShaderKind::Lit, {0.2f, 0.25f, 0.3f, 1});
  auto tyre = Material::Create(ShaderKind::Lit, {0.08f, 0.08f, 0.08f, 1});
  auto trim = Material::Create(ShaderKind::Lit, {0.15f, 0.15f, 0.17f, 1});
  Piece(PrimitiveType::Cube, "Body", t, {0, -0.05f, 0}, {1.8f, 0.6f, 4.2f}, body);
  Piece(PrimitiveType::Cube, "Bonnet", t, {0, 0.28f, 1.45f}, {1.75f, 0.08f, 1.25f}, body);
  Piece(PrimitiveType::Cube, "Roof", t, {0, 1.0f, -0.25f}, {1.6f, 0.08f, 1.9f}, body);
  Piece(PrimitiveType::Cube, "Windscreen", t, {0, 0.62f, 0.72f}, {1.6f, 0.7f, 0.05f}, glass, {-25, 0, 0});
  Piece(PrimitiveType::Cube, "Rear Window", t, {0, 0.62f, -1.2f}, {1.6f, 0.7f, 0.05f}, glass, {20, 0, 0});
  Piece(PrimitiveType::Cube, "Dashboard", t, {0, 0.3f, 0.55f}, {1.6f, 0.2f, 0.3f}, trim);
  for (float x : {-0.42f, 0.42f}) Piece(PrimitiveType::Cube, "Seat Back", t, {x, 0.05f, -0.55f}, {0.5f, 0.8f, 0.12f}, trim);
  Piece(PrimitiveType::Cylinder, "Steering Wheel", t, {-0.42f, 0.45f, 0.45f}, {0.38f, 0.02f, 0.38f}, trim, {65, 0, 0});

  Rigidbody& rb = car.AddComponent<Rigidbody>();
  rb.SetMass(1200);
  rb.SetCenterOfMass({0, -0.35f, 0});
  // The floor and the bonnet; the cabin above the doors stays open for the rider.
  BoxCollider& floor = car.AddComponent<BoxCollider>();
  floor.SetCenter({0, -0.05f, 0});
  floor.SetSize({1.8f, 0.6f, 4.2f});
  BoxCollider& roof = car.AddComponent<BoxCollider>();
  roof.SetCenter({0, 1.0f, -0.25f});
  roof.SetSize({1.6f, 0.1f, 1.9f});

  auto& controller = car.AddComponent<kit::car::Controller>();
  controller.rigidbody = Ref<Rigidbody>(rb);
  controller.maxSpeed = 120;
  const Vector3 spots[] = {{-0.8f, -0.3f, 1.4f}, {0.8f, -0.3f, 1.4f}, {-0.8f, -0.3f, -1.4f}, {0.8f, -0.3f, -1.4f}};
  // The tyre's 0.7 diameter is twice the 0.35 radius, so the model is as large as the collider;
  // change them together. No spring is passed, so the colliders keep their default one.
  AddFourWheels(controller, t, spots, 0.35f, {0.7f, 0.12f, 0.7f}, tyre);

  qvCarAssistant& assistant = car.AddComponent<qvCarAssistant>();
  assistant.vehicleType = qvVehicleType::Car;
  assistant.entryList = {Side(car, -1, body), Side(car, 1, body)};
  assistant.outsidePivot = Ref<Transform>(Node("Outside Pivot", t, {0, 2.2f, -6.5f}, {12, 0, 0}).transform());
  assistant.defaultCameraMode = qvVehicleCameraMode::Outside;  // the primitive hero's head fills the inside view
  // At standing height the start is 0.75 - 0.3 = 0.45 above the ground, below the 0.6 of
  // minGroundDistance, so the springs have 0.15 to play with.
  assistant.groundCaster = qvKVXBoxCast({0, -0.3f, 0}, {0.8f, 0.05f, 1.8f}, 1.5f);
  assistant.minGroundDistance = 0.6f;
  assistant.crashCaster = qvKVXBoxCast({0, 0.05f, 2.15f}, {0.85f, 0.3f, 0.05f}, 1.0f);
  FinishSeatedVehicle(car, assistant, {-2.4f, 0, 0.3f});
  // Activation wakes the components, so it waits until references, wheels and entries are all set.
  car.SetActive(true);
  return car;
}

// Puts lens, listener and view control on one object and hands it back inactive; until somebody
// activates it, its AudioListener doesn't compete with another camera's.
GameObject& BuildVehicleCamera() {
  GameObject& go = GameObject::Create("Vehicle Camera");
  go.SetTag("MainCamera");
  Camera& lens = go.AddComponent<Camera>();
  lens.SetClearFlags(CameraClearFlags::Skybox);
  lens.SetFarClipPlane(900);
  go.AddComponent<AudioListener>();
  auto& view = go.AddComponent<qvVehicleCamera>();
  view.localCamera = Ref<Camera>(lens);
  view.changeCameraViewInput.mobile = "ChangeVehicleView";
  go.SetActive(false);
  return go;
}

}  // namespace content
