// The missions' guides in the boy's gameplay scene, populated (traffic and the pedestrian pool):
// a ground route line across the town from the hero to the fairground, the navigation arrow
// pointing there and the parked-offer culling list. Prints what they add per frame (the frame
// with them minus the same scene's frame without them, same seed, and their own update time
// measured alone), and the cost of one ground-route query across the town. Goals: under
// 0.15 ms per frame, under 0.1 ms per query. Prints figures; never fails on time.
//   bench_missions [--frames N]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <vector>

#include "bench/support/Timing.h"
#include "content/Game.h"
#include "content/town/Town.h"
#include "content/town/TownPlaces.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/LineRenderer.h"
#include "missions/levels/CheckDistance.h"
#include "missions/levels/PathMaker.h"
#include "missions/levels/PlayerNavigation.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

constexpr const char* kGoal = "Mission SkyWheel Drop";
constexpr int kPopulated = 3100;  // past the pedestrian pool's minute

double Mean(const std::vector<double>& v) { return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / v.size(); }

struct Run {
  std::vector<double> frames;
  double lineMs = 0, arrowMs = 0, passMs = 0;
  int corners = 0, culled = 0, listed = 0;
  double queryMs = 0;
};

Run Play(bool guides, int frames) {
  engine::testing::TestEngineOptions options;
  options.memoryMB = 8000;
  engine::testing::TestEngine t(options);
  content::RegisterGame(t.engine());
  t.engine().LoadSceneNow(2);
  t.Step(kPopulated);
  Run run;
  auto town = content::Town::Find();
  Ref<Transform> goal = town ? town->Place(kGoal) : Ref<Transform>();
  PathMaker* line = PathMaker::instance.get();
  PlayerNavigation* arrow = PlayerNavigation::instance.get();
  CheckDistance* check = CheckDistance::Instance.get();
  if (!goal || !line || !arrow || !check) {
    std::fprintf(stderr, "the scene lacks the goal, the route line, the arrow or the culling\n");
    std::exit(1);
  }
  if (guides) {
    line->SetTarget(goal.get(), true);
    arrow->gameObject().SetActive(true);
    arrow->target = goal;
  } else {
    check->StopAllRoutines();
    check->EnableAllVehicle();
    check->SetEnabled(false);
  }
  t.Step(10);
  for (int i = 0; i < frames; ++i) run.frames.push_back(bench::CpuMs([&] { t.Step(1); }));
  if (!guides) return run;

  run.listed = static_cast<int>(check->vehicles.size());
  for (const auto& v : check->vehicles) run.culled += v && !v->activeSelf();
  if (auto lr = line->lineRenderer) run.corners = lr->positionCount();
  constexpr int kReps = 1000;
  run.lineMs = bench::CpuMs([&] { for (int i = 0; i < kReps; ++i) { line->Update(); line->SetParent(); } }) / kReps;
  run.arrowMs = bench::CpuMs([&] { for (int i = 0; i < kReps; ++i) arrow->Update(); }) / kReps;
  // One pass every checkInterval seconds, spread over the frames between.
  const double framesPerPass = check->checkInterval / t.frameDelta();
  run.passMs = bench::CpuMs([&] { for (int i = 0; i < kReps; ++i) check->CheckPass(); }) / kReps / framesPerPass;
  check->EnableAllVehicle();

  NavMeshHit from, to;
  NavMesh::SamplePosition(town->Place(content::places::kPlayerStart)->position(), from, 2, NavMesh::AllAreas);
  NavMesh::SamplePosition(goal->position(), to, 2, NavMesh::AllAreas);
  NavMeshPath path;
  run.queryMs = bench::CpuMs([&] {
                  for (int i = 0; i < kReps; ++i) NavMesh::CalculatePath(from.position, to.position, NavMesh::AllAreas, path);
                }) / kReps;
  std::printf("route across the town: %zu corners, status %s, %.0f m straight\n", path.corners().size(),
              path.status() == NavMeshPathStatus::Complete ? "complete" : "not complete",
              Vector3::Distance(from.position, to.position));
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 1000;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) {
      frames = std::atoi(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: %s [--frames N]\n", argv[0]);
      return 2;
    }
  }
  Log::SetConsole(false);
  Log::SetEnabled(false);
  const Run off = Play(false, frames);
  const Run on = Play(true, frames);
  std::printf("populated town frame without the guides: mean %.3f ms\n", Mean(off.frames));
  std::printf("with the route line (%d points), the arrow and the culling list (%d offers, %d off): mean %.3f ms\n",
              on.corners, on.listed, on.culled, Mean(on.frames));
  std::printf("  difference: %+.3f ms per frame (the culled offers also save their share)\n",
              Mean(on.frames) - Mean(off.frames));
  std::printf("guides' own cost: line %.4f ms + arrow %.4f ms + culling %.4f ms = %.4f ms per frame (goal < 0.15 ms)\n",
              on.lineMs, on.arrowMs, on.passMs, on.lineMs + on.arrowMs + on.passMs);
  std::printf("one ground-route query across the town: %.4f ms (goal < 0.1 ms)\n", on.queryMs);
  return 0;
}
