// The boy's town left to run on its own (traffic, walkers, spawners, fighters) with the hero
// standing at the start: the median and the worst frame on the main thread's clock, and for
// the slowest frames where their time went (by pass, module and component type, from the
// engine's frame profile). For finding the spikes of ordinary frames; prints, never fails.
//   bench_town_frames [--seconds S] [--top N] [--plain]   (--plain: no profile, timings only)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/Timing.h"
#include "content/Game.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameProfile.h"
#include "engine/core/Log.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

struct SlowFrame {
  int frame;
  double ms;
  std::vector<std::pair<std::string, double>> where;
};

}  // namespace

int main(int argc, char** argv) {
  double seconds = 60;
  int top = 8;
  bool plain = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) seconds = std::max(1.0, std::atof(argv[++i]));
    if (std::strcmp(argv[i], "--top") == 0 && i + 1 < argc) top = std::max(1, std::atoi(argv[++i]));
    if (std::strcmp(argv[i], "--plain") == 0) plain = true;
  }
  Log::SetEnabled(false);
  engine::testing::TestEngine t;
  content::RegisterGame(t.engine());
  t.engine().LoadSceneNow(2);
  t.Step(static_cast<int>(12 / t.frameDelta()));  // the town fills up: spawners, traffic, walkers
  FrameProfile::SetOn(!plain);
  FrameProfile::Take();
  const int frames = static_cast<int>(seconds / t.frameDelta());
  std::vector<double> cpu;
  std::vector<SlowFrame> slow;  // the slowest, slowest first
  std::map<std::string, double> total;  // by label over the whole run
  for (int f = 0; f < frames; ++f) {
    const double c0 = bench::ThreadMs();
    t.Step(1);
    const double ms = bench::ThreadMs() - c0;
    cpu.push_back(ms);
    auto where = FrameProfile::Take();
    for (const auto& [label, ms] : where) total[label] += ms;
    if (static_cast<int>(slow.size()) < top || ms > slow.back().ms) {
      slow.push_back({f, ms, std::move(where)});
      std::sort(slow.begin(), slow.end(), [](const SlowFrame& a, const SlowFrame& b) { return a.ms > b.ms; });
      if (static_cast<int>(slow.size()) > top) slow.pop_back();
    }
  }
  FrameProfile::SetOn(false);
  std::printf("%d frames of the town (%s): median %.3f ms, p99 %.3f ms, worst %.3f ms on the main thread's clock\n",
              frames, plain ? "no profile" : "profiled, so a little slower", bench::Median(cpu),
              bench::Percentile(cpu, 0.99), bench::Percentile(cpu, 1.0));
  if (plain) return 0;
  std::vector<std::pair<std::string, double>> mean(total.begin(), total.end());
  std::sort(mean.begin(), mean.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  std::printf("an average frame:\n");
  for (std::size_t i = 0; i < mean.size() && i < 24; ++i)
    std::printf("  %8.3f  %s\n", mean[i].second / frames, mean[i].first.c_str());
  for (const SlowFrame& s : slow) {
    std::printf("frame %d: %.3f ms\n", s.frame, s.ms);
    int shown = 0;
    for (const auto& [label, ms] : s.where) {
      if (ms < 0.05 || shown >= 14) break;
      std::printf("  %8.3f  %s\n", ms, label.c_str());
      ++shown;
    }
  }
  return 0;
}
