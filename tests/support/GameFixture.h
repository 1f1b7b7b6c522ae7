#pragma once
// A headless run of the real game content: the build list, scene 0 first.
#include <gtest/gtest.h>

#include <string>

#include "content/Game.h"
#include "engine/core/Engine.h"
#include "engine/store/Settings.h"
#include "support/TestEngine.h"

namespace shelltest {

class GameFixture : public ::testing::Test {
 public:
  explicit GameFixture(engine::testing::TestEngineOptions options = {}) : t(options) {
    content::RegisterGame(t.engine());
  }
  void Start(int scene = 0) { t.engine().LoadSceneNow(scene); }
  int scene() { return engine::SceneManager::GetActiveScene().buildIndex; }
  // Frames until the active scene is `index`; false when it never came.
  bool RunUntilScene(int index, double seconds) {
    return t.RunUntil([&] { return scene() == index; }, static_cast<int>(seconds / t.frameDelta()) + 1);
  }

  engine::testing::TestEngine t;
};

}  // namespace shelltest
