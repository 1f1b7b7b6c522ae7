/*
 * Switches the mission panels on and off and turns their buttons into calls on the mission
 * manager. The buttons with a changing meaning are rebound by the running mission through the
 * AddListener methods, and a new listener replaces the old one. Showing a briefing or instruction
 * hides the cancel button and hiding it brings the button back, so those calls belong in pairs.
 * The next-mission button goes through a timed routine, and YesCancelMission takes down the
 * mission, the route line and the timer together.
 */
#include "missions/story/MissionUiManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "kits/tween/TweenUI.h"
#include "missions/levels/PathMaker.h"
#include "missions/levels/PlayerNavigation.h"
#include "missions/story/MissionManager.h"
#include "services/ads/Ads_Manager.h"
#include "services/ads/HLT_AdIDs.h"
#include "shell/ui/AutoType.h"

using namespace engine;

namespace {

constexpr float kNextMissionWait = 3;
constexpr float kHealthBarFillSeconds = 0.3f;

template <class T>
void Show(const Ref<T>& r, bool on) {
  if (r) r->gameObject().SetActive(on);
}

// Leaves the button with one listener at most, and with none when the action is empty. With an
// owner the action runs only while that owner is alive; without one the action has to check for
// itself, as the sniper mission's listeners do by testing their own Ref.
void Rebind(const Ref<Button>& button, std::function<void()> action, const Component* owner) {
  if (!button) return;
  button->onClick.RemoveAllListeners();
  if (!action) return;
  if (!owner) {
    button->onClick.AddListener(std::move(action));
    return;
  }
  // The cast is needed because Ref takes a non-const object; the listener uses it just to ask
  // whether the owner is still there.
  button->onClick.AddListener([alive = Ref<Component>(*const_cast<Component*>(owner)), action = std::move(action)] {
    if (alive) action();
  });
}

// The typewriter types its message each time its object comes on, so the text goes first.
void Type(const Ref<AutoType>& auto_, std::string text) {
  if (!auto_) return;
  auto_->message = std::move(text);
  // Switched off first, since switching on an object that is already on would not start the typing
  // again.
  auto_->gameObject().SetActive(false);
  auto_->gameObject().SetActive(true);
}

}  // namespace

void MissionUiManager::Reflect(TypeBuilder<MissionUiManager>& t) {
  t.Op("HideMissionStartPanel", &MissionUiManager::HideMissionStartPanel)
      .Op("HideMissionInstructionPanel", &MissionUiManager::HideMissionInstructionPanel)
      .Op("ShowCompletePanel", &MissionUiManager::ShowCompletePanel)
      .Op("HideCompletePanel", &MissionUiManager::HideCompletePanel)
      .Op("CloseCompletePanel", &MissionUiManager::CloseCompletePanel)
      .Op("LoadNextLevel", &MissionUiManager::LoadNextLevel)
      .Op("ShowFailedPanel", &MissionUiManager::ShowFailedPanel)
      .Op("HideFailedPanel", &MissionUiManager::HideFailedPanel)
      .Op("ShowCutSceneSkipPanel", &MissionUiManager::ShowCutSceneSkipPanel)
      .Op("HideCutSceneSkipPanel", &MissionUiManager::HideCutSceneSkipPanel)
      .Op("ShowTimerPanel", &MissionUiManager::ShowTimerPanel)
      .Op("HideTimerPanel", &MissionUiManager::HideTimerPanel)
      .Op("HideHealthBar", &MissionUiManager::HideHealthBar)
      .Op("FillHealthBar", &MissionUiManager::FillHealthBar)
      .Op("MissionCancelButton", &MissionUiManager::MissionCancelButton)
      .Op("ShowMissionCancelPanel", &MissionUiManager::ShowMissionCancelPanel)
      .Op("HideMissionCancelPanel", &MissionUiManager::HideMissionCancelPanel)
      .Op("YesCancelMission", &MissionUiManager::YesCancelMission)
      .Op("NoCancelMission", &MissionUiManager::NoCancelMission)
      .Op("OpenMissionPanel", &MissionUiManager::OpenMissionPanel)
      .Op("CloseMissionPanel", &MissionUiManager::CloseMissionPanel)
      .Op("OpenMissionCloseThings", &MissionUiManager::OpenMissionCloseThings)
      .Op("PlayMission", &MissionUiManager::PlayMission)
      .Op("UpdateButtonsUI", &MissionUiManager::UpdateButtonsUI)
      .Op("showInter", &MissionUiManager::showInter)
      .Op("EnableDisableOkButton", &MissionUiManager::EnableDisableOkButton);
}

void MissionUiManager::Awake() {
  if (!instance) instance = Ref<MissionUiManager>(*this);
}

