/*
 * Runs a fish collecting mission that is offered on a timed panel or toggled directly by
 * SpawnCrocodileFishes. Accepting it starts a round; a caught fish is hidden, counted and shown
 * again after a delay. Reaching the target raises and saves it and restarts the count, while the
 * round itself goes on until ExitFishMode. Exit stops the timers and parks the fish for reuse by
 * the next SpawnFishes. isFishModeActive decides whether fish come back, and isMissionAccepted
 * whether catches count.
 */
#include "minigames/modes/RQ_FishModeController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/core/Time.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "minigames/modes/CountModeUi.h"
#include "shell/SavedKeys.h"

using namespace engine;

namespace {
constexpr float kSuccessDelay = 5;
constexpr float kOfferWait = 10;
}  // namespace

void RQ_FishModeController::Reflect(TypeBuilder<RQ_FishModeController>& t) {
  t.Op("SpawnCrocodileFishes", &RQ_FishModeController::SpawnCrocodileFishes)
      .Op("SpawnFishes", &RQ_FishModeController::SpawnFishes)
      .Op("AcceptMission", &RQ_FishModeController::AcceptMission)
      .Op("EnterFishMode", &RQ_FishModeController::EnterFishMode)
      .Op("ExitFishMode", &RQ_FishModeController::ExitFishMode)
      .Op("LeaveMission", &RQ_FishModeController::LeaveMission)
      .Op("DeclineMisson", &RQ_FishModeController::DeclineMisson)
      .Op("ShowMissionPanel", &RQ_FishModeController::ShowMissionPanel)
      .Op("ShowMissionPanelWithDelay", &RQ_FishModeController::ShowMissionPanelWithDelay)
      .Op("ShowSuccessStep", &RQ_FishModeController::ShowSuccessStep)
      .Op("OnFishTriggered", &RQ_FishModeController::OnFishTriggeredByName);
}

void RQ_FishModeController::Start() {
  targetFishes = SavedKeys::TargetFishes.Get(initialTargetFishes);
  currentFishesCaught = 0;
  Show(uiGroup, false);
  Show(missionPanel, false);
  Show(successPanel, false);
  UpdateUI();
}

void RQ_FishModeController::UpdateUI() {
  WriteCounter(fishCounterText, "Fishes Caught: {0}/{1}", currentFishesCaught, targetFishes);
  // The reset comes before the value because it starts the bar over for the current target. With 3
  // of 5 caught, the text reads 3/5 and the bar is then set to 3.
  ResetSlider(progressBar, targetFishes);
  SetSlider(progressBar, currentFishesCaught);
}

// Works as a toggle: a call while the mode is active ends it, and otherwise the fish are placed
// and the mission is accepted without an offer.
void RQ_FishModeController::SpawnCrocodileFishes() {
  if (isFishModeActive) return ExitFishMode();
  SpawnFishes();
  AcceptMission();
}

void RQ_FishModeController::SpawnFishes() {
  if (!fishPrefab) return Log::Warning("Fish mode: no fish template", {this});
  for (const Ref<Transform>& point : spawnPoints) {
    if (!point) continue;
    // Fish parked by the last exit are taken before new ones are made, so repeated rounds do not
    // keep adding objects.
    GameObject* fish = &TakeParkedOrMake(parked_, *fishPrefab, point->position());
    spawnedFishes.emplace_back(*fish);
  }
}

void RQ_FishModeController::AcceptMission() {
  isFishModeActive = isMissionAccepted = true;
  Show(missionPanel, false);
  isMissionPanelActive = false;
  StartMessage(popupMessage, popupText, "Mission Start: Collect " + std::to_string(targetFishes) + " Fishes to Complete!",
               popupDelay, popupDuration);
  EnterFishMode();
  if (auto hero = RQ_HeroPlayerSkinsHandler::Instance) hero->CrocodileMissionBool = true;
}

// Starts the count from zero but does not set isMissionAccepted; catches count once AcceptMission
// has set it.
void RQ_FishModeController::EnterFishMode() {
  NoteUse();
  currentFishesCaught = 0;
  isFishModeActive = true;
  Show(uiGroup, true);
  Show(successPanel, false);
  UpdateUI();
  if (auto hero = RQ_HeroPlayerSkinsHandler::Instance) hero->CrocodileMissionBool = true;
  Log::Info("AcceptMission", {this});
}

void RQ_FishModeController::ShowMissionPanel() {
  if (isMissionPanelActive) return;
  Show(missionPanel, true);
  isMissionPanelActive = true;
  count_mode::PlayOnce(_AudioSource, missionStartSound);
  // A declined offer leaves its countdown running. Stopping it here keeps the old one from closing
  // the newly opened panel early.
  StopRoutine(countdown_);
  countdown_ = StartRoutine(Countdown());
}

