/*
 * Lights the lamp and its flare on the bike's start event, darkens them on the finish event and
 * destroys the object when the bike dies. The input component must be assigned before Start, which
 * otherwise hooks nothing.
 */
#include "vehicles/motorcycle/qvHeadLight.h"

#include "engine/core/GameObject.h"
#include "vehicles/motorcycle/qvMotorcycle.h"
#include "vehicles/motorcycle/qvMotorcycleInput.h"

namespace com::tarvel::games {

void qvHeadLight::Start() {
  if (!vcInput || !vcInput->vc) return;
  Unsubscribe();
  qvMotorcycle& bike = *vcInput->vc;
  startListener = bike.OnStartAction.AddListener([this](auto&&...) {
    if (!isManual) SetLight(true);
  });
  finishListener = bike.OnFinishAction.AddListener([this](auto&&...) {
    if (!isManual) SetLight(false);
  });
  deadListener = bike.onDead.AddListener([this](engine::GameObject*) {
    Unsubscribe();
    engine::Destroy(gameObject());
  });
}

void qvHeadLight::Unsubscribe() {
  if (!vcInput || !vcInput->vc) return;
  vcInput->vc->OnStartAction.RemoveListener(startListener);
  vcInput->vc->OnFinishAction.RemoveListener(finishListener);
  vcInput->vc->onDead.RemoveListener(deadListener);
}

void qvHeadLight::SetLight(bool on) {
  // Turning on needs a living bike, turning off does not. isManual is tested in the event handlers
  // only, so a direct call works in either mode.
  const bool lit = on && vcInput && vcInput->vc && !vcInput->vc->isDead();
  if (vcLight) vcLight->SetIntensity(lit ? lightIntensity : 0);
  if (vcLensFlare) vcLensFlare->SetBrightness(lit ? flareBrightness : 0);
}

}  // namespace com::tarvel::games
