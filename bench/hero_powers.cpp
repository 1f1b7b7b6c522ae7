// The area rage blast in the town with its traffic: the frame of a blast that replaces 20
// traffic cars by their wreck copies (goal under 3 ms), then the frames while those 20 wrecks
// fly and explode (goal under 2 ms each, the town's frame budget). The cars are stopped and set
// in a ring round the hero first, so every one is in the blast. Headless; CPU time of this thread.
// Usage: bench_hero_powers [--rounds N]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "content/Game.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "hero/RQ_CharacterController.h"
#include "kits/traffic/Traffic.h"
#include "support/TestEngine.h"
#include "support/Timing.h"

using namespace engine;

namespace {

int g_rounds = 5;
constexpr int kCars = 20;

struct Round {
  double blastMs = 0;
  std::vector<double> flightMs;
  int replaced = 0;
};

// Every live traffic car taken off its lane and set, facing out, on a ring 4 m round the hero.
int RingTheTraffic(kit::traffic::System& traffic, const Vector3& centre) {
  std::vector<Ref<kit::traffic::Vehicle>> cars = traffic.vehicles();
  int n = 0;
  for (const auto& car : cars) {
    if (!car || n == kCars) continue;
    GameObject& go = car->gameObject();
    traffic.StopDriving(go);
    const float a = 2 * Mathf::PI * n / kCars;
    const Vector3 out(std::sin(a), 0, std::cos(a));
    const Vector3 at = centre + out * 4.5f + Vector3(0, 0.9f, 0) * static_cast<float>(n % 2) * 2;
    go.transform().SetPositionAndRotation(at, Quaternion::LookRotation(out));
    if (auto body = go.GetComponent<Rigidbody>()) {
      body->SetPosition(at);
      body->SetVelocity(Vector3::zero);
    }
    ++n;
  }
  return n;
}

Round OneRound(engine::testing::TestEngine& t) {
  Round r;
  auto& hero = *RQ_CharacterController::instance;
  auto traffic = FindObjectOfType<kit::traffic::System>();
  // Traffic refills towards its count as the hero stands.
  for (int i = 0; i < 1500 && traffic->drivingCount() < kCars; ++i) t.Step();
  const int ringed = RingTheTraffic(*traffic, hero.transform().position());
  t.Step();  // the ring settles into the physics world
  const int before = traffic->removed();
  hero.heldVehicles.reserve(hero.heldVehicles.size() + kCars);
  r.blastMs = bench::CpuMs([&] { hero.ApplyForceToNearbyVehicles(); });
  r.replaced = traffic->removed() - before;
  if (r.replaced < ringed) std::fprintf(stderr, "only %d of %d ringed cars were replaced\n", r.replaced, ringed);
  // The copies fly for a second and then go up: 1.5 s of frames covers the flight and the blasts.
  for (int i = 0; i < 75; ++i) r.flightMs.push_back(bench::CpuMs([&] { t.Step(); }));
  t.Step(150);  // the explosions burn out
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (!std::strcmp(argv[i], "--rounds") && i + 1 < argc) g_rounds = std::atoi(argv[++i]);
  engine::testing::TestEngine t;
  Log::SetConsole(false);
  content::RegisterGame(t.engine(), content::GameOptions{});
  t.engine().LoadSceneNow(2);
  t.Step(60);
  std::vector<double> blasts, flights, worst;
  int replaced = 0;
  for (int i = 0; i < g_rounds; ++i) {
    Round r = OneRound(t);
    blasts.push_back(r.blastMs);
    flights.insert(flights.end(), r.flightMs.begin(), r.flightMs.end());
    worst.push_back(*std::max_element(r.flightMs.begin(), r.flightMs.end()));
    replaced += r.replaced;
  }
  std::printf("area rage blast replacing %d cars a round: median %.3f ms (goal < 3)\n", replaced / std::max(1, g_rounds),
              bench::Median(blasts));
  std::printf("frames while the wrecks fly and explode: median %.3f ms, median of each round's worst %.3f ms "
              "(goal < 2)\n",
              bench::Median(flights), bench::Median(worst));
  return 0;
}
