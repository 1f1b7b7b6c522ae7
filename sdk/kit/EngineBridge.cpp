/*
 * Connects the kits to a running engine. Env is filled first because later steps build on it:
 * Config::ShippedPath, for one, starts from contentDir. After setup the frame-begin callback keeps
 * the kits going by moving virtual time, draining Dispatch and signalling the watchdog.
 */
#include "sdk/kit/EngineBridge.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "sdk/adsim/AdOverlay.h"
#include "sdk/crash/Crash.h"
#include "sdk/kit/Clock.h"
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
    // Looked up on each call, so a call without a current engine yields an empty name.
    auto* e = engine::Engine::CurrentOrNull();
    return e ? e->activeScene().name() : std::string();
  };
  env.frameCount = [] {
    auto* e = engine::Engine::CurrentOrNull();
    return e ? static_cast<long long>(e->clock().frameCount) : 0LL;
  };
  // Read from the watchdog thread: flags only.
  engine::Engine::AppState* app = &engine.app();
  // Captures a pointer into the engine, so the engine must outlive these two callbacks.
  env.isSuspended = [app] { return app->suspended; };
  env.isMinimised = [app] { return app->paused; };
  env.setSuspended = [](bool on) { engine::Application::SetSuspended(on); };
  env.audioPaused = [] { return engine::AudioListener::pause(); };
  env.setAudioPaused = [](bool on) { engine::AudioListener::SetPause(on); };
  env.raiseFocus = [](bool focused) { engine::Application::RaiseFocus(focused); };
  env.unattended = options.unattended;

  if (options.installCrashHandlers) crash::Crash::InstallHandlers(options.dataDir);
  Config::Load(options.servicesConfig);
  Knobs::Load(Knobs::ShippedPath());
  if (std::string over = Knobs::OverridePath(); !over.empty()) Knobs::LoadOverride(over);

  if (options.virtualTime) Clock::SetManual(true);
  // Copied to a local because the callback outlives this call and must not refer to options.
  const bool followEngine = options.virtualTime;
  engine.AddFrameBeginCallback([&engine, followEngine] {
    // Time moves before the drain, so a timer that falls due within this frame's step fires in
    // this frame.
    if (followEngine) Clock::Advance(engine.clock().unscaledDeltaTime);
    Dispatch::Drain();
    wd::Heartbeat();
  });
  // The adverts, banners and consent form the ad networks put on screen.
  adsim::AdOverlay::Attach(engine);
  engine.AddExceptionObserver([](const std::exception& e) {
    crash::Crash::RecordException(e.what(), crash::Crash::ReportUncaughtExceptionsAsFatal());
  });
}

}  // namespace kit
