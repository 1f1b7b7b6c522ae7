// Main menu: leaving for the gameplay scene of the chosen hero.
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/ads/Ads_Manager.h"
#include "services/ads/HLT_AdIDs.h"
#include "shell/SavedKeys.h"
#include "shell/ui/RQ_MainMenu.h"

void RQ_MainMenu::LoadGamePlay() {
  if (LoadingPannel) LoadingPannel->SetActive(true);
  Invoke("LoadSceneGame", kGamePlayDelay);
  engine::Log::Info("LoadGamePlay");
  if (Ads_Manager::Instance) Ads_Manager::Instance->ShowMediumBanner();
}

void RQ_MainMenu::WaitingSceneLoad() {
  Invoke("LoadSceneGame", kWaitingSceneDelay);
  if (!Ads_Manager::Instance) return;
  Ads_Manager::Instance->HideMediumBanner();
  if (HLT_AdIDs::EnableAdmobInterBeforeGP) Ads_Manager::Instance->ShowAdmobInterstitial();
}

void RQ_MainMenu::LoadSceneGame() {
  const std::string gender = SavedKeys::Gender.Get("");
  engine::Time::SetTimeScale(1);
  engine::Log::Info("LoadSceneGame");
  const int scene = gender == SavedKeys::kBoy ? kBoyScene : kGirlScene;
  auto op = engine::SceneManager::LoadSceneAsync(scene);
  op->allowActivation = true;
  StartRoutine(WatchSceneLoad(std::move(op), scene));
}

// The menu is replaced when the load succeeds; a load that fails must not leave the
// loading panel up for ever.
engine::Routine RQ_MainMenu::WatchSceneLoad(std::shared_ptr<engine::AsyncOperation> op, int scene) {
  while (!op->isDone() && !op->failed()) co_await engine::NextFrame{};
  if (!op->failed()) co_return;
  engine::Log::Error("LoadSceneGame: scene " + std::to_string(scene) + " could not be loaded", this);
  if (LoadingPannel) LoadingPannel->SetActive(false);
  // Back to the main view, from which the player can try again.
  if (MainMenuPannel) MainMenuPannel->SetActive(true);
  if (MainMenuCamera) MainMenuCamera->SetActive(true);
  if (CharacterSelectionCamera) CharacterSelectionCamera->SetActive(false);
}
