#pragma once
// The drug deal: an intro the player may skip, the briefing, the route along the pavements to the
// deal, and a fight won when every soldier is dead.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {
class PlayableDirector;
}

class DrugDeal : public engine::Behaviour {
  ENGINE_COMPONENT(DrugDeal, engine::Behaviour)
 public:
  engine::Ref<engine::Transform> detectionPointTrans;  // the deal point, a mission point
  engine::Ref<engine::GameObject> fightingSoliders;    // the enemy group, off until the hero arrives
  engine::Ref<engine::PlayableDirector> firstCutScene;
  float missionCompeteDelay = 0;
  int totalEnemy = 0;
  engine::Ref<engine::Transform> playerPosNeartarget;  // the hero's fighting spot
  std::string missionStartInstruction;
  bool isCutSceneSkip = false;
  int deadEnemy = 0;
  engine::Ref<engine::Transform> player;

  void Start() override;
  void Update() override;

  void SkipCutScene();
  void StartMission();
  void PlayerIsAtTarget();
  // An enemy's death; counted once, as its object is switched off when counted.
  void OndeadEnemy(engine::GameObject* enemy);

  static void Reflect(engine::TypeBuilder<DrugDeal>& t);

 private:
  void ShowBriefing();
  engine::Routine MissionIsComplete();
  bool briefed_ = false;
};
