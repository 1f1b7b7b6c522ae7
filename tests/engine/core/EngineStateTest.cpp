// State the static facades reach through the current engine: two engines in one process (a
// test's, or one made inside another) never see each other's.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "engine/math/TimeSource.h"
#include "engine/store/Settings.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

TEST(EngineState, EachEngineHasItsOwnRandomStateStoreClockAndScreen) {
  EngineConfig seeded;
  seeded.seed = 5;
  Engine a(seeded);
  const std::uint32_t first = Random::Next();
  Settings::SetInt("Coins", 1);
  Screen::SetSleepTimeout(30);
  {
    engine::testing::TestEngine b({.frameDelta = 0.1, .seed = 5});
    EXPECT_EQ(Random::Next(), first);  // the same seed from the start, not a's sequence going on
    EXPECT_FALSE(Settings::HasKey("Coins"));
    EXPECT_EQ(Screen::sleepTimeout(), -1);
    b.Step();
    EXPECT_FLOAT_EQ(MathDeltaTime(), 0.1f);
    Settings::SetInt("Coins", 2);
  }
  // Back on a: its own sequence goes on, its store and screen untouched by b.
  Rng sameSeed(5);
  EXPECT_EQ(sameSeed.Next(), first);
  EXPECT_EQ(Random::Next(), sameSeed.Next());
  EXPECT_EQ(Settings::GetInt("Coins"), 1);
  EXPECT_EQ(Screen::sleepTimeout(), 30);
  EXPECT_FLOAT_EQ(MathDeltaTime(), 0.0f);  // a has run no frame
}

TEST(EngineState, EveryEngineRunsTheGamesStartHookAsItStarts) {
  int calls = 0;
  auto game = Engine::SetGameStartHook([&calls] { ++calls; });
  { Engine one; }
  { Engine two; }
  Engine::SetGameStartHook(nullptr);
  { Engine three; }
  Engine::SetGameStartHook(std::move(game));
  EXPECT_EQ(calls, 2);
}

}  // namespace
