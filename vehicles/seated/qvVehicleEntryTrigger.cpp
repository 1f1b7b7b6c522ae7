/*
 * Hands a door's entry and seat to a rider standing in the trigger volume. Start resolves the two
 * names once, and the three trigger callbacks do nothing until isAvailable is set. One rider is
 * held at a time, from enter to exit, and each stay step gives or withdraws the door as that rider
 * turns.
 */
#include "vehicles/seated/qvVehicleEntryTrigger.h"

#include "vehicles/seated/VehicleEntryExtension.h"
#include "vehicles/seated/qvVehicleRider.h"

namespace com::tarvel::games {

using namespace engine;

void qvVehicleEntryTrigger::Start() { engine::Behaviour::StartRoutine(StartRoutine()); }

Routine qvVehicleEntryTrigger::StartRoutine() {
  // Waiting for the end of the frame lets the other Start calls of that frame run before the entry
  // list is searched.
  co_await WaitForEndOfFrame{};
  vehicleAssistant = GetComponentInParent<qvVehicleAssistant>();
  if (vehicleAssistant && !entryName.empty() && !seatName.empty())
    isAvailable = VehicleEntryExtension::GetEntry(vehicleAssistant->entryList, entryName, seatName, vehicleEntry, seatIndex);
}

float qvVehicleEntryTrigger::GetAngle(const Transform& target) {
  Vector3 to = transform().position() - target.position();
  to.y = 0;
  const Vector3 f = target.forward();
  // A rider on the trigger's very centre leaves no direction to measure; 0 counts as facing the
  // door.
  if (to.sqrMagnitude() * f.sqrMagnitude() < 1e-15f) return angle = 0;
  return angle = Vector3::Angle(to, f);
}

qvVehicleRider* qvVehicleEntryTrigger::Qualifies(Collider& other, GameObject*& root) const {
  // root is filled in even when the answer is null. The default mask 256 is 1 << 8, so it admits
  // layer 8 alone.
  root = &other.transform().root().gameObject();
  if (((1 << root->layer()) & triggerLayerMask) == 0 || root->tag() != triggerTag) return nullptr;
  return root->GetComponent<qvVehicleRider>().get();
}

void qvVehicleEntryTrigger::Give(qvVehicleRider& rider) {
  rider.vehicleAssistant = vehicleAssistant;
  rider.vehicleEntry = vehicleEntry;
  rider.seatIndex = seatIndex;
}

void qvVehicleEntryTrigger::OnTriggerEnter(Collider& other) {
  if (!isAvailable || riderObject) return;
  GameObject* root = nullptr;
  qvVehicleRider* rider = Qualifies(other, root);
  if (!rider) return;
  // Held even when the angle is too wide, so OnTriggerStay can give the door once the rider turns.
  riderObject = Ref<GameObject>(*root);
  vehicleRider = Ref<qvVehicleRider>(*rider);
  if (GetAngle(root->transform()) <= triggerAngle) Give(*rider);
}

void qvVehicleEntryTrigger::OnTriggerStay(Collider& other) {
  if (!isAvailable) return;
  // A rider already inside when the trigger became ready is taken in as if it had walked in.
  if (!riderObject) {
    OnTriggerEnter(other);
    return;
  }
  if (!vehicleRider) return;
  if (&other.transform().root().gameObject() != riderObject.get()) return;
  if (vehicleRider->VehicleRiderState() != VehicleRidingState::None) return;
  // Turning away drops only the assistant: that makes FindEntry skip this seat, while the entry
  // stays for the comparison in OnTriggerExit.
  if (GetAngle(riderObject->transform()) <= triggerAngle) Give(*vehicleRider);
  else vehicleRider->vehicleAssistant = {};
}

void qvVehicleEntryTrigger::OnTriggerExit(Collider& other) {
  if (!isAvailable || !riderObject || !vehicleRider) return;
  GameObject* root = nullptr;
  qvVehicleRider* rider = Qualifies(other, root);
  if (!rider || rider != vehicleRider.get()) return;
  // A rider that walked away without getting in loses this door, so it cannot board from afar.
  if (rider->VehicleRiderState() == VehicleRidingState::None && rider->vehicleEntry == vehicleEntry) {
    rider->vehicleAssistant = {};
    rider->vehicleEntry = nullptr;
    rider->seatIndex = -1;
  }
  riderObject = {};
  vehicleRider = {};
}

}  // namespace com::tarvel::games
