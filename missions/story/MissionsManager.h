#pragma once
// The task missions of the gameplay scene: simple missions that are scene objects, each with a
// cut-scene part (child 0) and a play part (child 1). One is chosen from its button (a loading
// panel with a fill bar and an advert) or by the shell's timed offer, which accepts itself when
// its countdown runs out. While it plays a task counter counts down; the destinations' events
// lower it, and at 0 the shell's complete panel opens 2 s later.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class Image;
class Text;
}  // namespace engine

class MissionsManager : public engine::Behaviour {
  ENGINE_COMPONENT(MissionsManager, engine::Behaviour)
 public:
  static inline engine::Ref<MissionsManager> instance;  // the first one made

  std::vector<engine::Ref<engine::GameObject>> missionsObjects;  // the task missions, by index
  engine::Ref<engine::Text> missionHeadingText;                  // the loading panel's heading
  engine::Ref<engine::Text> autoMissionHeadingText;              // the offer popup's heading
  engine::Ref<engine::Text> missionDescriptionText;
  engine::Ref<engine::Text> missionCutSceneDescriptionText;
  float missionTime = 0;  // copied from the mission's description
  engine::Ref<engine::GameObject> playerObject;  // hidden with its camera while a cut-scene part runs
  engine::Ref<engine::Camera> playerCamera;
  std::vector<std::string> missionNames;       // by index
  std::vector<std::string> missionStatements;  // by index
  engine::Ref<engine::GameObject> missionLoadingPanel, missionCutScenePanel;
  engine::Ref<engine::Image> loadingImage;  // the loading panel's fill bar
  float fillDuration = 3;
  int missionIndex = 0;  // the chosen mission
  engine::Ref<engine::GameObject> cancelBtn, startBtn;        // the loading panel's
  engine::Ref<engine::GameObject> cancelMissionBtn;           // while a mission plays
  engine::Ref<engine::GameObject> missionTimeObject;          // while a mission plays
  engine::Ref<engine::GameObject> vehicleBtn, missionBtn;     // free-play buttons, hidden while one plays
  int totalTask = 100;  // tasks left; 0 completes the mission, 100 is idle
  bool missionStarted = false;
  bool completeFlag = false;  // the complete panel has been scheduled

  static constexpr int kIdleTasks = 100;
  static constexpr float kCompletePanelDelay = 2;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void EnableMissionLoading(int index);
  void EnableMission();
  void SetTextForAutoAccept(int index);
  void EnableMissionViaAutoAccept();
  void StartMission();
  void CancelMission();
  void OpenCompletePanel();
  void MakeCompleteFlagTrue();
  void DecreaseTaskCount();
  void DisableCharacter();
  void EnableCharacter();
  void DelayMethodToEnableCharacter(float delayTime);
  void DelayMethodToEnableCharacter2();

  static void Reflect(engine::TypeBuilder<MissionsManager>& t);

 private:
  engine::Routine FillBar();
  engine::RoutineHandle fillRoutine;
  // Mission `missionIndex`'s object, or null (logged) when the index has none.
  engine::GameObject* Chosen() const;
  void ShowPart(int child, bool on) const;
};
