#include "sdk/kit/EngineBridge.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "sdk/crash/Crash.h"
#include "sdk/kit/Config.h"
#include "sdk/kit/Dispatch.h"
#include "sdk/kit/Env.h"
#include "sdk/kit/Knobs.h"
#include "sdk/wd/Watchdog.h"

namespace kit {

void AttachToEngine(engine::Engine& engine, const BridgeOptions& options) {
  Env& env = Env::Current();
  env.dataDir = options.dataDir;
  env.contentDir = engine::Application::contentPath();
  env.buildId = engine::Application::version();
  env.reachability = [] { return static_cast<int>(engine::Application::internetReachability()); };
  env.sceneName = [] {
    auto* e = engine::Engine::CurrentOrNull();
    return e ? e->activeScene().name() : std::string();
  };
  env.frameCount = [] {
    auto* e = engine::Engine::CurrentOrNull();
    return e ? static_cast<long long>(e->clock().frameCount) : 0LL;
  };
  // Read from the watchdog thread: flags only.
  engine::Engine::AppState* app = &engine.app();
  env.isSuspended = [app] { return app->suspended; };
  env.isMinimised = [app] { return app->paused; };

  if (options.installCrashHandlers) crash::Crash::InstallHandlers(options.dataDir);
  Config::Load(options.servicesConfig);
  Knobs::Load(Knobs::ShippedPath());

  engine.AddFrameBeginCallback([] {
    Dispatch::Drain();
    wd::Heartbeat();
  });
  engine.AddExceptionObserver([](const std::exception& e) {
    crash::Crash::RecordException(e.what(), crash::Crash::ReportUncaughtExceptionsAsFatal());
  });
}

}  // namespace kit
