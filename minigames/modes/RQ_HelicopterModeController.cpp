/*
 * Runs a round from entry to success. EnterHelicopterMode clears the count and shows the start
 * message, reported wrecks go through OnVehicleDestroyed, and reaching targetVehicles leads to
 * OnTargetCompleted, which raises and saves the target. The mode stays active after a success
 * until ExitHelicopterMode, so further wrecks already count towards the next target. UpdateUI
 * draws from the count and the target and has to follow a change to either.
 */
#include "minigames/modes/RQ_HelicopterModeController.h"

#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "minigames/modes/CountModeUi.h"
#include "shell/SavedKeys.h"

using namespace engine;

namespace {
// World units above the wreck's position at which the explosion is placed.
constexpr float kEffectRise = 4;
}  // namespace

void RQ_HelicopterModeController::Reflect(TypeBuilder<RQ_HelicopterModeController>& t) {
  t.Op("EnterHelicopterMode", &RQ_HelicopterModeController::EnterHelicopterMode)
      .Op("ExitHelicopterMode", &RQ_HelicopterModeController::ExitHelicopterMode)
      .Op("SpawnHeliCopterMode", &RQ_HelicopterModeController::SpawnHeliCopterMode)
      .Op("SkipMission", &RQ_HelicopterModeController::SkipMission)
      .Op("RestartMission", &RQ_HelicopterModeController::RestartMission)
      .Op("ExitMission", &RQ_HelicopterModeController::ExitMission)
      .Op("NextMission", &RQ_HelicopterModeController::NextMission)
      .Op("OnVehicleDestroyed", &RQ_HelicopterModeController::OnVehicleDestroyedByName)
      .Op("DestroyParticle", &RQ_HelicopterModeController::DestroyParticleByName);
}

void RQ_HelicopterModeController::Start() {
  targetVehicles = SavedKeys::TargetVehicles.Get(initialTargetVehicles);
  currentVehiclesDestroyed = 0;
  Show(uiGroup, false);
  Show(successPanel, false);
  UpdateUI();
}

void RQ_HelicopterModeController::UpdateUI() {
  WriteCounter(destroyedCounterText, "Vehicles Destroyed: {0} / {1}", currentVehiclesDestroyed, targetVehicles);
  // The target goes in before the count, so a target just raised is the slider's limit when the
  // count is written.
  ResetSlider(progressBar, targetVehicles);
  SetSlider(progressBar, currentVehiclesDestroyed);
}

void RQ_HelicopterModeController::EnterHelicopterMode() {
  NoteUse();
  currentVehiclesDestroyed = 0;
  // Set before the message starts, since the message's closing callback clears isMissionStarted
  // again; ExitHelicopterMode clears it itself because it stops the message.
  isHelicopterModeActive = isMissionStarted = true;
  UpdateUI();
  Show(uiGroup, true);
  Show(successPanel, false);
  StartMessage(popupMessage, popupText,
               "Mission Start: Destroy " + std::to_string(targetVehicles) + " Vehicles to Complete!", popupDelay,
               popupDuration, [this] { isMissionStarted = false; });
  if (auto hero = RQ_HeroPlayerSkinsHandler::Instance) hero->AbilititesButtonGameobject(false);
}

void RQ_HelicopterModeController::ExitHelicopterMode() {
  isHelicopterModeActive = false;
  // The start message must not come back after leaving, nor the success panel stay up.
  StopStartMessage();
  isMissionStarted = false;
  Show(uiGroup, false);
  Show(popupMessage, false);
  Show(successPanel, false);
}

void RQ_HelicopterModeController::SpawnHeliCopterMode() {
  if (isHelicopterModeActive) ExitHelicopterMode();
  else EnterHelicopterMode();
}

void RQ_HelicopterModeController::DestroyParticle(GameObject* vehicle) {
  if (!vehicle || destructionEffect.empty()) {
    Log::Warning("Vehicle reference is null or no particle effects are assigned!", {this});
    return;
  }
  // Drawn without moving the shared stream: every traffic wreck shows one, in the mode or not.
  const Random::State random = Random::GetState();
  // An empty list was turned away above, so there is an entry to draw. As the state is put back,
  // two wrecks with no other draw between them show the same effect.
  const auto pick = static_cast<std::size_t>(Random::Range(0, static_cast<int>(destructionEffect.size())));
  Random::SetState(random);
  count_mode::Effect(destructionEffect[pick], vehicle->transform().position() + Vector3(0, kEffectRise, 0));
}

void RQ_HelicopterModeController::OnVehicleDestroyed(GameObject& vehicle) {
  DestroyParticle(&vehicle);
  if (destructionSound) AudioSource::PlayClipAtPoint(destructionSound, vehicle.transform().position(), soundVolume);
  ++currentVehiclesDestroyed;
  UpdateUI();
  if (currentVehiclesDestroyed >= targetVehicles) OnTargetCompleted();
}

// SkipMission comes here too, so a skip also raises the target. With a target of 10 and an
// increment of 5, the tenth wreck saves 15 and the counter restarts at 0 / 15.
void RQ_HelicopterModeController::OnTargetCompleted() {
  if (completeSound) {
    auto camera = Camera::main();
    AudioSource::PlayClipAtPoint(completeSound, camera ? camera->transform().position() : Vector3(), soundVolume);
  }
  Show(successPanel, true);
  NoteResultPanel(true);
  targetVehicles += targetIncrement;
  SavedKeys::TargetVehicles.Set(targetVehicles);
  SavedKeys::Flush();
  currentVehiclesDestroyed = 0;
  UpdateUI();
  if (auto hero = RQ_HeroPlayerSkinsHandler::Instance) hero->ShowAdd();
}

void RQ_HelicopterModeController::RestartMission() {
  // The panel's own button: the round goes on without it in the way.
  Show(successPanel, false);
  // Only the count goes back: after a success OnTargetCompleted has already raised the target, so
  // the new round runs against the higher one.
  currentVehiclesDestroyed = 0;
  UpdateUI();
}

void RQ_HelicopterModeController::NextMission() {
  SavedKeys::TargetVehicles.Set(targetVehicles);
  SavedKeys::Flush();
  currentVehiclesDestroyed = 0;
  UpdateUI();
  EnterHelicopterMode();
}
