// Cars: what a physics step costs with the town's traffic and player-type cars driving, and
// our wheel collider against Bullet's own raycast vehicle on the same flat scene.
//
// Usage:
//   bench_cars                                   both scenarios, figures for people
//   bench_cars --scenario town [--traffic 40] [--cars 10] [--steps 1000]
//   bench_cars --scenario cars N STEPS
// The --scenario forms print one line:
//   scenario=… n=… steps=… ms=… ms_per_step=… car0_speed=… (cars adds Bullet's figures and the ratio)
//
// town: the town of scenes 2 and 3 with its traffic system (the town's models) and player-type
// cars (the car kit's controller on four wheel colliders) driven by AIDriver along lanes.
// cars: N cars of 1,200 kg, box body of half extents 0.9 x 0.5 x 2.1 m, wheels at
// (+-0.8, -0.3, +-1.4) of radius 0.35 m and 0.2 m of travel, 2,000 N of drive at each rear
// wheel, front wheels steered 0.05 rad x ((i mod 3) - 1), rows of 20 at 6 m x 8 m, 1.2 m above a
// plane, step 0.02 s.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/vehicles/TrafficCars.h"
#include "content/town/Town.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "kits/carphysics/AIDriver.h"
#include "kits/traffic/Traffic.h"
#include "support/CarFixture.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;
constexpr float kDriveForce = 2000;  // N at each rear wheel

double ThreadMs() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

struct Result {
  std::vector<double> stepMs;
  double totalMs = 0;
  float car0Speed = 0;
  int vehicles = 0;
  double mean() const { return stepMs.empty() ? 0 : totalMs / stepMs.size(); }
  double p95() const {
    if (stepMs.empty()) return 0;
    std::vector<double> v = stepMs;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(v.size() * 0.95))];
  }
};

template <class F>
void Measure(Result& r, int steps, F&& step) {
  r.stepMs.reserve(steps);
  for (int s = 0; s < steps; ++s) {
    const double t0 = ThreadMs();
    step();
    const double ms = ThreadMs() - t0;
    r.stepMs.push_back(ms);
    r.totalMs += ms;
  }
}

// ---- flat scene: our layer ---------------------------------------------------------------------

Vector3 FlatSpot(int i) { return {(i % 20) * 6.0f, 1.2f, (i / 20) * 8.0f}; }
float FlatSteer(int i) { return 0.05f * static_cast<float>((i % 3) - 1); }  // radians

Result FlatOurs(int n, int steps) {
  Engine e;
  GameObject& ground = GameObject::Create("ground");
  ground.transform().SetPosition({0, -0.5f, 0});
  ground.AddComponent<BoxCollider>().SetSize({2000, 1, 2000});
  std::vector<cartest::CarBody> cars;
  for (int i = 0; i < n; ++i) {
    cars.push_back(cartest::MakeCarBody("car", FlatSpot(i)));
    for (int w = 0; w < 2; ++w) cars.back().wheels[w]->SetSteerAngle(FlatSteer(i) * Mathf::Rad2Deg);
    for (int w = 2; w < 4; ++w) cars.back().wheels[w]->SetMotorTorque(kDriveForce * cartest::kWheelRadius);
  }
  Result r;
  r.vehicles = n;
  Measure(r, steps, [&] { e.Frame(kStep); });
  if (n > 0) r.car0Speed = cars[0].body->velocity().magnitude();
  return r;
}

// ---- flat scene: raw Bullet ----------------------------------------------------------------------

// Bullet's default vehicle ray, with the GJK ray test: the default sub-simplex test misses a
// large ground box when the ray starts this close to it.
struct GroundRay : btVehicleRaycaster {
  explicit GroundRay(btDynamicsWorld& w) : world(w) {}
  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
    btCollisionWorld::ClosestRayResultCallback hit(from, to);
    hit.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    world.rayTest(from, to, hit);
    if (!hit.hasHit()) return nullptr;
    const btRigidBody* body = btRigidBody::upcast(hit.m_collisionObject);
    if (!body || !body->hasContactResponse()) return nullptr;
    result.m_hitPointInWorld = hit.m_hitPointWorld;
    result.m_hitNormalInWorld = hit.m_hitNormalWorld.normalized();
    result.m_distFraction = hit.m_closestHitFraction;
    return const_cast<btRigidBody*>(body);
  }
  btDynamicsWorld& world;
};

