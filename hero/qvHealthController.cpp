/*
 * Lets the kit apply the change first, then reports the resulting maxHealth, not the value asked
 * for.
 */
#include "hero/qvHealthController.h"

namespace com::tarvel::games {

void qvHealthController::ChangeMaxHealth(int value) {
  kit::chr::HealthController::ChangeMaxHealth(value);
  onChangeMaxHealth.Invoke(static_cast<float>(maxHealth));
}

}  // namespace com::tarvel::games
