/*
 * Writes the count as text, for example 3/10, and shows or hides the background, touching it only
 * when the wanted state differs from the remembered one.
 */
#include "abilities/grapple/qvGrapplingHookUI.h"

#include "engine/core/Engine.h"
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace com::tarvel::games {

// Starts from the background's real state, so the first SetActive compares correctly.
void qvGrapplingHookUI::Awake() { isActivated = background && background->activeSelf(); }

void qvGrapplingHookUI::UpdateAmount(int currentAmount, int maxAmount) {
  if (amountText) amountText->text = std::to_string(currentAmount) + "/" + std::to_string(maxAmount);
}

void qvGrapplingHookUI::SetActive(bool active) {
  if (active == isActivated) return;
  isActivated = active;
  if (background) background->SetActive(active);
}

}  // namespace com::tarvel::games
