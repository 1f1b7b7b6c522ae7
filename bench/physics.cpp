// Physics through our layer against raw Bullet on the same scenes (1,000 boxes falling onto a
// ground slab; a standing wall of 300 boxes; 500 steps each), and the cost of the queries a frame makes in a town-sized static scene.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "bench/support/Timing.h"

using namespace engine;

namespace {

using bench::CpuMs;
using bench::Median;
using bench::TimeMs;

constexpr int kBoxes = 1000;
constexpr int kSteps = 500;
constexpr float kStep = 0.02f;
constexpr double kRatioGoal = 1.10;  // our layer against raw Bullet, median of five




// A scene both sides build the same way: dynamic boxes over a static ground slab.
struct Box {
  Vector3 position, halfExtents;
  Quaternion rotation;
};
struct BenchScene {
  const char* name;
  Vector3 groundHalf;  // slab whose top is at y = 0
  std::vector<Box> boxes;
};

// Ten layers of 10 x 10 boxes, a little apart and a little turned so the pile settles unevenly.
BenchScene FallingBoxes() {
  BenchScene s{"falling boxes", {100, 0.5f, 100}, {}};
  for (int i = 0; i < kBoxes; ++i) {
    const int layer = i / 100, row = (i / 10) % 10, col = i % 10;
    const Vector3 p((col - 4.5f) * 1.3f + (layer % 2) * 0.3f, 1.0f + layer * 1.3f, (row - 4.5f) * 1.3f);
    s.boxes.push_back({p, Vector3::one * 0.5f, Quaternion::Euler(0, static_cast<float>((i * 37) % 90), 0)});
  }
  return s;
}

// A wall of 2 m boxes, 30 wide and 10 high in a running bond, dropped a hand's width onto the
// plane: it settles, rocks and stays standing, with every box touching three or four others.
BenchScene BoxWall() {
  BenchScene s{"box wall", {200, 0.5f, 200}, {}};
  for (int row = 0; row < 10; ++row)
    for (int col = 0; col < 30; ++col) {
      const Vector3 p((col - 15) * 2.0f + (row % 2) * 1.0f, 1.05f + row * 2.02f, 0);
      s.boxes.push_back({p, Vector3::one, Quaternion::identity});
    }
  return s;
}

double OurLayer(const BenchScene& scene, int& sleeping) {
  Engine e;
  GameObject& ground = GameObject::Create("ground");
  ground.transform().SetPosition({0, -scene.groundHalf.y, 0});
  ground.AddComponent<BoxCollider>().SetSize(scene.groundHalf * 2);
  std::vector<Rigidbody*> bodies;
  for (const Box& b : scene.boxes) {
    GameObject& go = GameObject::Create("box");
    go.transform().SetPositionAndRotation(b.position, b.rotation);
    go.AddComponent<BoxCollider>().SetSize(b.halfExtents * 2);
    bodies.push_back(&go.AddComponent<Rigidbody>());
  }
  const double ms = CpuMs([&] {
    for (int s = 0; s < kSteps; ++s) e.Frame(kStep);
  });
  sleeping = 0;
  for (Rigidbody* rb : bodies) sleeping += rb->IsSleeping() ? 1 : 0;
  return ms;
}

double RawBullet(const BenchScene& scene, int& sleeping) {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
  world.setGravity(btVector3(0, -9.81f, 0));
  world.setForceUpdateAllAabbs(false);
  const Vector3 g = scene.groundHalf;
  btBoxShape groundShape(btVector3(g.x, g.y, g.z));
  btRigidBody::btRigidBodyConstructionInfo groundInfo(0, nullptr, &groundShape);
  groundInfo.m_startWorldTransform.setOrigin(btVector3(0, -g.y, 0));
  groundInfo.m_friction = std::sqrt(0.6f);  // Bullet multiplies the two: 0.6 like ours
  btRigidBody groundBody(groundInfo);
  world.addRigidBody(&groundBody);
  std::vector<std::unique_ptr<btBoxShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  for (const Box& b : scene.boxes) {
    if (shapes.empty() || shapes.back()->getHalfExtentsWithMargin() != btVector3(b.halfExtents.x, b.halfExtents.y, b.halfExtents.z))
      shapes.push_back(std::make_unique<btBoxShape>(btVector3(b.halfExtents.x, b.halfExtents.y, b.halfExtents.z)));
    btVector3 inertia;
    shapes.back()->calculateLocalInertia(1, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shapes.back().get(), inertia);
    const Quaternion& q = b.rotation;
    info.m_startWorldTransform =
        btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(b.position.x, b.position.y, b.position.z));
    info.m_friction = std::sqrt(0.6f);
    info.m_angularDamping = 0.0488f;  // close to our 0.05 angular drag at this step
    bodies.push_back(std::make_unique<btRigidBody>(info));
    bodies.back()->setSleepingThresholds(0.1f, 0.1f);
    world.addRigidBody(bodies.back().get());
  }
  const double ms = CpuMs([&] {
    for (int s = 0; s < kSteps; ++s) world.stepSimulation(kStep, 0, kStep);
  });
  sleeping = 0;
  for (auto& b : bodies) sleeping += b->isActive() ? 0 : 1;
  for (auto& b : bodies) world.removeRigidBody(b.get());
  world.removeRigidBody(&groundBody);
  return ms;
}

