#pragma once
// The sky-wheel rescue: fly up to the girl stuck on the wheel, carry her in your arms down to
// the drop point; the closing cut-scene ends it. The town's own wheel is hidden meanwhile: the
// mission brings the wheel she stands on.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {
class PlayableDirector;
class AudioSource;
class Animator;
class Collider;
}  // namespace engine

class SkyWheelMission : public engine::Behaviour {
  ENGINE_COMPONENT(SkyWheelMission, engine::Behaviour)
 public:
  engine::Ref<engine::PlayableDirector> secondCutScene;
  engine::Ref<engine::Transform> girlTransformDeatils;  // the girl's local pose in the hero's arms
  engine::Ref<engine::PlayableDirector> playableDirector;  // the intro
  engine::Ref<engine::Transform> playerPosAfterGirlPick;   // the hero's local position and scale
  engine::Ref<engine::AudioSource> startInstructionAS;
  engine::Ref<engine::Animator> stuckGirlAnimator;
  engine::Ref<engine::Transform> stuckGirlTrans;
  engine::Ref<engine::Transform> finalDropPoint;
  engine::Ref<engine::GameObject> girlPsObj;  // shown while she waits
  std::vector<engine::Ref<engine::Collider>> colliders;  // not read
  engine::Ref<engine::Transform> player;
  bool isCutSceneSkip = false, isCheckSecondCutScene = false;
  std::string levelsStartInstruction;
  // The mission point at the girl; off once she is in his arms, or his next arrival there would
  // count as reaching the drop point.
  engine::Ref<engine::GameObject> girlPoint;

  static constexpr const char* kDropInstruction = "Place the girl on the ground";
  static constexpr const char* kInHands = "In Hands";
  static constexpr float kBriefingLetterPause = 0.05f;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ShowMissionStartPanel();
  void StartMission();
  void StartPlaceGirlCoro();
  void OkInstructionButton();
  void PlacedGirlFinalPoint();
  bool IsSecondCutSceneCompleted() const;
  void MissionIsComplete();
  static void Reflect(engine::TypeBuilder<SkyWheelMission>& t);

 private:
  engine::Routine PlacedGirlInHands();
  bool picked_ = false;
};
