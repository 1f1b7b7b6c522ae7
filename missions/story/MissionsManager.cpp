/*
 * Carries one task mission from choice to completion or cancel. Two routes lead in:
 * EnableMissionLoading runs the fill bar and EnableMission then opens the cut-scene part, while
 * SetTextForAutoAccept only prepares the offer and EnableMissionViaAutoAccept opens that part
 * directly. Both meet in StartMission, which swaps child 0 for child 1. They share missionIndex,
 * which has to be set before the chosen object is looked up. Update watches totalTask and
 * schedules the complete panel.
 */
#include "missions/story/MissionsManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/story/MissionUiManager.h"
#include "services/ads/Ads_Manager.h"
#include "shell/UiHandler.h"

using namespace engine;

namespace {

void Show(const Ref<GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

// An index outside the list logs an error and leaves the old words on screen; with three names, 0
// to 2 are accepted and 3 is refused.
void SetText(const Ref<Text>& text, const std::vector<std::string>& list, int index) {
  if (!text) return;
  if (index < 0 || index >= static_cast<int>(list.size())) {
    Log::Error("MissionsManager: no text for mission " + std::to_string(index));
    return;
  }
  text->text = list[static_cast<std::size_t>(index)];
}

}  // namespace

void MissionsManager::Reflect(TypeBuilder<MissionsManager>& t) {
  t.Op("EnableMissionLoading", &MissionsManager::EnableMissionLoading)
      .Op("EnableMission", &MissionsManager::EnableMission)
      .Op("SetTextForAutoAccept", &MissionsManager::SetTextForAutoAccept)
      .Op("EnableMissionViaAutoAccept", &MissionsManager::EnableMissionViaAutoAccept)
      .Op("StartMission", &MissionsManager::StartMission)
      .Op("CancelMission", &MissionsManager::CancelMission)
      .Op("OpenCompletePanel", &MissionsManager::OpenCompletePanel)
      .Op("MakeCompleteFlagTrue", &MissionsManager::MakeCompleteFlagTrue)
      .Op("DecreaseTaskCount", &MissionsManager::DecreaseTaskCount)
      .Op("DisableCharacter", &MissionsManager::DisableCharacter)
      .Op("EnableCharacter", &MissionsManager::EnableCharacter)
      .Op("DelayMethodToEnableCharacter", &MissionsManager::DelayMethodToEnableCharacter)
      .Op("DelayMethodToEnableCharacter2", &MissionsManager::DelayMethodToEnableCharacter2);
}

void MissionsManager::Awake() {
  if (!instance) instance = Ref<MissionsManager>(*this);
}

void MissionsManager::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

GameObject* MissionsManager::Chosen() const {
  if (missionIndex >= 0 && missionIndex < static_cast<int>(missionsObjects.size()) &&
      missionsObjects[static_cast<std::size_t>(missionIndex)])
    return missionsObjects[static_cast<std::size_t>(missionIndex)].get();
  Log::Error("MissionsManager: no mission object " + std::to_string(missionIndex), &gameObject());
  return nullptr;
}

// A part the mission does not have is skipped: with one child, ShowPart(0, ...) works and
// ShowPart(1, ...) does nothing.
void MissionsManager::ShowPart(int child, bool on) const {
  GameObject* mission = Chosen();
  if (!mission || child >= mission->transform().childCount()) return;
  mission->transform().GetChild(child).gameObject().SetActive(on);
}

void MissionsManager::EnableMissionLoading(int index) {
  missionIndex = index;
  Show(missionLoadingPanel, true);
  for (const Ref<GameObject>& m : missionsObjects) Show(m, false);
  DisableCharacter();
  SetText(missionHeadingText, missionNames, missionIndex);
  SetText(missionDescriptionText, missionStatements, missionIndex);
  SetText(missionCutSceneDescriptionText, missionStatements, missionIndex);
  missionStarted = true;
  if (GameObject* mission = Chosen()) mission->SetActive(true);
  // A second pick while the bar is filling stops the earlier run, so that two routines do not
  // drive the same image.
  if (fillRoutine) StopRoutine(fillRoutine);
  fillRoutine = StartRoutine(FillBar());
  Show(cancelBtn, false);
  Show(startBtn, false);
}

// Adds up frame time and shows elapsed over fillDuration: with 3 s, 1.5 s gives 0.5. The last
// frame may overshoot, say to 3.02 s, which the clamp holds at 1. A duration of 0 skips the loop
// and so the division.
Routine MissionsManager::FillBar() {
  float elapsed = 0;
  if (loadingImage) loadingImage->SetFillAmount(0);
  while (elapsed < fillDuration) {
    co_await NextFrame{};
    elapsed += Time::deltaTime();
    if (loadingImage) loadingImage->SetFillAmount(std::clamp(elapsed / fillDuration, 0.0f, 1.0f));
  }
  if (loadingImage) loadingImage->SetFillAmount(1);
  fillRoutine = {};
  if (Ads_Manager::Instance) Ads_Manager::Instance->ShowGameplayAdsInSequence();
  Show(cancelBtn, true);
  Show(startBtn, true);
}

void MissionsManager::EnableMission() {
  Show(missionLoadingPanel, false);
  ShowPart(0, true);
  Show(missionCutScenePanel, true);
}

void MissionsManager::SetTextForAutoAccept(int index) {
  missionIndex = index;
  for (const Ref<GameObject>& m : missionsObjects) Show(m, false);
  SetText(autoMissionHeadingText, missionNames, missionIndex);
  SetText(missionCutSceneDescriptionText, missionStatements, missionIndex);
}

// SetTextForAutoAccept hid the mission objects, so the chosen one is switched on here before its
// child 0 can be seen.
void MissionsManager::EnableMissionViaAutoAccept() {
  missionStarted = true;
  DisableCharacter();
  if (GameObject* mission = Chosen()) mission->SetActive(true);
  ShowPart(0, true);
  Show(missionCutScenePanel, true);
}

void MissionsManager::StartMission() {
  EnableCharacter();
  Show(missionCutScenePanel, false);
  ShowPart(0, false);
  ShowPart(1, true);
  Show(cancelMissionBtn, true);
  Show(missionTimeObject, true);
  Show(vehicleBtn, false);
  Show(missionBtn, false);
  if (UiHandler::instance) UiHandler::instance->tabWindowIndex = 2;
}

void MissionsManager::CancelMission() {
  if (UiHandler::instance) UiHandler::instance->StartMissionFlow();
  EnableCharacter();
  // Both children go off as well as the mission object, because the next EnableMissionLoading
  // switches the object on while the bar is still filling, and a part left on would show at once.
  ShowPart(0, false);
  ShowPart(1, false);
  if (GameObject* mission = Chosen()) mission->SetActive(false);
  // A fill left running would go on to request the advert and show the loading buttons after the
  // cancel.
  if (fillRoutine) StopRoutine(fillRoutine);
  fillRoutine = {};
  Show(missionLoadingPanel, false);
  Show(missionCutScenePanel, false);
  Show(cancelMissionBtn, false);
  Show(missionTimeObject, false);
  Show(vehicleBtn, true);
  Show(missionBtn, true);
  if (UiHandler::instance) UiHandler::instance->tabWindowIndex = 0;
  missionStarted = false;
  completeFlag = false;
  CancelInvoke("OpenCompletePanel");
}

// totalTask stays at 0 after the last task, so completeFlag keeps later frames from scheduling
// again. With 2 tasks the count goes 2, 1, 0 and one call is scheduled. A frame has to see exactly
// 0.
void MissionsManager::Update() {
  if (!instance || instance->totalTask != 0 || completeFlag) return;
  completeFlag = true;
  Invoke("OpenCompletePanel", kCompletePanelDelay);
}

void MissionsManager::OpenCompletePanel() {
  if (UiHandler::instance) Show(UiHandler::instance->completePanel, true);
  // The mission report counts the shell's complete panel as the last one shown.
  if (MissionUiManager::instance) MissionUiManager::instance->lastPanel = "complete";
}

// Holds off completion by the flag and by the idle count. Update can complete a later mission only
// once the flag is false again; in this class CancelMission lowers it.
void MissionsManager::MakeCompleteFlagTrue() {
  completeFlag = true;
  totalTask = kIdleTasks;
}

void MissionsManager::DecreaseTaskCount() { --totalTask; }

void MissionsManager::DisableCharacter() {
  if (playerCamera) playerCamera->gameObject().SetActive(false);
  Show(playerObject, false);
}

void MissionsManager::EnableCharacter() {
  if (playerCamera) playerCamera->gameObject().SetActive(true);
  Show(playerObject, true);
}

void MissionsManager::DelayMethodToEnableCharacter(float delayTime) {
  Invoke("DelayMethodToEnableCharacter2", delayTime);
}

void MissionsManager::DelayMethodToEnableCharacter2() { EnableCharacter(); }
