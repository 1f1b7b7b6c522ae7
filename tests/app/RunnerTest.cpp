// The executable's run loop: headless screenshots of the demo scene drawn offscreen, shots
// that cannot be taken, and a window run with no display going headless.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include "app/GameOptions.h"
#include "content/Game.h"
#include "engine/app/Runner.h"
#include "engine/app/InstanceLock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/render/device/Device.h"
#include "engine/store/Settings.h"
#include "engine/store/SettingsStore.h"
#include "support/TempDir.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include "stb_image.h"
#pragma GCC diagnostic pop

namespace fs = std::filesystem;

namespace {

// Starts whole runs of the game with engine::RunGame inside the test process and judges them by
// the return code, the captured log and the files left in the test's data folder. Options turns
// flags into run options, Run starts them with the game's content registered, and tests that must
// see inside a run pass hooks of their own. The codes expected are 0 for a run that ended well, 1
// for one that failed or was refused, and 2 for a bad flag. Two tests fork, because they need a
// second process to hold the lock or to die by a signal.
class Runner : public ::testing::Test {
 protected:
  // Points the run at a data folder inside the test's own temporary directory and adds seed 7
  // unless `seeded` is false, for tests that choose the seed themselves. Flags that do not parse
  // fail the test but still give default options back, so the caller carries on.
  engine::RunOptions Options(std::vector<std::string> args, bool seeded = true) {
    args.insert(args.end(), {"--data-dir", (dir / "data").string()});
    if (seeded) args.insert(args.end(), {"--seed", "7"});
    std::string error;
    auto o = app::ParseOptions(args, error);
    EXPECT_TRUE(o) << error;
    return o ? o->run : engine::RunOptions{};
  }
  static int Run(const engine::RunOptions& o) {
    engine::GameHooks hooks;
    hooks.registerContent = [](engine::Engine& e, const engine::RunOptions&) { content::RegisterGame(e); };
    return engine::RunGame(o, hooks);
  }
  static bool HaveOffscreenGl() {
    // A static local, so the probe runs once per process and later calls reuse the answer. Only
    // the yes or no is kept, not the 64 x 64 device.
    static const bool have = [] {
      std::string error;
      return engine::gfx::Device::Create(engine::gfx::Mode::Offscreen, 64, 64, "probe", &error) != nullptr;
    }();
    return have;
  }

