// The tag lookups in the boy's town once it has filled up: for each tag its objects carry, the
// cost of one FindGameObjectsWithTag and one FindWithTag, beside a plain walk over every
// object (what a lookup cost before the engine kept a tag index), and the AI fighters'
// candidate search. Checks that both give the same objects; prints, never fails on time.
//   bench_tag_lookups [--calls N]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/support/Timing.h"
#include "content/Game.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "kits/character/AI.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

std::vector<GameObject*> Walk(std::string_view tag) {
  std::vector<GameObject*> out;
  for (GameObject* go : Engine::Current().objects())
    if (go && go->activeInHierarchy() && go->tag() == tag) out.push_back(go);
  return out;
}

template <class F>
double MicrosPerCall(int calls, F&& f) {
  const double t0 = bench::ThreadMs();
  for (int i = 0; i < calls; ++i) f();
  return (bench::ThreadMs() - t0) * 1000.0 / calls;
}

}  // namespace

int main(int argc, char** argv) {
  int calls = 2000;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--calls") == 0 && i + 1 < argc) calls = std::max(1, std::atoi(argv[++i]));
  Log::SetEnabled(false);
  engine::testing::TestEngine t;
  content::RegisterGame(t.engine());
  t.engine().LoadSceneNow(2);
  t.Step(static_cast<int>(12 / t.frameDelta()));  // spawners, traffic and walkers are out

  std::map<std::string, int> tags;
  for (GameObject* go : t.engine().objects())
    if (go) ++tags[go->tag()];
  std::printf("%zu objects, %zu tags; microseconds per call, %d calls each:\n", t.engine().objects().size(),
              tags.size(), calls);
  std::printf("%-22s %7s %7s %9s %9s %9s\n", "tag", "objects", "found", "all", "first", "walk");
  bool same = true;
  volatile std::size_t sink = 0;
  for (const auto& [tag, count] : tags) {
    std::vector<GameObject*> got;
    for (const auto& go : GameObject::FindGameObjectsWithTag(tag)) got.push_back(go.get());
    const std::vector<GameObject*> want = Walk(tag);
    if (got != want || GameObject::FindWithTag(tag).get() != (want.empty() ? nullptr : want.front())) {
      std::printf("MISMATCH for tag %s\n", tag.c_str());
      same = false;
    }
    const double all = MicrosPerCall(calls, [&] { sink = sink + GameObject::FindGameObjectsWithTag(tag).size(); });
    const double first = MicrosPerCall(calls, [&] { sink = sink + (GameObject::FindWithTag(tag) ? 1 : 0); });
    const double walk = MicrosPerCall(calls, [&] { sink = sink + Walk(tag).size(); });
    std::printf("%-22s %7d %7zu %9.3f %9.3f %9.3f\n", tag.c_str(), count, want.size(), all, first, walk);
  }
  const std::vector<std::string> fighterTags{"Player"};
  const double senses = MicrosPerCall(calls, [&] { sink = sink + kit::chr::DefaultAISenses().Candidates(fighterTags).size(); });
  std::printf("a fighter's candidate search (\"Player\"): %.3f us\n", senses);
  std::printf("lookups %s the plain walk\n", same ? "match" : "DIFFER from");
  return same ? 0 : 1;
}
