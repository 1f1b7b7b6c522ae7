#pragma once
// The story missions' screens: the missions list, the start panel with its typed briefing, the
// instruction panel with OK, the cut-scene skip panel, the timer, the mission health bar, the
// complete, failed and cancel panels and the cancel button. Missions fill and show them and bind
// their own steps to the buttons.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class AutoType;

class MissionUiManager : public engine::Behaviour {
  ENGINE_COMPONENT(MissionUiManager, engine::Behaviour)
 public:
  static inline engine::Ref<MissionUiManager> instance;

  engine::Ref<engine::GameObject> missionpanelbtn;  // opens the missions panel
  engine::Ref<engine::RectTransform> missionStartPanel, missionCompletePanel, missionFailedPanel,
      missionInstructionPanel, skipCutScenePanel, missionsPanel, mobilePanelRect, healthBarRect;
  engine::Ref<AutoType> missionStartInstructionAuto, missionInstructionAuto;
  engine::Ref<engine::Text> healthBarTitleText;
  engine::Ref<engine::Text> timerText;  // written by the sniper mission
  engine::Ref<engine::Button> instructionOkButton, SkipCutSceneButton, startMissionButton;
  std::vector<engine::Ref<engine::RectTransform>> missionButtonsRects;  // in mission order
  engine::Ref<engine::RectTransform> timerPanel, missionCancelPanel, missionCancelButon;
  engine::Ref<engine::Image> fillHealthBarImage;  // fill 0..1
  engine::Ref<engine::Transform> tmpTrans;        // the mission button last pressed
  engine::Ref<engine::Button> nextMissionButton;  // the complete panel's next button

  // Which of the complete and failed panels was shown last ("complete", "failed" or "none").
  std::string lastPanel = "none";

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowMissionStartPanel(std::string missionStartInstruction);
  void HideMissionStartPanel();
  void ShowMissionInstructionPanel(std::string missionInstruction);
  void HideMissionInstructionPanel();
  void ShowCompletePanel();
  void HideCompletePanel();
  void CloseCompletePanel();
  void LoadNextLevel();
  void ShowFailedPanel();
  void HideFailedPanel();
  void ShowCutSceneSkipPanel();
  void HideCutSceneSkipPanel();
  void ShowTimerPanel();
  void HideTimerPanel();
  void ShowHealthBar(std::string HealthBarTitle);
  void HideHealthBar();
  void FillHealthBar(float fillAmount);
  void MissionCancelButton(bool isEnable);
  void ShowMissionCancelPanel();
  void HideMissionCancelPanel();
  void YesCancelMission();
  void NoCancelMission();
  void OpenMissionPanel();
  void CloseMissionPanel();
  void OpenMissionCloseThings();
  void PlayMission();
  void UpdateButtonsUI(int currMissionNumber);
  void showInter();

  // Each replaces every listener the button has with `action`; with an owner (the mission) the
  // action is skipped once the owner is gone.
  void AddListenerOnStartMissionButton(std::function<void()> action, const engine::Component* owner = nullptr);
  void AddListenerOnOkBtn(std::function<void()> action, const engine::Component* owner = nullptr);
  void AddListenerOnSkipCutScene(std::function<void()> action, const engine::Component* owner = nullptr);
  void EnableDisableOkButton(bool show);

  static void Reflect(engine::TypeBuilder<MissionUiManager>& t);

 private:
  engine::Routine ShowAdThenLoad();
  engine::RoutineHandle nextRoutine_;
};
