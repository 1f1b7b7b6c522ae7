/*
 * Runs the warzone mission: it starts, completes, restarts and leaves levels, counts kills and
 * drives the mission's UI. StartLevel clears the field, loads the level's limits and shows the
 * panels; SoldierKilled then raises the counts until the quota calls OnLevelComplete, which shows
 * the success panel after a delay. completed_ and playing_ decide whether a completion counts.
 * LandingShipSpawner is told when to start and stop and asks back whether there is room for more
 * soldiers, while soldiers enter and leave activeSoldiers themselves.
 */
#include "missions/warzone/WarzoneHandler.h"
#include "engine/core/Log.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/store/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "missions/warzone/LandingBoat.h"
#include "missions/warzone/LandingHelicopter.h"
#include "missions/warzone/LandingShip.h"
#include "missions/warzone/LandingShipSpawner.h"
#include "missions/warzone/SoldierBehavior.h"
#include "shell/SavedKeys.h"
#include "vehicles/game/VehicleMovement.h"

using namespace engine;

Ref<WarzoneHandler> WarzoneHandler::instance;

namespace {

// Seconds the loading panel stays up after a level starts.
constexpr float kLoadingTime = 2;
// Seconds between completion and the success panel, while the confetti shows.
constexpr float kSuccessDelay = 5;

void Show(const Ref<GameObject>& go, bool on) {
  // Unset objects are skipped, so a scene may leave out UI parts.
  if (go) go->SetActive(on);
}

std::string Num(int n) { return std::to_string(n); }

}  // namespace

void WarzoneHandler::Reflect(TypeBuilder<WarzoneHandler>& t) {
  // LevelSuccess, HideLoadingPanel and HideInstructions are also called by name through Invoke, so
  // those strings must match.
  t.Op("AcceptLevel", &WarzoneHandler::AcceptLevel)
      .Op("LoadLevelFromPrefs", &WarzoneHandler::LoadLevelFromPrefs)
      .Op("NextLevel", &WarzoneHandler::NextLevel)
      .Op("RestartLevel", &WarzoneHandler::RestartLevel)
      .Op("ExitMission", &WarzoneHandler::ExitMission)
      .Op("OnLevelComplete", &WarzoneHandler::OnLevelComplete)
      .Op("LevelSuccess", &WarzoneHandler::LevelSuccess)
      .Op("RemoveAllEntities", &WarzoneHandler::RemoveAllEntities)
      .Op("SoldierKilled", &WarzoneHandler::SoldierKilled)
      .Op("HideLoadingPanel", &WarzoneHandler::HideLoadingPanel)
      .Op("ShowLoadingPanel", &WarzoneHandler::ShowLoadingPanel)
      .Op("HideInstructions", &WarzoneHandler::HideInstructions)
      .Op("EnableExtraUIComponents", &WarzoneHandler::EnableExtraUIComponents)
      .Op("DisableExtraUIComponents", &WarzoneHandler::DisableExtraUIComponents)
      .Op("EnableStuntButtons", &WarzoneHandler::EnableStuntButtons)
      .Op("DisableStuntButtons", &WarzoneHandler::DisableStuntButtons)
      .Op("DisableAllWarzoneUIGroups", &WarzoneHandler::DisableAllWarzoneUIGroups)
      .Op("DisableAllUI", &WarzoneHandler::DisableAllUI)
      .Op("PlaySuccessConfetti", &WarzoneHandler::PlaySuccessConfetti)
      .Op("InitializeWarZoneCounterUI", &WarzoneHandler::InitializeWarZoneCounterUI)
      .Op("UpdateKillUI", &WarzoneHandler::UpdateKillUI);
}

void WarzoneHandler::Awake() {
  if (instance && instance.get() != this) {
    Log::Error("Multiple instances of WarzoneHandler detected! Destroying duplicate.", {this});
    Destroy(this);
    return;
  }
  instance = Ref<WarzoneHandler>(*this);
}

void WarzoneHandler::OnDestroy() {
  if (instance.get() == this) instance = {};
}

// --- Level flow.

void WarzoneHandler::AcceptLevel() {
  const int level = SavedKeys::CurrentWarzoneLevel.Get();
  Log::Info("Accepting level: " + Num(level), {this});
  // The spawner and the handler each look the same level number up in their own table, so both
  // tables need an entry for it.
  if (LandingShipSpawner::instance) LandingShipSpawner::instance->SetLevel(level);
  StartLevel(level);
}