Result FlatBullet(int n, int steps) {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
  world.setGravity(btVector3(0, -9.81f, 0));
  btBoxShape groundShape(btVector3(1000, 0.5f, 1000));
  btRigidBody::btRigidBodyConstructionInfo groundInfo(0, nullptr, &groundShape);
  groundInfo.m_startWorldTransform.setOrigin(btVector3(0, -0.5f, 0));
  btRigidBody groundBody(groundInfo);
  world.addRigidBody(&groundBody);

  // The body's centre of mass sits 0.3 m below the box's centre, as on our cars.
  btBoxShape box(btVector3(0.9f, 0.5f, 2.1f));
  btCompoundShape chassis;
  chassis.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.3f, 0)), &box);
  btVector3 inertia;
  chassis.calculateLocalInertia(cartest::kCarMass, inertia);
  GroundRay raycaster(world);
  btRaycastVehicle::btVehicleTuning tuning;
  // Our wheel: 35,000 N/m and 4,500 N s/m per wheel; Bullet's figures are per kilogram of car.
  tuning.m_suspensionStiffness = 35000.0f / cartest::kCarMass;
  tuning.m_suspensionDamping = 4500.0f / cartest::kCarMass;
  tuning.m_suspensionCompression = 4500.0f / cartest::kCarMass;
  tuning.m_maxSuspensionTravelCm = 20;
  tuning.m_frictionSlip = 1.0f;

  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<std::unique_ptr<btDefaultMotionState>> states;
  std::vector<std::unique_ptr<btRaycastVehicle>> vehicles;
  for (int i = 0; i < n; ++i) {
    const Vector3 p = FlatSpot(i) + Vector3(0, -0.3f, 0);
    states.push_back(std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z))));
    btRigidBody::btRigidBodyConstructionInfo info(cartest::kCarMass, states.back().get(), &chassis, inertia);
    bodies.push_back(std::make_unique<btRigidBody>(info));
    btRigidBody* body = bodies.back().get();
    body->setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(body);
    vehicles.push_back(std::make_unique<btRaycastVehicle>(tuning, body, &raycaster));
    btRaycastVehicle& v = *vehicles.back();
    v.setCoordinateSystem(0, 1, 2);
    for (int w = 0; w < 4; ++w) {
      const Vector3 at = cartest::WheelSpots()[w] + Vector3(0, 0.3f, 0);
      v.addWheel(btVector3(at.x, at.y, at.z), btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.2f, cartest::kWheelRadius, tuning,
                 w < 2);
    }
    for (int w = 0; w < 2; ++w) v.setSteeringValue(-FlatSteer(i), w);  // Bullet turns left for +
    for (int w = 2; w < 4; ++w) v.applyEngineForce(kDriveForce, w);
    world.addAction(&v);
  }
  Result r;
  r.vehicles = n;
  Measure(r, steps, [&] { world.stepSimulation(kStep, 0, kStep); });
  if (n > 0) r.car0Speed = bodies[0]->getLinearVelocity().length();
  for (auto& v : vehicles) world.removeAction(v.get());
  for (auto& b : bodies) world.removeRigidBody(b.get());
  world.removeRigidBody(&groundBody);
  return r;
}

// ---- the town ----------------------------------------------------------------------------------

// A chain of lanes from `start`, turning by a fixed rule so every car takes its own way.
std::vector<Ref<kit::traffic::Lane>> Route(const Ref<kit::traffic::Lane>& start, int seed) {
  std::vector<Ref<kit::traffic::Lane>> route{start};
  for (int k = 0; k < 40 && !route.back()->next.empty(); ++k) {
    const auto& ways = route.back()->next;
    route.push_back(ways[static_cast<std::size_t>(seed + k * 7) % ways.size()]);
  }
  return route;
}

Result Town(int traffic, int cars, int steps) {
  Result r;
  Engine e;
  kit::traffic::System* system = nullptr;
  std::vector<kit::car::Controller*> driven;
  e.SetBuildList({{"Town", [&] {
                     content::Town& town = content::BuildTown();
                     // Player-type cars on road lanes nearest the middle of the town.
                     std::vector<Ref<kit::traffic::Lane>> roads;
                     for (const auto& l : town.lanes->lanes)
                       if (l && !l->junction && l->length() > 30) roads.push_back(l);
                     std::sort(roads.begin(), roads.end(), [](const auto& a, const auto& b) {
                       return a->PointAt(a->length() / 2).sqrMagnitude() < b->PointAt(b->length() / 2).sqrMagnitude();
                     });
                     for (int i = 0; i < cars && i < static_cast<int>(roads.size()); ++i) {
                       const auto& lane = roads[i];
                       const Vector3 dir = lane->DirectionAt(10);
                       kit::car::Controller& car = cartest::MakeCar("Player Car", lane->PointAt(10) + Vector3::up * 0.9f,
                                                                   Quaternion::LookRotation(dir));
                       car.gameObject().SetLayer(30);
                       car.maxSpeed = 60;
                       auto& ai = car.gameObject().AddComponent<kit::car::AIDriver>();
                       ai.route = Route(lane, i);
                       ai.loop = false;
                       ai.maximumSpeed = 50;
                       driven.push_back(&car);
                     }
                     auto& t = GameObject::Create("Traffic").AddComponent<kit::traffic::System>();
                     t.lanes = town.lanes;
                     t.templates = content::BuildTrafficTemplates();
                     t.numberOfVehicles = traffic;
                     t.seed = 7;
                     GameObject& centre = GameObject::Create("Traffic Centre");
                     centre.transform().SetPosition({0, content::Town::kStreetHeight, 40});
                     t.player = Ref<Transform>(driven.empty() ? centre.transform() : driven[0]->transform());
                     system = &t;
                   }}});
  e.LoadSceneNow(0);
  for (int s = 0; s < 50; ++s) e.Frame(kStep);  // a second: traffic spawns and cars move off
  Measure(r, steps, [&] { e.Frame(kStep); });
  r.vehicles = (system ? system->vehicleCount() : 0) + static_cast<int>(driven.size());
  if (!driven.empty()) r.car0Speed = driven[0]->rigidbody->velocity().magnitude();
  return r;
}

