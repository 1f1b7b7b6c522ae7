/*
 * Looks up a popup by mission name and keeps activePanel pointing at the one on screen. Awake
 * hides the listed panels, ShowPopup swaps the old panel for the new one, and CloseActivePopup
 * hides it and sets game time running.
 */
#include "shell/PopupPanelManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

engine::Ref<PopupPanelManager> PopupPanelManager::Instance;

void PopupPanelManager::Reflect(engine::TypeBuilder<PopupPanelManager>& t) {
  t.Op("ShowPopup", &PopupPanelManager::ShowPopup).Op("CloseActivePopup", &PopupPanelManager::CloseActivePopup);
}

void PopupPanelManager::Awake() {
  if (Instance && Instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  for (MissionPopup& popup : missionPopups)
    if (popup.popupPanel) popup.popupPanel->SetActive(false);
}

void PopupPanelManager::OnDestroy() {
  // A destroyed duplicate must not clear the reference to the live manager.
  if (Instance.get() == this) Instance.reset();
}

void PopupPanelManager::ShowPopup(std::string_view missionName) {
  const MissionPopup* found = nullptr;
  for (const MissionPopup& popup : missionPopups)
    if (popup.missionName == missionName) {
      found = &popup;
      break;
    }
  // An unknown name returns before anything is hidden, so the popup already open stays.
  if (!found) {
    engine::Log::Warning("No popup found for mission: " + std::string(missionName), this);
    return;
  }
  if (activePanel) activePanel->SetActive(false);
  activePanel = found->popupPanel;
  if (!activePanel) return;
  activePanel->SetActive(true);
  engine::Log::Info("Showing popup for mission: " + std::string(missionName), this);
}

void PopupPanelManager::CloseActivePopup() {
  if (!activePanel) {
    engine::Log::Warning("No active popup to close.", this);
    return;
  }
  activePanel->SetActive(false);
  // Set to normal speed whatever the scale was before; ShowPopup itself does not change it.
  engine::Time::SetTimeScale(1);
  activePanel.reset();
}
