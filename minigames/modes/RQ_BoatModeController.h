#pragma once
// The shark catching mode: from the boat the player rams, touches or sinks sharks at fixed points;
// each catch counts towards a saved target that grows at every success. Caught sharks hide and
// come back after a delay while the mode runs.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "minigames/modes/ModeControllerBase.h"

namespace engine {
class ParticleSystem;
class Slider;
class Text;
}  // namespace engine

class RQ_BoatModeController : public ModeControllerBase {
  ENGINE_COMPONENT(RQ_BoatModeController, ModeControllerBase)
 public:
  engine::Ref<engine::GameObject> boatPrefab;  // the shark, with TrafficCarSpawner and its health
  std::vector<engine::Ref<engine::Transform>> spawnPoints;  // one shark per point
  float respawnDelay = 5;
  int initialTargetBoats = 5;  // target when none is saved
  int targetIncrement = 2;
  engine::Ref<engine::GameObject> uiGroup;  // the counter group
  engine::Ref<engine::Text> boatCounterText;
  engine::Ref<engine::Text> targetBoatsText;  // nothing writes it
  engine::Ref<engine::Slider> progressBar;    // maximum = target
  engine::Ref<engine::GameObject> successPanel;
  engine::Ref<engine::ParticleSystem> coinParticle;  // at a caught shark
  engine::AudioClipPtr boatSound, completeSound;
  float soundVolume = 3;
  engine::Ref<engine::GameObject> confettiParticle;
  engine::AudioClipPtr confettiSound;
  std::vector<engine::Ref<engine::GameObject>> spawnedBoats;  // handles only: a shark may be gone
  int currentBoatsCaught = 0, targetBoats = 0;
  bool isBoatModeActive = false;

  void Start() override;

  virtual void EnterBoatMode();
  virtual void ExitBoatMode();
  void SpawnBoatPortals();
  virtual void SpawnBoats();
  virtual void DespawnBoats();
  static void Revive(engine::GameObject& shark);  // full health, not dead
  void OnBoatTriggered(engine::GameObject& shark);
  void UpdateUI();
  void OnTargetCompleted();
  // The success step 5 s after a completion; cancelled by the exit.
  void ShowSuccessStep();
  // The success panel's buttons.
  void SkipMission();
  void RestartMission();
  void ExitMission();
  void NextMission();
  void Skip() {}

  int pendingRespawns() const;

  const char* ReportName() const override { return "shark"; }
  bool ReportActive() const override { return isBoatModeActive; }
  int ReportLevel() const override { return targetBoats; }  // the saved target

  static void Reflect(engine::TypeBuilder<RQ_BoatModeController>& t);

 private:
  // The catch by name, as the fish and sharks send it.
  void OnBoatTriggeredByName(engine::Ref<engine::GameObject> target) {
    if (target) OnBoatTriggered(*target);
  }
  engine::Routine Respawn(engine::Ref<engine::GameObject> shark);
  void StopRespawns();
  void DrivingControls(bool on);
  std::vector<engine::RoutineHandle> respawns_;
  // The sharks of the last round, put away: the next round shows them again, healed.
  std::vector<engine::Ref<engine::GameObject>> parked_;
};
