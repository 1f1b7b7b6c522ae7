// Where the memory goes while the boy's scene switches rides and modes: the same 13 switches as
// bench_modes_rides, or the town left running for the same game time with no switch at all
// (--plain), so the two can be told apart. Every few cycles it prints the resident memory beside
// the heap in use (live allocations) and the heap the allocator holds free, and at the end the
// objects by name that are more or fewer than before. Prints figures; never fails.
//   bench_modes_memory [--cycles N] [--plain] [--only NAME] [--every K] [--quick-exit]
// --quick-exit ends without tearing the scene down, so a heap profiler lists all that is live at
// the end: two profiles of runs with different --cycles, compared, show what grew between.
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/Game.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "kits/minimap/Minimap.h"
#include "kits/traffic/Traffic.h"
#include "support/ModeSwitches.h"
#include "support/TestEngine.h"

using namespace engine;
using Skins = RQ_HeroPlayerSkinsHandler;

namespace {

constexpr int kWalkers = 10;  // the pedestrians' layer

// The traffic and the walkers come and go on their own. The minimap keeps one hidden image for
// each marker it has shown, for as long as that marker lives (a car's marker first seen during a
// task mission adds one for good): a cache bounded by the markers, not a pile-up.
bool MapMarkerImage(const Transform& t, const std::vector<const Transform*>& mapPanels) {
  const Transform* layer = t.parent().get();
  return layer && layer->gameObject().name() == "Markers" &&
         std::find(mapPanels.begin(), mapPanels.end(), layer->parent().get()) != mapPanels.end();
}

// Scene objects by name, without the transient ones.
std::map<std::string, long> ObjectsByName() {
  std::vector<const Transform*> mapPanels;
  for (const auto& map : FindObjectsOfType<kit::minimap::Map>(true))
    if (map->panel) mapPanels.push_back(map->panel.get());
  std::map<std::string, long> byName;
  for (const auto& t : FindObjectsOfType<Transform>(true))
    if (!t->GetComponentInParent<kit::traffic::Vehicle>(true) && t->root().gameObject().layer() != kWalkers &&
        !MapMarkerImage(*t, mapPanels))
      ++byName[t->gameObject().name()];
  return byName;
}

long Total(const std::map<std::string, long>& m) {
  long n = 0;
  for (const auto& [name, count] : m) n += count;
  return n;
}

struct Memory {
  long residentKB = 0, anonKB = 0, fileKB = 0, inUseKB = 0, heldFreeKB = 0;
};

// Resident pages of our own (heap, stacks) apart from the program's code and files paged in.
void ResidentSplit(Memory& m) {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return;
  char line[256];
  while (std::fgets(line, sizeof line, f)) {
    long kb = 0;
    if (std::sscanf(line, "RssAnon: %ld", &kb) == 1) m.anonKB = kb;
    if (std::sscanf(line, "RssFile: %ld", &kb) == 1) m.fileKB = kb;
  }
  std::fclose(f);
}

Memory Sample() {
  Memory m;
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  m.residentKB = resident * 4;
  ResidentSplit(m);
  const struct mallinfo2 mi = mallinfo2();
  m.inUseKB = static_cast<long>((mi.uordblks + mi.hblkhd) / 1024);
  m.heldFreeKB = static_cast<long>(mi.fordblks / 1024);
  return m;
}

using Switch = bench::ModeSwitch;

}  // namespace

