/*
 * Calls ExitWater on the qvSwimming of whatever enters the trigger, and ignores colliders without
 * one.
 */
#include "abilities/swimming/qvMSwimmingExitWaterTrigger.h"

#include "abilities/swimming/qvSwimming.h"
#include "engine/physics/Collider.h"

namespace com::tarvel::games {

void qvMSwimmingExitWaterTrigger::OnTriggerEnter(engine::Collider& other) {
  if (auto swimming = other.GetComponent<qvSwimming>()) swimming->ExitWater();
}

}  // namespace com::tarvel::games
