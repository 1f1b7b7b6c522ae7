/*
 * Looks for the rider on the same object one frame after Start, and removes only this component
 * when there is none.
 */
#include "vehicles/weapons/qvVWRocketDetector.h"

#include "engine/core/Engine.h"
#include "vehicles/seated/qvVehicleRider.h"

namespace com::tarvel::games {

void qvVWRocketDetector::Start() { StartRoutine(FirstRun()); }

engine::Routine qvVWRocketDetector::FirstRun() {
  co_await engine::NextFrame{};
  vehicleRider = GetComponent<qvVehicleRider>();
  if (!vehicleRider) engine::Destroy(*this);
}

}  // namespace com::tarvel::games