void MissionUiManager::Start() {
  if (!instance) instance = Ref<MissionUiManager>(*this);
  // A default that just closes the briefing. A mission that binds its own listener drops this one
  // and has to close the panel itself.
  AddListenerOnStartMissionButton([this] { HideMissionStartPanel(); }, this);
}

void MissionUiManager::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

void MissionUiManager::ShowMissionStartPanel(std::string missionStartInstruction) {
  // The message is in place before the panel opens, so an old briefing is not shown first.
  Type(missionStartInstructionAuto, std::move(missionStartInstruction));
  Show(missionStartPanel, true);
  MissionCancelButton(false);
}

void MissionUiManager::HideMissionStartPanel() {
  Show(missionStartPanel, false);
  MissionCancelButton(true);
}

void MissionUiManager::ShowMissionInstructionPanel(std::string missionInstruction) {
  Type(missionInstructionAuto, std::move(missionInstruction));
  Show(missionInstructionPanel, true);
  MissionCancelButton(false);
}

void MissionUiManager::HideMissionInstructionPanel() {
  Show(missionInstructionPanel, false);
  MissionCancelButton(true);
}

void MissionUiManager::ShowCompletePanel() {
  MissionCancelButton(false);
  Show(missionCompletePanel, true);
  MissionManager::IsMissionActive = false;
  if (missionpanelbtn) missionpanelbtn->SetActive(true);
  // Undoes the lock LoadNextLevel put on the button for the previous mission.
  if (nextMissionButton) nextMissionButton->SetInteractable(true);
  lastPanel = "complete";
}

void MissionUiManager::HideCompletePanel() {
  Show(missionCompletePanel, false);
  MissionCancelButton(false);
}

void MissionUiManager::CloseCompletePanel() {
  HideCompletePanel();
  // Closing without going on removes the won mission here; on the other way the manager's
  // LoadNextLevel does it.
  if (MissionManager::instance && MissionManager::instance->currMission) {
    Destroy(MissionManager::instance->currMission.get());
    MissionManager::instance->currMission.reset();
  }
}

void MissionUiManager::LoadNextLevel() {
  // The button stays on screen through the wait; a second press would skip a mission.
  if (nextRoutine_ && !nextRoutine_.done()) return;
  // Stays off through the wait and after it, until ShowCompletePanel switches it on again.
  if (nextMissionButton) nextMissionButton->SetInteractable(false);
  nextRoutine_ = StartRoutine(ShowAdThenLoad());
}

Routine MissionUiManager::ShowAdThenLoad() {
  if (HLT_AdIDs::IfUseInterinsidegameplay && Ads_Manager::Instance) Ads_Manager::Instance->ShowInterstitial();
  // The wait is fixed at 3 s and does not depend on the advert having been shown or finished.
  co_await WaitForSeconds{kNextMissionWait};
  // Tested after the wait, in which the scene may have lost its manager.
  if (MissionManager::instance) MissionManager::instance->LoadNextLevel();
}

void MissionUiManager::ShowFailedPanel() {
  Show(missionFailedPanel, true);
  lastPanel = "failed";
}
void MissionUiManager::HideFailedPanel() { Show(missionFailedPanel, false); }
void MissionUiManager::ShowCutSceneSkipPanel() { Show(skipCutScenePanel, true); }
void MissionUiManager::HideCutSceneSkipPanel() { Show(skipCutScenePanel, false); }
void MissionUiManager::ShowTimerPanel() { Show(timerPanel, true); }
void MissionUiManager::HideTimerPanel() { Show(timerPanel, false); }

void MissionUiManager::ShowHealthBar(std::string HealthBarTitle) {
  Show(healthBarRect, true);
  if (healthBarTitleText) healthBarTitleText->text = std::move(HealthBarTitle);
}
void MissionUiManager::HideHealthBar() { Show(healthBarRect, false); }

// The argument is the amount to take off, not the new level: a full bar given 0.25 runs down to
// 0.75 in 0.3 s.
void MissionUiManager::FillHealthBar(float fillAmount) {
  if (!fillHealthBarImage) return;
  Image& fill = *fillHealthBarImage;
  // Ends a running animation first, or two would write the same fill.
  kit::tw::KillTarget(fill);
  // The fill clamps itself, so a hit larger than what is left runs the bar to empty.
  kit::tw::FillAmount(fill, fill.fillAmount() - fillAmount, kHealthBarFillSeconds).SetEase(kit::tw::Ease::Linear);
}

// Panels and the manager's HideAndShowCutSceneStartObjects both write this button, so the last
// call decides whether it shows.
void MissionUiManager::MissionCancelButton(bool isEnable) { Show(missionCancelButon, isEnable); }
void MissionUiManager::ShowMissionCancelPanel() { Show(missionCancelPanel, true); }
void MissionUiManager::HideMissionCancelPanel() { Show(missionCancelPanel, false); }

