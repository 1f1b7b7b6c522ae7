/*
 * Runs an endless shark-catching round whose target grows each time it is met. EnterBoatMode shows
 * the UI and places sharks; each catch goes through OnBoatTriggered, which hides the shark, starts
 * its respawn and counts it. Reaching the target leads to OnTargetCompleted, which saves the next
 * target and schedules the success panel. From there the round is restarted, continued or left.
 * Sharks are hidden and parked for reuse instead of destroyed, and isBoatModeActive decides
 * whether catches count and respawns take effect.
 */
#include "minigames/modes/RQ_BoatModeController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "kits/carphysics/Camera.h"
#include "minigames/modes/CountModeUi.h"
#include "services/ads/Ads_Manager.h"
#include "shell/SavedKeys.h"
#include "vehicles/game/TrafficCarSpawner.h"

using namespace engine;

namespace {
constexpr float kSuccessDelay = 5;
}  // namespace

void RQ_BoatModeController::Reflect(TypeBuilder<RQ_BoatModeController>& t) {
  t.Op("EnterBoatMode", &RQ_BoatModeController::EnterBoatMode)
      .Op("ExitBoatMode", &RQ_BoatModeController::ExitBoatMode)
      .Op("SpawnBoatPortals", &RQ_BoatModeController::SpawnBoatPortals)
      .Op("SpawnBoats", &RQ_BoatModeController::SpawnBoats)
      .Op("DespawnBoats", &RQ_BoatModeController::DespawnBoats)
      .Op("ShowSuccessStep", &RQ_BoatModeController::ShowSuccessStep)
      .Op("SkipMission", &RQ_BoatModeController::SkipMission)
      .Op("RestartMission", &RQ_BoatModeController::RestartMission)
      .Op("ExitMission", &RQ_BoatModeController::ExitMission)
      .Op("NextMission", &RQ_BoatModeController::NextMission)
      .Op("Skip", &RQ_BoatModeController::Skip)
      .Op("OnBoatTriggered", &RQ_BoatModeController::OnBoatTriggeredByName);
}

void RQ_BoatModeController::Start() {
  targetBoats = SavedKeys::TargetShark.Get(initialTargetBoats);
  currentBoatsCaught = 0;
  Show(uiGroup, false);
  Show(successPanel, false);
  UpdateUI();
}

void RQ_BoatModeController::UpdateUI() {
  WriteCounter(boatCounterText, "Shark Caught: {0} / {1}", currentBoatsCaught, targetBoats);
  // Resetting the slider also zeroes its value, so the current count has to be written after it.
  ResetSlider(progressBar, targetBoats);
  SetSlider(progressBar, currentBoatsCaught);
}

// The car canvas (the boat's driving controls) and the boat's exit button.
void RQ_BoatModeController::DrivingControls(bool on) {
  if (auto ui = RQ_HeroUIManager::instance) Show(ui->CPC_Canvas, on);
  if (auto hero = RQ_HeroPlayerSkinsHandler::Instance) Show(hero->BoatExitButton, on);
}

void RQ_BoatModeController::EnterBoatMode() {
  NoteUse();
  currentBoatsCaught = 0;
  isBoatModeActive = true;
  UpdateUI();
  Show(uiGroup, true);
  Show(successPanel, false);
  SpawnBoats();
  DrivingControls(true);
  if (auto hero = RQ_HeroPlayerSkinsHandler::Instance) hero->AbilititesButtonGameobject(false);
}

void RQ_BoatModeController::ExitBoatMode() {
  // Cleared first, so that a catch or respawn arriving from now on changes neither the count nor
  // the sharks.
  isBoatModeActive = false;
  CancelPendingSteps();
  // Must come before the sharks are parked, or a waiting respawn could bring a parked one back
  // into view.
  StopRespawns();
  Show(uiGroup, false);
  Show(successPanel, false);
  Show(confettiParticle, false);
  DespawnBoats();
  auto ui = RQ_HeroUIManager::instance;
  if (ui && ui->CPC_Camera) ui->CPC_Camera->gameObject().SetActive(false);
  DrivingControls(false);
  if (auto hero = RQ_HeroPlayerSkinsHandler::Instance) {
    for (const auto& button : {hero->PlayerAbilitites_Button, hero->PlayerGuns_Button})
      if (button) button->gameObject().SetActive(true);
  }
}

void RQ_BoatModeController::SpawnBoatPortals() {
  if (isBoatModeActive) ExitBoatMode();
  else EnterBoatMode();
}

void RQ_BoatModeController::SpawnBoats() {
  if (!boatPrefab) return Log::Warning("Boat mode: no shark template", {this});
  for (const Ref<Transform>& point : spawnPoints) {
    if (!point) continue;
    GameObject* shark = &TakeParkedOrMake(parked_, *boatPrefab, point->position());
    // A reused shark may have been parked dead or damaged, so its health is restored before it
    // joins the round.
    Revive(*shark);
    spawnedBoats.emplace_back(*shark);
  }
}