void WarzoneHandler::StartLevel(int level) {
  Log::Info("Starting level " + Num(level) + "...", {this});
  totalSoldiersKilled = soldiersKilled = 0;
  // OnLevelComplete acts only with completed_ false and playing_ true, so both are set anew for
  // each level.
  completed_ = false;
  playing_ = true;
  // A success still pending from the level before would open its panel over the new one.
  CancelInvoke("LevelSuccess");
  SetTargetShown(true);
  RemoveAllEntities();
  // Must come before the counter and the instructions, whose quota is looked up by currentLevel.
  InitializeLevel(level);
  InitializeWarZoneCounterUI();
  ShowLoadingPanel();
  DisableExtraUIComponents();
  EnableStuntButtons();
  Invoke("HideLoadingPanel", kLoadingTime);
  ShowInstructions("Kill " + Num(GetSoldiersToKillInLevel()) + " soldiers to hold the shore!");
  if (auto skins = RQ_HeroPlayerSkinsHandler::Instance) skins->ShowAdd();
}

void WarzoneHandler::LoadLevelFromPrefs() {
  // Falls back to level 0 when nothing is saved. Unlike AcceptLevel, it does not call the spawner.
  StartLevel(SavedKeys::CurrentWarzoneLevel.Exists() ? SavedKeys::CurrentWarzoneLevel.Get() : 0);
}

void WarzoneHandler::InitializeLevel(int level) {
  auto it = std::find_if(levelConfigs.begin(), levelConfigs.end(), [&](const LevelConfig& c) { return c.level == level; });
  // An unknown level leaves currentLevel and maxSoldiers as they were.
  if (it == levelConfigs.end()) {
    Log::Error("Configuration for level " + Num(level) + " not found!", {this});
    return;
  }
  currentLevel = level;
  soldiersKilled = 0;
  // The spawner's turns are held back by this limit through IsSoldierCapacityFull.
  maxSoldiers = it->maxSoldiers;
  InitializeWarZoneCounterUI();
  Log::Info("Level " + Num(level) + " initialized with max soldiers: " + Num(maxSoldiers) + ".", {this});
}

void WarzoneHandler::NextLevel() {
  // Expects levels numbered from 0 without gaps: with three entries, level 1 leads to 2, and 2
  // leads back to 0.
  int next = currentLevel + 1;
  // Wrap once past the table, so no unconfigured level is ever played.
  if (next >= static_cast<int>(levelConfigs.size())) next = 0;
  // Saved before the level starts, so a later RestartLevel, which reads the saved number, replays
  // this one.
  SavedKeys::CurrentWarzoneLevel.Set(next);
  Settings::Save();
  DisableExtraUIComponents();
  if (LandingShipSpawner::instance) LandingShipSpawner::instance->SetLevel(next);
  // Must come before StartLevel, which shows some of these panels again.
  DisableAllWarzoneUIGroups();
  StartLevel(next);
  Log::Info("Moved to next level: " + Num(next), {this});
}

void WarzoneHandler::RestartLevel() {
  CancelInvoke("LevelSuccess");
  RemoveAllEntities();
  DisableAllWarzoneUIGroups();
  EnableExtraUIComponents();
  Show(levelSuccessUI, false);
  DisableStuntButtons();
  // Comes last because it sets up the new level's UI, turning the extra UI off and the stunt
  // buttons on again after the reset above.
  AcceptLevel();
  Log::Info("Restarting level: " + Num(currentLevel), {this});
}

void WarzoneHandler::ExitMission() {
  Log::Info("Exiting Warzone...", {this});
  // Both timers would otherwise still change the UI after the mission has been left.
  CancelInvoke("LevelSuccess");
  CancelInvoke("HideLoadingPanel");
  // From here a late kill or a skip can't complete the level.
  playing_ = false;
  // Spawning stops before the field is cleared, so no new craft arrives behind the removal.
  if (LandingShipSpawner::instance) LandingShipSpawner::instance->StopSpawning();
  RemoveAllEntities();
  if (auto skins = RQ_HeroPlayerSkinsHandler::Instance) skins->WarZoneBool = false;
  SetTargetShown(false);
  DisableAllWarzoneUIGroups();
  EnableExtraUIComponents();
  Show(levelSuccessUI, false);
  DisableStuntButtons();
  Log::Info("Mission exited successfully.", {this});
  if (auto skins = RQ_HeroPlayerSkinsHandler::Instance) skins->ShowAdd();
}

