/*
 * Logs one line on the first motorcycle found, with its place, rider state, engine, stamina and
 * health, and logs nothing when there is no motorcycle.
 */
#include "app/BikeReport.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "hero/RQ_CharacterController.h"
#include "vehicles/motorcycle/qvMotorcycle.h"
#include "vehicles/motorcycle/qvMotorcycleRider.h"

namespace app {

void ReportBike() {
  auto bike = engine::FindObjectOfType<com::tarvel::games::qvMotorcycle>();
  if (!bike) return;
  // Indexed by the numeric value of RiderState(), so order and length must follow that enum.
  static const char* const states[] = {"None", "WaitingAutoEnter", "Enter", "Riding", "Exit"};
  // Lower-case "none" means no hero or no rider component; "None" is a rider's own state 0.
  const char* rider = "none";
  if (RQ_CharacterController::instance)
    if (auto r = RQ_CharacterController::instance->GetComponent<com::tarvel::games::qvMotorcycleRider>())
      rider = states[static_cast<int>(r->RiderState())];
  const engine::Vector3 p = bike->transform().position();
  char line[200];
  std::snprintf(line, sizeof line, "Bike: at (%.3f, %.3f, %.3f), rider %s, engine %s, stamina %.1f, health %.0f", p.x, p.y,
                p.z, rider, bike->isEngineOn ? "on" : "off", bike->CurrentStamina(), bike->currentHealth());
  engine::Log::Info(line);
}

}  // namespace app
