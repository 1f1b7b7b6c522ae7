// What the hero's two managers cost in the boy's scene: the skins handler's and the hero UI
// manager's own per-frame work, then 50 rounds of entering the red parked car by its ENTER CAR
// and leaving it by EXIT CAR, timing the worst frame of each round (the car copy is made in one
// frame) and counting the scene's objects before and after; last, the gameplay screen drawn at
// 1280 x 720 on the offscreen context. Prints figures; never fails on time.
// The town population's fighter spawners are held still for the rounds (--population keeps them
// running); --idle plays the rounds without pressing anything, for the scene's own worst frame.
//   bench_hero_cars [--cycles N] [--population] [--idle]
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "content/Game.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderModule.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"
#include "kits/traffic/Traffic.h"
#include "missions/spawner/vSpawnerSettings.h"
#include "missions/spawner/vZonePosition.h"
#include "support/TestEngine.h"
#include "support/Timing.h"
#include "vehicles/game/CarHandler.h"
#include "vehicles/game/TrafficCarSpawner.h"

using namespace engine;
using Clock = std::chrono::steady_clock;

namespace {

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The town population's waves, its pedestrians and the lock-on markers of their fighters come and
// go on their own.
bool OfThePopulation(const Transform& t) {
  const Transform* root = &t;
  while (root->parentRaw()) root = root->parentRaw();
  const std::string& name = root->gameObject().name();
  return name == "Town Population" || name == "Lock-On Canvas" || name.rfind("Pedestrian ", 0) == 0;
}

// Everything but the traffic and the population, which come and go on their own.
std::size_t ObjectCount() {
  std::size_t n = 0;
  for (const auto& t : FindObjectsOfType<Transform>(true))
    if (!t->GetComponentInParent<kit::traffic::Vehicle>(true) && !OfThePopulation(*t)) ++n;
  return n;
}

// The plain parked car nearest the hero, as its door trigger would hand it to the manager.
bool AtNearestParkedCar(RQ_HeroUIManager& ui, const Vector3& hero) {
  Ref<TrafficCarSpawner> best;
  for (const auto& record : FindObjectsOfType<TrafficCarSpawner>()) {
    if (record->GetComponent<kit::traffic::Vehicle>() || record->GetComponent<CarHandler>()) continue;
    if (!best || (record->transform().position() - hero).sqrMagnitude() <
                     (best->transform().position() - hero).sqrMagnitude())
      best = record;
  }
  if (!best)
    for (const auto& record : FindObjectsOfType<TrafficCarSpawner>(true))
      std::fprintf(stderr, "%s active %d traffic %d handler %d\n", record->gameObject().name().c_str(),
                   record->gameObject().activeInHierarchy(), (bool)record->GetComponent<kit::traffic::Vehicle>(),
                   (bool)record->GetComponent<CarHandler>());
  if (!best) return false;
  ui.TraficCarPos = Ref<Transform>(best->transform());
  ui.CPCTraficCarModel = best->NewTrafficCar;
  ui.PickedTraficCarModel = Ref<GameObject>(best->gameObject());
  return true;
}

// Stops every fighter spawner's countdown (each ticks by a timed call while its InitGame is set).
void HoldPopulationStill() {
  for (const auto& s : FindObjectsOfType<Corvalix::vSpawnerSettings>(true)) {
    s->InitGame = false;
    s->CancelInvoke("UpdateTimer");
  }
  for (const auto& z : FindObjectsOfType<Corvalix::vZonePosition>(true)) {
    z->InitGame = false;
    z->CancelInvoke("UpdateTimerZone");
  }
}

}  // namespace

