/*
 * Runs the duck range one level at a time. StartLevel or NextLevelDuckShooting clears the old
 * level and starts LoadNewLevel, which waits, builds the level and takes its target from
 * totalDucksToKillPerLevel. OnDuckDestroyed counts hits up to that target, and SkipLevel ends the
 * level early; both lead to OnLevelComplete, which plays the celebration and schedules
 * ShowSuccessPanel. The level index advances in ShowSuccessPanel, not at the moment of completion.
 * Leave cancels what is pending and gives the hero and the open world's UI back.
 */
#include "minigames/modes/RQ_DuckShootingGameManager.h"

#include <exception>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "minigames/modes/DuckLevelManager.h"
#include "shell/SavedKeys.h"

using namespace engine;
using Self = RQ_DuckShootingGameManager;

Ref<Self> Self::Instance;

namespace {

constexpr float kLoadTime = 2;
constexpr float kSuccessDelay = 5;
constexpr int kDuckRange = 4;  // the hero's teleport location by the pond

Ref<RQ_HeroPlayerSkinsHandler> Hero() { return RQ_HeroPlayerSkinsHandler::Instance; }

}  // namespace

// HideInstructionPanel and ShowSuccessPanel are also named as strings in Invoke and
// ScheduleSuccess, so those strings must stay equal to the names registered here.
void Self::Reflect(TypeBuilder<Self>& t) {
  t.Op("AcceptLevel", &Self::AcceptLevel)
      .Op("StartLevel", &Self::StartLevel)
      .Op("NextLevelDuckShooting", &Self::NextLevelDuckShooting)
      .Op("RestartDuckShooting", &Self::RestartDuckShooting)
      .Op("ExitDuckShooting", &Self::ExitDuckShooting)
      .Op("LeaveDuckShooting", &Self::LeaveDuckShooting)
      .Op("OnDuckDestroyed", &Self::OnDuckDestroyed)
      .Op("HideInstructionPanel", &Self::HideInstructionPanel)
      .Op("ShowSuccessPanel", &Self::ShowSuccessPanel)
      .Op("EnableStuntButtons", &Self::EnableStuntButtons)
      .Op("DisableStuntButtons", &Self::DisableStuntButtons)
      .Op("SkipLevel", &Self::SkipLevel);
}

// The first instance wins: a duplicate destroys its own object and leaves the static handle as it
// was.
void Self::Awake() {
  if (Instance && Instance.get() != this) {
    Destroy(gameObject());
    return;
  }
  Instance = Ref<Self>(*this);
}

// A duplicate destroyed by Awake also passes through here, and the comparison stops it from
// clearing the handle of the surviving instance.
void Self::OnDestroy() {
  if (Instance.get() == this) Instance = {};
}

void Self::Start() {
  currentLevelIndex = StartingLevel(SavedKeys::CurrentLevelIndexDuck.Get(), LevelCount(), "duck");
  // Gives totalDucks a value before the first load; LoadNewLevel looks it up again for the level
  // it builds. The bounds check covers a target list shorter than the template list.
  totalDucks = currentLevelIndex < static_cast<int>(totalDucksToKillPerLevel.size())
                   ? totalDucksToKillPerLevel[static_cast<std::size_t>(currentLevelIndex)]
                   : 0;
}

int Self::ReportLevel() const { return SavedKeys::CurrentLevelIndexDuck.Get(); }

void Self::AcceptLevel() { StartLevel(currentLevelIndex); }

void Self::StartLevel(int levelIndex) {
  if (!ValidLevel(levelIndex)) {
    Log::Error("Invalid level index.", this);
    return;
  }
  // Drops delayed steps of the previous level first, so its success panel or instruction timer
  // cannot act on the new one.
  CancelPendingSteps();
  playing_ = true;
  NoteUse();
  Show(loadingPanel, true);
  HideGamePanels();
  ShowExtraUI(extraUIComponents, false);
  EnableStuntButtons();
  DestroyCurrentLevel();
  auto hero = Hero();
  if (hero) hero->Teleport(kDuckRange);
  StartLoad(LoadNewLevel(levelIndex));
  if (hero) hero->AbilititesButtonGameobject(false);
}

