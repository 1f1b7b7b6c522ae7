#pragma once
// The task missions of the gameplay scene. What the gameplay UI handler's mission offer reaches of
// it; the missions themselves come with their own issue.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

class MissionsManager : public engine::Behaviour {
  ENGINE_COMPONENT(MissionsManager, engine::Behaviour)
 public:
  static inline engine::Ref<MissionsManager> instance;
  std::vector<engine::Ref<engine::GameObject>> missionsObjects;  // the task missions, by index
  std::vector<std::string> missionNames;
  int missionIndex = 0;          // the chosen mission
  bool missionStarted = false;   // a mission has been chosen

  void Awake() override {
    if (!instance) instance = engine::Ref<MissionsManager>(*this);
  }
  // The offer popup names mission `index`.
  void SetTextForAutoAccept(int index) { missionIndex = index; }
  // The offer accepted itself.
  void EnableMissionViaAutoAccept() { missionStarted = true; }
};
