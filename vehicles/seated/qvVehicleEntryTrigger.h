#pragma once
// A trigger volume at a door: a rider walking in roughly facing the door gets that door's entry
// and seat, so its get-in button uses them without probing for the door.
#include <string>

#include "engine/physics/Collider.h"
#include "kits/character/Behaviour.h"
#include "vehicles/seated/qvVehicleAssistant.h"

namespace com::tarvel::games {

class qvVehicleEntryTrigger : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvVehicleEntryTrigger, kit::chr::Behaviour)
 public:
  std::string entryName, seatName;
  float triggerAngle = 90;  // greatest angle between the rider's forward and the way to the trigger
  int triggerLayerMask = 256;
  std::string triggerTag = "Player";
  bool debugMode = false;

  bool isAvailable = false;  // the entry and the seat were found
  engine::Ref<engine::GameObject> riderObject;
  engine::Ref<qvVehicleRider> vehicleRider;
  int seatIndex = -1;
  float angle = 0;
  engine::Ref<qvVehicleAssistant> vehicleAssistant;
  qvVehicleEntry* vehicleEntry = nullptr;

  bool IsAvailable() const { return isAvailable; }
  void SetIsAvailable(bool value) { isAvailable = value; }
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  // Degrees between the target's forward and the level way from it to the trigger.
  float GetAngle(const engine::Transform& target);

 private:
  engine::Routine StartRoutine();
  qvVehicleRider* Qualifies(engine::Collider& other, engine::GameObject*& root) const;
  void Give(qvVehicleRider& rider);
};

}  // namespace com::tarvel::games
