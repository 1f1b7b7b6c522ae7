#pragma once
// The duck shooting game: the saved level cycle, the hero moved to the range, a level of ducks
// loaded after a short wait, shot ducks counted against the level's target, the success panel
// with next, restart and exit, and the hero given back to the open world.
#include <vector>

#include "minigames/modes/ModeControllerBase.h"

class DuckLevelManager;
namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

class RQ_DuckShootingGameManager : public ModeControllerBase {
  ENGINE_COMPONENT(RQ_DuckShootingGameManager, ModeControllerBase)
 public:
  static engine::Ref<RQ_DuckShootingGameManager> Instance;

  engine::Ref<engine::Transform> specificPosition;  // where the success sound plays
  std::vector<GO> levelPrefabs;                     // one template per level
  engine::Ref<engine::Transform> levelSpawnPoint;
  std::vector<int> totalDucksToKillPerLevel;        // indexed like levelPrefabs
  GO currentLevel;
  engine::Ref<DuckLevelManager> currentLevelManager;
  GO instructionPanel, duckCounterUI, successPanel, loadingPanel;
  engine::Ref<engine::Slider> progressBarSlider;
  engine::Ref<engine::Button> skipStuntButton, resetStuntButton;
  engine::Ref<engine::Text> instructionText, totalDucksText, destroyedDucksText;
  float instructionDisplayTime = 5;
  int totalDucks = 0;
  int destroyedDucks = 0;
  int currentLevelIndex = 0;  // the level being played or next to play
  GO destroyDuckParticle;
  engine::AudioClipPtr destroyDuckSound;
  GO confettiParticles;
  engine::AudioClipPtr successSound;
  std::vector<GO> extraUIComponents;  // the open world's UI, hidden while the game runs

  virtual void AcceptLevel();
  void StartLevel(int levelIndex);
  void NextLevelDuckShooting();
  void RestartDuckShooting();
  void ExitDuckShooting();
  void LeaveDuckShooting();
  void OnDuckDestroyed(engine::Ref<engine::GameObject> duck);
  void TriggerDuckDestructionEffects(const engine::Vector3& position, const engine::Quaternion& rotation);
  void HideInstructionPanel();
  void ShowSuccessPanel();
  void EnableStuntButtons() { ShowButtons(skipStuntButton, resetStuntButton, true); }
  void DisableStuntButtons() { ShowButtons(skipStuntButton, resetStuntButton, false); }
  // The skip button: the level counts as won.
  void SkipLevel();

  // True from a start until Exit or Leave.
  bool isPlaying() const { return playing_; }
  const char* ReportName() const override { return "duck"; }
  bool ReportActive() const override { return playing_; }
  int ReportLevel() const override;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  static void Reflect(engine::TypeBuilder<RQ_DuckShootingGameManager>& t);

 private:
  int LevelCount() const { return static_cast<int>(levelPrefabs.size()); }
  bool ValidLevel(int index) const { return index >= 0 && index < LevelCount(); }
  void DestroyCurrentLevel();
  void HideGamePanels();  // success, counter and instruction
  void HideAllPanels();   // and loading
  void OnLevelComplete();
  void PlaySuccessConfetti();
  void Leave(const char* line);
  engine::Routine LoadNewLevel(int levelIndex);
  bool playing_ = false;
};