// The index must be valid on entry, as both callers make sure: the template lookup below does not
// check it. It is passed by value, so it stays intact across the wait.
Routine Self::LoadNewLevel(int levelIndex) {
  co_await WaitForSeconds{kLoadTime};
  const GO& source = levelPrefabs[static_cast<std::size_t>(levelIndex)];
  if (!source) {
    Log::Error("Duck level " + std::to_string(levelIndex) + " has no template.", this);
    Show(loadingPanel, false);
    co_return;
  }
  GameObject& level = levelSpawnPoint ? Instantiate(*source, levelSpawnPoint->position(), levelSpawnPoint->rotation())
                                      : Instantiate(*source);
  level.SetActive(true);
  currentLevel = GO(level);
  // The target is configured per level, not counted from the ducks created. With targets {5, 8},
  // level 1 needs 8 ducks; level 2 has no entry and gets 0, so its first duck completes it.
  totalDucks = levelIndex < static_cast<int>(totalDucksToKillPerLevel.size())
                   ? totalDucksToKillPerLevel[static_cast<std::size_t>(levelIndex)]
                   : 0;
  currentLevelManager = level.GetComponentInChildren<DuckLevelManager>(true);
  Show(loadingPanel, false);
  if (currentLevelManager) {
    currentLevelManager->InstantiateDucks();
    destroyedDucks = 0;
    // Reopens counting, which the previous level's completion had closed for OnDuckDestroyed.
    ClearCompleted();
    WriteText(instructionText, Format("Kill {0} ducks to complete the level!", totalDucks));
    Show(instructionPanel, true);
    Invoke("HideInstructionPanel", instructionDisplayTime);
    Show(duckCounterUI, true);
    WriteText(totalDucksText, Format("Total: {0}", totalDucks));
    WriteCounter(destroyedDucksText, "Kill Ducks: {0} / {1}", destroyedDucks, totalDucks);
    ResetSlider(progressBarSlider, totalDucks);
  } else {
    Log::Error("The created level has no DuckLevelManager.", this);
  }
  // NextLevelDuckShooting does not show these buttons itself and OnLevelComplete hid them, so this
  // brings them back for the next level.
  EnableStuntButtons();
  SavedKeys::CurrentLevelIndexDuck.Set(levelIndex);
}

void Self::OnDuckDestroyed(Ref<GameObject>) {
  // A level counts until it completes; later hits change nothing.
  if (!currentLevel || levelCompleted()) return;
  ++destroyedDucks;
  WriteCounter(destroyedDucksText, "Kill Ducks: {0} / {1}", destroyedDucks, totalDucks);
  SetSlider(progressBarSlider, destroyedDucks);
  // With a target of 5, the fifth duck gives 5 >= 5 and ends the level even if more ducks are
  // still afloat.
  if (destroyedDucks >= totalDucks) OnLevelComplete();
}

void Self::TriggerDuckDestructionEffects(const Vector3& position, const Quaternion& rotation) {
  SpawnEffect(destroyDuckParticle, position, rotation);
  PlayOnHeroMusic(destroyDuckSound);
}

void Self::OnLevelComplete() {
  // The first completion wins, so pressing skip after the last duck does not schedule a second
  // success panel.
  if (!MarkCompleted()) return;
  Log::Info("Level Complete! All ducks destroyed.", this);
  // Scheduled before the confetti, so an early return there does not hold back the success panel.
  ScheduleSuccess("ShowSuccessPanel", kSuccessDelay);
  DisableStuntButtons();
  PlaySuccessConfetti();
}

void Self::SkipLevel() {
  if (currentLevel && currentLevelManager) OnLevelComplete();
}

