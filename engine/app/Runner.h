#pragma once
// Runs the game: makes the engine, lets content register its scenes, loads the first
// scene and drives frames until a limit or a quit.
#include <functional>

#include "engine/app/Options.h"

namespace engine {

class Engine;

struct GameHooks {
  // Registers scenes, prefabs and project data on a fresh engine.
  std::function<void(Engine&, const RunOptions&)> registerContent;
  // Called once per frame after the engine frame (development tools).
  std::function<void(Engine&)> afterFrame;
  // Called once when the run stops, before the engine goes (development tools).
  std::function<void(Engine&)> afterRun;
};

// Returns the process exit code.
int RunGame(const RunOptions& options, const GameHooks& hooks);

// The fixed frame step of headless runs.
constexpr double kHeadlessFrameStep = 0.02;
// The seed of headless runs given none.
constexpr unsigned kHeadlessSeed = 1;

}  // namespace engine
