// Taking and leaving every ride and mode of the skins handler in the boy's scene, 100 times
// each: the helicopter, the three water creatures, the boat, the four mini-games, the two
// driving challenges, the tank mission and a teleport. Counts the scene's objects and the
// resident memory before and after, and times the worst frame of a switch. Prints figures;
// never fails on time.
//   bench_modes_rides [--cycles N] [--only NAME] [--profile K]
//   (NAME: one switch, e.g. "warzone"; --profile: where the K slowest switch frames' time went,
//   from the engine's frame profile, with Bullet's own zones as "bullet ...", which makes every
//   frame a little slower)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/Game.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameProfile.h"
#include "engine/core/Log.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "kits/traffic/Traffic.h"
#include "support/ModeSwitches.h"
#include "support/TestEngine.h"
#include "support/Timing.h"

#include <LinearMath/btQuickprof.h>

using namespace engine;
using Clock = std::chrono::steady_clock;
using Skins = RQ_HeroPlayerSkinsHandler;

namespace {

constexpr int kWalkers = 10;  // the pedestrians' layer

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Everything but the traffic and the walkers, which come and go on their own.
std::size_t ObjectCount() {
  std::size_t n = 0;
  for (const auto& t : FindObjectsOfType<Transform>(true))
    if (!t->GetComponentInParent<kit::traffic::Vehicle>(true) && t->root().gameObject().layer() != kWalkers) ++n;
  return n;
}

long ResidentKB() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * 4;
}

using Switch = bench::ModeSwitch;

// Bullet's profile zones, nested, into the frame profile.
std::vector<std::pair<const char*, Clock::time_point>> btZones;
void BtEnter(const char* name) { btZones.emplace_back(name, Clock::now()); }
void BtLeave() {
  if (btZones.empty()) return;
  auto [name, t0] = btZones.back();
  btZones.pop_back();
  if (FrameProfile::On()) FrameProfile::Add(std::string("bullet ") + name, Ms(Clock::now() - t0));
}

struct SlowFrame {
  std::string name;  // the switch, with "in" or "out"
  double ms;
  std::vector<std::pair<std::string, double>> where;
};

}  // namespace

