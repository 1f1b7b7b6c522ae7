/*
 * Passes missionName to the popup manager when a collider tagged Player enters; other tags are
 * ignored.
 */
#include "missions/story/MissionTrigger.h"

#include "engine/physics/Collider.h"
#include "shell/PopupPanelManager.h"

void MissionTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (PopupPanelManager::Instance) PopupPanelManager::Instance->ShowPopup(missionName);
}
