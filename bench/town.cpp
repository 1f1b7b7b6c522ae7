// The town of scenes 2 and 3: how long it takes to build (goal under 1 s) and to bake its
// navmesh (cold, then from the data directory's cache), how many objects it has, what a headless
// frame of the empty town with physics costs (goal under 0.09 ms), and rendered frames at 1280 x 720
// offscreen from its viewpoints (goal 30 frames per second or more).
// Usage: bench_town [--frames N] [--size WxH] [--png-dir DIR]
#include "content/town/Town.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "content/town/TownPlaces.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "bench/support/Timing.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// CPU time of this thread: on a shared machine it counts our work, not the waits.
double ThreadMs() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

using bench::Median;

struct Loaded {
  double buildMs = 0, loadMs = 0;
};

// Loads a scene holding the town and a camera, as the gameplay scenes do: at once the first
// time, then as a scene switch (the old town goes at the end of the frame that asked).
Loaded LoadTown(Engine& engine, bool first) {
  static Loaded out;
  out = {};
  engine.SetBuildList({{"Town", [] {
                          const auto t0 = Clock::now();
                          content::Town& town = content::BuildTown();
                          out.buildMs = MsSince(t0);
                          GameObject& cam = GameObject::Create("Main Camera");
                          cam.SetTag("MainCamera");
                          cam.AddComponent<Camera>().SetFarClipPlane(900);
                          if (!town.viewpoints.empty())
                            cam.transform().SetPositionAndRotation(town.viewpoints[0]->position(),
                                                                   town.viewpoints[0]->rotation());
                        }}});
  const auto t0 = Clock::now();
  if (first) {
    engine.LoadSceneNow(0);
  } else {
    SceneManager::LoadScene(0);
    engine.Frame(0.02);
  }
  out.loadMs = MsSince(t0);
  return out;
}

Camera& MainCamera() { return *Camera::main(); }

}  // namespace

int main(int argc, char** argv) {
  int frames = 60, width = 1280, height = 720;
  std::string pngDir;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--frames") && i + 1 < argc)
      frames = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--size") && i + 1 < argc)
      std::sscanf(argv[++i], "%dx%d", &width, &height);
    else if (!std::strcmp(argv[i], "--png-dir") && i + 1 < argc)
      pngDir = argv[++i];
    else {
      std::fprintf(stderr, "usage: %s [--frames N] [--size WxH] [--png-dir DIR]\n", argv[0]);
      return 2;
    }
  }
  Log::SetConsole(false);
  const fs::path cache = fs::temp_directory_path() / ("bench_town_" + std::to_string(::getpid()));
  fs::remove_all(cache);

  // Build, bake and count, headless.
  {
    EngineConfig config;
    config.dataDir = cache.string();
    Engine engine(config);
    const Loaded cold = LoadTown(engine, true);
    const NavMeshBakeInfo bake = NavMesh::lastBake();
    int renderers = 0, colliders = 0;
    for (GameObject* go : engine.objects()) {
      renderers += static_cast<int>(go->GetComponents<MeshRenderer>().size());
      colliders += static_cast<int>(go->GetComponents<Collider>().size());
    }
    const Ref<content::Town> town = content::Town::Find();
    std::printf("town build: %.1f ms (goal < 1000 ms); scene load with the navmesh bake %.1f ms\n", cold.buildMs,
                cold.loadMs);
    std::printf(
        "objects: %zu (%d mesh renderers, %d colliders, %zu lanes, %zu junctions, %zu parking spots, %zu places)\n",
        engine.objects().size(), renderers, colliders, town->lanes->lanes.size(), town->lanes->junctions.size(),
        town->parkingSpots.size(), town->places().size());
    std::printf("navmesh: %s, %d tiles, %d polygons, bake %.1f ms\n", bake.baked ? "baked" : "NOT BAKED", bake.tiles,
                bake.polygons, bake.seconds * 1000);
    const Loaded warm = LoadTown(engine, false);
    std::printf(
        "scene switch to the town again (navmesh from the cache: %s): build %.1f ms, frame with the switch %.1f ms; "
        "%zu objects\n",
        NavMesh::lastBake().fromCache ? "yes" : "no", warm.buildMs, warm.loadMs, engine.objects().size());

    // The empty town ticking headless: physics steps and every component; nothing is drawn for
    // nobody (the counts below are worked out when asked). Goal: half the 0.18 ms a frame cost
    // while it still built draw items for the null device.
    for (int i = 0; i < 10; ++i) engine.Frame(0.02);
    std::vector<double> times, cpu;
    for (int i = 0; i < 300; ++i) {
      const auto t0 = Clock::now();
      const double c0 = ThreadMs();
      engine.Frame(0.02);
      cpu.push_back(ThreadMs() - c0);
      times.push_back(MsSince(t0));
    }
    const PresentStats& st = RenderModule::Get().stats();
    std::printf(
        "headless frame of the empty town with physics: median %.3f ms, %.3f ms of CPU (goal < 0.09 ms); %d "
        "renderers drawn, %d culled\n",
        Median(times), Median(cpu), st.renderersDrawn, st.renderersCulled);
  }

  // Rendered frames offscreen from each viewpoint.
  EngineConfig config;
  config.dataDir = cache.string();
  config.screenWidth = width;
  config.screenHeight = height;
  Engine engine(config);
  std::string error;
  auto device = gfx::Device::Create(gfx::Mode::Offscreen, width, height, "bench", &error);
  if (!device) {
    std::printf("rendered frames: no offscreen context (%s)\n", error.c_str());
    fs::remove_all(cache);
    return 0;
  }
  RenderModule::Get().SetDevice(std::move(device));
  LoadTown(engine, true);
  gfx::Device& dev = RenderModule::Get().device();
  std::printf("rendered frames at %d x %d on %s:\n", width, height, dev.rendererName().c_str());
  const Ref<content::Town> town = content::Town::Find();
  double worst = 0, sum = 0;
  for (std::size_t v = 0; v < town->viewpoints.size(); ++v) {
    const Transform& view = *town->viewpoints[v];
    MainCamera().transform().SetPositionAndRotation(view.position(), view.rotation());
    for (int i = 0; i < 3; ++i) engine.Frame(0.02);  // uploads
    (void)dev.CaptureFrame();                        // waits for the GPU
    const auto t0 = Clock::now();
    for (int i = 0; i < frames; ++i) engine.Frame(0.02);
    (void)dev.CaptureFrame();
    const double ms = MsSince(t0) / frames;
    worst = std::max(worst, ms);
    sum += ms;
    const gfx::FrameStats& fs = dev.stats();
    std::printf("  %-22s %6.1f fps (%5.2f ms), %4d draw calls, %5d instances, %7lld triangles\n",
                view.gameObject().name().c_str(), 1000 / ms, ms, fs.drawCalls, fs.instances,
                static_cast<long long>(fs.triangles));
    if (!pngDir.empty()) gfx::WritePng(pngDir + "/" + view.gameObject().name() + ".png", dev.CaptureFrame());
  }
  std::printf("viewpoints: average %.1f fps, slowest %.1f fps (goal >= 30)\n", 1000 * town->viewpoints.size() / sum,
              1000 / worst);
  fs::remove_all(cache);
  return 0;
}
