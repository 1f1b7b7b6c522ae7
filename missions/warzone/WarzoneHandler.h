#pragma once
// Runs the warzone mode: the saved level, the soldier registry and its capacity, kills against the
// level's quota, the warzone UI, clearing the field, and next / restart / exit.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"

namespace engine {
class Text;
class Slider;
class Button;
}  // namespace engine

class SoldierBehavior;

class WarzoneHandler : public engine::Behaviour {
  ENGINE_COMPONENT(WarzoneHandler, engine::Behaviour)
 public:
  struct LevelConfig {
    int level = 0;
    int maxSoldiers = 0;     // no new craft, and no unloading, while this many are registered
    int soldiersToKill = 0;  // the quota
  };

  static engine::Ref<WarzoneHandler> instance;

  engine::Ref<engine::Transform> globalTarget;  // what soldiers walk to and fire at; shown while a level runs
  engine::Ref<engine::GameObject> killsUIObject;
  engine::Ref<engine::Text> totalKillsText;
  engine::Ref<engine::GameObject> levelSuccessUI;
  std::vector<engine::Ref<SoldierBehavior>> activeSoldiers;  // no duplicates
  int activeBoats = 0, activeShips = 0, activeJeeps = 0, activeHelicopters = 0;  // never below 0
  int maxSoldiers = 0;
  std::vector<LevelConfig> levelConfigs;
  int currentLevel = 1;
  int totalSoldiersKilled = 0;  // shown in the kill text
  int soldiersKilled = 0;       // compared with the quota
  engine::Ref<engine::GameObject> instructionPanel;
  engine::Ref<engine::GameObject> loadingPanel;  // the first 2 s of a level
  engine::Ref<engine::Slider> progressBarSlider;
  engine::Ref<engine::Text> instructionText;
  engine::Ref<engine::Button> skipStuntButton, resetStuntButton;
  float instructionDisplayTime = 5;
  engine::Ref<engine::GameObject> confettiParticles;
  engine::AudioClipPtr successSound;
  std::vector<engine::Ref<engine::GameObject>> extraUIComponents;  // the ordinary controls, hidden in a level
  int totalToKill = 0;  // the quota as last shown
  // Tanks the ships roll out; cleared with the craft so none outlive a level.
  std::vector<engine::Ref<engine::GameObject>> activeTanks;

  // True from a level's start until its completion: a level completes once.
  bool levelCompleted() const { return completed_; }
  bool isPlaying() const { return playing_; }

  // Level flow.
  virtual void AcceptLevel();
  void StartLevel(int level);
  void LoadLevelFromPrefs();
  void InitializeLevel(int level);
  void NextLevel();
  void RestartLevel();
  virtual void ExitMission();
  void OnLevelComplete();
  void LevelSuccess();
  void RemoveAllEntities();

  // Soldier registry and kills.
  void RegisterSoldier(SoldierBehavior& soldier);
  void UnregisterSoldier(SoldierBehavior& soldier);
  // `aboard`: soldiers of an arriving craft still on its seats, left out of the count.
  bool IsSoldierCapacityFull(int aboard = 0);
  void SoldierKilled();
  int GetSoldiersToKillInLevel() const;
  engine::Ref<engine::Transform> GetGlobalTarget() const;
  int GetActiveSoldiersCount() const { return static_cast<int>(activeSoldiers.size()); }
  int GetActiveSoldierCount() const { return GetActiveSoldiersCount(); }
  void TrackTank(engine::GameObject& tank);

  // Craft counters.
  void RegisterBoat() { ++activeBoats; }
  void RegisterShip() { ++activeShips; }
  void RegisterJeep() { ++activeJeeps; }
  void RegisterHelicopter();
  void UnregisterBoat() { Lower(activeBoats); }
  void UnregisterShip() { Lower(activeShips); }
  void UnregisterJeep() { Lower(activeJeeps); }
  void UnregisterHelicopter();
  int GetActiveBoatCount() const { return activeBoats; }
  int GetActiveShipCount() const { return activeShips; }
  int GetActiveJeepCount() const { return activeJeeps; }
  int GetActiveHelicopterCount() const { return activeHelicopters; }

  // UI.
  void InitializeWarZoneCounterUI();
  void UpdateKillUI();
  void UpdateProgressBar(float value);
  void ShowLoadingPanel();
  void HideLoadingPanel();
  void ShowInstructions(const std::string& text);
  void HideInstructions();
  void EnableExtraUIComponents() { SetExtraUI(true); }
  void DisableExtraUIComponents() { SetExtraUI(false); }
  void EnableStuntButtons() { SetStuntButtons(true); }
  void DisableStuntButtons() { SetStuntButtons(false); }
  void DisableAllWarzoneUIGroups();
  void DisableAllUI();
  void PlaySuccessConfetti();

  void Awake() override;
  void OnDestroy() override;
  static void Reflect(engine::TypeBuilder<WarzoneHandler>& t);

 private:
  static void Lower(int& counter) {
    if (counter > 0) --counter;
  }
  void SetExtraUI(bool on);
  void SetStuntButtons(bool on);
  void SetTargetShown(bool on);
  bool completed_ = false;
  bool playing_ = false;
};
