/*
 * Handles one button click: the running mission is ended first, then the panels are swapped and
 * the level buttons reset. Each reference is optional, and an unset one skips just its own step.
 */
#include "shell/NextLevelHandler.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "missions/story/MissionManager.h"

using namespace engine;

void NextLevelHandler::Reflect(TypeBuilder<NextLevelHandler>& t) {
  t.Op("OnNextButtonClick", &NextLevelHandler::OnNextButtonClick);
}

void NextLevelHandler::OnNextButtonClick() {
  // Disabled before the loop below sets the button scales, so its updates do not work against
  // them.
  if (scrollerAnimationScript) scrollerAnimationScript->SetEnabled(false);
  if (MissionManager::instance) MissionManager::instance->JustDestroycruntmission();
  if (levelSelectionPanel) levelSelectionPanel->SetActive(true);
  if (missionstartpanel) missionstartpanel->SetActive(false);
  for (const Ref<Button>& button : levelButtons) {
    if (!button) continue;
    button->SetInteractable(true);
    button->transform().SetLocalScale(Vector3::one);
  }
  Log::Info("✅ All level buttons are now active and clickable.");
}
