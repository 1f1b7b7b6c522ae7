/*
 * Clears away a dead car in two steps: DeadReset only sets a timer, and ResetWaitHealth does the
 * work. That revives the car, empties its seats and then destroys the object, in this order,
 * because the seats are reached through the car itself.
 */
#include "vehicles/game/CarDeadReset.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "hero/qvThirdPersonInput.h"
#include "vehicles/seated/qvVehicleRider.h"
#include "vehicles/weapons/qvVWDeadExplosion.h"

using namespace engine;
using namespace com::tarvel::games;

void CarDeadReset::Reflect(TypeBuilder<CarDeadReset>& t) {
  t.Op("DeadReset", &CarDeadReset::DeadReset).Op("ResetWaitHealth", &CarDeadReset::ResetWaitHealth);
}

void CarDeadReset::Start() {
  if (!qvCarAssistant) qvCarAssistant = GetComponent<com::tarvel::games::qvCarAssistant>();
}

void CarDeadReset::DeadReset() { Invoke("ResetWaitHealth", 0.05f); }

void CarDeadReset::ResetWaitHealth() {
  if (qvCarAssistant) {
    qvCarAssistant->ResetHealth();
    qvCarAssistant->SetIsDead(false);
    // Whoever still sits in the car leaves it at once before it goes.
    for (auto& e : qvCarAssistant->entryList)
      for (auto& s : e.seatList) {
        if (!s.rider) continue;
        qvVehicleRider* r = s.rider.get();
        // Both input locks are lifted before the rider is taken out, so they do not outlast the
        // car.
        r->lockInput = false;
        if (r->tpInput) r->tpInput->SetLockAllInput(false);
        // A rider in the Riding state leaves by ExitEntry; in another state the action under way
        // is broken off.
        if (r->VehicleRiderState() == VehicleRidingState::Riding) r->ExitEntry(false);
        else r->Interrupt();
      }
  }
  if (auto fx = GetComponent<qvVWDeadExplosion>()) fx->isTriggered = false;
  Destroy(gameObject());
  Log::Info("REseeeeeeeeeeeeeeeeeeettttttttttttttttttttttttt" + name(), this);
}
