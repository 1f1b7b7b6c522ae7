// Navigation: bake of a town-sized level (600 x 600 m, 12 x 12 blocks with sidewalks), then the
// per-frame cost of the crowd moving 300 agents to random destinations. Goal: under 1 ms a frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "bench/support/Timing.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using bench::TimeMs;

constexpr float kTown = 600;
constexpr int kBlocks = 12;
constexpr float kCell = kTown / kBlocks;  // 50 m: 10 m of street, 40 m of block
constexpr float kSidewalk = 2.5f;
constexpr int kAgents = 300;
constexpr int kFrames = 600;


// Sorts its own copy, so the caller's samples keep their order, and needs at least one sample. The
// index is cut down, not rounded: for 600 frames and q 0.95, 0.95 * 599 = 569.05 picks element
// 569, and q 1.0 picks the largest.
double Percentile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

void Box(const Vector3& center, const Vector3& size, int area = NavMesh::Walkable) {
  auto& s = GameObject::Create("static").AddComponent<NavMeshSource>();
  s.transform().SetPosition(center);
  s.SetSize(size);
  s.SetArea(area);
}

// The draws come from the caller's generator in a fixed order, so one seed gives one town. An
// added or reordered draw moves everything placed after it.
void BuildTown(Rng& rng) {
  Box({0, -0.25f, 0}, {kTown, 0.5f, kTown});  // the ground: streets
  for (int bx = 0; bx < kBlocks; ++bx) {
    for (int bz = 0; bz < kBlocks; ++bz) {
      // Block centres run from -275 (bx 0) to 275 (bx 11), so the grid is centred on the origin.
      const float cx = -kTown / 2 + kCell * (static_cast<float>(bx) + 0.5f);
      const float cz = -kTown / 2 + kCell * (static_cast<float>(bz) + 0.5f);
      const float block = kCell - 10;
      Box({cx, 0.075f, cz}, {block, 0.15f, block});  // sidewalk, a kerb's step up
      // Two to four buildings per block, leaving courtyards and passages.
      const int houses = 2 + static_cast<int>(rng.Next(3));
      for (int h = 0; h < houses; ++h) {
        const float w = rng.Range(8, 16), d = rng.Range(8, 16), tall = rng.Range(8, 40);
        const float inner = block / 2 - kSidewalk;
        // Insetting by half the width keeps the whole footprint off the sidewalk: inner is 17.5,
        // so a 16 m wide house shifts at most 9.5 m either way. Houses are not tested against each
        // other and may overlap.
        const float x = cx + rng.Range(-inner + w / 2, inner - w / 2);
        const float z = cz + rng.Range(-inner + d / 2, inner - d / 2);
        Box({x, 0.15f + tall / 2, z}, {w, tall, d});
      }
      // Street furniture marked off: benches and planters.
      Box({cx + block / 2 - 1, 0.4f, cz}, {0.6f, 0.5f, 2.0f}, NavMesh::NotWalkable);
    }
  }
}

// Draws points on the square of side 2 * half until one lies near the mesh, and returns the point
// on the mesh, not the one drawn. It has no limit on tries, so a mesh must be baked before the
// call.
Vector3 RandomPoint(Rng& rng, float half) {
  for (;;) {
    NavMeshHit hit;
    Vector3 p(rng.Range(-half, half), 0, rng.Range(-half, half));
    if (NavMesh::SamplePosition(p, hit, 3, NavMesh::AllAreas)) return hit.position;
  }
}

// All in milliseconds: the first three describe whole frames, plan is the mean of one
// SetDestination call.
struct CrowdFigures {
  double median, p95, worst, plan;
};

