// The town's population headless: 60 pedestrians (pool 60, built at once) walking round the
// player with the park spawners, drones and harbour helicopters, for N frames. Prints the cost
// per frame of that population (the frame minus the same town's frame without it, in the same
// run) as mean and p95, and the share of the agents (the same walkers with their AI off,
// walking the crowd only). Goal: mean under 1 ms. The warzone's soldiers are not in the town yet.
// Usage: bench_town_population [--frames N]
#include <cstdio>
#include <vector>

#include "abilities/ai/qvControlAI.h"
#include "bench/support/PopulatedTown.h"
#include "content/town/TownPlaces.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "kits/character/BehaviourController.h"
#include "kits/character/WaypointArea.h"
#include "missions/world/PedestrianManager.h"

using namespace engine;
using bench::Mean;
using bench::P95;

namespace {

enum class Mode { Empty, Agents, Full };

std::vector<double> Frames(Mode mode, int frames) {
  EngineConfig config;
  Engine engine(config);
  bench::LoadTown(engine, {content::places::kPlayerStart, Vector3::zero, mode != Mode::Empty, {}});
  if (mode == Mode::Agents) {
    PedestrianManager& m = *PedestrianManager::instance;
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
  for (int i = 0; i < 60; ++i) engine.Frame(0.02);
  return bench::TimeFrames(engine, frames);
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = bench::FramesArg(argc, argv, 1000);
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
