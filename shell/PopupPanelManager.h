/*
 * Pairs mission names with panels and tracks the open one; Instance gives other code access to the
 * single live manager.
 */
#pragma once
// The mission-intro popups: one open at a time, chosen by mission name.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

struct MissionPopup {
  std::string missionName;
  engine::Ref<engine::GameObject> popupPanel;
};

class PopupPanelManager : public engine::Behaviour {
  ENGINE_COMPONENT(PopupPanelManager, engine::Behaviour)
 public:
  static engine::Ref<PopupPanelManager> Instance;

  std::vector<MissionPopup> missionPopups;
  // Null while no popup is open, and also after showing an entry that has no panel.
  engine::Ref<engine::GameObject> activePanel;

  void ShowPopup(std::string_view missionName);
  void CloseActivePopup();

  void Awake() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<PopupPanelManager>& t);
};
