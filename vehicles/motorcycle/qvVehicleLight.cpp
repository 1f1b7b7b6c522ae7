/*
 * Puts a lamp's light and flare at the starting level of a fade when its state flips, then moves
 * the flare toward its target at each UpdateLensFlare call.
 */
#include "vehicles/motorcycle/qvVehicleLight.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "vehicles/motorcycle/qvMotorcycleInput.h"

namespace com::tarvel::games {

void qvVehicleLight::Awake() {
  vcLight = GetComponent<engine::Light>();
  vcLensFlare = GetComponent<engine::LensFlare>();
  vcInput = GetComponentInParent<qvMotorcycleInput>();
  // Without an input component the lamp keeps its authored intensity and flare.
  if (!vcInput) return;
  if (vcLight) vcLight->SetIntensity(0);
  if (vcLensFlare) {
    if (vcLight) vcLensFlare->SetColor(vcLight->color());
    vcLensFlare->SetBrightness(0);
    vcLensFlare->SetFadeSpeed(fadeSpeed);
  }
}

void qvVehicleLight::SetIsActionEnabled(bool enabled) {
  if (enabled == isActionEnabled) return;
  isActionEnabled = enabled;
  if (vcLight) vcLight->SetIntensity(enabled ? 0 : lightIntensity);
  if (vcLensFlare) vcLensFlare->SetBrightness(enabled ? 0 : flareBrightness);
}

void qvVehicleLight::UpdateLensFlare(float dt) {
  if (!vcLensFlare) return;
  const float target = isActionEnabled ? flareBrightness : 0;
  if (useImmediateOnOff) vcLensFlare->SetBrightness(target);
  else
    vcLensFlare->SetBrightness(engine::Mathf::Lerp(vcLensFlare->brightness(), target, engine::Mathf::Clamp01(fadeSpeed * dt)));
}

}  // namespace com::tarvel::games
