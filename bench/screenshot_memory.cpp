// Peak memory of headless screenshot runs of the game: scenes 0 to 3 at 1280 x 720 with no shot,
// one shot (frame 180) and three (frames 60, 120, 180), so that the runs differ only in the shots.
// Goal: every run with shots under 200 MiB and no growth per extra shot. Each figure is the
// median of the runs' peak resident sets, as the kernel counts them for the finished process.
// Usage: bench_screenshot_memory [--game PATH] [--runs N] [--size WxH]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/Timing.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// The game's peak resident set in MiB, or a negative number when it did not run cleanly.
double PeakMiB(const std::string& game, const std::vector<std::string>& args) {
  char dirTemplate[] = "/tmp/bench_screenshot_memory.XXXXXX";
  const char* dir = mkdtemp(dirTemplate);
  if (!dir) return -1;
  std::vector<std::string> all = {game, "--headless", "--seed", "1", "--data-dir", std::string(dir) + "/data"};
  for (const std::string& a : args) {
    // Shots are written into the run's own folder.
    all.push_back(a.find(".png") != std::string::npos ? std::string(dir) + "/" + a : a);
  }
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, game.c_str(), &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  double mib = -1;
  if (spawned == 0) {
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0)
      mib = usage.ru_maxrss / 1024.0;  // kilobytes on Linux
  }
  std::error_code ignored;
  fs::remove_all(dir, ignored);
  return mib;
}

double MedianPeak(const std::string& game, const std::vector<std::string>& args, int runs) {
  std::vector<double> peaks;
  for (int i = 0; i < runs; ++i) {
    const double p = PeakMiB(game, args);
    if (p < 0) return -1;
    peaks.push_back(p);
  }
  return bench::Median(peaks);
}

}  // namespace

int main(int argc, char** argv) {
  std::string game = (fs::path(argv[0]).parent_path() / ".." / "herotown").lexically_normal().string();
  std::string size = "1280x720";
  int runs = 5;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--game") && i + 1 < argc) game = argv[++i];
    else if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
    else if (!std::strcmp(argv[i], "--size") && i + 1 < argc) size = argv[++i];
    else {
      std::fprintf(stderr, "usage: %s [--game PATH] [--runs N] [--size WxH]\n", argv[0]);
      return 2;
    }
  }
  if (!fs::exists(game)) {
    std::fprintf(stderr, "no game at %s (give --game PATH)\n", game.c_str());
    return 2;
  }
  std::printf("headless runs at %s, peak memory (median of %d runs):\n", size.c_str(), runs);
  double worst = 0, worstGrowth = 0;
  bool failed = false;
  for (int scene = 0; scene <= 3; ++scene) {
    const std::vector<std::string> base = {"--scene", std::to_string(scene), "--size", size};
    auto with = [&](std::vector<std::string> extra) {
      std::vector<std::string> args = base;
      args.insert(args.end(), extra.begin(), extra.end());
      return MedianPeak(game, args, runs);
    };
    const double none = with({"--frames", "180"});
    const double one = with({"--screenshot", "a.png@180"});
    const double three = with({"--screenshot", "a.png@60", "--screenshot", "b.png@120", "--screenshot", "c.png@180"});
    if (none < 0 || one < 0 || three < 0) {
      std::printf("  scene %d: a run failed\n", scene);
      failed = true;
      continue;
    }
    const double growth = (three - one) / 2;
    worst = std::max({worst, one, three});
    worstGrowth = std::max(worstGrowth, growth);
    std::printf("  scene %d: no shot %5.1f MiB, one shot %5.1f MiB, three shots %5.1f MiB (%+.1f MiB a shot)\n", scene,
                none, one, three, growth);
  }
  std::printf("largest run with shots: %.1f MiB (goal under 200)\n", worst);
  std::printf("largest growth per extra shot: %.1f MiB (goal none: within a few MiB of noise)\n", worstGrowth);
  return failed ? 1 : 0;
}
