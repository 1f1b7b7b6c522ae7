/*
 * Runs the booth one level at a time. StartLevel clears the old level, moves the hero and starts
 * LoadNewLevel, which waits, builds the level from its template and resets the count. Hits arrive
 * through OnBottleDestroyed until the count reaches the total, or SkipLevel ends the level early;
 * both paths go through OnLevelComplete, which saves the next index and schedules the success
 * panel. From DestroyCurrentLevel until the next load currentLevel is empty, so hits and skips are
 * ignored in between.
 */
#include "minigames/modes/RQ_BottleShootingGameManager.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "shell/LevelManager.h"
#include "shell/SavedKeys.h"

using namespace engine;
using Self = RQ_BottleShootingGameManager;

Ref<Self> Self::Instance;

namespace {

constexpr float kLoadTime = 2;
constexpr float kSuccessDelay = 5;
constexpr int kBottleBooth = 3;  // the hero's teleport location at the booth
constexpr float kBottleSoundVolume = 3;

Ref<RQ_HeroPlayerSkinsHandler> Hero() { return RQ_HeroPlayerSkinsHandler::Instance; }

}  // namespace

// HideInstructionPanel and ShowSuccessPanel are also passed as strings to Invoke and
// ScheduleSuccess below, so a rename has to change the strings too.
void Self::Reflect(TypeBuilder<Self>& t) {
  t.Op("AcceptLevel", &Self::AcceptLevel)
      .Op("StartLevel", &Self::StartLevel)
      .Op("NextLevelBottleShooting", &Self::NextLevelBottleShooting)
      .Op("RestartBottleShooting", &Self::RestartBottleShooting)
      .Op("ExitBottleShooting", &Self::ExitBottleShooting)
      .Op("LeaveBottleShooting", &Self::LeaveBottleShooting)
      .Op("OnBottleDestroyed", &Self::OnBottleDestroyed)
      .Op("HideInstructionPanel", &Self::HideInstructionPanel)
      .Op("ShowSuccessPanel", &Self::ShowSuccessPanel)
      .Op("EnableStuntButtons", &Self::EnableStuntButtons)
      .Op("DisableStuntButtons", &Self::DisableStuntButtons)
      .Op("SkipLevel", &Self::SkipLevel);
}

// The first instance keeps the static handle; a later duplicate destroys its own object and
// returns before it can replace it.
void Self::Awake() {
  if (Instance && Instance.get() != this) {
    Destroy(gameObject());
    return;
  }
  Instance = Ref<Self>(*this);
}

// The comparison matters for duplicates: one destroyed from Awake must not clear the handle of the
// instance that stays.
void Self::OnDestroy() {
  if (Instance.get() == this) Instance = {};
}

void Self::Start() {
  currentLevelIndex = StartingLevel(SavedKeys::CurrentLevelIndex.Get(), LevelCount(), "bottle");
}

// Reads the saved index, which LoadNewLevel writes after its wait, so during a load this still
// gives the earlier value.
int Self::ReportLevel() const { return SavedKeys::CurrentLevelIndex.Get(); }

void Self::AcceptLevel() {
  StartLevel(currentLevelIndex);
  if (auto hero = Hero()) hero->ShowAdd();
}

void Self::StartLevel(int levelIndex) {
  if (!ValidLevel(levelIndex)) {
    Log::Error("Invalid level index.", this);
    return;
  }
  // Steps left from the previous level, such as its delayed success panel, must go before the new
  // level starts, or they would fire over it.
  CancelPendingSteps();
  playing_ = true;
  NoteUse();
  Show(loadingPanel, true);
  ShowEach({successPanel, bottleCounterUI, instructionPanel}, false);
  ShowExtraUI(extraUIComponents, false);
  Log::Info("ylololololo", this);
  DestroyCurrentLevel();
  auto hero = Hero();
  if (hero) hero->Teleport(kBottleBooth);
  EnableStuntButtons();
  StartLoad(LoadNewLevel(levelIndex));
  if (hero) hero->AbilititesButtonGameobject(false);
}