void RQ_BoatModeController::DespawnBoats() {
  // Sharks hidden while awaiting respawn are still in this list, so they are parked too.
  for (const Ref<GameObject>& shark : spawnedBoats)
    if (shark) {
      shark->SetActive(false);
      parked_.push_back(shark);
    }
  spawnedBoats.clear();
}

void RQ_BoatModeController::Revive(GameObject& shark) {
  auto spawner = shark.GetComponent<TrafficCarSpawner>();
  // The health controller named by the spawner takes precedence; the shark's own component is the
  // fallback. A shark with neither is left as it is.
  auto health = spawner && spawner->_qvHealthController ? spawner->_qvHealthController
                                                        : shark.GetComponent<com::tarvel::games::qvHealthController>();
  if (health) {
    health->ResetHealth();
    health->SetIsDead(false);
  }
}

void RQ_BoatModeController::OnBoatTriggered(GameObject& shark) {
  // The ram, the touch and the sinking of one shark can all arrive in one frame: the first hides it.
  if (!shark.activeSelf()) return;
  count_mode::Effect(coinParticle, shark.transform().position());
  if (boatSound) AudioSource::PlayClipAtPoint(boatSound, shark.transform().position(), soundVolume);
  shark.SetActive(false);
  // The respawn starts even outside an active round, but Respawn then finds the mode inactive and
  // leaves the shark hidden.
  respawns_.push_back(StartRoutine(Respawn(Ref<GameObject>(shark))));
  if (!isBoatModeActive) return;
  ++currentBoatsCaught;
  UpdateUI();
  if (currentBoatsCaught >= targetBoats) OnTargetCompleted();
}

Routine RQ_BoatModeController::Respawn(Ref<GameObject> shark) {
  co_await WaitForSeconds{respawnDelay};
  // The mode may have ended or the shark been destroyed during the wait, so both are checked after
  // it.
  if (!isBoatModeActive || !shark) co_return;
  shark->SetActive(true);
  Revive(*shark);
}

int RQ_BoatModeController::pendingRespawns() const {
  // Finished routines keep their entry until StopRespawns clears the list, so the handles that
  // still test true are counted, not the list's size.
  return static_cast<int>(std::count_if(respawns_.begin(), respawns_.end(), [](const RoutineHandle& h) { return bool(h); }));
}

void RQ_BoatModeController::StopRespawns() {
  for (const RoutineHandle& h : respawns_) StopRoutine(h);
  respawns_.clear();
}

void RQ_BoatModeController::OnTargetCompleted() {
  if (completeSound) {
    auto camera = Camera::main();
    AudioSource::PlayClipAtPoint(completeSound, camera ? camera->transform().position() : Vector3(), soundVolume);
  }
  Show(confettiParticle, true);
  PlayOnHeroMusic(confettiSound);
  // The raised target is saved at once, before the panel appears, so leaving during the delay does
  // not lose it. A target of 10 with an increment of 5 is stored as 15 and the counter shows 0 /
  // 15.
  targetBoats += targetIncrement;
  SavedKeys::TargetShark.Set(targetBoats);
  SavedKeys::Flush();
  currentBoatsCaught = 0;
  UpdateUI();
  DrivingControls(false);
  // The name must match the operation registered in Reflect.
  ScheduleSuccess("ShowSuccessStep", kSuccessDelay);
}

void RQ_BoatModeController::ShowSuccessStep() {
  Show(successPanel, true);
  NoteResultPanel(true);
  Show(confettiParticle, false);
  if (auto hero = RQ_HeroPlayerSkinsHandler::Instance; hero && Ads_Manager::Instance) hero->ShowAdd();
}

void RQ_BoatModeController::SkipMission() {
  // Skipping takes the same path as a real completion, so it also raises and saves the target and
  // brings up the success panel.
  OnTargetCompleted();
  // Skipping must not leave the hero in a boat he can neither drive nor leave.
  DrivingControls(isBoatModeActive);
}

void RQ_BoatModeController::RestartMission() {
  // Drops a success panel that is still waiting, which would otherwise open over the restarted
  // round.
  CancelPendingSteps();
  Show(successPanel, false);
  // Only the count goes back. After a completion the target has already been raised, so the
  // restarted round plays for the higher one.
  currentBoatsCaught = 0;
  UpdateUI();
  DrivingControls(isBoatModeActive);
}

void RQ_BoatModeController::ExitMission() {
  auto hero = RQ_HeroPlayerSkinsHandler::Instance;
  // Leaving the round from its panel also leaves the boat (which exits the mode on its way).
  if (hero && hero->BoatSpawnBool) hero->DisableSpwanBoat();
  // Tested after the boat is left, because that step may already have ended the mode; this covers
  // a round still running.
  if (isBoatModeActive) ExitBoatMode();
}

void RQ_BoatModeController::NextMission() {
  CancelPendingSteps();
  SavedKeys::TargetShark.Set(targetBoats);
  SavedKeys::Flush();
  currentBoatsCaught = 0;
  UpdateUI();
  // Parks the current sharks first, since EnterBoatMode places a new one at each spawn point and
  // would otherwise double them. It also turns the driving controls back on after
  // OnTargetCompleted switched them off.
  DespawnBoats();
  EnterBoatMode();
}
