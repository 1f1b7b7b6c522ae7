// Motorcycles: what a physics step of ten ridden toolkit motorcycles costs (the core's step,
// both wheel colliders with their sub-steps, frictions, skid marks, sound and smoke, and the
// frame's effects), and what rebuilding a full skid-mark ring of 1,024 sections costs.
//
// Usage: bench_motorcycles [--bikes 10] [--steps 1000]
// Prints: bikes=… steps=… ms_per_step=… (ten bikes less the empty scene) ring_rebuild_ms=…
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "content/prefabs/vehicles/ToolkitMotorcycle.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "support/TestEngine.h"
#include "support/Timing.h"
#include "vehicles/motorcycle/qvMotorcycle.h"
#include "vehicles/motorcycle/qvMotorcycleInput.h"
#include "vehicles/wheels/qvEngineSound.h"
#include "vehicles/wheels/qvSkidmark.h"

using namespace engine;
using namespace com::tarvel::games;

namespace {

// Thread milliseconds per frame of `steps` frames (one physics step each) with `bikes` ridden
// round in circles of different sizes, throttle and steering fed every step as a rider does.
double RideMsPerStep(int bikes, int steps) {
  engine::testing::TestEngine t;
  Log::SetConsole(false);
  GameObject& ground = GameObject::Create("Ground");
  ground.transform().SetPosition({0, -0.5f, 0});
  ground.AddComponent<BoxCollider>().SetSize({2000, 1, 2000});
  std::vector<qvMotorcycle*> list;
  for (int i = 0; i < bikes; ++i) {
    auto moto = content::BuildToolkitMotorcycle("Bench Motorcycle", {static_cast<float>(i % 5) * 40, 0, (i / 5) * 60.0f},
                                                Quaternion::identity, {0.7f, 0.1f, 0.1f, 1});
    list.push_back(moto.bike);
  }
  t.Step(2);
  for (auto* b : list) {
    b->engineSound->acEngineStart = nullptr;
    b->EnterActionState(nullptr);
  }
  auto feed = [&](int frame) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      const float steer = 0.1f * static_cast<float>(static_cast<int>(i % 3) - 1);
      // Now and then the handbrake and the boost, so skid marks and stamina are part of it.
      list[i]->GetComponent<qvMotorcycleInput>()->MoveInput(steer, 0, 1);
      list[i]->handBrakeInput = frame % 200 > 180;
      list[i]->boostInput = frame % 300 < 50;
    }
  };
  for (int i = 0; i < 100; ++i) {
    feed(i);
    t.Step(1);
  }
  const double t0 = bench::ThreadMs();
  for (int i = 0; i < steps; ++i) {
    feed(i);
    t.Step(1);
  }
  return (bench::ThreadMs() - t0) / steps;
}

double RingRebuildMs() {
  engine::testing::TestEngine t;
  Log::SetConsole(false);
  GameObject& go = GameObject::Create("Skidmarks");
  go.AddComponent<MeshFilter>();
  auto& ring = go.AddComponent<qvSkidmark>();
  // Past a full ring, so every update rebuilds all 1,024 sections (before the wrap an update only
  // adds the new quads, and with none new it costs nothing).
  int last = -1;
  for (int i = 0; i < 1100; ++i) last = ring.AddSkidMark({0, 0, i * 0.5f}, Vector3::up, 0.5f, last);
  std::vector<double> ms;
  for (int i = 0; i < 200; ++i) ms.push_back(bench::TimeMs([&] { ring.UpdateSkidmarksMesh(); }));
  return bench::Median(ms);
}

}  // namespace

int main(int argc, char** argv) {
  int bikes = 10, steps = 1000;
  for (int i = 1; i + 1 < argc; ++i) {
    if (!std::strcmp(argv[i], "--bikes")) bikes = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--steps")) steps = std::atoi(argv[++i]);
  }
  const double empty = RideMsPerStep(0, steps);
  const double ridden = RideMsPerStep(bikes, steps);
  std::printf("bikes=%d steps=%d ms_per_step=%.4f (frame %.4f, empty scene %.4f) ring_rebuild_ms=%.4f\n", bikes, steps,
              ridden - empty, ridden, empty, RingRebuildMs());
  return 0;
}