// Without specificPosition it returns at once, and neither the confetti nor the sound starts. With
// it, a missing confetti object or sound is logged and the other one still runs. A standard
// exception is logged here and does not reach OnLevelComplete.
void Self::PlaySuccessConfetti() {
  try {
    if (!specificPosition) {
      Log::Warning("[PlaySuccessConfetti] specificPosition is NULL — skipping confetti.", this);
      return;
    }
    if (!confettiParticles) Log::Warning("[PlaySuccessConfetti] confettiParticles is NULL — skipping confetti.", this);
    else confettiParticles->SetActive(true);
    if (successSound) AudioSource::PlayClipAtPoint(successSound, specificPosition->position());
    else Log::Warning("[PlaySuccessConfetti] successSound is NULL — no sound played.", this);
  } catch (const std::exception& e) {
    Log::Error(std::string("[PlaySuccessConfetti] ERROR: ") + e.what(), this);
  }
}

void Self::ShowSuccessPanel() {
  // Moves on and wraps: with 4 levels, index 3 goes back to 0. Since this waits for the panel,
  // leaving during the success delay keeps the finished level as the next one to play.
  currentLevelIndex = currentLevelIndex + 1 >= LevelCount() ? 0 : currentLevelIndex + 1;
  SavedKeys::CurrentLevelIndexDuck.Set(currentLevelIndex);
  SavedKeys::Flush();
  // Must come before the success panel is shown, because that panel is in the group hidden here.
  HideGamePanels();
  Show(successPanel, true);
  NoteResultPanel(true);
  Show(confettiParticles, false);
  if (auto hero = Hero()) hero->ShowAdd();
}

void Self::HideInstructionPanel() { Show(instructionPanel, false); }

// Continues from the success panel with the index that ShowSuccessPanel already advanced. The hero
// is not teleported again and playing_ is left unchanged, unlike in StartLevel.
void Self::NextLevelDuckShooting() {
  if (!ValidLevel(currentLevelIndex)) {
    Log::Error("Invalid level index.", this);
    return;
  }
  CancelPendingSteps();
  NoteUse();
  Show(loadingPanel, true);
  HideGamePanels();
  ShowExtraUI(extraUIComponents, false);
  DestroyCurrentLevel();
  StartLoad(LoadNewLevel(currentLevelIndex));
}

void Self::RestartDuckShooting() {
  CancelPendingSteps();
  Show(loadingPanel, true);
  HideGamePanels();
  ShowExtraUI(extraUIComponents, false);
  DestroyCurrentLevel();
  // This also hides the loading panel shown above; StartLevel shows it again.
  HideAllPanels();
  DisableStuntButtons();
  StartLevel(currentLevelIndex);
  if (auto hero = Hero()) hero->ShowAdd();
}

void Self::ExitDuckShooting() { Leave("Exiting Duck Shooting..."); }

void Self::LeaveDuckShooting() { Leave("Leaving Game..."); }

// Shared end of Exit and Leave, which differ in their log line. playing_ turns false here, which
// is what ends the active state seen through ReportActive.
void Self::Leave(const char* line) {
  Log::Info(line, this);
  // Nothing of the level may come back after the player has left.
  CancelPendingSteps();
  playing_ = false;
  HideAllPanels();
  DestroyCurrentLevel();
  DisableStuntButtons();
  HideGamePanels();
  Show(confettiParticles, false);
  ShowExtraUI(extraUIComponents, true);
  if (auto hero = Hero()) {
    hero->UnquipWeapons_Reference();
    hero->DuckShootingBool = false;
    hero->EndDuckShooting();
    hero->ShowAdd();
  }
}

void Self::DestroyCurrentLevel() {
  if (currentLevel) {
    // The manager lives inside the level object, so it removes its ducks first. The emptied
    // handles then make late hits and skips do nothing.
    if (currentLevelManager) currentLevelManager->DestroyDucks();
    Destroy(currentLevel.get());
  }
  currentLevel = {};
  currentLevelManager = {};
}

void Self::HideGamePanels() { ShowEach({successPanel, duckCounterUI, instructionPanel}, false); }

void Self::HideAllPanels() { ShowEach({instructionPanel, duckCounterUI, successPanel, loadingPanel}, false); }