void Line(const char* scenario, int n, int steps, const Result& r) {
  std::printf("scenario=%s n=%d steps=%d ms=%.3f ms_per_step=%.4f car0_speed=%.3f", scenario, n, steps, r.totalMs, r.mean(),
              r.car0Speed);
}

int Usage(const char* self) {
  std::fprintf(stderr,
               "usage: %s [--scenario town [--traffic N] [--cars N] [--steps N] | --scenario cars N STEPS]\n", self);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Log::SetConsole(false);
  std::string scenario;
  int traffic = 40, cars = 10, steps = 1000, flatN = 40, flatSteps = 1000;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--scenario" && i + 1 < argc) {
      scenario = argv[++i];
      if (scenario == "cars") {
        if (i + 2 >= argc) return Usage(argv[0]);
        flatN = std::atoi(argv[++i]);
        flatSteps = std::atoi(argv[++i]);
        if (flatN < 1 || flatSteps < 1) return Usage(argv[0]);
      } else if (scenario != "town") {
        return Usage(argv[0]);
      }
    } else if (a == "--traffic" && i + 1 < argc) {
      traffic = std::atoi(argv[++i]);
    } else if (a == "--cars" && i + 1 < argc) {
      cars = std::atoi(argv[++i]);
    } else if (a == "--steps" && i + 1 < argc) {
      steps = std::atoi(argv[++i]);
    } else {
      return Usage(argv[0]);
    }
  }
  if (traffic < 0 || cars < 0 || steps < 1) return Usage(argv[0]);

  if (scenario == "town") {
    const Result r = Town(traffic, cars, steps);
    Line("town", r.vehicles, steps, r);
    std::printf(" p95_ms=%.4f\n", r.p95());
    return 0;
  }
  if (scenario == "cars") {
    const Result ours = FlatOurs(flatN, flatSteps), raw = FlatBullet(flatN, flatSteps);
    Line("cars", flatN, flatSteps, ours);
    std::printf(" bullet_ms=%.3f bullet_ms_per_step=%.4f bullet_car0_speed=%.3f ratio=%.3f\n", raw.totalMs, raw.mean(),
                raw.car0Speed, raw.totalMs > 0 ? ours.totalMs / raw.totalMs : 0);
    return 0;
  }

  const Result town = Town(traffic, cars, steps);
  std::printf("town: %d traffic cars and %d player-type cars (AIDriver), %d vehicles live, %d physics steps, thread CPU\n",
              traffic, cars, town.vehicles, steps);
  std::printf("  per step  mean %.4f ms (goal < 0.5)  p95 %.4f ms (goal < 0.8)  car 0 at %.2f m/s\n", town.mean(), town.p95(),
              town.car0Speed);
  const Result ours = FlatOurs(flatN, flatSteps), raw = FlatBullet(flatN, flatSteps);
  std::printf("flat: %d cars, %d steps\n", flatN, flatSteps);
  std::printf("  our wheel colliders  %.4f ms a step (goal < 0.2)  p95 %.4f  car 0 at %.2f m/s\n", ours.mean(), ours.p95(),
              ours.car0Speed);
  std::printf("  Bullet raycast cars  %.4f ms a step              p95 %.4f  car 0 at %.2f m/s\n", raw.mean(), raw.p95(),
              raw.car0Speed);
  std::printf("  ratio                %.3f (goal <= 1.3)\n", raw.totalMs > 0 ? ours.totalMs / raw.totalMs : 0);
  return 0;
}