int main(int argc, char** argv) {
  int cycles = 100, every = 10;
  bool plain = false, quickExit = false;
  std::string only;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--cycles") == 0 && i + 1 < argc) cycles = std::max(0, std::atoi(argv[++i]));
    if (std::strcmp(argv[i], "--every") == 0 && i + 1 < argc) every = std::max(1, std::atoi(argv[++i]));
    if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) only = argv[++i];
    if (std::strcmp(argv[i], "--plain") == 0) plain = true;
    if (std::strcmp(argv[i], "--quick-exit") == 0) quickExit = true;
  }
  Log::SetEnabled(false);
  engine::testing::TestEngine t;
  content::RegisterGame(t.engine());
  t.engine().LoadSceneNow(2);
  t.Step(100);
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  if (!skins || !skins->SelectedPlayer) {
    std::fprintf(stderr, "bench_modes_memory: scene 2 has no skins handler\n");
    return 1;
  }
  std::vector<Switch> switches = bench::ModeSwitches(only, "bench_modes_memory");
  if (switches.empty()) return 2;
  const std::size_t perCycle = only.empty() ? switches.size() : 13;  // --plain --only keeps the full cycle's time
  const Vector3 home = skins->SelectedPlayer->transform().position();
  const int framesPerSwitch = static_cast<int>(1.0 / t.frameDelta()) + 3;
  // The same warm-up round as bench_modes_rides, switching or not.
  auto Round = [&](bool doSwitch) {
    for (std::size_t k = 0; k < perCycle; ++k) {
      const Switch& sw = switches[k % switches.size()];
      if (doSwitch) sw.enter(*skins);
      t.Step(framesPerSwitch);
      if (doSwitch) sw.leave(*skins);
      t.Step(framesPerSwitch);
      skins->SelectedPlayer->transform().SetPosition(home);
    }
  };
  Round(!plain);
  // The town is not done filling until a minute in, when the pedestrian pool is built (50 walkers
  // with their bodies, about 0.7 MB): measure from after it, or the figure is the town's start-up.
  t.Step(static_cast<int>(std::max(12.0, 80.0 - Time::time()) / t.frameDelta()));
  const auto objectsBefore = ObjectsByName();
  const Memory before = Sample();
  std::printf("%s: %d cycles of %zu switches, %.0f s of game time a cycle\n", plain ? "town only" : "switching", cycles,
              perCycle, perCycle * 2 * framesPerSwitch * t.frameDelta());
  std::printf("%6s %10s %10s %10s %10s %10s %8s\n", "cycle", "resident", "anon", "file", "heap used", "heap free",
              "objects");
  auto Row = [](int cycle, const Memory& m, long objects) {
    std::printf("%6d %10ld %10ld %10ld %10ld %10ld %8ld\n", cycle, m.residentKB, m.anonKB, m.fileKB, m.inUseKB,
                m.heldFreeKB, objects);
    std::fflush(stdout);
  };
  Row(0, before, Total(objectsBefore));
  for (int c = 1; c <= cycles; ++c) {
    Round(!plain);
    if (c % every == 0 || c == cycles) Row(c, Sample(), Total(ObjectsByName()));
  }
  t.Step(static_cast<int>(12 / t.frameDelta()));  // ramps and left cars go on their timers
  const auto objectsAfter = ObjectsByName();
  const Memory after = Sample();
  std::printf("kB. resident: pages in memory, of which anon: our own (heap, stacks) and file: the program's code\n"
              "  and files paged in; heap used: live allocations; heap free: freed blocks the allocator keeps\n");
  std::printf("resident %+ld kB (goal < 1024; anon %+ld, file %+ld), heap used %+ld kB, heap free %+ld kB; objects "
              "%ld before, %ld after (goal: equal)\n",
              after.residentKB - before.residentKB, after.anonKB - before.anonKB, after.fileKB - before.fileKB,
              after.inUseKB - before.inUseKB, after.heldFreeKB - before.heldFreeKB, Total(objectsBefore),
              Total(objectsAfter));
  std::map<std::string, long> diff = objectsAfter;
  for (const auto& [name, count] : objectsBefore) diff[name] -= count;
  for (const auto& [name, count] : diff)
    if (count != 0) std::printf("  objects named \"%s\": %+ld\n", name.c_str(), count);
  if (quickExit) {
    std::fflush(stdout);
    std::_Exit(0);
  }
  return 0;
}