void WarzoneHandler::OnLevelComplete() {
  // The quota, a kill past it and the skip button all land here; a level completes once.
  if (completed_ || !playing_) return;
  completed_ = true;
  if (LandingShipSpawner::instance) LandingShipSpawner::instance->StopSpawning();
  PlaySuccessConfetti();
  RemoveAllEntities();
  // StartLevel, RestartLevel and ExitMission cancel this, so moving on early does not bring the
  // panel up later.
  Invoke("LevelSuccess", kSuccessDelay);
}

void WarzoneHandler::LevelSuccess() {
  Log::Info("Level " + Num(currentLevel) + " completed successfully!", {this});
  DisableAllUI();
  Show(levelSuccessUI, true);
  Show(confettiParticles, false);
  DisableStuntButtons();
}

// The craft and jeeps are found by type, which walks only their own kinds (the engine's index).
void WarzoneHandler::RemoveAllEntities() {
  std::vector<Ref<SoldierBehavior>> soldiers;
  // Each destroyed soldier unregisters itself from activeSoldiers. Swapping the list out first
  // keeps those erasures away from the vector being walked.
  soldiers.swap(activeSoldiers);
  for (auto& s : soldiers)
    if (s) Destroy(&s->gameObject());
  if (LandingShipSpawner::instance) {
    // Craft go through their own removal methods, which lets a ship free its spawn point on the
    // way out.
    for (auto& boat : FindObjectsOfType<LandingBoat>())
      if (boat) boat->DestroyBoat();
    for (auto& ship : FindObjectsOfType<LandingShip>())
      if (ship) ship->DestroyShip();
  }
  for (auto& heli : FindObjectsOfType<LandingHelicopter>())
    if (heli) heli->DestroyHelicopter();
  for (auto& jeep : FindObjectsOfType<VehicleMovement>())
    if (jeep) jeep->DestroyJeep();
  for (auto& tank : activeTanks)
    if (tank) Destroy(tank.get());
  activeTanks.clear();
  // Zeroed in one step instead of through an Unregister call for each craft.
  activeBoats = activeShips = activeJeeps = activeHelicopters = 0;
  Log::Info("All vehicles and soldiers have been destroyed.", {this});
}

// --- Soldiers and kills.

void WarzoneHandler::RegisterSoldier(SoldierBehavior& soldier) {
  // A soldier already listed is not added again, so it counts once toward the capacity.
  for (auto& s : activeSoldiers)
    if (s.get() == &soldier) return;
  activeSoldiers.emplace_back(soldier);
}

void WarzoneHandler::UnregisterSoldier(SoldierBehavior& soldier) {
  auto it = std::find_if(activeSoldiers.begin(), activeSoldiers.end(),
                         [&](const Ref<SoldierBehavior>& s) { return s.get() == &soldier; });
  // A dead soldier comes here twice, from HandleDeath and from OnDestroy; the second call finds
  // nothing.
  if (it == activeSoldiers.end()) return;
  activeSoldiers.erase(it);
  Log::Info("Soldier " + soldier.gameObject().name() + " unregistered.", {this});
}

bool WarzoneHandler::IsSoldierCapacityFull(int aboard) {
  // Soldiers aboard are left out of the count. With 12 active, 4 aboard and a limit of 10, the
  // count is 8 and there is room; at exactly 10 it is full.
  const int count = GetActiveSoldiersCount() - aboard;
  Log::Info("Checking soldier capacity: " + Num(count) + "/" + Num(maxSoldiers), {this});
  return count >= maxSoldiers;
}

void WarzoneHandler::SoldierKilled() {
  // The total feeds the kill display, and the other count is the one held against the quota.
  ++totalSoldiersKilled;
  ++soldiersKilled;
  UpdateKillUI();
  // Kills past the quota come here too, and OnLevelComplete ignores the repeats.
  if (soldiersKilled >= GetSoldiersToKillInLevel()) OnLevelComplete();
}

int WarzoneHandler::GetSoldiersToKillInLevel() const {
  for (const auto& c : levelConfigs)
    if (c.level == currentLevel) return c.soldiersToKill;
  // With no entry for the level the quota is 0, so the first kill meets it.
  return 0;
}

