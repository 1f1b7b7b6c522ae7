/*
 * Runs the mission offer, the repeating adverts and the panels of the gameplay screen. Start
 * launches the advert loop and the first offer, which then run side by side as routines. An offer
 * passes from a delay to a popup and a countdown, steered by missionAccepted and missionCancelled.
 * The advert loop and ShowAd share isAdShowing, which a delayed OnAdClosed clears. Time scale is
 * the state shared by pausing, resuming and failing.
 */
#include "shell/UiHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/text/Text.h"
#include "engine/ui/Text.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "missions/story/MissionsManager.h"
#include "services/ads/Ads_Manager.h"

using namespace engine;

Ref<UiHandler> UiHandler::instance;

namespace {

void Show(const Ref<GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

// The offer needs missions to offer.
bool HasMissions() {
  MissionsManager* missions = MissionsManager::instance.get();
  return missions && !missions->missionNames.empty() && !missions->missionsObjects.empty();
}

// A driving level, shooting game, stunt, warzone or tank mission owns the hero, the camera and
// the screen; a mission started over it would run on top of it.
bool LevelRunning() {
  // Without a skins handler no level counts as running, so the offer does not wait.
  const auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  return skins && (skins->MegaRampBool || skins->CarParkingBool || skins->JungleStuntBool ||
                   skins->BottleShootingBool || skins->DuckShootingBool || skins->WarZoneBool ||
                   skins->TankMissionBool);
}

}  // namespace

// Invoke finds methods by these names, so "OnAdClosed", "FailMethod", "AssignTransform" and
// "DisableKinematic" must match the strings passed to it.
void UiHandler::Reflect(TypeBuilder<UiHandler>& t) {
  t.Op("StartMissionFlow", &UiHandler::StartMissionFlow)
      .Op("OnMissionCompleted", &UiHandler::OnMissionCompleted)
      .Op("OnAcceptButtonPressed", &UiHandler::OnAcceptButtonPressed)
      .Op("AutoAcceptMission", &UiHandler::AutoAcceptMission)
      .Op("CancelMission", &UiHandler::CancelMission)
      .Op("ShowAdWarning", &UiHandler::ShowAdWarning)
      .Op("HideAdWarning", &UiHandler::HideAdWarning)
      .Op("ShowAd", &UiHandler::ShowAd)
      .Op("OnAdClosed", &UiHandler::OnAdClosed)
      .Op("ShowInterstitialAd", &UiHandler::ShowInterstitialAd)
      .Op("CarIn", &UiHandler::CarIn)
      .Op("CarOut", &UiHandler::CarOut)
      .Op("BikeIn", &UiHandler::BikeIn)
      .Op("BikeOut", &UiHandler::BikeOut)
      .Op("GetHeli", &UiHandler::GetHeli)
      .Op("ExitHeli", &UiHandler::ExitHeli)
      .Op("GetCar", &UiHandler::GetCar)
      .Op("AssignTransform", &UiHandler::AssignTransform)
      .Op("DisableKinematic", &UiHandler::DisableKinematic)
      .Op("GetBike", &UiHandler::GetBike)
      .Op("SetTabIndex", &UiHandler::SetTabIndex)
      .Op("OpenTab", &UiHandler::OpenTab)
      .Op("PauseGame", &UiHandler::PauseGame)
      .Op("ResumeGame", &UiHandler::ResumeGame)
      .Op("RestartGame", &UiHandler::RestartGame)
      .Op("Home", &UiHandler::Home)
      .Op("Failed", &UiHandler::Failed)
      .Op("FailMethod", &UiHandler::FailMethod);
}

// The first handler to wake keeps the place; a later one does not replace it.
void UiHandler::Awake() {
  if (!instance) instance = Ref<UiHandler>(*this);
}

// Only the registered handler clears the reference, so destroying a duplicate leaves the
// registered one reachable.
void UiHandler::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

void UiHandler::Start() {
  ads = Ads_Manager::Instance;
  // Falls back to 60 seconds between adverts when there is no adverts manager.
  adInterval = ads ? static_cast<float>(ads->idle_ad_time) : 60.0f;
  StartRoutine(AdLoop());
  Show(missionPopup, false);
  StartMissionFlow();
}

// ---- Mission offer ----

void UiHandler::StartMissionFlow() {
  missionAccepted = false;
  // A cancel declines only the offer it was pressed on.
  missionCancelled = false;
  // Both routines of the previous offer are stopped, so its popup or countdown cannot act on the
  // new one, whose flags were just reset.
  if (popupRoutine) StopRoutine(popupRoutine);
  if (countdownRoutine) StopRoutine(countdownRoutine);
  popupRoutine = countdownRoutine = {};
  Show(missionPopup, false);
  popupRoutine = StartRoutine(ShowPopupAfterDelay());
}

void UiHandler::OnMissionCompleted() { StartMissionFlow(); }

Routine UiHandler::ShowPopupAfterDelay() {
  co_await WaitForSeconds{showAfterSeconds};
  // An offer due during a level waits for its end rather than auto-starting over it.
  if (LevelRunning()) co_await WaitUntil{[] { return !LevelRunning(); }};
  // Checked after the waits because a mission may have been accepted or started meanwhile.
  if (missionAccepted) co_return;
  if (MissionsManager::instance && MissionsManager::instance->missionStarted) co_return;
  // With nothing to offer there is no popup and no countdown.
  if (!HasMissions()) co_return;
  // HasMissions has shown that the manager exists and its name list is not empty, so the reference
  // and the random range below are valid.
  Show(missionPopup, true);
  MissionsManager& missions = *MissionsManager::instance;
  missions.SetTextForAutoAccept(Random::Range(0, static_cast<int>(missions.missionNames.size())));
  countdownRoutine = StartRoutine(Countdown());
}

// With autoAcceptSeconds at 3 the text shows 3, 2, 1 for a second each. At 0 the loop is skipped
// and the offer is accepted at once.
Routine UiHandler::Countdown() {
  for (int n = autoAcceptSeconds; n > 0; --n) {
    if (countdownText) countdownText->text = Format("Auto accept in ({0}) seconds", n);
    co_await WaitForSeconds{1};
  }
  // Read once, after the last second, so a cancel at any point of the countdown prevents the
  // automatic start.
  if (missionCancelled) co_return;
  if (MissionsManager::instance) MissionsManager::instance->EnableMissionViaAutoAccept();
  AutoAcceptMission();
}

void UiHandler::OnAcceptButtonPressed() { AutoAcceptMission(); }

// Closes the offer once; a repeated call stops at the flag. It does not start the mission itself:
// Countdown does that through MissionsManager.
void UiHandler::AutoAcceptMission() {
  if (missionAccepted) return;
  missionAccepted = true;
  Show(missionPopup, false);
}

void UiHandler::CancelMission() { missionCancelled = true; }

// ---- Adverts ----

Routine UiHandler::AdLoop() {
  for (;;) {
    // The warning time is part of the interval: with 60 and a warning of 5, the warning comes
    // after 55 seconds and the advert after 60.
    co_await WaitForSeconds{adInterval - warningTime};
    ShowAdWarning();
    co_await WaitForSeconds{warningTime};
    if (!isAdShowing) ShowAd();
  }
}

void UiHandler::ShowAdWarning() { Show(adWarningUI, true); }
void UiHandler::HideAdWarning() { Show(adWarningUI, false); }

void UiHandler::ShowAd() {
  if (isAdShowing) return;
  HideAdWarning();
  isAdShowing = true;
  if (ads) ads->ShowGameplayAdsInSequence();
  // Clears isAdShowing after a fixed time, without waiting for word from the adverts manager. If
  // the flag stayed set, ShowAd would return early on every later turn.
  Invoke("OnAdClosed", kAdGuard);
}

void UiHandler::OnAdClosed() {
  isAdShowing = false;
  HideAdWarning();
}

// Leaves isAdShowing and the warning alone, so adverts at rig swaps and panels do not shift the
// loop's timing.
void UiHandler::ShowInterstitialAd() {
  if (ads) ads->ShowGameplayAdsInSequence();
}

// ---- Panels ----

void UiHandler::SetTabIndex(int index) { tabWindowIndex = index; }

// Opens the window chosen earlier through SetTabIndex. The others are closed before the index is
// checked, so a bad index leaves no window open.
void UiHandler::OpenTab() {
  for (const Ref<GameObject>& w : tabWindows) Show(w, false);
  if (tabWindowIndex < 0 || tabWindowIndex >= static_cast<int>(tabWindows.size())) {
    Log::Warning("UiHandler: no tab window " + std::to_string(tabWindowIndex), &gameObject());
    return;
  }
  Show(tabWindows[static_cast<std::size_t>(tabWindowIndex)], true);
}

void UiHandler::PauseGame() { Time::SetTimeScale(0); }
void UiHandler::ResumeGame() { Time::SetTimeScale(1); }

// Restores the time scale, which PauseGame or FailMethod may have left at 0. No scene is loaded
// here.
void UiHandler::RestartGame() {
  ShowInterstitialAd();
  Time::SetTimeScale(1);
}

void UiHandler::Home() {
  ShowInterstitialAd();
  Time::SetTimeScale(1);
}

void UiHandler::Failed() { Invoke("FailMethod", kFailDelay); }

// Time stays stopped behind the panel until ResumeGame, RestartGame or Home sets the scale back to
// 1.
void UiHandler::FailMethod() {
  ShowInterstitialAd();
  Time::SetTimeScale(0);
  Show(failPanel, true);
}
