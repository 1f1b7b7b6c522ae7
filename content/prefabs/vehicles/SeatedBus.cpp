/*
 * Builds a bus out of primitives around a root that stands 0.9 above the ground. BuildSeatedBus
 * takes an inactive root, adds the visible shell, solid boxes to match, the wheels and the
 * assistant, and activates it last. Door supplies the assistant's one entry: sliding panel,
 * kerb-side trigger and, through Seat, three places with a path from kerb to bench. Shell,
 * colliders, door and paths share the constants at the top, while wheels and seat spots are plain
 * numbers to be checked by hand when those change.
 */
#include "content/prefabs/vehicles/SeatedBus.h"

#include <memory>
#include <string>

#include "content/TagsAndLayers.h"
#include "content/prefabs/PrimitivePart.h"
#include "content/prefabs/vehicles/DrivableCars.h"
#include "content/prefabs/vehicles/SeatedParts.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "kits/carphysics/Controller.h"
#include "vehicles/game/CarCameraSettings.h"
#include "vehicles/game/CarDeadReset.h"
#include "vehicles/seated/qvCarAssistant.h"
#include "vehicles/seated/qvVehicleEntryTrigger.h"

namespace content {

using namespace engine;
using namespace com::tarvel::games;

namespace {

// Follows from the wheels: centres at -0.3, radius 0.5 and half of the 0.2 suspension travel reach
// down to -0.3 - 0.5 - 0.1 = -0.9. Change one and this must follow, or the bus starts off the
// ground or in it.
constexpr float kRideHeight = 0.9f;   // the root above the ground when the bus stands
constexpr float kGround = -kRideHeight;
constexpr float kFloor = 0.05f;       // top of the floor, local
constexpr float kHalfWidth = 1.15f;
constexpr float kHalfLength = 4.75f;
constexpr float kDoorZ = 3.2f;        // middle of the door opening
constexpr float kDoorWidth = 1.2f;
constexpr float kSlide = 1.25f;       // how far the door slides back along the side

GameObject& Node(const char* name, Transform& parent, const Vector3& at, const Vector3& euler = {}) {
  return ChildNode(name, parent, at, euler);
}

GameObject& Piece(PrimitiveType type, const char* name, Transform& parent, const Vector3& at, const Vector3& scale,
                  const std::shared_ptr<Material>& material, const Vector3& euler = {}) {
  return PrimitivePart(type, name, parent, at, scale, material, euler);
}

void Box(GameObject& bus, const Vector3& center, const Vector3& size) {
  BoxCollider& b = bus.AddComponent<BoxCollider>();
  b.SetCenter(center);
  b.SetSize(size);
}

// A seat on the floor at (x, z), reached from the kerb through the door and up the aisle.
VehicleEntrySeat Seat(Transform& t, const char* name, float x, float z, const std::shared_ptr<Material>& trim) {
  VehicleEntrySeat seat(name);
  GameObject& s = Node(name, t, {x, 0, z});
  seat.seat = Ref<Transform>(s.transform());
  Piece(PrimitiveType::Cube, "Bench", t, {x, 0.3f, z - 0.1f}, {0.9f, 0.5f, 0.5f}, trim);
  Piece(PrimitiveType::Cube, "Bench Back", t, {x, 0.9f, z - 0.4f}, {0.9f, 0.8f, 0.1f}, trim);
  seat.cameraPivot = Ref<Transform>(Node("Camera Pivot", s.transform(), {0, 1.4f, 0.05f}).transform());
  seat.enterAnimation = EnterAnimation::Bus_Enter;
  seat.exitAnimation = ExitAnimation::Bus_Exit;
  seat.duration = 2.2f;
  // In the bus's own space and in entering order; the last point equals the seat node's position,
  // so the path ends on the seat. For Seat 1 (z 2.6) the aisle point is at z 3.2, level with the
  // door; for Seat 2 (z 0.6) it is at 1.2, further back.
  seat.spline.controlPoints = {{kHalfWidth + 0.85f, kGround, kDoorZ},  // on the kerb, facing the door
                               {kHalfWidth - 0.35f, kFloor, kDoorZ},   // up the step
                               {0, kFloor, z + 0.6f},                  // the aisle
                               {x, 0, z}};
  seat.spline.GenerateSplinePoints();
  // Facing into the bus at the door, forwards on the seat; out again the other way round.
  seat.enterRotationCurve = AnimationCurve({{0, -90}, {0.45f, -90}, {1, 0}});
  // Yaw 90 faces +x, out through the doorway, like the exit check point. It is reached at 0.4 and
  // then held, so the turn is over before the way out is.
  seat.exitRotationCurve = AnimationCurve({{0, 0}, {0.4f, 90}, {1, 90}});
  return seat;
}

qvVehicleEntry Door(GameObject& bus, const std::shared_ptr<Material>& paint, const std::shared_ptr<Material>& glass,
                    const std::shared_ptr<Material>& trim) {
  Transform& t = bus.transform();
  qvVehicleEntry e;
  e.entryName = "Bus Door";
  // The door's rest pose is the bus's origin: a sliding door's local position is its slide.
  GameObject& door = Node("Sliding Door", t, {0, 0, 0});
  door.SetLayer(Layers::Door);
  // The wall's outer face is at x 1.15. The panel, 0.06 thick around 1.21, has its inner face at
  // 1.18, so it slides past the wall and the stripe (1.16) without cutting into them.
  const Vector3 panel(kHalfWidth + 0.06f, 1.0f, kDoorZ);
  Piece(PrimitiveType::Cube, "Door Panel", door.transform(), panel, {0.06f, 2.0f, kDoorWidth}, paint);
  Piece(PrimitiveType::Cube, "Door Window", door.transform(), panel + Vector3(0.02f, 0.35f, 0), {0.04f, 0.9f, 0.9f},
        glass);
  BoxCollider& probe = door.AddComponent<BoxCollider>();
  probe.SetIsTrigger(true);
  probe.SetCenter(panel);
  probe.SetSize({0.14f, 2.0f, kDoorWidth});
  e.doorModel = Ref<GameObject>(door);
  e.doorOperationType = DoorOperation::Sliding;
  e.doorAxis = Vector3(0, 0, -1);
  e.doorOpenCurve = AnimationCurve({{0, 0}, {0.7f, kSlide}});
  e.doorCloseCurve = AnimationCurve({{0, kSlide}, {0.7f, 0}});
  e.exitCheckPoint =
      Ref<Transform>(Node("Exit Door", t, {kHalfWidth + 0.85f, kGround, kDoorZ}, {0, 90, 0}).transform());
  e.seatList = {Seat(t, "Seat 1", -0.65f, 2.6f, trim), Seat(t, "Seat 2", -0.65f, 0.6f, trim),
                Seat(t, "Seat 3", 0.65f, 0.6f, trim)};

  // Needs the seat list filled, since front() reads its first seat. The zone runs from the wall at
  // x 1.15 out to 2.65, and its bottom, 0.2 - 1.1 = -0.9, is on the ground.
  AddDoorTrigger(t, "Door Trigger", {kHalfWidth + 0.75f, 0.2f, kDoorZ}, {1.5f, 2.2f, 2.0f}, e.entryName,
                 e.seatList.front().seatName);
  return e;
}

}  // namespace

GameObject& BuildSeatedBus(const char* name, const Vector3& position, const Quaternion& rotation, const Color& paint) {
  GameObject& bus = SeatedVehicleRoot(name, position, rotation, kRideHeight);
  Transform& t = bus.transform();
  auto body = Material::Create(ShaderKind::Lit, paint);
  auto glass = Material::Create(ShaderKind::Lit, {0.2f, 0.25f, 0.3f, 1});
  auto tyre = Material::Create(ShaderKind::Lit, {0.08f, 0.08f, 0.08f, 1});
  auto trim = Material::Create(ShaderKind::Lit, {0.25f, 0.25f, 0.3f, 1});
  const float L = 2 * kHalfLength, W = 2 * kHalfWidth;
  const float doorFront = kDoorZ + kDoorWidth / 2, doorBack = kDoorZ - kDoorWidth / 2;
  // The opening runs from z 2.6 to 3.8, so the wall behind it is 2.6 + 4.75 = 7.35 long and the
  // one ahead 4.75 - 3.8 = 0.95. Each is centred half its length in from its end of the bus.
  const float behind = doorBack + kHalfLength, ahead = kHalfLength - doorFront;

  // The floor, roof, ends and sides; the right side leaves the door opening free.
  Piece(PrimitiveType::Cube, "Floor", t, {0, -0.2f, 0}, {W, 0.5f, L}, body);
  Piece(PrimitiveType::Cube, "Roof", t, {0, 2.2f, 0}, {W, 0.12f, L}, body);
  Piece(PrimitiveType::Cube, "Side L", t, {-kHalfWidth + 0.05f, 0.45f, 0}, {0.1f, 0.8f, L}, body);
  Piece(PrimitiveType::Cube, "Windows L", t, {-kHalfWidth + 0.05f, 1.5f, 0}, {0.08f, 1.3f, L - 0.2f}, glass);
  Piece(PrimitiveType::Cube, "Side R", t, {kHalfWidth - 0.05f, 0.45f, -kHalfLength + behind / 2}, {0.1f, 0.8f, behind},
        body);
  Piece(PrimitiveType::Cube, "Windows R", t, {kHalfWidth - 0.05f, 1.5f, -kHalfLength + behind / 2},
        {0.08f, 1.3f, behind - 0.2f}, glass);
  Piece(PrimitiveType::Cube, "Door Pillar", t, {kHalfWidth - 0.05f, 1.1f, kHalfLength - ahead / 2}, {0.1f, 2.1f, ahead},
        body);
  Piece(PrimitiveType::Cube, "Front", t, {0, 0.45f, kHalfLength - 0.05f}, {W, 0.8f, 0.1f}, body);
  Piece(PrimitiveType::Cube, "Windscreen", t, {0, 1.5f, kHalfLength - 0.05f}, {W - 0.2f, 1.3f, 0.08f}, glass);
  Piece(PrimitiveType::Cube, "Back", t, {0, 1.1f, -kHalfLength + 0.05f}, {W, 2.1f, 0.1f}, body);
  Piece(PrimitiveType::Cube, "Stripe", t, {0, 0.75f, 0}, {W + 0.02f, 0.12f, L + 0.02f}, trim);

  Rigidbody& rb = bus.AddComponent<Rigidbody>();
  rb.SetMass(2500);
  rb.SetCenterOfMass({0, -0.3f, 0});
  // Wall boxes span y 0.05 to 2.15, covering panel and windows in one; the gap between the two
  // right-hand boxes keeps the doorway passable. Resize a piece above and its box here has to
  // follow.
  Box(bus, {0, -0.2f, 0}, {W, 0.5f, L});
  Box(bus, {0, 2.2f, 0}, {W, 0.12f, L});
  Box(bus, {-kHalfWidth + 0.05f, 1.1f, 0}, {0.1f, 2.1f, L});
  Box(bus, {kHalfWidth - 0.05f, 1.1f, -kHalfLength + behind / 2}, {0.1f, 2.1f, behind});
  Box(bus, {kHalfWidth - 0.05f, 1.1f, kHalfLength - ahead / 2}, {0.1f, 2.1f, ahead});
  Box(bus, {0, 1.1f, kHalfLength - 0.05f}, {W, 2.1f, 0.1f});
  Box(bus, {0, 1.1f, -kHalfLength + 0.05f}, {W, 2.1f, 0.1f});

  auto& controller = bus.AddComponent<kit::car::Controller>();
  controller.rigidbody = Ref<Rigidbody>(rb);
  controller.maxSpeed = 70;
  const Vector3 spots[] = {{-0.85f, -0.3f, 3.15f}, {0.85f, -0.3f, 3.15f}, {-0.85f, -0.3f, -3.15f}, {0.85f, -0.3f, -3.15f}};
  // Stiffer springs: twice the car's weight on them.
  AddFourWheels(controller, t, spots, 0.5f, {1.0f, 0.15f, 1.0f}, tyre, JointSpring{80000.0f, 9000.0f, 0.5f});

  qvCarAssistant& assistant = bus.AddComponent<qvCarAssistant>();
  assistant.vehicleType = qvVehicleType::Car;
  assistant.entryList = {Door(bus, body, glass, trim)};
  assistant.outsidePivot = Ref<Transform>(Node("Outside Pivot", t, {0, 4.0f, -12}, {14, 0, 0}).transform());
  assistant.defaultCameraMode = qvVehicleCameraMode::Outside;
  // Starts at y -0.4, 0.5 above the ground at standing height and so under minGroundDistance with
  // 0.2 to spare; a new ride height alters that margin.
  assistant.groundCaster = qvKVXBoxCast({0, -0.4f, 0}, {1.1f, 0.05f, 4.2f}, 1.5f);
  assistant.minGroundDistance = 0.7f;
  assistant.crashCaster = qvKVXBoxCast({0, 0.3f, kHalfLength + 0.1f}, {1.2f, 0.5f, 0.05f}, 1.0f);
  FinishSeatedVehicle(bus, assistant, {kHalfWidth + 1.2f, 0, kDoorZ});
  bus.SetActive(true);
  return bus;
}

}  // namespace content
