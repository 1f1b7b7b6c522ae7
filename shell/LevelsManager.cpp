/*
 * Runs the ambulance story from cutscene to level end. PlayCutScene copies the template for the
 * saved level number, ShowLevelStartPanel introduces it, StartLevel and PlayLevel hand over
 * control, and LoadNextLevel saves the next number and begins again. In between, the patient steps
 * hide their own button and pass the next one to the current level. The saved number is read
 * afresh on each use, and currentLevel may be empty, so the steps check it first.
 */
#include "shell/LevelsManager.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hero/IKHandler.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "hero/qvThirdPersonCamera.h"
#include "missions/levels/CurrentLevel.h"
#include "missions/levels/CutScene.h"
#include "missions/levels/PlayerNavigation.h"
#include "shell/SavedKeys.h"
#include "shell/ui/AutoType.h"

using namespace engine;

Ref<LevelsManager> LevelsManager::Instance;

namespace {

// An empty reference is skipped, so callers can pass panels and buttons that were not set.
template <class T>
void Show(const Ref<T>& o, bool on) {
  if (o) o->gameObject().SetActive(on);
}
void Show(const Ref<GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

// The trigger point after which the doors are closed and the hero drives on.
constexpr std::size_t kDropInVehiclePoint = 4;

}  // namespace

void LevelsManager::Reflect(TypeBuilder<LevelsManager>& t) {
  t.Op("OpenLevelsPannel", &LevelsManager::OpenLevelsPannel)
      .Op("CloseLevelsPanel", &LevelsManager::CloseLevelsPanel)
      .Op("PlayCutScene", &LevelsManager::PlayCutScene)
      .Op("SkipCutScene", &LevelsManager::SkipCutScene)
      .Op("ShowSkipCutScenePanel", &LevelsManager::ShowSkipCutScenePanel)
      .Op("ShowLevelStartPanel", &LevelsManager::ShowLevelStartPanel)
      .Op("StartLevel", &LevelsManager::StartLevel)
      .Op("PlayLevel", &LevelsManager::PlayLevel)
      .Op("OffCutSceneObj", &LevelsManager::OffCutSceneObj)
      .Op("OpenPanelAndSetText", &LevelsManager::OpenPanelAndSetText)
      .Op("OnClickOkButton", &LevelsManager::OnClickOkButton)
      .Op("OpenLevelCompletePanel", &LevelsManager::OpenLevelCompletePanel)
      .Op("LoadNextLevel", &LevelsManager::LoadNextLevel)
      .Op("PlayerSitDown", &LevelsManager::PlayerSitDown)
      .Op("PlayerStandUp", &LevelsManager::PlayerStandUp)
      .Op("OpenAmbulanceDoors", &LevelsManager::OpenAmbulanceDoors)
      .Op("StretcherOut", &LevelsManager::StretcherOut)
      .Op("PlacedPatientOnStrecher", &LevelsManager::PlacedPatientOnStrecher)
      .Op("StretcherIn", &LevelsManager::StretcherIn)
      .Op("CloseAmbulanceDoors", &LevelsManager::CloseAmbulanceDoors);
}

void LevelsManager::Awake() {
  // A second manager leaves the live one in charge and goes.
  if (Instance && Instance.get() != this) {
    Destroy(this);
    return;
  }
  Instance = Ref<LevelsManager>(*this);
}

void LevelsManager::OnDestroy() {
  // A surplus manager destroyed by Awake also comes through here and must not clear the live one's
  // entry.
  if (Instance.get() == this) Instance.reset();
}

int LevelsManager::currLevelNumber() const {
  const int saved = SavedKeys::CurrLevelNumber.Get();
  const int last = static_cast<int>(levels.size()) - 1;
  // With five levels a saved 12 becomes 4 and a saved -1 becomes 0. An empty list also gives 0,
  // which is then no valid index, so Template checks the bounds again.
  return last < 0 ? 0 : std::clamp(saved, 0, last);
}

CurrentLevel* LevelsManager::Template() const {
  const auto at = static_cast<std::size_t>(currLevelNumber());
  return at < levels.size() && levels[at] ? levels[at].get() : nullptr;
}

void LevelsManager::OpenLevelsPannel() { Show(levelsPanel, true); }
void LevelsManager::CloseLevelsPanel() { Show(levelsPanel, false); }

void LevelsManager::PlayCutScene() {
  if (currentLevel) {
    // Destroying a level takes its children along, so the player is first moved to the root,
    // keeping the same place in the world.
    if (playerTrans) playerTrans->SetParent(nullptr, true);
    Destroy(&currentLevel->gameObject());
    currentLevel.reset();
  }
  isCutSceneSkipped = false;
  // Looked up after the old level is gone, so a missing template leaves no current level.
  CurrentLevel* source = Template();
  if (!source) {
    Log::Error("LevelsManager: no level template for level " + std::to_string(currLevelNumber()));
    return;
  }
  // Play happens on a copy; the template stays as it was and can be used again when the story
  // comes round.
  GameObject& copy = Instantiate(source->gameObject());
  copy.SetActive(true);
  currentLevel = copy.GetComponent<CurrentLevel>();
  // Without a CurrentLevel component the copy stays in the scene, but the environment and the
  // levels panel are left as they are.
  if (!currentLevel) return;
  if (currentLevel->cutScene) currentLevel->cutScene->gameObject().SetActive(true);
  Show(environmentObjects, false);
  Show(levelsPanel, false);
  if (RQ_HeroUIManager::instance && currentLevel->vehicleTrans)
    RQ_HeroUIManager::instance->LastInstantiatedTrafficCarModel = Ref<GameObject>(currentLevel->vehicleTrans->gameObject());
}

void LevelsManager::SkipCutScene() {
  isCutSceneSkipped = true;
  ShowLevelStartPanel();
}

void LevelsManager::ShowSkipCutScenePanel() { Show(skipCutScenePanel, true); }

void LevelsManager::ShowLevelStartPanel() {
  Show(skipCutScenePanel, false);
  Show(levelStartPanel, true);
  // The text and start position come from the template, not the copy, so the panel works even with
  // no current level.
  CurrentLevel* source = Template();
  // The message has to be in place before the text is shown on the next step, because showing it
  // starts the typing.
  if (levelStartInstructionAuto && source) levelStartInstructionAuto->message = source->levelStartInstruction;
  Show(levelStartInstructionText, true);
  // Local values are copied, so the player lands exactly on the marker only if both parents share
  // the same frame.
  if (playerTrans && source && source->playerStartPos)
    playerTrans->SetLocalPosition(source->playerStartPos->localPosition());
  if (RQ_HeroPlayerSkinsHandler::Instance && RQ_HeroPlayerSkinsHandler::Instance->_HeroCamera)
    RQ_HeroPlayerSkinsHandler::Instance->_HeroCamera->gameObject().SetActive(true);
}

void LevelsManager::StartLevel() {
  // Brings back the groups that OffCutSceneObj made transparent for the cutscene.
  SetCanvasAlpha(1);
  if (currentLevel) {
    if (currentLevel->cutScene && currentLevel->cutScene->cutSceneCamera)
      currentLevel->cutScene->cutSceneCamera->gameObject().SetActive(false);
    // Jumps the timeline to its end, so a cutscene cut short is not left partway through.
    if (currentLevel->playableDirector) currentLevel->playableDirector->SetTime(currentLevel->playableDirector->duration());
  }
  PlayLevel();
  Show(levelStartPanel, false);
}

void LevelsManager::PlayLevel() {
  if (playerTrans) playerTrans->gameObject().SetActive(true);
  if (RQ_HeroPlayerSkinsHandler::Instance) Show(RQ_HeroPlayerSkinsHandler::Instance->ThirdPersonControls, false);
  if (playerNavigation) {
    playerNavigation->gameObject().SetActive(true);
    // The first trigger is the first place the player is guided to; with no triggers the old
    // target stays.
    if (currentLevel && !currentLevel->triggers.empty() && currentLevel->triggers[0])
      playerNavigation->target = Ref<Transform>(currentLevel->triggers[0]->transform());
  }
  OpenPanelAndSetText(kGetIntoTheCar);
}

void LevelsManager::SetCanvasAlpha(float alpha) {
  for (const Ref<CanvasGroup>& group : cutSceneHideCanvasGroup)
    if (group) group->alpha = alpha;
}

void LevelsManager::OffCutSceneObj() { SetCanvasAlpha(0); }

void LevelsManager::OpenPanelAndSetText(std::string text) {
  // Taken by value so the string can be moved in. Without a typewriter the panel still opens, with
  // whatever text it had.
  if (autoType) autoType->message = std::move(text);
  // The typewriter types when shown: a line still up from the last point is shown again, or a
  // panel the player left open would keep the level's first line to the end.
  Show(instructionText, false);
  Show(levelsInstructionPanel, true);
  Show(instructionText, true);
}

void LevelsManager::OnClickOkButton() { Show(levelsInstructionPanel, false); }

void LevelsManager::OpenLevelCompletePanel() { Show(levelCompletePanelRect, true); }

void LevelsManager::LoadNextLevel() {
  Show(levelCompletePanelRect, false);
  // After the last level the story starts over.
  const int next = currLevelNumber() + 1;
  // With five levels, finishing index 4 makes next 5, which is stored as 0. It must be stored
  // before PlayCutScene, which reads the number back to choose the template.
  SavedKeys::CurrLevelNumber.Set(next < static_cast<int>(levels.size()) ? next : 0);
  PlayCutScene();
}

void LevelsManager::PlayerSitDown() {
  Show(playerSitDownButtonObj, false);
  if (playerAnimator) playerAnimator->SetTrigger("Sit Down");
}

// Gives control back after sitting: navigation, joystick and physics return, the hands follow
// their targets again, and the patient is attached to the player.
void LevelsManager::PlayerStandUp() {
  Show(playerSitUpButtonObj, false);
  if (currentLevel) currentLevel->TriggerEnable();
  if (playerNavigation) playerNavigation->gameObject().SetActive(true);
  if (RQ_HeroPlayerSkinsHandler::Instance) Show(RQ_HeroPlayerSkinsHandler::Instance->PlayerJoystick, true);
  if (playerRb) playerRb->SetIsKinematic(false);
  if (playerAnimator) playerAnimator->SetTrigger("Stand Up");
  if (IKHandler::instance) IKHandler::instance->ikActive = true;
  // The steps above apply even when there is no patient to carry.
  if (!currentLevel || !currentLevel->patient || !workerParentInPlayer) return;
  Transform& patient = currentLevel->patient->transform();
  // Parented first, because the pose below is local to the new parent. Without a pose the patient
  // keeps its present place in the world.
  patient.SetParent(workerParentInPlayer.get(), true);
  if (Transform* pose = currentLevel->patientPosInHand.get()) {
    patient.SetLocalPosition(pose->localPosition());
    patient.SetLocalScale(pose->localScale());
    patient.SetLocalRotation(pose->localRotation());
  }
}

// First of five linked steps. Each hides its own button and gives the level the button for the
// step after: doors open, stretcher out, patient placed, stretcher in, doors close.
void LevelsManager::OpenAmbulanceDoors() {
  Show(doorsOpenButton, false);
  if (currentLevel) currentLevel->OpenAmbulanceDoors(strecherOutButton, true);
}

void LevelsManager::StretcherOut() {
  Show(strecherOutButton, false);
  if (currentLevel) currentLevel->StretcherOut(patientPlacedButton, true);
}

void LevelsManager::PlacedPatientOnStrecher() {
  Show(patientPlacedButton, false);
  if (currentLevel) currentLevel->PlacedPatientOnStrecher(strecherInButton, true);
  // PlayerStandUp switched this on for carrying; with the patient on the stretcher the hands are
  // released.
  if (IKHandler::instance) IKHandler::instance->ikActive = false;
}

void LevelsManager::StretcherIn() {
  Show(strecherInButton, false);
  if (currentLevel) currentLevel->StretcherIn(doorsCloseButton, true);
}

// The last step has no next button, so it passes a trigger point to the level instead and returns
// control to the player.
void LevelsManager::CloseAmbulanceDoors() {
  Show(doorsCloseButton, false);
  if (currentLevel) {
    // Index 4 is the fifth trigger. A level with four or fewer passes an empty reference rather
    // than reading past the list.
    Ref<GameObject> point =
        kDropInVehiclePoint < currentLevel->triggers.size() ? currentLevel->triggers[kDropInVehiclePoint] : Ref<GameObject>{};
    currentLevel->CloseAmbulanceDoors(point, true);
    currentLevel->TriggerEnable();
  }
  if (RQ_HeroPlayerSkinsHandler::Instance) Show(RQ_HeroPlayerSkinsHandler::Instance->PlayerJoystick, true);
  if (playerRb) playerRb->SetIsKinematic(false);
}
