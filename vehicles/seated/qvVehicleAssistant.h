#pragma once
// A rideable vehicle's side of riding: seats, entries, camera modes and health.
// What the hero's motor reads of it is here; riding comes with the vehicles issue.
#include "hero/qvHealthController.h"
#include "hero/qvVehicleType.h"

namespace com::tarvel::games {

class qvVehicleAssistant : public qvHealthController {
  ENGINE_COMPONENT(qvVehicleAssistant, qvHealthController)
 public:
  using VehicleType = qvVehicleType;
  VehicleType vehicleType = VehicleType::None;
};

}  // namespace com::tarvel::games
