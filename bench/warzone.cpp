// The warzone at full strength in the populated town, headless: 30 soldiers ashore firing at the
// post plus 60 pedestrians (pool 60, built at once), for N frames. Prints the cost per frame of
// that population (the frame minus the same town's frame without it, in the same run) as mean and
// p95, and its shares: the pedestrians, the soldiers' agents and clips (the same soldiers holding
// fire), and their fire (bullets' physics and the burst timers). Goal: mean under 1 ms.
// Usage: bench_warzone [--frames N]
#include <cstdio>
#include <vector>

#include "bench/support/PopulatedTown.h"
#include "content/prefabs/world/WarzoneCraft.h"
#include "content/town/Town.h"
#include "content/town/TownPlaces.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "missions/warzone/SoldierBehavior.h"
#include "missions/warzone/WarzoneHandler.h"

using namespace engine;
using bench::Mean;
using bench::P95;

namespace {

enum class Mode { Empty, Pedestrians, SoldiersHoldFire, Full };
constexpr int kSoldiers = 30;

void Soldiers(content::Town& town, bool fire) {
  Ref<Transform> target = town.Place(content::places::kWarzoneTarget);
  if (!target) return;
  GameObject& post = GameObject::Create("Warzone Post");
  post.transform().SetPosition(target->position());
  auto& handler = GameObject::Create("Warzone").AddComponent<WarzoneHandler>();
  handler.globalTarget = Ref<Transform>(post.transform());
  handler.maxSoldiers = kSoldiers;
  GameObject& holder = GameObject::Create("Templates");
  const content::WarzoneTemplates templates = content::BuildWarzoneTemplates(holder.transform(), nullptr);
  for (int i = 0; i < kSoldiers; ++i) {
    // In two ranks along the upper shore, each walking a few metres towards the post.
    const Vector3 at(200 + (i % 15) * 12.0f, 1, -122 - (i / 15) * 6.0f);
    GameObject& s = Instantiate(*templates.soldier, at, Quaternion::identity);
    if (!fire) s.GetComponent<SoldierBehavior>()->bulletPrefab = {};
    s.SetActive(true);
  }
}

std::vector<double> Frames(Mode mode, int frames) {
  EngineConfig config;
  Engine engine(config);
  bench::LoadTown(engine, {content::places::kWarzoneTarget, Vector3(0, 0, 20), mode != Mode::Empty, [mode](content::Town& town) {
                             if (mode == Mode::SoldiersHoldFire || mode == Mode::Full) Soldiers(town, mode == Mode::Full);
                           }});
  engine.Frame(0.02);
  for (const auto& s : FindObjectsOfType<SoldierBehavior>())
    s->DisembarkToPosition(s->transform().position() + Vector3(0, 0, 4));
  for (int i = 0; i < 300; ++i) engine.Frame(0.02);  // ashore, posed and into their bursts
  std::vector<double> ms = bench::TimeFrames(engine, frames);
  if (mode == Mode::Full) {
    int firing = 0;
    for (const auto& s : FindObjectsOfType<SoldierBehavior>()) firing += s->isShooting || s->isReloading;
    std::printf("soldiers in their fire cycle: %d/%d\n", firing, kSoldiers);
  }
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = bench::FramesArg(argc, argv, 1000);
  Log::SetConsole(false);
  Log::SetEnabled(false);
  const std::vector<double> empty = Frames(Mode::Empty, frames), walkers = Frames(Mode::Pedestrians, frames),
                            holding = Frames(Mode::SoldiersHoldFire, frames), full = Frames(Mode::Full, frames);
  std::vector<double> cost(frames);
  for (int i = 0; i < frames; ++i) cost[i] = full[i] - Mean(empty);
  const double mean = Mean(cost), pedestrians = Mean(walkers) - Mean(empty), soldiers = Mean(holding) - Mean(walkers),
               fire = Mean(full) - Mean(holding);
  auto share = [&](double v) { return mean > 0 ? 100 * v / mean : 0.0; };
  std::printf("town frame without the population: mean %.3f ms\n", Mean(empty));
  std::printf("warzone wave (30 soldiers firing) + 60 pedestrians: mean %.3f ms, p95 %.3f ms per frame (goal: mean < 1 ms)\n",
              mean, P95(cost));
  std::printf("  pedestrians (agents, AI, physics): %.3f ms (%.0f%%)\n", pedestrians, share(pedestrians));
  std::printf("  soldiers' agents, clips and timers: %.3f ms (%.0f%%)\n", soldiers, share(soldiers));
  std::printf("  soldiers' fire (bullets' physics, shots): %.3f ms (%.0f%%)\n", fire, share(fire));
  return 0;
}
