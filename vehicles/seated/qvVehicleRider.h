#pragma once
// The hero's seated-vehicle rider.
// What the hero's motor reads of it is here; riding comes with the vehicles issue.
#include "kits/character/Behaviour.h"
#include "vehicles/seated/qvVehicleAssistant.h"

namespace com::tarvel::games {

class qvVehicleRider : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvVehicleRider, kit::chr::Behaviour)
 public:
  bool isAvailable = false;
  virtual bool IsAvailable() const { return isAvailable; }
  bool isOnAction = false;  // the hero sits in a vehicle
  bool applyVehicleSpeedOnExit = false;
  engine::Ref<qvVehicleAssistant> vehicleAssistant;
  // Takes the hero out of the vehicle at once; nothing to do while not riding.
  virtual void Interrupt() {}
};

}  // namespace com::tarvel::games