Ref<Transform> WarzoneHandler::GetGlobalTarget() const {
  // An unset target is still returned after the warning, so callers must test the result.
  if (!globalTarget) Log::Warning("Global target is not set in WarzoneHandler.", {this});
  return globalTarget;
}

void WarzoneHandler::TrackTank(GameObject& tank) {
  // Tanks that have gone are dropped as each new one is added, which keeps the list from growing
  // over a long level.
  std::erase_if(activeTanks, [](const Ref<GameObject>& t) { return !t; });
  activeTanks.emplace_back(tank);
}

void WarzoneHandler::RegisterHelicopter() {
  ++activeHelicopters;
  Log::Info("Helicopter registered. Active helicopters: " + Num(activeHelicopters), {this});
}

void WarzoneHandler::UnregisterHelicopter() {
  Lower(activeHelicopters);
  Log::Info("Helicopter unregistered. Active helicopters: " + Num(activeHelicopters), {this});
}

// --- UI.

void WarzoneHandler::InitializeWarZoneCounterUI() {
  Show(killsUIObject, true);
  const int quota = GetSoldiersToKillInLevel();
  if (totalKillsText) totalKillsText->text = "Kills: 0/" + Num(quota);
  if (progressBarSlider) {
    // The bar's range is the quota itself, so its value is a plain number of kills.
    progressBarSlider->SetMaxValue(static_cast<float>(quota));
    progressBarSlider->SetValue(0);
  }
}

void WarzoneHandler::UpdateKillUI() {
  totalToKill = GetSoldiersToKillInLevel();
  if (totalKillsText)
    totalKillsText->text = "Total Kills: " + Num(totalSoldiersKilled) + "/" + Num(totalToKill);
  else
    Log::Warning("Total Kills UI Text is not assigned!", {this});
  if (progressBarSlider) progressBarSlider->SetValue(static_cast<float>(totalSoldiersKilled));
}

void WarzoneHandler::UpdateProgressBar(float value) {
  if (progressBarSlider) progressBarSlider->SetValue(value);
}

void WarzoneHandler::ShowLoadingPanel() { Show(loadingPanel, true); }
void WarzoneHandler::HideLoadingPanel() { Show(loadingPanel, false); }

void WarzoneHandler::ShowInstructions(const std::string& text) {
  // Needs both parts; with either unset, nothing is shown and no hide timer starts.
  if (!instructionText || !instructionPanel) return;
  instructionText->text = text;
  instructionPanel->SetActive(true);
  Invoke("HideInstructions", instructionDisplayTime);
}

void WarzoneHandler::HideInstructions() { Show(instructionPanel, false); }

void WarzoneHandler::SetExtraUI(bool on) {
  for (auto& go : extraUIComponents) Show(go, on);
}

void WarzoneHandler::SetStuntButtons(bool on) {
  if (skipStuntButton) skipStuntButton->gameObject().SetActive(on);
  if (resetStuntButton) resetStuntButton->gameObject().SetActive(on);
}

void WarzoneHandler::SetTargetShown(bool on) {
  // Only switches the object on or off. globalTarget stays set, so GetGlobalTarget still returns
  // it.
  if (globalTarget) globalTarget->gameObject().SetActive(on);
}

void WarzoneHandler::DisableAllWarzoneUIGroups() {
  // Leaves the extra UI and the stunt buttons alone; callers set those themselves.
  Show(instructionPanel, false);
  Show(killsUIObject, false);
  Show(levelSuccessUI, false);
  Show(loadingPanel, false);
}

void WarzoneHandler::DisableAllUI() {
  Show(killsUIObject, false);
  Show(instructionPanel, false);
  Show(loadingPanel, false);
  // Unlike DisableAllWarzoneUIGroups, this also hides the extra UI but does not touch the success
  // panel.
  SetExtraUI(false);
}

void WarzoneHandler::PlaySuccessConfetti() {
  // Stays on until LevelSuccess hides it.
  Show(confettiParticles, true);
  if (!successSound) return;
  // Played at the camera's position so that distance does not weaken it; without a main camera
  // there is no sound.
  if (Ref<Camera> cam = Camera::main()) AudioSource::PlayClipAtPoint(successSound, cam->transform().position());
}
