#include "shell/ui/GifPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

void GifPlayer::Start() { spriteRenderer = GetComponent<engine::Image>(); }

void GifPlayer::Update() {
  // No frames set: nothing to step through (and no division by zero).
  if (frames.empty()) return;
  timer += engine::Time::deltaTime();
  if (timer < frameTime) return;
  timer -= frameTime;
  currentFrameIndex = (currentFrameIndex + 1) % static_cast<int>(frames.size());
  if (spriteRenderer) spriteRenderer->sprite = frames[static_cast<std::size_t>(currentFrameIndex)];
}
