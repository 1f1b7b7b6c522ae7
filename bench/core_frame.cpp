// Per-frame dispatch cost of 10,000 behaviours and the cost of 100,000 routine resumes.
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
  {
    Engine e;
    std::vector<Sleeper*> hosts;
    for (int i = 0; i < 1000; ++i) {
      auto& s = GameObject::Create("s").AddComponent<Sleeper>();
      for (int k = 0; k < 100; ++k) s.StartRoutine(s.Loop());
    }
    e.Frame(0.02);
    std::vector<double> frames;
    for (int i = 0; i < 50; ++i) frames.push_back(TimeMs([&] { e.Frame(0.02); }));
    std::printf("frame resuming 100,000 routines: median %.3f ms (goal < 5 ms)\n", Median(frames));
  }
  return 0;
}