  // gtest builds a new fixture for each test, so no test sees the folder or the log of another.
  testsupport::TempDir dir{"herotown-runner"};
  engine::LogCapture log;
};

TEST_F(Runner, HeadlessDemoScreenshotShowsTheScene) {
  if (!HaveOffscreenGl()) GTEST_SKIP() << "no offscreen GL context";
  const std::string png = (dir / "demo.png").string();
  // No frame limit: the run ends after the last screenshot.
  EXPECT_EQ(Run(Options({"--headless", "--scene", "4", "--size", "320x180", "--screenshot", png + "@30"})), 0)
      << log.Dump();
  // With no --frames flag, the 30 can only come from the "@30" on the screenshot.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Stopped after 30 frames in scene 'Demo'")) << log.Dump();
  int w = 0, h = 0, channels = 0;
  // The last argument asks for four channels whatever the file holds, which is why the loop below
  // steps 4 bytes per pixel.
  unsigned char* pixels = stbi_load(png.c_str(), &w, &h, &channels, 4);
  ASSERT_TRUE(pixels) << "no PNG at " << png;
  EXPECT_EQ(w, 320);
  EXPECT_EQ(h, 180);
  // Sky, fog and shaded primitives: many colours, among them the red cube.
  std::set<int> colours;
  int reddish = 0;
  for (int i = 0; i < w * h; ++i) {
    const unsigned char* p = pixels + i * 4;
    // Keeps the top 5 bits of each channel, so shades less than 8 apart mostly merge: (200, 40,
    // 30) becomes 25, 5, 3 and packs to 25763. Noise in a flat picture then adds few entries.
    colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
    // Red must be bright and more than double both others: (200, 40, 30) counts, (200, 120, 30)
    // does not, since 2 * 120 is above 200.
    if (p[0] > 120 && p[0] > 2 * p[1] && p[0] > 2 * p[2]) ++reddish;
  }
  stbi_image_free(pixels);
  EXPECT_GT(colours.size(), 200u);
  EXPECT_GT(reddish, 50);
}

TEST_F(Runner, ShotsThatCannotBeTakenFailTheRun) {
  const std::string late = (dir / "late.png").string();
  // The limit of 5 frames comes before the shot's frame 10. This half runs ahead of the GL check,
  // so it must hold on machines without a context too.
  EXPECT_EQ(Run(Options({"--headless", "--scene", "4", "--frames", "5", "--screenshot", late + "@10"})), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "Screenshot " + late + " not written: the run stopped at frame 5, before frame 10"))
      << log.Dump();
  EXPECT_FALSE(fs::exists(late));
  // Returns instead of skipping, so the half already checked is still reported as passed.
  if (!HaveOffscreenGl()) return;
  log.Clear();
  const std::string nowhere = (dir / "missing" / "dir" / "shot.png").string();
  EXPECT_EQ(Run(Options({"--headless", "--scene", "4", "--frames", "2", "--screenshot", nowhere})), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Screenshot " + nowhere + " not written: the file could not be written"))
      << log.Dump();
}

TEST_F(Runner, AStartSceneOutsideTheBuildListIsABadFlag) {
  EXPECT_EQ(Run(Options({"--headless", "--scene", "99", "--frames", "3"})), 2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Scene '99' is not in the build list")) << log.Dump();
}

TEST_F(Runner, AWindowRunWithNoDisplayGoesHeadless) {
  struct SavedEnv {
    const char* name;
    // Empty means the variable was not set, which differs from set to an empty string; only
    // variables that had a value are put back.
    std::optional<std::string> value;
  } saved[] = {{"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}, {"SDL_VIDEODRIVER", {}}};
  for (auto& s : saved) {
    // The value is copied before unsetenv, after which the pointer from getenv may no longer be
    // valid.
    if (const char* v = std::getenv(s.name)) s.value = v;
    ::unsetenv(s.name);
  }
  // The code is kept and checked only after the environment is restored.
  const int rc = Run(Options({"--scene", "4", "--frames", "3"}));
  for (auto& s : saved)
    if (s.value) ::setenv(s.name, s.value->c_str(), 1);
  EXPECT_EQ(rc, 0);
  int warnings = 0;
  for (const auto& e : log.entries())
    if (e.level == engine::LogLevel::Warning && e.text.starts_with("No display (") && e.text.ends_with("); running headless"))
      ++warnings;
  EXPECT_EQ(warnings, 1) << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Stopped after 3 frames in scene 'Demo'"));
}

struct QuitProbe : engine::Behaviour {
  // Must be set right after AddComponent and outlive the run, as the quit hook writes through it
  // unchecked.
  std::vector<std::string>* events = nullptr;
  void OnApplicationQuit() override { events->push_back("quit"); }
};

TEST_F(Runner, ARunThatEndsOnItsLimitQuitsAfterTheLastHook) {
  std::vector<std::string> events;
  engine::GameHooks hooks;
  hooks.registerContent = [](engine::Engine& e, const engine::RunOptions&) { content::RegisterGame(e); };
  hooks.afterFrame = [&](engine::Engine&) {
    // The hook runs after every frame; a list that is no longer empty means the probe exists, so
    // "frame" and the probe come once.
    if (!events.empty()) return;
    events.push_back("frame");
    engine::GameObject::Create("probe").AddComponent<QuitProbe>().events = &events;
  };
  hooks.afterRun = [&](engine::Engine&) { events.push_back("afterRun"); };
  EXPECT_EQ(engine::RunGame(Options({"--headless", "--scene", "4", "--frames", "3"}), hooks), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"frame", "afterRun", "quit"}));
}

TEST_F(Runner, HeadlessRunsWithNoSeedReplayWithSeedOne) {
  // Gives the four words of the random state at the end of a run. Callers pass false for `seeded`,
  // or Options would add its seed 7.
  auto stateAfter = [&](std::vector<std::string> args, bool seeded) {
    engine::Random::State state;
    engine::GameHooks hooks;
    hooks.registerContent = [](engine::Engine& e, const engine::RunOptions&) { content::RegisterGame(e); };
    hooks.afterRun = [&](engine::Engine&) { state = engine::Random::GetState(); };
    EXPECT_EQ(engine::RunGame(Options(args, seeded), hooks), 0);
    return std::vector<std::uint32_t>{state.s0, state.s1, state.s2, state.s3};
  };
  const auto unseeded = stateAfter({"--headless", "--scene", "4", "--frames", "2"}, false);
  EXPECT_EQ(unseeded, stateAfter({"--headless", "--scene", "4", "--frames", "2", "--seed", "1"}, false));
  // A different seed must end in a different state, otherwise the equality above would prove
  // nothing.
  EXPECT_NE(unseeded, stateAfter({"--headless", "--scene", "4", "--frames", "2", "--seed", "2"}, false));
}

// The first instance, as another process: it holds the folder's lock and its store.
class FirstInstance {
 public:
  // Forks a child that takes the lock, saves a store and then sends one byte through a pipe. The
  // parent blocks until that byte arrives, so the files are on disk and the lock is settled when
  // the constructor returns.
  explicit FirstInstance(const fs::path& dataDir) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      engine::InstanceLock lock(dataDir.string());
      auto store = engine::SettingsStore::OpenFile((dataDir / "settings.db").string());
      store->SetInt("Coins", 250);
      store->Save();
      char ready = lock.held() ? 1 : 0;
      (void)!write(fds[1], &ready, 1);
      // Never leaves this scope, so the lock stays held and the child never runs on into the
      // tests.
      for (;;) pause();
    }
    // Without this close the parent would hold a write end itself, and the read would wait forever
    // if the child died early.
    close(fds[1]);
    char ready = 0;
    ready_ = read(fds[0], &ready, 1) == 1 && ready == 1;
    close(fds[0]);
  }
  ~FirstInstance() {
    // A failed pipe or fork leaves -1 here, and kill with -1 would signal every process it may
    // reach.
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  bool ready() const { return ready_; }
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  bool ready_ = false;
};

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(Runner, ASecondInstanceOnTheSameDataDirectoryIsRefusedAndWritesNothing) {
  const fs::path data = dir / "data";
  FirstInstance first(data);
  ASSERT_TRUE(first.ready());
  std::vector<std::pair<fs::path, std::string>> before;
  for (const auto& entry : fs::recursive_directory_iterator(data))
    if (entry.is_regular_file()) before.emplace_back(entry.path(), Bytes(entry.path()));

  EXPECT_EQ(Run(Options({"--headless", "--scene", "4", "--frames", "3"})), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "Data directory " + data.string() + " is in use: another process (pid " +
                               std::to_string(first.pid()) + ") holds its lock " + (data / "instance.lock").string() +
                               "; not starting"))
      << log.Dump();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Dump();
  EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "Stopped after 3 frames in scene 'Demo'"));

  // The count catches added files, the byte comparison changed ones; a file that vanished reads as
  // an empty string.
  std::size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(data)) files += entry.is_regular_file();
  EXPECT_EQ(files, before.size());
  for (const auto& [file, bytes] : before) EXPECT_EQ(Bytes(file), bytes) << file;
}