int main(int argc, char** argv) {
  int cycles = 100;
  std::string only;
  int profile = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--cycles") == 0 && i + 1 < argc) cycles = std::max(1, std::atoi(argv[++i]));
    if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) only = argv[++i];
    if (std::strcmp(argv[i], "--profile") == 0 && i + 1 < argc) profile = std::max(1, std::atoi(argv[++i]));
  }
  std::vector<Switch> switches = bench::ModeSwitches(only, "bench_modes_rides");
  if (switches.empty()) return 2;
  // The bench's own samples are made and written through before the town loads: grown as they
  // fill, they would count in the figure, and sit among the town's blocks.
  constexpr int kAfter = 5;
  const int framesPerSwitch = static_cast<int>(1.0 / engine::testing::TestEngineOptions{}.frameDelta) + 3;
  std::vector<double> worst(switches.size(), 0);
  std::vector<std::vector<double>> switchCpu(switches.size()), afterCpu(switches.size()), otherCpu(switches.size());
  std::vector<std::vector<double>> callCpu(switches.size());  // the enter or leave call alone
  std::vector<long> added(switches.size(), 0);  // objects left behind, by switch
  for (std::size_t k = 0; k < switches.size(); ++k)
    for (auto [v, n] : {std::pair{&switchCpu[k], 2}, {&callCpu[k], 2}, {&afterCpu[k], 2 * kAfter},
                        {&otherCpu[k], 2 * framesPerSwitch}}) {
      v->assign(static_cast<std::size_t>(cycles) * n, 0);
      v->clear();
    }
  Log::SetEnabled(false);
  engine::testing::TestEngine t;
  content::RegisterGame(t.engine());
  t.engine().LoadSceneNow(2);
  t.Step(100);
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  if (!skins || !skins->SelectedPlayer) {
    std::fprintf(stderr, "bench_modes_rides: scene 2 has no skins handler\n");
    return 1;
  }
  const Vector3 home = skins->SelectedPlayer->transform().position();
  // One warm-up round: first uses make what stays (the duck gun, the one set of mission copies).
  // About a second a switch, but not a whole one: the town's spawners tick every second, and a
  // whole second would land each of their ticks on the same frame of every switch.
  for (const Switch& sw : switches) {
    sw.enter(*skins);
    t.Step(framesPerSwitch);
    sw.leave(*skins);
    t.Step(framesPerSwitch);
    skins->SelectedPlayer->transform().SetPosition(home);
  }
  // The town fills until a minute in, when the pedestrian pool is built (50 walkers with their
  // bodies, about 0.7 MB): measure from after it.
  t.Step(static_cast<int>(std::max(12.0, 80.0 - Time::time()) / t.frameDelta()));
  const std::size_t before = ObjectCount();
  const long rssBefore = ResidentKB();
  std::vector<SlowFrame> slow;  // with --profile: the slowest switch frames, slowest first
  std::map<std::string, double> total;  // with --profile: by label over all switch frames
  long profiled = 0;
  slow.reserve(static_cast<std::size_t>(profile) + 1);
  FrameProfile::SetOn(profile > 0);
  if (profile > 0) {
    btSetCustomEnterProfileZoneFunc(BtEnter);
    btSetCustomLeaveProfileZoneFunc(BtLeave);
  }
  FrameProfile::Take();
  // By switch: the switch frames (enter and leave) on the wall and the main thread's clocks, the
  // five frames after each (where work put off from the switch frame lands) and the others.
  for (int c = 0; c < cycles; ++c) {
    for (std::size_t k = 0; k < switches.size(); ++k) {
      const std::size_t objects = ObjectCount();
      for (int f = 0; f < framesPerSwitch * 2; ++f) {
        const auto f0 = Clock::now();  // the switch and the frame it lands in
        if (profile > 0) FrameProfile::Take();  // the last frame's labels
        const double c0 = bench::ThreadMs();
        if (f == 0 || f == framesPerSwitch) {
          const double s0 = bench::ThreadMs();
          (f == 0 ? switches[k].enter : switches[k].leave)(*skins);
          callCpu[k].push_back(bench::ThreadMs() - s0);
          if (profile > 0) FrameProfile::Add("switch call", callCpu[k].back());
        }
        t.Step(1);
        const double cpu = bench::ThreadMs() - c0;
        const int since = f % framesPerSwitch;
        if (since == 0) {
          worst[k] = std::max(worst[k], Ms(Clock::now() - f0));
          switchCpu[k].push_back(cpu);
          auto where = profile > 0 ? FrameProfile::Take() : std::vector<std::pair<std::string, double>>{};
          for (const auto& [label, ms] : where) total[label] += ms;
          profiled += profile > 0;
          if (profile > 0 && (static_cast<int>(slow.size()) < profile || cpu > slow.back().ms)) {
            slow.push_back({std::string(switches[k].name) + (f == 0 ? " in" : " out"), cpu, std::move(where)});
            std::sort(slow.begin(), slow.end(), [](const SlowFrame& a, const SlowFrame& b) { return a.ms > b.ms; });
            if (static_cast<int>(slow.size()) > profile) slow.pop_back();
          }
        } else {
          (since <= kAfter ? afterCpu : otherCpu)[k].push_back(cpu);
        }
      }
      skins->SelectedPlayer->transform().SetPosition(home);
      added[k] += static_cast<long>(ObjectCount()) - static_cast<long>(objects);
    }
  }
  FrameProfile::SetOn(false);
  t.Step(static_cast<int>(12 / t.frameDelta()));  // ramps and left cars go on their timers
  const std::size_t after = ObjectCount();
  const long rssAfter = ResidentKB();
  auto Max = [](const std::vector<double>& v) { return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()); };
  double overall = 0, overallCpu = 0, town = 0;
  std::printf("%-16s %8s %8s %8s %8s %8s %8s %8s %8s %8s %7s\n", "switch", "worst", "cpu", "median", "p99", "call",
              "c.med", "next5", "others", "o.worst", "left");
  for (std::size_t k = 0; k < switches.size(); ++k) {
    std::printf("%-16s %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f %7ld\n", switches[k].name, worst[k],
                Max(switchCpu[k]), bench::Median(switchCpu[k]), bench::Percentile(switchCpu[k], 0.99), Max(callCpu[k]),
                bench::Median(callCpu[k]),
                Max(afterCpu[k]), bench::Median(otherCpu[k]), Max(otherCpu[k]), added[k]);
    overall = std::max(overall, worst[k]);
    overallCpu = std::max(overallCpu, Max(switchCpu[k]));
    town = std::max(town, Max(otherCpu[k]));
  }
  std::printf("  ms. worst: the worst switch frame (wall clock); cpu: the same on the main thread's clock, as are\n"
              "  the rest; median, p99: of the switch frames; call, c.med: the worst and the median of the enter or\n"
              "  leave call alone (inside the switch frame, the rest of which is the town's own frame);\n"
              "  next5: the worst of the five frames after a switch;\n"
              "  others, o.worst: the median and the worst of the frames in between; left: objects left behind\n");
  std::printf("%d cycles of %zu switches: worst switch frame %.3f ms, on the main thread's clock %.3f ms (goal < 4); "
              "worst frame in between %.3f ms\n",
              cycles, switches.size(), overall, overallCpu, town);
  std::printf("scene objects before %zu, after %zu (goal: equal)\n", before, after);
  std::printf("resident memory before %ld kB, after %ld kB, growth %ld kB (goal < 1024)\n", rssBefore, rssAfter,
              rssAfter - rssBefore);
  if (profiled > 0) {
    std::vector<std::pair<std::string, double>> mean(total.begin(), total.end());
    std::sort(mean.begin(), mean.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::printf("an average switch frame:\n");
    for (std::size_t i = 0; i < mean.size() && i < 30; ++i)
      std::printf("  %8.3f  %s\n", mean[i].second / static_cast<double>(profiled), mean[i].first.c_str());
  }
  for (const SlowFrame& s : slow) {
    std::printf("%s: %.3f ms\n", s.name.c_str(), s.ms);
    int shown = 0;
    for (const auto& [label, ms] : s.where) {
      if (ms < 0.01 || shown >= 60) break;
      std::printf("  %8.3f  %s\n", ms, label.c_str());
      ++shown;
    }
  }
  return 0;
}
