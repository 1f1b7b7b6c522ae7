// State each engine instance owns for the static facades the game calls (Random, Settings, the
// math helpers' frame step, the screen): the facades read it through the current engine.
#include <ctime>

#include "engine/core/Engine.h"
#include "engine/math/Random.h"

namespace engine {

std::function<void()> Engine::SetGameStartHook(std::function<void()> hook) {
  std::swap(gameStartHook_, hook);
  return hook;
}

void Engine::InitState() {
  // current_ is this engine already: the facade seeds our own state.
  runSeed_ = config_.seedFromClock ? static_cast<std::uint32_t>(std::time(nullptr)) : config_.seed;
  Random::SetSeed(runSeed_);
  if (gameStartHook_) gameStartHook_();
}

}  // namespace engine