// Both sides in turns, so a busy machine slows a pair of runs alike; returns the median of the
// five pairs' ratios of our time over raw Bullet's.
double Compare(const BenchScene& scene) {
  std::vector<double> ours, raw, ratios;
  int sleepingOurs = 0, sleepingRaw = 0;
  for (int run = 0; run < 5; ++run) {
    raw.push_back(RawBullet(scene, sleepingRaw));
    ours.push_back(OurLayer(scene, sleepingOurs));
    ratios.push_back(ours.back() / raw.back());
  }
  const double o = Median(ours), r = Median(raw);
  const double ob = *std::min_element(ours.begin(), ours.end()), rb = *std::min_element(raw.begin(), raw.end());
  std::printf("%s: %zu boxes, %d steps, thread CPU time (median of 5, best in brackets)\n", scene.name,
              scene.boxes.size(), kSteps);
  std::printf("  raw Bullet   %8.1f ms (%8.1f)  %d asleep at the end\n", r, rb, sleepingRaw);
  std::printf("  our layer    %8.1f ms (%8.1f)  %d asleep at the end\n", o, ob, sleepingOurs);
  std::printf("  ratio        %8.3f    (%8.3f)  median of the five pairs (best against best)  goal < %.2f\n",
              Median(ratios), ob / rb, kRatioGoal);
  return Median(ratios);
}

// A town: a road grid of blocks, each with a few buildings, over 600 x 600 m.
void BuildTown(int& count) {
  GameObject& ground = GameObject::Create("ground");
  ground.transform().SetPosition({0, -0.5f, 0});
  ground.AddComponent<BoxCollider>().SetSize({700, 1, 700});
  Rng rng(7);
  count = 1;
  for (int bx = 0; bx < 20; ++bx)
    for (int bz = 0; bz < 20; ++bz) {
      const float x0 = -300 + bx * 30.0f + 5, z0 = -300 + bz * 30.0f + 5;
      for (int k = 0; k < 8; ++k) {
        const float w = 4 + static_cast<float>(rng.NextDouble()) * 5, d = 4 + static_cast<float>(rng.NextDouble()) * 5;
        const float h = 5 + static_cast<float>(rng.NextDouble()) * 25;
        const float x = x0 + static_cast<float>(k % 4) * 5.5f, z = z0 + static_cast<float>(k / 4) * 11.0f;
        GameObject& b = GameObject::Create("building");
        b.transform().SetPosition({x, h * 0.5f, z});
        b.AddComponent<BoxCollider>().SetSize({w, h, d});
        ++count;
      }
    }
}

}  // namespace

int main(int argc, char** argv) {
  Log::SetConsole(false);
  const std::string only = argc > 1 ? argv[1] : "";
  const bool queriesOnly = only == "--queries";
  // Profiling aids: one side of one scene alone.
  if (only == "--ours" || only == "--raw" || only == "--ours-wall" || only == "--raw-wall") {
    const BenchScene scene = only.ends_with("-wall") ? BoxWall() : FallingBoxes();
    int asleep = 0;
    const double ms = only.starts_with("--ours") ? OurLayer(scene, asleep) : RawBullet(scene, asleep);
    std::printf("%s %.1f ms\n", only.c_str(), ms);
    return 0;
  }

  if (!queriesOnly) {
    const double falling = Compare(FallingBoxes());
    const double wall = Compare(BoxWall());
    std::printf("both scenes: falling boxes %.3f, box wall %.3f  goal both < %.2f: %s\n", falling, wall, kRatioGoal,
                falling < kRatioGoal && wall < kRatioGoal ? "met" : "not met");
  }

  Engine e;
  int statics = 0;
  BuildTown(statics);
  Rng rng(11);
  struct Probe {
    Vector3 origin, dir;
  };
  std::vector<Probe> rays(1000), spheres(200);
  for (auto& p : rays) {
    p.origin = {static_cast<float>(rng.NextDouble()) * 560 - 280, 1.5f, static_cast<float>(rng.NextDouble()) * 560 - 280};
    const float a = static_cast<float>(rng.NextDouble()) * 6.2831853f;
    const float down = rng.Next(4) == 0 ? -0.5f : 0.0f;  // some ground probes
    p.dir = Vector3(std::cos(a), down, std::sin(a)).normalized();
  }
  for (auto& p : spheres) {
    p.origin = {static_cast<float>(rng.NextDouble()) * 560 - 280, 1.0f, static_cast<float>(rng.NextDouble()) * 560 - 280};
    const float a = static_cast<float>(rng.NextDouble()) * 6.2831853f;
    p.dir = Vector3(std::cos(a), 0, std::sin(a));
  }
  e.Frame(kStep);
  int rayHits = 0, sphereHits = 0;
  std::vector<double> rayMs, sphereMs;
  for (int run = 0; run < 31; ++run) {
    rayHits = sphereHits = 0;
    RaycastHit hit;
    rayMs.push_back(TimeMs([&] {
      for (auto& p : rays) rayHits += Physics::Raycast(p.origin, p.dir, hit, 100.0f) ? 1 : 0;
    }));
    sphereMs.push_back(TimeMs([&] {
      for (auto& p : spheres) sphereHits += Physics::SphereCast(p.origin, 0.3f, p.dir, hit, 20.0f) ? 1 : 0;
    }));
  }
  const double rq = Median(rayMs), sq = Median(sphereMs);
  std::printf("town queries: %d static boxes\n", statics);
  std::printf("  1000 ray casts (100 m)        %7.3f ms  (%d hit)\n", rq, rayHits);
  std::printf("  200 sphere casts (r 0.3, 20 m) %7.3f ms  (%d hit)\n", sq, sphereHits);
  std::printf("  together                      %7.3f ms  (goal < 1 ms)\n", rq + sq);
  return 0;
}
