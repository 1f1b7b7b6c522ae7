#pragma once
// The vehicle destruction mode: from a helicopter or a car the player destroys traffic towards a
// saved target that grows at every success. It also makes the explosion every destroyed traffic
// vehicle shows, in the mode or not.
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

class RQ_HelicopterModeController : public ModeControllerBase {
  ENGINE_COMPONENT(RQ_HelicopterModeController, ModeControllerBase)
 public:
  int initialTargetVehicles = 10;  // target when none is saved
  int targetIncrement = 5;
  engine::Ref<engine::GameObject> uiGroup;  // the counter group
  engine::Ref<engine::Text> destroyedCounterText;
  engine::Ref<engine::Text> targetVehiclesText;  // nothing writes it
  engine::Ref<engine::Slider> progressBar;       // maximum = target
  engine::Ref<engine::GameObject> successPanel;
  engine::Ref<engine::GameObject> popupMessage;  // the start message, with an animator
  engine::Ref<engine::Text> popupText;
  float popupDelay = 2, popupDuration = 3;
  std::vector<engine::Ref<engine::ParticleSystem>> destructionEffect;  // one drawn at random
  engine::AudioClipPtr destructionSound, completeSound;
  float soundVolume = 1;
  int currentVehiclesDestroyed = 0, targetVehicles = 0;
  bool isHelicopterModeActive = false;
  bool isMissionStarted = false;  // from the entry until the start message has closed

  void Start() override;

  virtual void EnterHelicopterMode();
  virtual void ExitHelicopterMode();
  void SpawnHeliCopterMode();
  void OnVehicleDestroyed(engine::GameObject& vehicle);
  void DestroyParticle(engine::GameObject* vehicle);
  void UpdateUI();
  void OnTargetCompleted();
  // The success panel's buttons.
  void SkipMission() { OnTargetCompleted(); }
  void RestartMission();
  void ExitMission() { ExitHelicopterMode(); }
  void NextMission();

  const char* ReportName() const override { return "vehicles"; }
  bool ReportActive() const override { return isHelicopterModeActive; }
  int ReportLevel() const override { return targetVehicles; }  // the saved target

  static void Reflect(engine::TypeBuilder<RQ_HelicopterModeController>& t);

 private:
  // By name, as a wreck reports itself.
  void OnVehicleDestroyedByName(engine::Ref<engine::GameObject> vehicle) {
    if (vehicle) OnVehicleDestroyed(*vehicle);
  }
  void DestroyParticleByName(engine::Ref<engine::GameObject> vehicle) { DestroyParticle(vehicle.get()); }
};
