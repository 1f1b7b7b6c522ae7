/*
 * Starts a timed fill whenever the object is enabled.
 */
#include "shell/SplashLoading.h"

#include "engine/core/Time.h"

void SplashLoading::OnEnable() { StartRoutine(LoadingRoutine()); }

engine::Routine SplashLoading::LoadingRoutine() {
  float elapsed = 0;
  if (loadingBar) loadingBar->SetFillAmount(0);
  // A duration of 0 or less skips the loop, so the object is hidden without any progress shown.
  while (elapsed < loadDuration) {
    elapsed += engine::Time::deltaTime();
    if (loadingBar) loadingBar->SetFillAmount(loadDuration > 0 ? elapsed / loadDuration : 1);
    co_await engine::NextFrame{};
  }
  gameObject().SetActive(false);
}
