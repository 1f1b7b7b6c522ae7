#pragma once
// Runs the story missions. What the hero's managers and the shell reach of it; the missions come
// with their own issue.
#include <vector>

#include "engine/core/GameObject.h"

class MissionManager : public engine::Behaviour {
  ENGINE_COMPONENT(MissionManager, engine::Behaviour)
 public:
  static inline bool IsMissionActive = false;  // a mission runs
  static inline engine::Ref<MissionManager> instance;
  engine::Ref<engine::GameObject> currMission;  // the mission object in the scene, or none
  std::vector<engine::Ref<engine::GameObject>> missionStartObjHide;  // hidden while a mission runs

  void Start() override {
    if (!instance) instance = engine::Ref<MissionManager>(*this);
  }
  // Removes the current mission without loading another.
  void JustDestroycruntmission();
};
