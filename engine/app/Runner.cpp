#include "engine/app/Runner.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <thread>

#include "engine/app/InstanceLock.h"
#include "engine/app/QuitSignals.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputScript.h"
#include "engine/math/Random.h"
#include "engine/render/RenderModule.h"
#include "engine/store/SettingsStore.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

// The device a run draws with: a window, offscreen when screenshots are wanted without one,
// else the null device the render module starts with.
std::unique_ptr<gfx::Device> OpenDevice(const RunOptions& options, bool& headless) {
  std::string error;
  if (!headless) {
    // Without a display to name, SDL's probing only prints noise of its own before failing.
    const bool named = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER");
    std::unique_ptr<gfx::Device> window;
    if (named) window = gfx::Device::Create(gfx::Mode::Window, options.width, options.height, options.program, &error);
    else error = "DISPLAY and WAYLAND_DISPLAY are not set";
    if (window) return window;
    // The device's reasons start with "no display" when that is what they are.
    for (const char* lead : {"no display (", "no display: "})
      if (error.starts_with(lead)) {
        error = error.substr(std::char_traits<char>::length(lead));
        if (error.ends_with(')')) error.pop_back();
      }
    Log::Warning("No display (" + error + "); running headless");
    headless = true;
  }
  if (options.screenshots.empty()) return nullptr;
  auto offscreen = gfx::Device::Create(gfx::Mode::Offscreen, options.width, options.height, options.program, &error);
  if (!offscreen) Log::Error("Screenshots cannot be taken: " + error);
  return offscreen;
}

class Screenshots {
 public:
  explicit Screenshots(const std::vector<RunOptions::Screenshot>& shots) {
    for (const auto& s : shots) (s.frame < 0 ? atEnd_ : pending_).push_back(s);
    std::stable_sort(pending_.begin(), pending_.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
  }
  // Only shots of given frames, all taken: a run with no other limit can stop.
  bool done() const { return pending_.empty() && atEnd_.empty() && any_; }
  bool onlyFramed() const { return atEnd_.empty() && !pending_.empty(); }
  bool Wants(long long frame) const { return !pending_.empty() && pending_.front().frame <= frame; }
  bool anyAtEnd() const { return !atEnd_.empty(); }

  void AfterFrame(long long frame, gfx::Device& device) {
    while (!pending_.empty() && pending_.front().frame <= frame) {
      Take(pending_.front(), frame, device);
      pending_.erase(pending_.begin());
    }
  }
  // True when every shot was written. `lastDrawn`: the last frame's present drew.
  bool Finish(long long lastFrame, bool lastDrawn, gfx::Device& device) {
    for (const auto& s : atEnd_)
      if (lastFrame > 0 && lastDrawn) Take(s, lastFrame, device);
      else if (lastFrame > 0) Fail(s.path, "the run ended in a frame that was not drawn");
      else Fail(s.path, "no frame was drawn");
    atEnd_.clear();
    for (const auto& s : pending_)
      Fail(s.path, "the run stopped at frame " + std::to_string(lastFrame) + ", before frame " + std::to_string(s.frame));
    pending_.clear();
    return ok_;
  }

 private:
  void Take(const RunOptions::Screenshot& s, long long frame, gfx::Device& device) {
    any_ = true;
    const gfx::Image image = device.CaptureFrame();
    if (image.empty()) return Fail(s.path, "no picture is drawn without a window or offscreen context");
    if (!gfx::WritePng(s.path, image)) return Fail(s.path, "the file could not be written");
    Log::Info("Screenshot of frame " + std::to_string(frame) + " written to " + s.path);
  }
  void Fail(const std::string& path, const std::string& why) {
    ok_ = false;
    Log::Error("Screenshot " + path + " not written: " + why);
  }

  std::vector<RunOptions::Screenshot> pending_, atEnd_;
  bool any_ = false;
  bool ok_ = true;
};

}  // namespace

