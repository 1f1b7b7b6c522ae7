/*
 * Drives a bar, a tip text and a picture from one routine that restarts whenever the component is
 * enabled. At the end it shows a closing message and writes a log line; it loads no scene itself.
 */
#include "shell/RQ_LoadingBarController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

void RQ_LoadingBarController::OnEnable() {
  // An earlier run still going would add to the same elapsedTime and make the bar run too fast.
  StopAllRoutines();
  ResetLoading();
  StartRoutine(Run());
}

void RQ_LoadingBarController::ResetLoading() {
  currentProgress = 0;
  currentImageIndex = 0;
  elapsedTime = 0;
  if (loadingBar) loadingBar->SetValue(0);
  if (loadingMessage && !messages.empty()) loadingMessage->text = messages[0];
  if (loadingImage && !imageSprites.empty()) loadingImage->sprite = imageSprites[0];
}

engine::Routine RQ_LoadingBarController::Run() {
  while (elapsedTime < loadingDuration) {
    elapsedTime += engine::Time::unscaledDeltaTime();
    currentProgress = std::clamp(elapsedTime / loadingDuration, 0.0f, 1.0f);
    if (loadingBar) loadingBar->SetValue(currentProgress);
    // The tests compare the game-time step with the real-time seconds, as the bar always did.
    const float dt = engine::Time::deltaTime();
    // True on the first frame past a whole second: with a step of 0.02, 1.01 leaves 0.01 and
    // passes, 1.50 does not. At time scale 0 the step is 0, so the tip and picture stay.
    if (dt > std::fmod(elapsedTime, 1.0f) && loadingMessage && !messages.empty())
      loadingMessage->text = messages[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(messages.size())))];
    if (dt > std::fmod(elapsedTime, 2.0f) && loadingImage && !imageSprites.empty()) {
      currentImageIndex = (currentImageIndex + 1) % static_cast<int>(imageSprites.size());
      loadingImage->sprite = imageSprites[static_cast<std::size_t>(currentImageIndex)];
    }
    co_await engine::NextFrame{};
  }
  if (loadingMessage) loadingMessage->text = "Loading Complete!";
  engine::Log::Info("Game Loaded!");
}
