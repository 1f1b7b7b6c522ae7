#include "engine/app/Runner.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputScript.h"
#include "engine/store/SettingsStore.h"

namespace engine {

int RunGame(const RunOptions& options, const GameHooks& hooks) {
  EngineConfig config;
  config.dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
  config.memorySettings = false;
  config.seed = options.seed.value_or(0);
  config.seedFromClock = !options.seed.has_value();
  config.screenWidth = options.width;
  config.screenHeight = options.height;
  Engine engine(config);
  InputModule& input = engine.AddModule(std::make_unique<InputModule>());
  if (!options.inputFile.empty()) {
    auto script = InputScript::Load(options.inputFile);
    if (!script) return 2;  // a run asked to be scripted means nothing without its script
    input.Play(std::move(*script));
  }
  if (hooks.registerContent) hooks.registerContent(engine, options);
  engine.LoadSceneNow(options.scene);

  long long frame = 0;
  const double step = kHeadlessFrameStep;
  while (!Application::quitRequested()) {
    if (options.frames && frame >= *options.frames) break;
    if (options.seconds && engine.clock().unscaledTime + 1e-9 >= *options.seconds) break;
    engine.Frame(step);
    ++frame;
    if (hooks.afterFrame) hooks.afterFrame(engine);
  }
  Log::Info("Stopped after " + std::to_string(frame) + " frames in scene '" + engine.activeScene().name() + "'");
  engine.settings().Save();
  return 0;
}

}  // namespace engine
