/*
 * Maps an integer status to the icon's visibility and colour, and hides a disabled icon through a
 * delayed call back into SetStatus.
 */
#include "vehicles/motorcycle/qvVehicleStatus.h"

namespace com::tarvel::games {

void qvVehicleStatus::Awake() {
  if (vehicleIconObj) vehicleIcon = vehicleIconObj->GetComponent<engine::Image>();
  SetStatus(static_cast<int>(VehicleStatus::None));
}

void qvVehicleStatus::SetStatus(int status) {
  switch (static_cast<VehicleStatus>(status)) {
    case VehicleStatus::None:
      if (vehicleIconObj) vehicleIconObj->SetActive(false);
      break;
    case VehicleStatus::On:
      if (vehicleIconObj) vehicleIconObj->SetActive(true);
      if (vehicleIcon) vehicleIcon->color = positiveColor;
      break;
    case VehicleStatus::Disabled:
      // Disabled only recolours the icon; it does not activate a hidden one.
      if (vehicleIcon) vehicleIcon->color = negativeColor;
      // The method is named by a string, so a rename must be made here and in Reflect too.
      Invoke("DelayedDeactivate", disabledDuration);
      break;
    default: break;
  }
}

void qvVehicleStatus::DelayedDeactivate() { SetStatus(static_cast<int>(VehicleStatus::None)); }

}  // namespace com::tarvel::games
