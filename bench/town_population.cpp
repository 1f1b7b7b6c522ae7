// The town's population headless: 60 pedestrians (pool 60, built at once) walking round the
// player with the park spawners, drones and harbour helicopters, for N frames. Prints the cost
// per frame of that population (the frame minus the same town's frame without it, in the same
// run) as mean and p95, and the share of the agents (the same walkers with their AI off,
// walking the crowd only). Goal: mean under 1 ms. The warzone's soldiers are not in the town yet.
// Usage: bench_town_population [--frames N]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <vector>

#include "abilities/ai/qvControlAI.h"
#include "bench/support/Timing.h"
#include "content/prefabs/world/TownPopulation.h"
#include "content/town/Town.h"
#include "content/town/TownPlaces.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "kits/character/BehaviourController.h"
#include "kits/character/WaypointArea.h"
#include "missions/world/PedestrianManager.h"

using namespace engine;

namespace {

enum class Mode { Empty, Agents, Full };

std::vector<double> Frames(Mode mode, int frames) {
  EngineConfig config;
  Engine engine(config);
  engine.SetBuildList({{"Town", [mode] {
                          content::Town& town = content::BuildTown();
                          GameObject& hero = GameObject::Create("Hero");
                          if (auto start = town.Place(content::places::kPlayerStart))
                            hero.transform().SetPosition(start->position());
                          auto& skins = GameObject::Create("Skins").AddComponent<RQ_HeroPlayerSkinsHandler>();
                          skins.SetEnabled(false);
                          skins.SelectedPlayer = Ref<GameObject>(hero);
                          if (mode != Mode::Empty) content::BuildTownPopulation(town, hero);
                        }}});
  engine.LoadSceneNow(0);
  engine.Frame(0.02);
  if (mode != Mode::Empty) {
    // The pool at once, 60 strong.
    PedestrianManager& m = *PedestrianManager::instance;
    m.poolSize = 60;
    m.StopAllRoutines();
    m.StartRoutine(m.StartDelay(0));
    for (int i = 0; i < 5; ++i) engine.Frame(0.02);
    if (mode == Mode::Agents) {
      int k = 0;
      for (const auto& p : m.pooledPedestrians) {
        if (!p || !p->activeSelf()) continue;
        if (auto ai = p->GetComponent<com::tarvel::games::qvControlAI>()) ai->SetEnabled(false);
        if (auto fsm = p->GetComponent<kit::chr::BehaviourController>()) fsm->SetEnabled(false);
        if (auto agent = p->GetComponent<NavMeshAgent>()) {
          const auto& area = m.waypointAreas[k++ % m.waypointAreas.size()];
          if (!area->waypoints.empty()) agent->SetDestination(area->waypoints.front().point->position());
        }
      }
    }
  }
  for (int i = 0; i < 60; ++i) engine.Frame(0.02);
  std::vector<double> ms;
  for (int i = 0; i < frames; ++i) ms.push_back(bench::CpuMs([&] { engine.Frame(0.02); }));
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
  const std::vector<double> empty = Frames(Mode::Empty, frames), agents = Frames(Mode::Agents, frames),
                            full = Frames(Mode::Full, frames);
  std::vector<double> cost(frames);
  for (int i = 0; i < frames; ++i) cost[i] = full[i] - Mean(empty);
  const double mean = Mean(cost), agentShare = Mean(agents) - Mean(empty);
  std::printf("town frame without the population: mean %.3f ms\n", Mean(empty));
  std::printf("population (60 pedestrians, spawners, drones, helicopters): mean %.3f ms, p95 %.3f ms per frame (goal: mean < 1 ms)\n",
              mean, P95(cost));
  std::printf("  agents walking alone: %.3f ms (%.0f%%); AI, physics and game code the rest\n", agentShare,
              mean > 0 ? 100 * agentShare / mean : 0);
  return 0;
}
