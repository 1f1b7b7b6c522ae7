// What the vehicle weapons cost, headless: 100 rockets (half homing, half prediction homing, all
// chasing a moving target far off) and 200 gun tracers in flight over open ground, as the cost
// per physics step over the same scene without them; and one explosion reaching 50 bodies, as
// the cost of the frame it goes off in over a quiet frame. Goals: under 0.5 ms a step and under
// 0.3 ms a blast. The boats' foam and wakes are bench_boats'.
// Usage: bench_vehicle_weapons [--frames N]
#include <cmath>
#include <cstdio>
#include <vector>

#include "bench/support/PopulatedTown.h"
#include "content/TagsAndLayers.h"
#include "content/prefabs/vehicles/ArmedVehicles.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "kits/character/Projectile.h"
#include "vehicles/weapons/qvVWRocketProjectile.h"

using namespace engine;
using com::tarvel::games::qvVWRocketProjectile;

namespace {

constexpr int kRockets = 100, kTracers = 200, kBodies = 50;

void Ground() {
  GameObject& ground = CreatePrimitive(PrimitiveType::Cube, "Ground");
  ground.transform().SetPosition({0, -0.5f, 0});
  ground.transform().SetLocalScale({4000, 1, 4000});
}

// The rockets' quarry: a body gliding along 1.5 km away, so none arrives while timed.
Transform& Quarry() {
  GameObject& q = CreatePrimitive(PrimitiveType::Cube, "Quarry");
  q.transform().SetPosition({0, 20, 1500});
  Rigidbody& body = q.AddComponent<Rigidbody>();
  body.SetUseGravity(false);
  body.SetVelocity({8, 0, 0});
  return q.transform();
}

void Salvo(Transform& quarry) {
  GameObject& blast = content::BuildWeaponBlast("Rocket Blast", nullptr, 100);
  GameObject* kinds[2] = {&content::BuildRocketTemplate(blast, 1), &content::BuildRocketTemplate(blast, 2)};
  for (int i = 0; i < kRockets; ++i) {
    const Vector3 at((i % 10) * 4.0f - 18, 10 + (i / 10) * 2.0f, 0);
    GameObject& r = Instantiate(*kinds[i % 2], at, Quaternion::identity);
    auto p = r.GetComponent<qvVWRocketProjectile>();
    p->lifeTime = 1000;
    p->launchData.direction = Vector3::forward;
    p->launchData.speed = 40;
    p->targetTransform = Ref<Transform>(quarry);
    r.SetActive(true);
    p->Launched();
  }
  GameObject& tracer = content::TracerTemplate();
  for (int i = 0; i < kTracers; ++i) {
    // Up and out into the empty sky at the guns' 180 m/s, spread over a cone.
    const float a = i * 0.7f;
    GameObject& t = Instantiate(tracer, Vector3((i % 20) * 2.0f - 20, 5, -20), Quaternion::identity);
    auto p = t.GetComponent<kit::chr::Projectile>();
    p->lifeTime = 1000;
    p->launchData.direction = Vector3(std::cos(a) * 0.3f, 1, std::sin(a) * 0.3f).normalized();
    p->launchData.speed = 180;
    t.SetActive(true);
  }
}

std::vector<double> FlightFrames(bool armed, int frames) {
  EngineConfig config;
  Engine engine(config);
  engine.SetBuildList({{"Range", [armed] {
                          Ground();
                          Transform& quarry = Quarry();
                          if (armed) Salvo(quarry);
                        }}});
  engine.LoadSceneNow(0);
  for (int i = 0; i < 20; ++i) engine.Frame(0.02);  // past the homing delay
  return bench::TimeFrames(engine, frames);
}

// One blast among 50 loose bodies on the traffic layer, a few metres round its centre.
std::vector<double> BlastFrames(int blasts) {
  EngineConfig config;
  Engine engine(config);
  std::vector<Rigidbody*> bodies;
  engine.SetBuildList({{"Yard", [&bodies] {
                          Ground();
                          for (int i = 0; i < kBodies; ++i) {
                            GameObject& box = CreatePrimitive(PrimitiveType::Cube, "Wreck");
                            box.SetLayer(content::Layers::Traffic);
                            box.transform().SetLocalScale({1.8f, 1.4f, 4});
                            bodies.push_back(&box.AddComponent<Rigidbody>());
                            bodies.back()->SetMass(1200);
                          }
                        }}});
  engine.LoadSceneNow(0);
  GameObject& blast = content::BuildWeaponBlast("Blast", nullptr, 100);
  std::vector<double> quiet, loud;
  int thrown = 0;
  for (int b = 0; b < blasts; ++b) {
    for (int i = 0; i < kBodies; ++i) {
      const float a = i * 6.283f / kBodies;
      bodies[static_cast<std::size_t>(i)]->transform().SetPositionAndRotation(
          Vector3(std::cos(a) * (1.5f + (i % 3)), 0.7f, std::sin(a) * (1.5f + (i % 3))), Quaternion::Euler(0, a * 57.3f, 0));
      bodies[static_cast<std::size_t>(i)]->SetVelocity(Vector3::zero);
      bodies[static_cast<std::size_t>(i)]->SetAngularVelocity(Vector3::zero);
    }
    for (int i = 0; i < 5; ++i) engine.Frame(0.02);
    quiet.push_back(bench::CpuMs([&] { engine.Frame(0.02); }));
    GameObject& shown = Instantiate(blast, Vector3(0, 0.5f, 0), Quaternion::identity);
    shown.SetActive(true);
    loud.push_back(bench::CpuMs([&] { engine.Frame(0.02); }));
    for (Rigidbody* body : bodies) thrown += body->velocity().magnitude() > 1;
    Destroy(shown);
  }
  std::printf("bodies thrown by a blast: %.1f of %d\n", static_cast<double>(thrown) / blasts, kBodies);
  std::vector<double> cost;
  for (std::size_t i = 0; i < loud.size(); ++i) cost.push_back(loud[i] - quiet[i]);
  return cost;
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = bench::FramesArg(argc, argv, 500);
  Log::SetConsole(false);
  Log::SetEnabled(false);
  const std::vector<double> empty = FlightFrames(false, frames), armed = FlightFrames(true, frames);
  const double step = bench::Mean(armed) - bench::Mean(empty);
  std::printf("range without rounds: %.3f ms a physics step\n", bench::Mean(empty));
  std::printf("%d rockets (homing and prediction) and %d tracers in flight: mean %.3f ms, p95 %.3f ms a physics step "
              "over the empty range (goal: < 0.5 ms)\n",
              kRockets, kTracers, step, bench::P95(armed) - bench::Mean(empty));
  const std::vector<double> blast = BlastFrames(30);
  std::printf("one explosion reaching %d bodies: median %.3f ms, worst %.3f ms over a quiet frame (goal: < 0.3 ms)\n", kBodies,
              bench::Median(blast), *std::max_element(blast.begin(), blast.end()));
  return 0;
}
