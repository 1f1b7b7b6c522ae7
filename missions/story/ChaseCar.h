#pragma once
// The car chase: the player is given a car, gets in and rams the thief's car until its health
// is gone; the closing cut-scene ends it with the hero at dummyPlayer.
#include <string>

#include "engine/core/GameObject.h"

namespace engine {
class PlayableDirector;
}

class ChaseCar : public engine::Behaviour {
  ENGINE_COMPONENT(ChaseCar, engine::Behaviour)
 public:
  engine::Ref<engine::PlayableDirector> firstCutScene, lastCutScene;  // lastCutScene's object off until caught
  engine::Ref<engine::GameObject> aiCar;  // hidden until the instruction panel closes
  engine::Ref<engine::Transform> dummyPlayer;
  std::string missionStartInstruction;
  engine::Ref<engine::Transform> player;
  bool isCutSceneComplete = false, isLastCutSceneComplete = false, isPlayerEnterInVehicle = false;
  bool isCameraOn = false;  // not read

  static constexpr const char* kCarInstruction = "Get Into The Car & Hit Theif's Car";
  static constexpr const char* kHealthTitle = "Thief's Car Health";
  static constexpr int kMobileCar = 3;

  void Start() override;
  void Update() override;

  void StartMission();
  void CloseInstructionPanel();
  void CarIsChased();
  void MissionIsComplete();
  void HideIntructionPanel();
  void StartFadeInOutEffect();
  static void Reflect(engine::TypeBuilder<ChaseCar>& t);

 private:
  bool chased_ = false;
};