CrowdFigures RunCrowd(Engine& e, Rng& rng, float half) {
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < kAgents; ++i) {
    auto& go = GameObject::Create("pedestrian");
    go.transform().SetPosition(RandomPoint(rng, half));
    agents.push_back(&go.AddComponent<NavMeshAgent>());
  }
  std::vector<double> plans;
  for (auto* a : agents) {
    // The destination is found outside the timed lambda, so plan leaves out the sampling.
    const Vector3 to = RandomPoint(rng, half);
    plans.push_back(TimeMs([&] { a->SetDestination(to); }));
  }
  for (int i = 0; i < 10; ++i) e.Frame(0.02);  // starts, first steps
  std::vector<double> frames;
  for (int f = 0; f < kFrames; ++f) {
    // Agents that are nearly there get a new goal before the frame is timed, which keeps the crowd
    // moving for all 600 frames. These calls count towards plan, not towards the frame times.
    for (auto* a : agents)
      if (a->remainingDistance() < 1.0f) {
        const Vector3 to = RandomPoint(rng, half);
        plans.push_back(TimeMs([&] { a->SetDestination(to); }));
      }
    frames.push_back(TimeMs([&] { e.Frame(0.02); }));
  }
  // The next crowd runs in the same engine, so this one is destroyed and given an untimed frame
  // before returning.
  for (auto* a : agents) Destroy(&a->gameObject());
  e.Frame(0.02);
  double plan = 0;
  for (double p : plans) plan += p;
  return {Percentile(frames, 0.5), Percentile(frames, 0.95), Percentile(frames, 1.0),
          plan / static_cast<double>(plans.size())};
}

}  // namespace

int main() {
  Log::SetConsole(false);
  const std::string dataDir = (fs::temp_directory_path() / "herotown-bench-nav").string();
  std::error_code ec;
  fs::remove_all(dataDir, ec);

  EngineConfig config;
  config.dataDir = dataDir;
  Engine e(config);
  Rng town(7);
  BuildTown(town);

  NavMeshBuildSettings one;
  one.threads = 1;
  const double single = TimeMs([&] { NavMesh::Bake(one); });
  // Without emptying the directory again, the bake with all threads could load the first one's
  // result instead of working.
  fs::remove_all(dataDir, ec);
  const double parallel = TimeMs([&] { NavMesh::Bake(NavMeshBuildSettings{}); });
  // Copied now because the coarse bake below replaces what lastBake reports.
  const NavMeshBakeInfo built = NavMesh::lastBake();
  const double cached = TimeMs([&] { NavMesh::Bake(); });
  NavMeshBuildSettings coarse;
  coarse.cellSize = 0.25f;
  const double coarseMs = TimeMs([&] { NavMesh::Bake(coarse); });
  NavMesh::Bake(NavMeshBuildSettings{});  // back to the default mesh (from the cache)
  const bool hit = NavMesh::lastBake().fromCache;
  const auto bytes = fs::file_size(built.cachePath, ec);

  std::printf("town 600 x 600 m, %d x %d blocks: %d tiles, %d polygons\n", kBlocks, kBlocks, built.tiles, built.polygons);
  std::printf("bake, one thread:   %8.1f ms\n", single);
  std::printf("bake, all threads:  %8.1f ms\n", parallel);
  std::printf("bake, from cache:   %8.1f ms (%s, %.1f MB)\n", cached, hit ? "hit" : "MISS", static_cast<double>(bytes) / 1e6);
  std::printf("bake, all threads, 0.25 m cells: %.1f ms\n", coarseMs);

  Rng rng(11);
  // Stays 5 m inside the town's edge, so points fall within 295 m of the centre on each axis.
  const CrowdFigures town300 = RunCrowd(e, rng, kTown / 2 - 5);
  std::printf("crowd of %d over the town:   frame median %.3f ms, p95 %.3f ms, worst %.3f ms (goal < 1 ms); "
              "SetDestination %.3f ms\n",
              kAgents, town300.median, town300.p95, town300.worst, town300.plan);
  // The same 300 agents on about a fifteenth of the area, to show what crowding adds.
  const CrowdFigures packed = RunCrowd(e, rng, 75);
  std::printf("crowd of %d in 150 x 150 m: frame median %.3f ms, p95 %.3f ms, worst %.3f ms (goal < 1 ms); "
              "SetDestination %.3f ms\n",
              kAgents, packed.median, packed.p95, packed.worst, packed.plan);
  fs::remove_all(dataDir, ec);
  return 0;
}