void MissionUiManager::YesCancelMission() {
  // Wraps a step so that a failure is logged and the steps after it still run; otherwise one
  // failure would leave the cancel panel or the timer on screen.
  auto attempt = [](const char* failure, const std::function<void()>& step) {
    try {
      step();
    } catch (const std::exception&) {
      Log::Info(failure);
    }
  };
  if (MissionManager::instance)
    attempt("YesCancelMission: CancelMission() failed", [] { MissionManager::instance->CancelMission(); });
  else
    Log::Info("YesCancelMission: MissionManager.instance is null");
  attempt("YesCancelMission: MissionCancelButton() failed", [this] { MissionCancelButton(false); });
  attempt("YesCancelMission: HideMissionCancelPanel() failed", [this] { HideMissionCancelPanel(); });
  // The route line and the navigation target sit outside the mission object, so its removal leaves
  // them and they are cleared here.
  if (!PathMaker::instance)
    Log::Info("YesCancelMission: PathMaker.instance is null");
  else if (PathMaker::instance->lineRenderer)
    attempt("YesCancelMission: Failed to disable lineRenderer",
            [] { PathMaker::instance->lineRenderer->SetEnabled(false); });
  else
    Log::Info("YesCancelMission: lineRenderer is null");
  if (PlayerNavigation::instance)
    PlayerNavigation::instance->target.reset();
  else
    Log::Info("YesCancelMission: PlayerNavigation.instance is null");
  attempt("YesCancelMission: HideTimerPanel() failed", [this] { HideTimerPanel(); });
  Log::Info("YesCancelMission: Completed safely");
}

void MissionUiManager::NoCancelMission() { HideMissionCancelPanel(); }
void MissionUiManager::OpenMissionPanel() { Show(missionsPanel, true); }

void MissionUiManager::CloseMissionPanel() {
  if (auto skins = RQ_HeroPlayerSkinsHandler::Instance; skins && skins->MobileButton) skins->MobileButton->SetActive(true);
  Show(missionsPanel, false);
}

void MissionUiManager::OpenMissionCloseThings() {
  Show(missionsPanel, false);
  Show(mobilePanelRect, false);
}

void MissionUiManager::PlayMission() {
  try {
    GameObject* selected = EventSystem::current().selectedObject();
    if (!selected) {
      Log::Error("[PlayMission] No object is selected.");
      return;
    }
    tmpTrans = Ref<Transform>(selected->transform());
    if (!MissionManager::instance) {
      Log::Info("[PlayMission] MissionManager.instance is NULL.");
      return;
    }
    // The place among its siblings is the mission number: the third button gives 2 and loads
    // missionPrefabs[2]. Adding another child ahead of the buttons would shift them by one.
    const int index = tmpTrans->GetSiblingIndex();
    // Checked here as well as in LoadMission, so the panels stay open for a button whose place is
    // past the end of the list.
    if (index >= 0 && index < static_cast<int>(MissionManager::instance->missionPrefabs.size())) {
      MissionManager::instance->LoadMission(index);
      OpenMissionCloseThings();
    } else {
      Log::Info("[PlayMission] Invalid mission index: " + std::to_string(index));
    }
  } catch (const std::exception& e) {
    Log::Info(std::string("[PlayMission] EXCEPTION: ") + e.what());
  }
}

void MissionUiManager::UpdateButtonsUI(int currMissionNumber) {
  if (missionButtonsRects.empty()) return;
  // Buttons below the number lose their tag: with 8 buttons, 3 clears 0, 1 and 2. The clamp turns
  // a negative number into none and 12 into all 8, so the loop stays inside the list.
  const int n = std::clamp(currMissionNumber, 0, static_cast<int>(missionButtonsRects.size()));
  for (int i = 0; i < n; ++i)
    if (const auto& b = missionButtonsRects[static_cast<std::size_t>(i)]) b->gameObject().SetTag("Untagged");
}

void MissionUiManager::showInter() {
  if (HLT_AdIDs::IfUseInterinsidegameplay && Ads_Manager::Instance) Ads_Manager::Instance->ShowInterstitial();
  Log::Info("interstitiakl show kahan hova hy??");
}

void MissionUiManager::AddListenerOnStartMissionButton(std::function<void()> action, const Component* owner) {
  Rebind(startMissionButton, std::move(action), owner);
}
void MissionUiManager::AddListenerOnOkBtn(std::function<void()> action, const Component* owner) {
  Rebind(instructionOkButton, std::move(action), owner);
}
void MissionUiManager::AddListenerOnSkipCutScene(std::function<void()> action, const Component* owner) {
  Rebind(SkipCutSceneButton, std::move(action), owner);
}
// Switches the whole button object, so a disabled button is gone from the screen rather than
// greyed out.
void MissionUiManager::EnableDisableOkButton(bool show) { Show(instructionOkButton, show); }
