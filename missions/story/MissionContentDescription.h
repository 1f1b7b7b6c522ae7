#pragma once
// On a task mission's object: its time, tasks and the vehicle it hands the player. The end of the
// cut-scene part calls StartMission.
#include "engine/core/GameObject.h"

class MissionContentDescription : public engine::Behaviour {
  ENGINE_COMPONENT(MissionContentDescription, engine::Behaviour)
 public:
  float missionTime = 0;
  engine::Ref<engine::GameObject> missionVehicle;  // may be none
  int totalTask = 1;                               // tasks of this mission

  void OnEnable() override;
  void StartMission();
  void AssignTransform();
  void DisableKinematic();

  static void Reflect(engine::TypeBuilder<MissionContentDescription>& t);
};
