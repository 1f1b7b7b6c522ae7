#pragma once
// The warzone's manager, as far as the warzone jeep reaches it: the soldier register and the jeep
// counter. The rest of the mode lands with the warzone issue.
#include <vector>

#include "engine/core/GameObject.h"

class SoldierBehavior;

class WarzoneHandler : public engine::Behaviour {
  ENGINE_COMPONENT(WarzoneHandler, engine::Behaviour)
 public:
  static engine::Ref<WarzoneHandler> instance;

  int activeJeeps = 0;  // never below 0
  std::vector<engine::Ref<SoldierBehavior>> soldiers;

  void RegisterSoldier(SoldierBehavior& soldier);
  void UnregisterSoldier(SoldierBehavior& soldier);
  void JeepGone() { if (activeJeeps > 0) --activeJeeps; }
  // The level flow comes with the warzone; the hero's mode entry and exit call these.
  virtual void AcceptLevel() {}
  virtual void ExitMission() {}

  void Awake() override;
  void OnDestroy() override;
};
