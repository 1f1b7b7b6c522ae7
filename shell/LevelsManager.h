#pragma once
// Runs the story levels of a gameplay scene: makes the current level from its template, plays its
// cut-scene with the gameplay canvases faded out, shows the start panel with its typed
// instruction, hands control to the player and drives the level's ambulance step buttons. The
// level number is saved, so a restart goes on where the player left off.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
class Animator;
class CanvasGroup;
class RectTransform;
class Rigidbody;
class Text;
}  // namespace engine
class AutoType;
class CurrentLevel;
class LevelInteraction;
class PlayerNavigation;

class LevelsManager : public engine::Behaviour {
  ENGINE_COMPONENT(LevelsManager, engine::Behaviour)
 public:
  static engine::Ref<LevelsManager> Instance;  // the first live one

  engine::Ref<engine::GameObject> levelsPanel;
  engine::Ref<engine::GameObject> environmentObjects;  // scenery hidden while a level runs
  std::vector<engine::Ref<CurrentLevel>> levels;        // templates, by level number
  engine::Ref<engine::Transform> playerTrans;
  engine::Ref<CurrentLevel> currentLevel;               // the running copy
  std::vector<engine::Ref<engine::GameObject>> hideObjects;  // hidden by the level's interactions
  engine::Ref<LevelInteraction> playerLevelInteraction;
  engine::Ref<engine::RectTransform> playerJoyStickButton;
  engine::Ref<PlayerNavigation> playerNavigation;
  engine::Ref<engine::Animator> playerAnimator;
  bool isCutSceneSkipped = false;
  engine::Ref<engine::Transform> workerParentInPlayer;  // where a carried patient hangs
  engine::Ref<engine::Rigidbody> playerRb;
  engine::Ref<engine::Text> instructionText;
  engine::Ref<engine::RectTransform> levelsInstructionPanel;
  engine::Ref<AutoType> autoType;
  engine::Ref<engine::RectTransform> levelCompletePanelRect;
  engine::Ref<engine::GameObject> skipCutScenePanel;
  std::vector<engine::Ref<engine::CanvasGroup>> cutSceneHideCanvasGroup;  // faded out during a cut-scene
  engine::Ref<engine::RectTransform> levelStartPanel;
  engine::Ref<engine::Text> levelStartInstructionText;
  engine::Ref<AutoType> levelStartInstructionAuto;
  engine::Ref<engine::GameObject> playerSitDownButtonObj, playerSitUpButtonObj;
  engine::Ref<engine::GameObject> doorsOpenButton, doorsCloseButton;
  engine::Ref<engine::GameObject> strecherOutButton, patientPlacedButton, strecherInButton;

  static constexpr const char* kGetIntoTheCar = "Get Into The Car";

  void Awake() override;
  void OnDestroy() override;

  // The saved level number, kept inside the level list.
  int currLevelNumber() const;

  void OpenLevelsPannel();
  void CloseLevelsPanel();
  void PlayCutScene();
  void SkipCutScene();
  void ShowSkipCutScenePanel();
  void ShowLevelStartPanel();
  void StartLevel();
  void PlayLevel();
  void OffCutSceneObj();
  void OpenPanelAndSetText(std::string text);
  void OnClickOkButton();
  void OpenLevelCompletePanel();
  void LoadNextLevel();

  void PlayerSitDown();
  void PlayerStandUp();
  void OpenAmbulanceDoors();
  void StretcherOut();
  void PlacedPatientOnStrecher();
  void StretcherIn();
  void CloseAmbulanceDoors();

  static void Reflect(engine::TypeBuilder<LevelsManager>& t);

 private:
  void SetCanvasAlpha(float alpha);
  // The template the running copy was made from.
  CurrentLevel* Template() const;
};
