/*
 * Registers ShowStandUpButton by name; with no levels manager or no button object the event does
 * nothing.
 */
#include "hero/PlayerEvents.h"

#include "shell/LevelsManager.h"

void PlayerEvents::Reflect(engine::TypeBuilder<PlayerEvents>& t) {
  t.Op("ShowStandUpButton", &PlayerEvents::ShowStandUpButton);
}

void PlayerEvents::ShowStandUpButton() {
  if (LevelsManager::Instance && LevelsManager::Instance->playerSitUpButtonObj)
    LevelsManager::Instance->playerSitUpButtonObj->SetActive(true);
}
