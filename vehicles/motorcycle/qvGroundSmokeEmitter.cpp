/*
 * Switches this emitter's dust on and off from the input component's update event. Start also
 * listens for the bike's death, upon which OnDead unhooks both handlers and destroys the object.
 * The speed compared here is the one the bike's UpdateEngine works out in km/h.
 */
#include "vehicles/motorcycle/qvGroundSmokeEmitter.h"

#include "engine/core/GameObject.h"
#include "vehicles/motorcycle/qvMotorcycle.h"
#include "vehicles/motorcycle/qvMotorcycleInput.h"

namespace com::tarvel::games {

void qvGroundSmokeEmitter::Start() {
  vcInput = GetComponentInParent<qvMotorcycleInput>();
  if (!vcInput || !vcInput->vc) {
    SetEnabled(false);
    return;
  }
  vcInput->onUpdate.Remove(this, &qvGroundSmokeEmitter::OnUpdate);
  vcInput->onUpdate.Add(this, &qvGroundSmokeEmitter::OnUpdate);
  vcInput->vc->onDead.RemoveListener(deadListener);
  deadListener = vcInput->vc->onDead.AddListener([this](engine::GameObject* bike) { OnDead(bike); });
}

void qvGroundSmokeEmitter::OnUpdate(float) {
  if (!vcInput || !vcInput->vc) return;
  const qvMotorcycle& bike = *vcInput->vc;
  if (bike.isEngineOn) {
    isOnAction = true;
    EmitMultiply(bike.maxSpeed.current >= speedThreshold ? 1.0f : 0.0f);
  } else if (isOnAction) {
    // Sent once when the engine stops: clearing isOnAction keeps later updates from repeating it.
    EmitMultiply(0);
    isOnAction = false;
  }
}

void qvGroundSmokeEmitter::OnDead(engine::GameObject*) {
  if (vcInput) {
    vcInput->onUpdate.Remove(this, &qvGroundSmokeEmitter::OnUpdate);
    if (vcInput->vc) vcInput->vc->onDead.RemoveListener(deadListener);
  }
  engine::Destroy(gameObject());
}

}  // namespace com::tarvel::games
