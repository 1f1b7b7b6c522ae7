#include "vehicles/game/VehicleHealth.h"

void VehicleHealth::Start() {
  if (healthBarCanvas) healthBarCanvas->SetActive(false);
  UpdateHealthBar();
}

void VehicleHealth::Update() {
  if (healthController) UpdateHealthBar();
}

void VehicleHealth::UpdateHealthBar() {
  if (!healthController) return;
  const float max = static_cast<float>(healthController->maxHealth);
  const float current = healthController->currentHealth();
  // A vehicle without a maximum shows an empty bar rather than a division by zero.
  if (healthBarFill) healthBarFill->SetFillAmount(max > 0 ? current / max : 0.0f);
  if (current < max && healthBarCanvas) healthBarCanvas->SetActive(true);
}
