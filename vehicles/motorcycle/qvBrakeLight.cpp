/*
 * Switches the inherited light by the brake inputs on each update from the input component, until
 * the bike's death destroys the object. Start does not search for vcInput: it must be set by then,
 * or nothing is subscribed.
 */
#include "vehicles/motorcycle/qvBrakeLight.h"

#include "engine/core/GameObject.h"
#include "vehicles/motorcycle/qvMotorcycle.h"
#include "vehicles/motorcycle/qvMotorcycleInput.h"

namespace com::tarvel::games {

void qvBrakeLight::Start() {
  if (!vcInput || !vcInput->vc) return;
  vcInput->onUpdate.Remove(this, &qvBrakeLight::OnUpdate);
  vcInput->onUpdate.Add(this, &qvBrakeLight::OnUpdate);
  vcInput->vc->onDead.RemoveListener(deadListener);
  deadListener = vcInput->vc->onDead.AddListener([this](engine::GameObject* bike) { OnDead(bike); });
}

void qvBrakeLight::OnUpdate(float dt) {
  if (!vcInput || !vcInput->vc) return;
  const qvMotorcycle& bike = *vcInput->vc;
  // The limit itself does not count: 0.2 leaves the lamp off and 0.21 lights it, while the
  // handbrake lights it at zero brake input.
  const bool braking = bike.brakeInput > 0.2f || bike.handBrakeInput;
  SetIsActionEnabled(braking);
  // The lamp itself even without a flare.
  if (vcLight) vcLight->SetIntensity(braking ? lightIntensity : 0);
  // Called when not braking as well, so that the flare can fade out.
  UpdateLensFlare(dt);
}

void qvBrakeLight::OnDead(engine::GameObject*) {
  if (vcInput) {
    vcInput->onUpdate.Remove(this, &qvBrakeLight::OnUpdate);
    if (vcInput->vc) vcInput->vc->onDead.RemoveListener(deadListener);
  }
  engine::Destroy(gameObject());
}

}  // namespace com::tarvel::games
