// Per-frame dispatch cost of 10,000 behaviours and the cost of 100,000, 200,000 and 400,000
// routine resumes.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "bench/support/Timing.h"

using namespace engine;

namespace {

using bench::Median;
using bench::CpuMs;
using bench::TimeMs;

class Ticker : public Behaviour {
  ENGINE_COMPONENT(Ticker, Behaviour)
 public:
  int n = 0;
  void Update() override { ++n; }
};

class Sleeper : public Behaviour {
  ENGINE_COMPONENT(Sleeper, Behaviour)
 public:
  long long resumes = 0;
  Routine Loop() {
    while (true) {
      ++resumes;
      co_await NextFrame{};
    }
  }
};

}  // namespace

int main() {
  Log::SetConsole(false);
  {
    Engine e;
    for (int i = 0; i < 10000; ++i) GameObject::Create("t").AddComponent<Ticker>();
    e.Frame(0.02);  // starts
    std::vector<double> frames;
    for (int i = 0; i < 200; ++i) frames.push_back(TimeMs([&] { e.Frame(0.02); }));
    std::printf("frame with 10,000 updating behaviours: median %.3f ms (goal < 0.2 ms)\n", Median(frames));
  }
  // Resumes at three counts, 100 routines a host: the cost grows with the count, no faster.
  // Thread CPU time, and the counts taken in turn over several rounds, so a loaded machine
  // moves all three alike.
  const int counts[] = {100000, 200000, 400000};
  constexpr int kRounds = 3;
  std::vector<double> rounds[3];
  for (int r = 0; r < kRounds; ++r)
    for (int c = 0; c < 3; ++c) {
      Engine e;
      for (int i = 0; i < counts[c] / 100; ++i) {
        auto& s = GameObject::Create("s").AddComponent<Sleeper>();
        for (int k = 0; k < 100; ++k) s.StartRoutine(s.Loop());
      }
      e.Frame(0.02);
      std::vector<double> frames;
      for (int i = 0; i < 50; ++i) frames.push_back(CpuMs([&] { e.Frame(0.02); }));
      rounds[c].push_back(Median(frames));
    }
  double ms[3] = {};
  for (int c = 0; c < 3; ++c) {
    ms[c] = Median(rounds[c]);
    std::printf("frame resuming %d,000 routines: median %.3f ms of CPU%s\n", counts[c] / 1000, ms[c],
                c == 0 ? " (goal < 5 ms)" : "");
  }
  std::printf("resumes, 400,000 against 100,000: %.2fx (goal < 4.4x: linear)\n", ms[0] > 0 ? ms[2] / ms[0] : 0);
  return 0;
}