int RunGame(const RunOptions& options, const GameHooks& hooks) {
  // First: a signal from here on quits the run the way a closed window does.
  QuitSignals signals;
  EngineConfig config;
  config.dataDir = options.dataDir.empty() ? DefaultDataDir(options.program) : options.dataDir;
  // A second instance on the same folder would play on a store it cannot keep: refused before
  // anything is written.
  InstanceLock lock(config.dataDir);
  if (!lock.held()) {
    Log::Error(lock.error());
    return 1;
  }
  config.productName = options.program;
  config.memorySettings = false;
  // Headless runs replay: the same input script gives the same run unless a seed says otherwise.
  config.seed = options.seed.value_or(kHeadlessSeed);
  // A script played in a window replays the headless run it was written from: the same seed
  // and the same steps of game time, shown no faster than real time.
  const bool replay = !options.inputFile.empty();
  config.seedFromClock = !options.seed && !options.headless && !replay;
  config.screenWidth = options.width;
  config.screenHeight = options.height;
  Engine engine(config);
  if (engine.settings().lockedByOther()) {
    Log::Error("Data directory " + config.dataDir + " is in use: another process holds its store " +
               engine.settings().path() + "; not starting");
    return 1;
  }
  // Input first: it reads every OS event at the start of a frame, the window's close
  // button included (which quits the run).
  InputModule& input = engine.AddModule(std::make_unique<InputModule>());
  if (!options.inputFile.empty()) {
    auto script = InputScript::Load(options.inputFile);
    if (!script) return 2;  // a run asked to be scripted means nothing without its script
    input.Play(std::move(*script));
  }

  bool headless = options.headless;
  RenderModule& render = RenderModule::Get();
  if (auto device = OpenDevice(options, headless)) render.SetDevice(std::move(device));
  if (headless && !options.headless && !options.seed) Random::SetSeed(kHeadlessSeed);  // no display: headless after all
  gfx::Device& device = render.device();
  const bool window = device.mode() == gfx::Mode::Window;
  Application::SetGraphicsDeviceName(device.rendererName());
  AudioModule::Get().OpenDevice(headless);

  if (hooks.registerContent) hooks.registerContent(engine, options);
  if (options.scene >= static_cast<int>(engine.buildList().size())) {
    // A start scene that is not there is a bad flag: an empty run would only hide it.
    Log::Error("Scene '" + std::to_string(options.scene) + "' is not in the build list");
    std::fputs(options.usage.c_str(), stderr);
    return 2;
  }
  engine.LoadSceneNow(options.scene);

  Screenshots shots(options.screenshots);
  // Headless with no limit but shots of given frames: done after the last of them.
  const bool stopAfterShots = headless && !options.frames && !options.seconds && shots.onlyFramed();
  long long frame = 0;
  if (headless) {
    // Nobody sees a headless frame: only those a shot is of are drawn. The last frame is known
    // in its present by the limits the loop checks after it, or by a quit already asked for.
    render.SetFrameWanted([&] {
      const long long now = frame + 1;
      if (shots.Wants(now)) return true;
      if (!shots.anyAtEnd()) return false;
      return Application::quitRequested() || (options.frames && now >= *options.frames) ||
             (options.seconds && engine.clock().unscaledTime + 1e-9 >= *options.seconds);
    });
  }
  int vsyncAsked = -1;
  bool vsyncOn = false;
  auto last = Clock::now();
  while (!Application::quitRequested()) {
    if (const int sig = QuitSignals::received()) {
      Log::Info(std::string("Quitting on ") + QuitSignals::Name(sig));
      Application::Quit();
      break;
    }
    if (options.frames && frame >= *options.frames) break;
    if (options.seconds && engine.clock().unscaledTime + 1e-9 >= *options.seconds) break;
    if (stopAfterShots && shots.done()) break;
    double delta = kHeadlessFrameStep;
    if (window) {
      // vSync paces the frame when on; a target frame rate only without it.
      const int wantVsync = QualitySettings::vSyncCount() > 0 ? 1 : 0;
      if (wantVsync != vsyncAsked) {
        vsyncAsked = wantVsync;
        vsyncOn = device.SetVSync(wantVsync) && wantVsync;
      }
      const int target = Application::targetFrameRate();
      if (replay) {
        std::this_thread::sleep_until(last + std::chrono::duration<double>(kHeadlessFrameStep));
      } else if (!vsyncOn && target > 0) {
        std::this_thread::sleep_until(last + std::chrono::duration<double>(1.0 / target));
      }
      const auto now = Clock::now();
      if (!replay) delta = std::chrono::duration<double>(now - last).count();
      last = now;
    }
    engine.Frame(delta);
    ++frame;
    shots.AfterFrame(frame, device);
    if (hooks.afterFrame) hooks.afterFrame(engine);
  }
  const bool shotsOk = shots.Finish(frame, render.drawing(), device);
  render.SetFrameWanted(nullptr);
  Log::Info("Stopped after " + std::to_string(frame) + " frames in scene '" + engine.activeScene().name() + "'");
  if (hooks.afterRun) hooks.afterRun(engine);
  // A run that ends on its frame or time limit quits like a closed window: behaviours hear
  // it and the settings are saved.
  Application::Quit();
  engine.settings().Save();
  return shotsOk ? 0 : 1;
}

}  // namespace engine
