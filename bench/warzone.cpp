// The warzone at full strength in the populated town, headless: 30 soldiers ashore firing at the
// post plus 60 pedestrians (pool 60, built at once), for N frames. Prints the cost per frame of
// that population (the frame minus the same town's frame without it, in the same run) as mean and
// p95, and its shares: the pedestrians, the soldiers' agents and clips (the same soldiers holding
// fire), and their fire (bullets' physics and the burst timers). Goal: mean under 1 ms.
// Usage: bench_warzone [--frames N]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <vector>

#include "bench/support/Timing.h"
#include "content/prefabs/world/TownPopulation.h"
#include "content/prefabs/world/WarzoneCraft.h"
#include "content/town/Town.h"
#include "content/town/TownPlaces.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "missions/warzone/SoldierBehavior.h"
#include "missions/warzone/WarzoneHandler.h"
#include "missions/world/PedestrianManager.h"

using namespace engine;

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
  engine.SetBuildList({{"Town", [mode] {
                          content::Town& town = content::BuildTown();
                          GameObject& hero = GameObject::Create("Hero");
                          if (auto start = town.Place(content::places::kWarzoneTarget))
                            hero.transform().SetPosition(start->position() + Vector3(0, 0, 20));
                          auto& skins = GameObject::Create("Skins").AddComponent<RQ_HeroPlayerSkinsHandler>();
                          skins.SetEnabled(false);
                          skins.SelectedPlayer = Ref<GameObject>(hero);
                          if (mode != Mode::Empty) content::BuildTownPopulation(town, hero);
                          if (mode == Mode::SoldiersHoldFire || mode == Mode::Full) Soldiers(town, mode == Mode::Full);
                        }}});
  engine.LoadSceneNow(0);
  engine.Frame(0.02);
  if (mode != Mode::Empty) {
    PedestrianManager& m = *PedestrianManager::instance;
    m.poolSize = 60;
    m.StopAllRoutines();
    m.StartRoutine(m.StartDelay(0));
  }
  engine.Frame(0.02);
  for (const auto& s : FindObjectsOfType<SoldierBehavior>())
    s->DisembarkToPosition(s->transform().position() + Vector3(0, 0, 4));
  for (int i = 0; i < 300; ++i) engine.Frame(0.02);  // ashore, posed and into their bursts
  std::vector<double> ms;
  for (int i = 0; i < frames; ++i) ms.push_back(bench::CpuMs([&] { engine.Frame(0.02); }));
  if (mode == Mode::Full) {
    int firing = 0;
    for (const auto& s : FindObjectsOfType<SoldierBehavior>()) firing += s->isShooting || s->isReloading;
    std::printf("soldiers in their fire cycle: %d/%d\n", firing, kSoldiers);
  }
  return ms;
}

double Mean(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0) / v.size(); }
double P95(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(v.size() * 0.95)];
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 1000;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) {
      frames = std::atoi(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: %s [--frames N]\n", argv[0]);
      return 2;
    }
  }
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
