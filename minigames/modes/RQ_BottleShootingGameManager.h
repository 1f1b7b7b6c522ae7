#pragma once
// The bottle shooting game: the saved level cycle, the hero moved to the booth, a level of bottles
// on its shelves loaded after a short wait, every bottle to shatter, the success panel with next,
// restart and exit, and the hero given back to the open world.
#include <vector>

#include "minigames/modes/ModeControllerBase.h"

class LevelManager;
namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

class RQ_BottleShootingGameManager : public ModeControllerBase {
  ENGINE_COMPONENT(RQ_BottleShootingGameManager, ModeControllerBase)
 public:
  static engine::Ref<RQ_BottleShootingGameManager> Instance;

  engine::Ref<engine::Transform> specificPosition;  // read by nothing
  std::vector<GO> levelPrefabs;                     // one template per level
  engine::Ref<engine::Transform> levelSpawnPoint;
  GO currentLevel;
  engine::Ref<LevelManager> currentLevelManager;
  GO instructionPanel, bottleCounterUI, successPanel, loadingPanel;
  engine::Ref<engine::Slider> progressBarSlider;
  engine::Ref<engine::Button> skipStuntButton, resetStuntButton;
  engine::Ref<engine::Text> instructionText, totalBottlesText, destroyedBottlesText;
  float instructionDisplayTime = 5;
  int totalBottles = 0;
  int destroyedBottles = 0;
  int currentLevelIndex = 0;
  GO destroyBottleParticle;
  engine::AudioClipPtr destroyBottleSound;
  std::vector<GO> extraUIComponents;  // the open world's UI, hidden while the game runs
  GO confettiParticle;
  engine::AudioClipPtr confettiSound;

  bool isPlaying() const { return playing_; }
  const char* ReportName() const override { return "bottle"; }
  bool ReportActive() const override { return playing_; }
  int ReportLevel() const override;

  virtual void AcceptLevel();
  void StartLevel(int levelIndex);
  void NextLevelBottleShooting();
  void RestartBottleShooting();
  void ExitBottleShooting();
  void LeaveBottleShooting();
  void OnBottleDestroyed(engine::Ref<engine::GameObject> bottle);
  void TriggerBottleDestructionEffects(const engine::Vector3& position, const engine::Quaternion& rotation);
  void HideInstructionPanel();
  void ShowSuccessPanel();
  void EnableStuntButtons() { ShowButtons(skipStuntButton, resetStuntButton, true); }
  void DisableStuntButtons() { ShowButtons(skipStuntButton, resetStuntButton, false); }
  // The skip button: the level counts as won.
  void SkipLevel();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  static void Reflect(engine::TypeBuilder<RQ_BottleShootingGameManager>& t);

 private:
  int LevelCount() const { return static_cast<int>(levelPrefabs.size()); }
  bool ValidLevel(int index) const { return index >= 0 && index < LevelCount(); }
  void DestroyCurrentLevel();
  void HideAllPanels();
  void OnLevelComplete();
  void Leave(const char* line);
  engine::Routine LoadNewLevel(int levelIndex);
  bool playing_ = false;
};
