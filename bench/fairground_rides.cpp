// What the fairground's rides add to a frame of the free-roam town (goal under 0.1 ms): the boy's
// scene headless, frames with every ride's props hidden (the hero elsewhere) against frames with
// every ride's props shown and wandering, as if the hero stood at all of them at once.
// Usage: bench_fairground_rides [--frames N]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "bench/support/Timing.h"
#include "content/Game.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "minigames/rides/CircularMovement.h"
#include "minigames/rides/JhulaRide.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

double ThreadMs() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double MedianFrameMs(engine::testing::TestEngine& t, int frames) {
  std::vector<double> ms;
  for (int i = 0; i < frames; ++i) {
    const double t0 = ThreadMs();
    t.Step(1);
    ms.push_back(ThreadMs() - t0);
  }
  return bench::Median(ms);
}

void ShowProps(bool on) {
  for (const auto& ride : FindObjectsOfType<JhulaRide>(true))
    for (const auto& prop : ride->jhulaObjects)
      if (prop) prop->SetActive(on);
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 300;
  for (int i = 1; i + 1 < argc; ++i)
    if (!std::strcmp(argv[i], "--frames")) frames = std::atoi(argv[i + 1]);
  Log::SetEnabled(false);
  engine::testing::TestEngine t;
  content::RegisterGame(t.engine());
  t.engine().LoadSceneNow(2);
  t.Step(30);

  double hidden = 0, shown = 0;
  // Interleaved rounds: the machine's load changes over a run.
  constexpr int kRounds = 5;
  std::vector<double> diffs;
  for (int r = 0; r < kRounds; ++r) {
    ShowProps(false);
    t.Step(5);
    const double a = MedianFrameMs(t, frames);
    ShowProps(true);
    t.Step(5);
    const double b = MedianFrameMs(t, frames);
    hidden += a / kRounds;
    shown += b / kRounds;
    diffs.push_back(b - a);
  }
  const auto movers = FindObjectsOfType<CircularMovement>(true).size();
  const auto rides = FindObjectsOfType<JhulaRide>(true).size();
  std::printf("fairground: %zu rides, %zu wandering props\n", rides, movers);
  std::printf("town frame, props hidden: %.3f ms (median of %d frames, mean of %d rounds)\n", hidden, frames, kRounds);
  std::printf("town frame, every ride's props shown: %.3f ms\n", shown);
  std::printf("props' cost per frame: %.4f ms median over rounds (goal < 0.1)\n", bench::Median(diffs));
  return 0;
}
