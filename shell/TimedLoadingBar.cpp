/*
 * Runs one routine per enabling that drives the bar, tips and pictures from a single elapsed time.
 * The routine resets that state first, so a bar enabled again starts from zero.
 */
#include "shell/TimedLoadingBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

void TimedLoadingBar::OnEnable() { StartRoutine(Run()); }

void TimedLoadingBar::ShowMessage(std::size_t index) {
  if (loadingText && index < messages.size()) loadingText->text = messages[index];
}

void TimedLoadingBar::ShowPicture(std::size_t index) {
  if (backgroundImage && index < backgroundSprites.size()) backgroundImage->sprite = backgroundSprites[index];
}

engine::Routine TimedLoadingBar::Run() {
  elapsedTime = 0;
  currentBgIndex = 0;
  if (loadingBar) loadingBar->SetValue(0);
  if (!messages.empty()) ShowMessage(0);
  if (!backgroundSprites.empty()) ShowPicture(0);
  // Twelve seconds and four pictures give 3 s each; 0 switches the picture changes off.
  const float interval = backgroundSprites.empty() ? 0 : loadingDuration / static_cast<float>(backgroundSprites.size());

  while (elapsedTime < loadingDuration) {
    // Kept for the whole-second test below: 2.99 + 0.02 gives 3.01, whose fraction 0.01 is smaller
    // than the step, so a second was passed.
    const float dt = engine::Time::deltaTime();
    elapsedTime += dt;
    if (loadingBar) loadingBar->SetValue(std::clamp(elapsedTime / loadingDuration, 0.0f, 1.0f));
    // A whole second was just passed.
    if (dt > elapsedTime - std::floor(elapsedTime) && !messages.empty())
      ShowMessage(static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(messages.size()))));
    if (interval > 0) {
      const int step = static_cast<int>(elapsedTime / interval);
      // Changes the picture only on a new step. The last frame may overshoot, as 12.01 / 3 gives
      // step 4 of 0-3, and the last picture then stays.
      if (step != currentBgIndex && step >= 0 && step < static_cast<int>(backgroundSprites.size())) {
        ShowPicture(static_cast<std::size_t>(step));
        currentBgIndex = step;
      }
    }
    co_await engine::NextFrame{};
  }
  if (loadingText) loadingText->text = "Loading Complete!";
  engine::Log::Info(finishedLog());
}
