// What the shark and fish modes add to a frame: the sharks and fish the modes put in the water
// (trigger volumes with their health and catch components, nothing per frame of their own) and a
// frame of a small world with and without them.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "hero/qvHealthController.h"
#include "minigames/modes/RQ_BoatModeController.h"
#include "minigames/modes/RQ_FishModeController.h"
#include "minigames/rides/FishBehavior.h"
#include "support/TestEngine.h"
#include "vehicles/game/TrafficCarSpawner.h"

namespace {

using namespace engine;

std::vector<Ref<Transform>> Ring(int n, float radius) {
  std::vector<Ref<Transform>> points;
  for (int i = 0; i < n; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
    GameObject& p = GameObject::Create("Point");
    p.transform().SetPosition({radius * std::cos(a), 0, radius * std::sin(a)});
    points.emplace_back(p.transform());
  }
  return points;
}

struct World {
  engine::testing::TestEngine t;

  explicit World(bool withModes) {
    Log::SetEnabled(false);
    // Something moving in the water for the broadphase to pair against.
    for (int i = 0; i < 20; ++i) {
      GameObject& body = GameObject::Create("Swimmer");
      body.transform().SetPosition({static_cast<float>(i) * 3 - 30, 0, 5});
      body.AddComponent<BoxCollider>();
      body.AddComponent<Rigidbody>().SetUseGravity(false);
    }
    if (!withModes) {
      t.Step(3);
      return;
    }
    GameObject& shark = GameObject::Create("Shark");
    auto& box = shark.AddComponent<BoxCollider>();
    box.SetIsTrigger(true);
    box.SetSize({3, 2.5f, 5});
    auto& health = shark.AddComponent<com::tarvel::games::qvHealthController>();
    shark.AddComponent<TrafficCarSpawner>()._qvHealthController = Ref<com::tarvel::games::qvHealthController>(health);
    shark.AddComponent<FishBehavior>();
    shark.SetActive(false);
    auto& boats = GameObject::Create("Boat Mode").AddComponent<RQ_BoatModeController>();
    boats.boatPrefab = Ref<GameObject>(shark);
    boats.spawnPoints = Ring(6, 22);

    GameObject& fish = GameObject::Create("Fish");
    auto& sphere = fish.AddComponent<SphereCollider>();
    sphere.SetIsTrigger(true);
    sphere.SetRadius(1.6f);
    fish.AddComponent<FishBehavior>();
    fish.SetActive(false);
    auto& fishes = GameObject::Create("Fish Mode").AddComponent<RQ_FishModeController>();
    fishes.fishPrefab = Ref<GameObject>(fish);
    fishes.spawnPoints = Ring(8, 14);
    t.Step(1);
    // As in the town: the mode's own set and the boat ride's.
    boats.EnterBoatMode();
    boats.SpawnBoats();
    fishes.SpawnCrocodileFishes();
    t.Step(3);
  }
  ~World() { Log::SetEnabled(true); }
};

void Frame(benchmark::State& state) {
  World w(state.range(0) != 0);
  for (auto _ : state) w.t.Step(1);
  state.SetLabel(state.range(0) ? "12 sharks and 8 fish in the water" : "without the modes");
}
BENCHMARK(Frame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
