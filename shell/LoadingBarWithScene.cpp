/*
 * Advances the fill once per frame from a routine; with loadTime at 0 the wait is skipped and the
 * scene loads at once.
 */
#include "shell/LoadingBarWithScene.h"

#include "engine/core/Time.h"

engine::Routine LoadingBarWithScene::Run() {
  float elapsed = 0;
  if (loadingImage) loadingImage->SetFillAmount(0);
  while (elapsed < loadTime) {
    elapsed += engine::Time::deltaTime();
    if (loadingImage) loadingImage->SetFillAmount(loadTime > 0 ? elapsed / loadTime : 1);
    co_await engine::NextFrame{};
  }
  if (loadingImage) loadingImage->SetFillAmount(1);
  engine::SceneManager::LoadScene(sceneToLoad);
}
