#pragma once
// The bank robbery: after the intro and the briefing the hero goes to the bank, a second
// cut-scene shows the robbers, and the mission is won when every suspect is dead.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {
class PlayableDirector;
}

class BankRobbery : public engine::Behaviour {
  ENGINE_COMPONENT(BankRobbery, engine::Behaviour)
 public:
  engine::Ref<engine::PlayableDirector> firstCutScene;
  engine::Ref<engine::PlayableDirector> secondCutScene;  // its object is off until the hero arrives
  float playerDetectDistance = 0;                        // not read
  float missionCompeteDelay = 5;                         // seconds from the last kill to the complete panel
  int suspectCount = 2;
  engine::Ref<engine::Transform> bankTrans;                     // not read
  engine::Ref<engine::GameObject> playerDetectionPointNearBank;  // the mission point, also the hero's spot
  std::string levelsStartInstruction;
  engine::Ref<engine::GameObject> realFighter;  // the suspects; the first child is the camera's focus
  engine::Ref<engine::Transform> playerTrans;
  bool isFirstCutScenIsComplete = false, isSecondCutScenIsComplete = false, isFightStart = false;
  int deadCount = 0;

  void Start() override;
  void Update() override;

  void StartMission();
  void PlayerIsNearBank();
  void StartFight();
  void UpdateDeadSuspectCount();
  void StartFadeEffect();

  static void Reflect(engine::TypeBuilder<BankRobbery>& t);

 private:
  void ShowBriefing();
  engine::Routine MissionIsComplete();
};

// Stops the hero where a mission step wants him: out of the air, out of the car (only while he
// drives one), or with the joystick let go.
void StopHeroForMission();
