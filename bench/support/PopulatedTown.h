#pragma once
// The populated-town set-up the town benchmarks share: the town with a stand-in hero (the skins
// handler pointing at him, disabled), optionally its population with the pedestrian pool filled
// at once, and the frame loop and figures they report.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <numeric>
#include <string_view>
#include <vector>

#include "bench/support/Timing.h"
#include "content/prefabs/world/TownPopulation.h"
#include "content/town/Town.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "missions/world/PedestrianManager.h"

namespace bench {

struct TownSetup {
  std::string_view heroPlace;       // a town place name
  engine::Vector3 heroOffset;       // from that place
  bool populate = false;            // the town population with 60 pedestrians at once
  std::function<void(content::Town&)> extra;  // more of the scene, built with the town
};

// Loads the town as scene 0 of `engine` and runs one frame (and five more for a populated town,
// so the pool is out).
inline void LoadTown(engine::Engine& engine, const TownSetup& setup) {
  engine.SetBuildList({{"Town", [setup] {
                          content::Town& town = content::BuildTown();
                          engine::GameObject& hero = engine::GameObject::Create("Hero");
                          if (auto at = town.Place(setup.heroPlace))
                            hero.transform().SetPosition(at->position() + setup.heroOffset);
                          auto& skins = engine::GameObject::Create("Skins").AddComponent<RQ_HeroPlayerSkinsHandler>();
                          skins.SetEnabled(false);
                          skins.SelectedPlayer = engine::Ref<engine::GameObject>(hero);
                          if (setup.populate) content::BuildTownPopulation(town, hero);
                          if (setup.extra) setup.extra(town);
                        }}});
  engine.LoadSceneNow(0);
  engine.Frame(0.02);
  if (!setup.populate || !PedestrianManager::instance) return;
  PedestrianManager& m = *PedestrianManager::instance;
  m.poolSize = 60;
  m.StopAllRoutines();
  m.StartRoutine(m.StartDelay(0));
  // The first pass places a few walkers a frame: let it finish.
  for (int i = 0; i < 5 || (m.passRunning() && i < 200); ++i) engine.Frame(0.02);
}

// CPU milliseconds of each of `frames` frames.
inline std::vector<double> TimeFrames(engine::Engine& engine, int frames) {
  std::vector<double> ms;
  ms.reserve(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) ms.push_back(CpuMs([&] { engine.Frame(0.02); }));
  return ms;
}

inline double Mean(const std::vector<double>& v) {
  return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
}

inline double P95(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(static_cast<double>(v.size()) * 0.95)];
}

// "--frames N" or the default; anything else prints the usage and exits with 2.
inline int FramesArg(int argc, char** argv, int fallback) {
  int frames = fallback;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) {
      frames = std::max(1, std::atoi(argv[++i]));
    } else {
      std::fprintf(stderr, "usage: %s [--frames N]\n", argv[0]);
      std::exit(2);
    }
  }
  return frames;
}

}  // namespace bench
