// Motorcycles: what a physics step costs with 10 bikes ridden by scripted input (core, wheels
// with their sub-steps, skid marks and every effect of the town's bike included), and what
// rebuilding a full skid-mark ring of 1,024 sections costs.
//
// Usage: bench_motorcycles [--bikes 10] [--steps 1000]
// Prints: bikes=… steps=… ms_per_step=… p95_ms=… ring_rebuild_ms=… bike0_kmh=…
//
// Bikes: 180 kg, capsule body, two wheel colliders of radius 0.33 m 1.4 m apart, rows of 5 at
// 8 m x 30 m on a flat ground; throttle full, steering a slow sine, boost in seconds 4 to 6,
// the handbrake in seconds 10 to 11 and a jump every 5 s; step 0.02 s, one step a frame.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "content/prefabs/vehicles/MotorcycleEffects.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshFilter.h"
#include "vehicles/motorcycle/qvMotorcycle.h"
#include "vehicles/motorcycle/qvMotorcycleInput.h"
#include "vehicles/motorcycle/qvMotorcycleWheel.h"
#include "vehicles/wheels/qvSkidmark.h"

using namespace engine;
using namespace com::tarvel::games;

namespace {

constexpr float kStep = 0.02f;

double ThreadMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

GameObject& Node(const char* name, Transform& parent, const Vector3& at) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetParent(&parent, false);
  go.transform().SetLocalPosition(at);
  return go;
}

qvMotorcycle& BenchBike(const Vector3& at) {
  GameObject& root = GameObject::Create("Bench Bike");
  root.SetActive(false);
  root.transform().SetPosition(at);
  Rigidbody& rb = root.AddComponent<Rigidbody>();
  rb.SetMass(180);
  CapsuleCollider& capsule = root.AddComponent<CapsuleCollider>();
  capsule.SetDirection(2);
  capsule.SetRadius(0.3f);
  capsule.SetHeight(1.8f);
  capsule.SetCenter({0, 0.55f, 0});
  qvMotorcycle& vc = root.AddComponent<qvMotorcycle>();
  vc.bodyTransform = Ref<Transform>(Node("Body", root.transform(), {}).transform());
  vc.centerOfMass = Ref<Transform>(Node("Centre Of Mass", root.transform(), {0, 0.25f, 0}).transform());
  root.AddComponent<qvMotorcycleInput>();
  for (bool front : {true, false}) {
    GameObject& w = Node(front ? "Wheel Front" : "Wheel Rear", root.transform(), {0, 0.6f, front ? 0.7f : -0.7f});
    WheelCollider& c = w.AddComponent<WheelCollider>();
    c.SetRadius(0.33f);
    c.SetSuspensionDistance(0.25f);
    qvMotorcycleWheel& wheel = w.AddComponent<qvMotorcycleWheel>();
    wheel.isFrontWheel = front;
    wheel.hasSteer = front;
    wheel.hasPower = !front;
    wheel.hasHandbrake = !front;
    wheel.wheelModel = Ref<Transform>(Node("Model", w.transform(), {}).transform());
    vc.wheelList.push_back(Ref<qvMotorcycleWheel>(wheel));
  }
  content::AddMotorcycleEffects(root);
  root.SetActive(true);
  return vc;
}

double RingRebuildMs() {
  Engine e;
  GameObject& go = GameObject::Create("Ring");
  go.AddComponent<MeshFilter>();
  qvSkidmark& s = go.AddComponent<qvSkidmark>();
  int last = -1;
  for (int i = 0; i < 1100; ++i)
    last = s.AddSkidMark({std::sin(i * 0.05f) * 10, 0, i * 0.3f}, Vector3::up, 0.7f, last);
  constexpr int kRuns = 300;
  const double t0 = ThreadMs();
  for (int i = 0; i < kRuns; ++i) s.UpdateSkidmarksMesh();
  return (ThreadMs() - t0) / kRuns;
}

}  // namespace

int main(int argc, char** argv) {
  int bikes = 10, steps = 1000;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--bikes") && i + 1 < argc) bikes = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--steps") && i + 1 < argc) steps = std::atoi(argv[++i]);
    else {
      std::fprintf(stderr, "usage: %s [--bikes N] [--steps N]\n", argv[0]);
      return 2;
    }
  }
  Log::SetEnabled(false);
  std::vector<double> ms;
  float bike0 = 0;
  {
    Engine e;
    GameObject& ground = GameObject::Create("Ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().SetSize({4000, 1, 4000});
    std::vector<qvMotorcycle*> list;
    for (int i = 0; i < bikes; ++i) list.push_back(&BenchBike({(i % 5) * 8.0f, 0.1f, (i / 5) * 30.0f}));
    e.Frame(kStep);
    for (auto* vc : list) {
      // Ridden with nobody on: the body free and the engine running.
      vc->rb->SetIsKinematic(false);
      vc->EngineOn();
    }
    for (int s = 0; s < 50; ++s) e.Frame(kStep);  // settle on the suspension
    ms.reserve(static_cast<std::size_t>(steps));
    for (int s = 0; s < steps; ++s) {
      const float t = s * kStep;
      for (std::size_t i = 0; i < list.size(); ++i) {
        qvMotorcycle& vc = *list[i];
        vc.boostInput = t >= 4 && t < 6;
        vc.handBrakeInput = t >= 10 && t < 11;
        if (s % 250 == 249) vc.Jump();
        auto input = vc.GetComponent<qvMotorcycleInput>();
        input->MoveInput(0.4f * std::sin(t * 0.7f + static_cast<float>(i)), 0, 1);
      }
      const double t0 = ThreadMs();
      e.Frame(kStep);
      ms.push_back(ThreadMs() - t0);
    }
    if (!list.empty()) bike0 = list[0]->maxSpeed.current;
  }
  double total = 0;
  for (double v : ms) total += v;
  std::vector<double> sorted = ms;
  std::sort(sorted.begin(), sorted.end());
  const double p95 = sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(sorted.size() * 0.95))];
  const double ring = RingRebuildMs();
  std::printf("bikes=%d steps=%d ms_per_step=%.4f p95_ms=%.4f ring_rebuild_ms=%.4f bike0_kmh=%.1f\n", bikes, steps,
              ms.empty() ? 0 : total / ms.size(), p95, ring, bike0);
  std::printf("  goals: under 0.3 ms a step for 10 bikes; under 0.2 ms for a ring rebuild\n");
  return 0;
}
