#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "shell/GameStatics.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests read captured lines; the console stays quiet unless asked.
  if (!std::getenv("HEROTOWN_TEST_LOG")) engine::Log::SetConsole(false);
  // Every test's engine starts the game's statics afresh, as a run does.
  engine::Engine::SetGameStartHook(&game::ResetStatics);
  return RUN_ALL_TESTS();
}
