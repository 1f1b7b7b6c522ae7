/*
 * Holds the build steps the seated vehicles share, meant for a vehicle that is still inactive.
 * SeatedVehicleRoot comes first and switches the root off; the builder then adds its own parts,
 * calls AddDoorTrigger and AddFourWheels as needed, and FinishSeatedVehicle once the assistant
 * exists. None of them activates the vehicle, so the builder has to do that last.
 */
#include "content/prefabs/vehicles/SeatedParts.h"

#include "content/TagsAndLayers.h"
#include "content/prefabs/PrimitivePart.h"
#include "content/prefabs/vehicles/DrivableCars.h"
#include "engine/physics/BoxCollider.h"
#include "kits/carphysics/Controller.h"
#include "vehicles/game/CarCameraSettings.h"
#include "vehicles/game/CarDeadReset.h"
#include "vehicles/seated/qvCarAssistant.h"
#include "vehicles/seated/qvVehicleEntryTrigger.h"

namespace content {

using namespace engine;
using namespace com::tarvel::games;

GameObject& SeatedVehicleRoot(const char* name, const Vector3& position, const Quaternion& rotation, float rideHeight) {
  GameObject& root = GameObject::Create(name);
  root.SetActive(false);
  root.SetTag(std::string(Tags::Vehicle));
  root.SetLayer(Layers::Vehicle);
  // The height is turned with the vehicle, so on a slope it is measured along the vehicle's own up
  // axis; on level ground at height 0, a ride height of 0.9 gives y 0.9.
  root.transform().SetPositionAndRotation(position + rotation * Vector3(0, rideHeight, 0), rotation);
  return root;
}

GameObject& AddDoorTrigger(Transform& vehicle, const char* name, const Vector3& at, const Vector3& size,
                           const std::string& entryName, const std::string& seatName) {
  GameObject& trigger = ChildNode(name, vehicle, at);
  trigger.SetTag(std::string(Tags::CPCCarDoor));
  trigger.SetLayer(Layers::Door);
  BoxCollider& zone = trigger.AddComponent<BoxCollider>();
  zone.SetIsTrigger(true);
  zone.SetSize(size);
  auto& entry = trigger.AddComponent<qvVehicleEntryTrigger>();
  // The trigger is tied to its entry and seat by these names alone, so they have to equal the
  // entryName and seatName put in the assistant's list.
  entry.entryName = entryName;
  entry.seatName = seatName;
  entry.triggerLayerMask = 1 << Layers::Player;
  entry.triggerTag = std::string(Tags::Player);
  return trigger;
}

void AddFourWheels(kit::car::Controller& controller, Transform& vehicle, const Vector3 (&spots)[4], float radius,
                   const Vector3& tyreScale, const std::shared_ptr<Material>& tyre, std::optional<JointSpring> spring) {
  for (int i = 0; i < 4; ++i) {
    GameObject& w = ChildNode(i < 2 ? "Front Wheel" : "Rear Wheel", vehicle, spots[i]);
    WheelCollider& c = w.AddComponent<WheelCollider>();
    c.SetRadius(radius);
    c.SetSuspensionDistance(0.2f);
    if (spring) c.SetSuspensionSpring(*spring);
    GameObject& model = PrimitivePart(PrimitiveType::Cylinder, "Tyre", vehicle, spots[i], tyreScale, tyre, {0, 0, 90});
    kit::car::Wheel wheel;
    wheel.wheelCollider = Ref<WheelCollider>(c);
    wheel.model = Ref<Transform>(model.transform());
    wheel.steer = i < 2;
    wheel.drive = wheel.handbrake = i >= 2;
    // Appends without clearing: a second call on the same controller would leave it with eight
    // wheels.
    controller.wheels.push_back(wheel);
  }
}

void FinishSeatedVehicle(GameObject& vehicle, qvCarAssistant& assistant, const Vector3& exitAt) {
  assistant.insideModeData = std::make_shared<qvInsideModeData>();
  assistant.outsideModeData = std::make_shared<qvOutsideModeData>();
  assistant.orbitModeData = std::make_shared<qvOrbitModeData>();
  assistant.groundLayerMask = 1 << Layers::Default;
  // Neither mask holds Layers::Vehicle, the layer of the root and its colliders, so the casts pass
  // over the vehicle itself.
  assistant.obstacleLayerMask = (1 << Layers::Default) | (1 << Layers::Props) | (1 << Layers::Traffic);
  // A wreck is revived and removed, its riders taken out first.
  auto& reset = vehicle.AddComponent<CarDeadReset>();
  reset.qvCarAssistant = Ref<qvCarAssistant>(assistant);
  // Bound by name: rename the method in CarDeadReset and this string must change with it.
  assistant.onDead.Bind(Ref<Object>(reset), "DeadReset");
  AddVehicleHealthBar(vehicle, assistant);
  auto& settings = vehicle.AddComponent<CarCameraSettings>();
  settings.exitPosition = Ref<Transform>(ChildNode("Exit Position", vehicle.transform(), exitAt).transform());
}

}  // namespace content