Routine RQ_FishModeController::Countdown() {
  float remaining = missionTime;
  if (missionCountdownBar) {
    missionCountdownBar->SetMaxValue(missionTime);
    missionCountdownBar->SetValue(missionTime);
  }
  // Accepting does not break this loop; the check after it leaves an accepted mission alone. The
  // text rounds up and stops at zero: 4.2 seconds left reads 5s, and a last step to -0.01 reads
  // 0s.
  while (remaining > 0) {
    co_await NextFrame{};
    remaining -= Time::deltaTime();
    if (missionCountdownText)
      missionCountdownText->text =
          "Accept To Mission starts in: " + std::to_string(static_cast<int>(std::ceil(std::max(remaining, 0.0f)))) + "s";
    if (missionCountdownBar) missionCountdownBar->SetValue(remaining);
  }
  if (!isMissionAccepted) {
    Show(missionPanel, false);
    isMissionPanelActive = false;
  }
}

void RQ_FishModeController::DeclineMisson() {
  Show(missionPanel, false);
  // Clearing the flag lets ShowMissionPanel open the panel again; while it is set, that call
  // returns at once.
  isMissionPanelActive = false;
}

// A new call restarts the wait: calls at 0 and 6 seconds give one offer, at 16 seconds, unless the
// mission has been accepted by then.
void RQ_FishModeController::ShowMissionPanelWithDelay() {
  StopRoutine(offer_);
  offer_ = StartRoutine(OfferAfterWait());
}

Routine RQ_FishModeController::OfferAfterWait() {
  co_await WaitForSeconds{kOfferWait};
  if (!isMissionAccepted) ShowMissionPanel();
}

void RQ_FishModeController::OnFishTriggered(GameObject& fish) {
  // A hidden fish waits for its respawn; a second report of the same touch changes nothing.
  if (!fish.activeSelf()) return;
  count_mode::Effect(coinParticle, fish.transform().position());
  count_mode::PlayOnce(_AudioSource, fishSound);
  // Hiding the fish is also what makes the check at the top reject a repeated report. The respawn
  // runs on this controller, not on the hidden fish.
  fish.SetActive(false);
  respawns_.push_back(StartRoutine(Respawn(Ref<GameObject>(fish))));
  // Without an accepted mission the fish still vanishes with its effects, but the count stays as
  // it is.
  if (!isMissionAccepted) return;
  ++currentFishesCaught;
  UpdateUI();
  if (currentFishesCaught >= targetFishes) OnTargetCompleted();
}

Routine RQ_FishModeController::Respawn(Ref<GameObject> fish) {
  co_await WaitForSeconds{respawnDelay};
  // The state is checked after the wait, because the mode may have ended or the fish may be gone
  // by then.
  if (isFishModeActive && fish) fish->SetActive(true);
}

int RQ_FishModeController::pendingRespawns() const {
  // Finished handles stay in the list until StopRespawns clears it, so the size of the list would
  // count too many.
  return static_cast<int>(std::count_if(respawns_.begin(), respawns_.end(), [](const RoutineHandle& h) { return bool(h); }));
}

void RQ_FishModeController::StopRespawns() {
  for (const RoutineHandle& h : respawns_) StopRoutine(h);
  respawns_.clear();
}

void RQ_FishModeController::OnTargetCompleted() {
  count_mode::PlayOnce(_AudioSource, completeSound);
  Show(confettiParticle, true);
  count_mode::PlayOnce(_AudioSource, confettiSound);
  // With a target of 5 and an increment of 2, the fifth catch saves 7 and the counter restarts at
  // 0/7. The mode stays active, so fish keep returning during the success delay.
  targetFishes += targetIncrement;
  SavedKeys::TargetFishes.Set(targetFishes);
  SavedKeys::Flush();
  currentFishesCaught = 0;
  UpdateUI();
  auto hero = RQ_HeroPlayerSkinsHandler::Instance;
  if (hero) Show(hero->CrocodileCanvas, false);
  ScheduleSuccess("ShowSuccessStep", kSuccessDelay);
}

void RQ_FishModeController::ShowSuccessStep() {
  Show(successPanel, true);
  NoteResultPanel(true);
  Show(confettiParticle, false);
  if (auto hero = RQ_HeroPlayerSkinsHandler::Instance) Show(hero->CrocodileCanvas, true);
}

// Ends the round from any state, including an offer that was not accepted. The flags fall first,
// so a respawn or offer checking them finds the round over.
void RQ_FishModeController::ExitFishMode() {
  isFishModeActive = isMissionAccepted = isMissionPanelActive = false;
  // Nothing of the round may come back over the hero on foot.
  CancelPendingSteps();
  StopRespawns();
  StopStartMessage();
  StopRoutine(countdown_);
  StopRoutine(offer_);
  Show(missionPanel, false);
  Show(uiGroup, false);
  Show(popupMessage, false);
  Show(successPanel, false);
  Show(confettiParticle, false);
  for (const Ref<GameObject>& fish : spawnedFishes)
    if (fish) {
      fish->SetActive(false);
      // The fish move from one list to the other, hidden but not destroyed, and the clear below
      // keeps a later exit from parking them twice.
      parked_.push_back(fish);
    }
  spawnedFishes.clear();
  auto hero = RQ_HeroPlayerSkinsHandler::Instance;
  if (!hero) return;
  // Ended once: when the ride's own exit brought us here it has already stopped riding.
  if (hero->CrocodileSpawnBool) hero->DisableSpwanCrocodile();
  hero->CrocodileMissionBool = false;
}