int main(int argc, char** argv) {
  int cycles = 50;
  bool idle = false, population = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--cycles") == 0 && i + 1 < argc) cycles = std::max(1, std::atoi(argv[++i]));
    else if (std::strcmp(argv[i], "--idle") == 0) idle = true;
    else if (std::strcmp(argv[i], "--population") == 0) population = true;
  }
  Log::SetEnabled(false);
  engine::testing::TestEngine t;
  content::RegisterGame(t.engine());
  t.engine().LoadSceneNow(2);
  t.Step(100);
  auto ui = RQ_HeroUIManager::instance;
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  if (!ui || !skins || !skins->SelectedPlayer) {
    std::fprintf(stderr, "bench_hero_cars: scene 2 has no hero managers\n");
    return 1;
  }

  // The managers' own per-frame work: the skins handler's frame step (the UI manager has none).
  constexpr int kCalls = 20000;
  const auto m0 = Clock::now();
  for (int i = 0; i < kCalls; ++i) skins->Update();
  const double perFrame = Ms(Clock::now() - m0) / kCalls;
  std::printf("managers' own frame work: %.5f ms/frame (goal < 0.05)\n", perFrame);

  double frameSum = 0;
  for (int i = 0; i < 200; ++i) {
    const auto f0 = Clock::now();
    t.Step(1);
    frameSum += Ms(Clock::now() - f0);
  }
  std::printf("scene 2 frame with both managers and the full canvas: %.3f ms\n", frameSum / 200);

  // The town's fighters spawn on their own one-second countdowns, each a character made in one
  // frame (1-3 ms): held still for the rounds, so the worst frame is the car's.
  if (!population) HoldPopulationStill();

  const Vector3 home = skins->SelectedPlayer->transform().position();
  const std::size_t before = ObjectCount();
  double worst = 0, worstSum = 0, worstCpu = 0, worstCpuSum = 0;
  const int framesPerCycle = static_cast<int>(4.0 / t.frameDelta());
  std::vector<double> worstAt(static_cast<std::size_t>(framesPerCycle), 0.0);  // CPU clock, by frame of the round
  for (int c = 0; c < cycles; ++c) {
    if (!AtNearestParkedCar(*ui, home)) {
      std::fprintf(stderr, "bench_hero_cars: no parked car in round %d\n", c);
      return 1;
    }
    double cycleWorst = 0, cycleWorstCpu = 0;
    for (int f = 0; f < framesPerCycle; ++f) {
      const auto f0 = Clock::now();  // the press and the frame it lands in
      const double c0 = bench::ThreadMs();
      if (f == 0 && !idle) ui->EnterTraficCar();
      if (f == framesPerCycle / 4 && !idle) ui->ExitCurrentVehicle();
      t.Step(1);
      cycleWorst = std::max(cycleWorst, Ms(Clock::now() - f0));
      const double cpu = bench::ThreadMs() - c0;
      cycleWorstCpu = std::max(cycleWorstCpu, cpu);
      worstAt[static_cast<std::size_t>(f)] = std::max(worstAt[static_cast<std::size_t>(f)], cpu);
    }
    worst = std::max(worst, cycleWorst);
    worstSum += cycleWorst;
    worstCpu = std::max(worstCpu, cycleWorstCpu);
    worstCpuSum += cycleWorstCpu;
    skins->SelectedPlayer->transform().SetPosition(home);
  }
  const std::size_t after = ObjectCount();
  std::printf("%d %s rounds%s: worst frame %.3f ms (mean of the rounds' worst %.3f ms; goal < 4)\n", cycles,
              idle ? "idle" : "enter and exit", population ? " with the town's fighters spawning" : "", worst,
              worstSum / cycles);
  // The main thread's own time, which other processes on a busy machine do not inflate.
  std::printf("  on the main thread's clock: worst frame %.3f ms (mean of the rounds' worst %.3f ms)\n", worstCpu,
              worstCpuSum / cycles);
  // Which frames of a round cost most: the press, the copy switched on 0.5 s later, the exit
  // press, the hero back on foot 0.5 s after it, the copy removed 1.5 s after that.
  std::vector<int> order(worstAt.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::sort(order.begin(), order.end(), [&](int a, int b) { return worstAt[a] > worstAt[b]; });
  std::printf("  costliest frames of a round (frame: worst ms):");
  for (std::size_t i = 0; i < std::min<std::size_t>(5, order.size()); ++i)
    std::printf(" %d: %.3f", order[i], worstAt[static_cast<std::size_t>(order[i])]);
  std::printf(" (enter pressed at 0, exit at %d, %.0f frames a second)\n", framesPerCycle / 4, 1 / t.frameDelta());
  std::printf("scene objects before %zu, after %zu (goal: equal)\n", before, after);

  // The gameplay screen drawn: the town, the hero and the whole canvas at 1280 x 720 on the
  // offscreen context (software GL on a machine without a GPU).
  std::string error;
  auto device = gfx::Device::Create(gfx::Mode::Offscreen, 1280, 720, "bench_hero_cars", &error);
  if (!device) {
    std::printf("rendered gameplay screen: no offscreen context (%s)\n", error.c_str());
    return 0;
  }
  RenderModule::Get().SetDevice(std::move(device));
  gfx::Device& dev = RenderModule::Get().device();
  t.Step(5);  // uploads, shaders, buffers
  (void)dev.CaptureFrame();
  constexpr int kDrawn = 100;
  const auto r0 = Clock::now();
  t.Step(kDrawn);
  (void)dev.CaptureFrame();  // waits for the last frame
  const double ms = Ms(Clock::now() - r0) / kDrawn;
  std::printf("rendered gameplay screen, %s, 1280 x 720: %.1f fps (%.2f ms a frame; goal 30 fps or more)\n",
              dev.rendererName().c_str(), 1000.0 / ms, ms);
  return 0;
}
