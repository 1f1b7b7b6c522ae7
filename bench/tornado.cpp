// What the tornado costs a frame while it holds 10 cars: its catch pass (the overlap over its
// reach, 10 held cars and 10 other colliders in it) and a whole frame with and without it, the
// difference being its ten car routines and their forces.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "hero/TornadoAbility.h"
#include "kits/traffic/Traffic.h"
#include "support/TestEngine.h"

namespace {

using namespace engine;

struct World {
  engine::testing::TestEngine t;
  TornadoAbility* tornado = nullptr;

  explicit World(bool withTornado) {
    Log::SetEnabled(false);
    GameObject::Create("Traffic").AddComponent<kit::traffic::System>();
    for (int i = 0; i < 10; ++i) {
      // Cars with a body and two tagged colliders each, floating so that only forces move them.
      GameObject& car = GameObject::Create("Car");
      car.transform().SetPosition({static_cast<float>(i % 5) * 0.15f, 0, static_cast<float>(i / 5) * 0.15f});
      car.AddComponent<Rigidbody>().SetUseGravity(false);
      car.AddComponent<kit::traffic::Vehicle>();
      for (int p = 0; p < 2; ++p) {
        GameObject& part = GameObject::Create("Part");
        part.SetTag("TrafficCar");
        part.transform().SetParent(&car.transform(), false);
        part.transform().SetLocalPosition({0, 0, p * 1.0f});
        part.AddComponent<BoxCollider>();
      }
      // Street furniture in the reach that the pass looks at and leaves.
      GameObject& post = GameObject::Create("Post");
      post.transform().SetPosition({static_cast<float>(i) - 5, 0, 6});
      post.AddComponent<BoxCollider>();
    }
    if (withTornado) {
      tornado = &GameObject::Create("Tornado").AddComponent<TornadoAbility>();
      tornado->spinDuration = 1e9f;  // held for the whole measurement
      tornado->pullRadius = 1000;    // held cars that drift stay in reach
    }
    t.Step(3);
  }
  ~World() { Log::SetEnabled(true); }
};

void TornadoCatchPass(benchmark::State& state) {
  World w(true);
  if (w.tornado->vehicles.size() != 10) state.SkipWithError("the tornado does not hold 10 cars");
  for (auto _ : state) w.tornado->CatchCars();
  state.SetLabel("10 cars held");
}
BENCHMARK(TornadoCatchPass)->Unit(benchmark::kMicrosecond);

void FrameWithTornado(benchmark::State& state) {
  World w(true);
  for (auto _ : state) w.t.Step(1);
  state.SetLabel(std::to_string(w.tornado->vehicles.size()) + " cars held");
}
BENCHMARK(FrameWithTornado)->Unit(benchmark::kMicrosecond);

void FrameWithoutTornado(benchmark::State& state) {
  World w(false);
  for (auto _ : state) w.t.Step(1);
  state.SetLabel("the same 10 cars, no tornado");
}
BENCHMARK(FrameWithoutTornado)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
