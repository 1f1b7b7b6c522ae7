#pragma once
// The fish catching mode: while riding the crocodile or the shark the hero touches fish at fixed
// points; each touch counts towards a saved target that grows by an increment at every success.
// Caught fish hide and come back after a delay while the mode runs.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "minigames/modes/ModeControllerBase.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class Slider;
class Text;
}  // namespace engine

class RQ_FishModeController : public ModeControllerBase {
  ENGINE_COMPONENT(RQ_FishModeController, ModeControllerBase)
 public:
  engine::Ref<engine::GameObject> fishPrefab;
  std::vector<engine::Ref<engine::Transform>> spawnPoints;  // one fish per point
  float respawnDelay = 5;                                   // seconds a caught fish stays hidden
  int initialTargetFishes = 5;                              // target when none is saved
  int targetIncrement = 2;
  engine::Ref<engine::GameObject> uiGroup;       // the counter group
  engine::Ref<engine::GameObject> missionPanel;  // the timed offer
  engine::Ref<engine::GameObject> successPanel;
  engine::Ref<engine::Text> missionCountdownText;
  engine::Ref<engine::Slider> missionCountdownBar;
  engine::Ref<engine::Text> fishCounterText;
  engine::Ref<engine::Text> targetFishesText;  // nothing writes it
  engine::Ref<engine::Slider> progressBar;     // maximum = target
  engine::Ref<engine::ParticleSystem> coinParticle;  // at a caught fish
  engine::Ref<engine::GameObject> confettiParticle;
  engine::AudioClipPtr fishSound, completeSound, missionStartSound, confettiSound;
  float soundVolume = 1;  // nothing reads it
  engine::Ref<engine::AudioSource> _AudioSource;  // plays every sound of the mode
  engine::Ref<engine::GameObject> popupMessage;   // the start message, with an animator
  engine::Ref<engine::Text> popupText;
  float popupDelay = 2, popupDuration = 3;
  std::vector<engine::Ref<engine::GameObject>> spawnedFishes;  // handles only: a fish may be gone
  int currentFishesCaught = 0, targetFishes = 0;
  bool isFishModeActive = false, isMissionAccepted = false;
  float missionTime = 6;  // seconds the offer waits
  bool isMissionPanelActive = false;

  void Start() override;

  // Exits when the mode runs, else makes the fish and accepts.
  virtual void SpawnCrocodileFishes();
  void SpawnFishes();
  void AcceptMission();
  void EnterFishMode();
  virtual void ExitFishMode();
  void LeaveMission() { ExitFishMode(); }
  void DeclineMisson();
  void ShowMissionPanel();
  void ShowMissionPanelWithDelay();
  void OnFishTriggered(engine::GameObject& fish);
  void UpdateUI();
  void OnTargetCompleted();
  // The success step 5 s after a completion; cancelled by the exit.
  void ShowSuccessStep();

  // The fish waiting to come back.
  int pendingRespawns() const;

  const char* ReportName() const override { return "fish"; }
  bool ReportActive() const override { return isFishModeActive; }
  int ReportLevel() const override { return targetFishes; }  // the saved target

  static void Reflect(engine::TypeBuilder<RQ_FishModeController>& t);

 private:
  // The catch by name, as the fish and sharks send it.
  void OnFishTriggeredByName(engine::Ref<engine::GameObject> target) {
    if (target) OnFishTriggered(*target);
  }
  engine::Routine Countdown();
  engine::Routine OfferAfterWait();
  engine::Routine Respawn(engine::Ref<engine::GameObject> fish);
  void StopRespawns();
  engine::RoutineHandle countdown_, offer_;
  std::vector<engine::RoutineHandle> respawns_;
  // The fish of the last round, put away: the next round shows them again.
  std::vector<engine::Ref<engine::GameObject>> parked_;
};