// Expects an index already checked by StartLevel, since the template lookup after the wait has no
// range check of its own.
Routine Self::LoadNewLevel(int levelIndex) {
  co_await WaitForSeconds{kLoadTime};
  if (auto hero = Hero()) {
    Show(hero->SelectedPlayer, true);
    hero->BottleShootingBool = true;
  }
  const GO& source = levelPrefabs[static_cast<std::size_t>(levelIndex)];
  if (!source) {
    Log::Error("Bottle level " + std::to_string(levelIndex) + " has no template.", this);
    Show(loadingPanel, false);
    co_return;
  }
  GameObject& level = levelSpawnPoint ? Instantiate(*source, levelSpawnPoint->position(), levelSpawnPoint->rotation())
                                      : Instantiate(*source);
  level.SetActive(true);
  currentLevel = GO(level);
  currentLevelManager = level.GetComponentInChildren<LevelManager>(true);
  if (currentLevelManager) {
    // The bottles must exist before they are counted: the total comes from the level itself, not
    // from a configured list.
    currentLevelManager->InstantiateBottles();
    totalBottles = currentLevelManager->GetBottleCount();
    destroyedBottles = 0;
    // Lets hits count again; until then OnBottleDestroyed would still see the previous level as
    // completed.
    ClearCompleted();
    WriteText(instructionText, Format("Destroy {0} bottles to complete the level!", totalBottles));
    Show(instructionPanel, true);
    Invoke("HideInstructionPanel", instructionDisplayTime);
    Show(bottleCounterUI, true);
    WriteCounter(destroyedBottlesText, "Destroyed: {0} / {1}", destroyedBottles, totalBottles);
    ResetSlider(progressBarSlider, totalBottles);
  } else {
    Log::Error("The created level has no LevelManager.", this);
  }
  SavedKeys::CurrentLevelIndex.Set(levelIndex);
  Show(loadingPanel, false);
}

void Self::OnBottleDestroyed(Ref<GameObject>) {
  // A level counts until it completes; later hits change nothing.
  if (!currentLevel || levelCompleted()) return;
  ++destroyedBottles;
  WriteCounter(destroyedBottlesText, "Destroyed: {0} / {1}", destroyedBottles, totalBottles);
  SetSlider(progressBarSlider, destroyedBottles);
  if (destroyedBottles >= totalBottles) OnLevelComplete();
}

void Self::TriggerBottleDestructionEffects(const Vector3& position, const Quaternion& rotation) {
  SpawnEffect(destroyBottleParticle, position, rotation);
  if (destroyBottleSound) AudioSource::PlayClipAtPoint(destroyBottleSound, position, kBottleSoundVolume);
}

// Reached by the last hit or by the skip button. MarkCompleted lets the first call through, so a
// skip during the success delay cannot advance the index twice.
void Self::OnLevelComplete() {
  if (!MarkCompleted()) return;
  Log::Info("Level Complete! All bottles destroyed.", this);
  // Wraps after the last level: with 3 levels, index 1 goes to 2 and index 2 goes back to 0.
  // Saving here, before the delay, keeps the progress if the player leaves before the panel
  // appears.
  currentLevelIndex = currentLevelIndex + 1 >= LevelCount() ? 0 : currentLevelIndex + 1;
  SavedKeys::CurrentLevelIndex.Set(currentLevelIndex);
  SavedKeys::Flush();
  Show(confettiParticle, true);
  PlayOnHeroMusic(confettiSound);
  DisableStuntButtons();
  ScheduleSuccess("ShowSuccessPanel", kSuccessDelay);
}

void Self::SkipLevel() {
  if (currentLevel && currentLevelManager) OnLevelComplete();
}

void Self::ShowSuccessPanel() {
  Show(successPanel, true);
  NoteResultPanel(true);
  Show(confettiParticle, false);
}

void Self::HideInstructionPanel() { Show(instructionPanel, false); }

// Adds nothing to the index, because OnLevelComplete has already moved it to the next level.
void Self::NextLevelBottleShooting() {
  DisableStuntButtons();
  StartLevel(currentLevelIndex);
  if (auto hero = Hero()) hero->ShowAdd();
}

void Self::RestartBottleShooting() {
  CancelPendingSteps();
  HideAllPanels();
  DestroyCurrentLevel();
  ShowExtraUI(extraUIComponents, true);
  DisableStuntButtons();
  StartLevel(currentLevelIndex);
  if (auto hero = Hero()) hero->ShowAdd();
}

void Self::ExitBottleShooting() { Leave("Exiting Bottle Shooting..."); }

void Self::LeaveBottleShooting() { Leave("Leaving Game..."); }

// Shared end of Exit and Leave, which differ in the log line alone. It also works in the middle of
// a load, hence the loading panel among those hidden.
void Self::Leave(const char* line) {
  Log::Info(line, this);
  // Nothing of the level may come back after the player has left.
  CancelPendingSteps();
  playing_ = false;
  HideAllPanels();
  DestroyCurrentLevel();
  Show(confettiParticle, false);
  ShowExtraUI(extraUIComponents, true);
  DisableStuntButtons();
  if (auto hero = Hero()) {
    hero->BottleShootingBool = false;
    hero->UnquipWeapons_Reference();
    hero->EndBottleShooting();
    hero->ShowAdd();
  }
}

void Self::DestroyCurrentLevel() {
  if (currentLevel) {
    // The manager is found inside the level object, so it has to remove its bottles before that
    // object is destroyed. Clearing both handles afterwards makes a second call harmless.
    if (currentLevelManager) currentLevelManager->DestroyBottles();
    Destroy(currentLevel.get());
  }
  currentLevel = {};
  currentLevelManager = {};
}

void Self::HideAllPanels() { ShowEach({instructionPanel, bottleCounterUI, successPanel, loadingPanel}, false); }