class QuitSignal : public Runner, public ::testing::WithParamInterface<int> {};

// A signal is a closed window: the quit hooks run, what was set just before is in the store, the
// run reports where it stopped and ends well.
TEST_P(QuitSignal, QuitsTheRunLikeAClosedWindow) {
  std::vector<std::string> events;
  int frames = 0;
  engine::GameHooks hooks;
  hooks.registerContent = [](engine::Engine& e, const engine::RunOptions&) { content::RegisterGame(e); };
  hooks.afterFrame = [&](engine::Engine&) {
    if (++frames == 1) engine::GameObject::Create("probe").AddComponent<QuitProbe>().events = &events;
    if (frames != 3) return;
    // Nothing here saves explicitly, so finding the value in the file afterwards shows that
    // quitting wrote it.
    engine::Settings::SetInt("SetJustBefore", 3);
    raise(GetParam());
  };
  EXPECT_EQ(engine::RunGame(Options({"--headless", "--scene", "4", "--frames", "100"}), hooks), 0);
  EXPECT_EQ(events, std::vector<std::string>{"quit"});
  const std::string name = GetParam() == SIGTERM ? "SIGTERM" : GetParam() == SIGINT ? "SIGINT"
                           : GetParam() == SIGHUP ? "SIGHUP" : "SIGQUIT";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Quitting on " + name)) << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Stopped after 3 frames in scene 'Demo'")) << log.Dump();
  auto store = engine::SettingsStore::OpenFile((dir / "data" / "settings.db").string());
  EXPECT_EQ(store->GetInt("SetJustBefore"), 3);
  // The run's handlers are gone with it.
  struct sigaction now {};
  // With a null new action, sigaction only reports the handler in place.
  sigaction(GetParam(), nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL);
}

INSTANTIATE_TEST_SUITE_P(Runner, QuitSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP, SIGQUIT));

TEST_F(Runner, ASecondSignalEndsTheProcessAtOnce) {
  const engine::RunOptions options = Options({"--headless", "--scene", "4", "--frames", "100"});
  pid_t pid = fork();
  if (pid == 0) {
    engine::Log::SetEnabled(false);
    engine::GameHooks hooks;
    hooks.registerContent = [](engine::Engine& e, const engine::RunOptions&) { content::RegisterGame(e); };
    hooks.afterFrame = [](engine::Engine&) {
      // Both signals are raised in one hook, so the run cannot end on the first before the second
      // arrives.
      raise(SIGTERM);
      raise(SIGTERM);
    };
    engine::RunGame(options, hooks);
    // Reached only if the second signal did not kill the child; the exit status then fails the
    // check below, and _exit keeps the child out of gtest's own ending.
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
}

}  // namespace
