/*
 * Fills a level with ducks and keeps the list of those it created. InstantiateDucks runs through
 * the four kinds; for each kind points are chosen, and Create copies a random template of that
 * kind, hands it its path and records it in ducks. That list is shared state: creation appends to
 * it, OnDuckDestroyed drops one entry and DestroyDucks destroys the remaining objects and empties
 * it. A second InstantiateDucks without DestroyDucks in between therefore adds to the ducks
 * already there.
 */
#include "minigames/modes/DuckLevelManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/text/Text.h"

using namespace engine;

namespace {

constexpr int kPairedCount = 3;  // three points and three ducks: one duck per point, in order

const char* KindName(DuckType type) {
  switch (type) {
    case DuckType::Floating: return "Floating";
    case DuckType::Flying: return "Flying";
    case DuckType::Idle: return "Idle";
    case DuckType::Walking: return "Walking";
  }
  return "?";
}

// Callers must rule out an empty list first, since a count of 0 has no valid index.
int Pick(std::size_t count) { return Random::Range(0, static_cast<int>(count)); }

}  // namespace

void DuckLevelManager::Reflect(TypeBuilder<DuckLevelManager>& t) {
  t.Op("InstantiateDucks", &DuckLevelManager::InstantiateDucks)
      .Op("DestroyDucks", &DuckLevelManager::DestroyDucks)
      .Op("OnDuckDestroyed", &DuckLevelManager::OnDuckDestroyed);
}

void DuckLevelManager::InstantiateDucks() {
  if (duckPrefabs.empty()) {
    Log::Error("No duck templates are assigned.", this);
    return;
  }
  CreatePathDucks(DuckType::Floating, floatingDuckStartPoints, floatingDuckEndPoints, floatingDuckCount,
                  "No floating duck start or end points assigned.");
  CreatePathDucks(DuckType::Flying, flyingDuckStartPoints, flyingDuckEndPoints, flyingDuckCount,
                  "No flying duck start or end points assigned.");
  CreateIdleDucks();
  CreatePathDucks(DuckType::Walking, walkingDuckStartPoints, walkingDuckEndPoints, walkingDuckCount,
                  "No walking duck start or end points assigned.");
}

void DuckLevelManager::CreatePathDucks(DuckType type, const Points& starts, const Points& ends, int wanted,
                                       const char* warning) {
  if (starts.empty() || ends.empty()) {
    Log::Warning(warning, this);
    return;
  }
  // The shortest of the three limits wins: 5 wanted with 4 starts and 3 ends gives 3 ducks. A
  // wanted count of 0 creates nothing.
  const int count = std::min({wanted, static_cast<int>(starts.size()), static_cast<int>(ends.size())});
  // Count is also bounded by the ends, so a paired run has at least three of them and index i is
  // valid in both lists. Otherwise start and end are drawn independently for each duck, and points
  // can repeat.
  const bool paired = count == kPairedCount && starts.size() == kPairedCount;
  for (int i = 0; i < count; ++i) {
    const std::size_t s = paired ? static_cast<std::size_t>(i) : static_cast<std::size_t>(Pick(starts.size()));
    const std::size_t e = paired ? static_cast<std::size_t>(i) : static_cast<std::size_t>(Pick(ends.size()));
    Create(type, starts[s], ends[e]);
  }
}

void DuckLevelManager::CreateIdleDucks() {
  if (idleDuckPoints.empty()) {
    Log::Warning("No idle duck points assigned.", this);
    return;
  }
  const int count = std::min(idleDuckCount, static_cast<int>(idleDuckPoints.size()));
  // With 3 ducks on exactly 3 points each point gets one; 3 ducks on 5 points are drawn at random
  // and may share a point.
  const bool paired = count == kPairedCount && idleDuckPoints.size() == kPairedCount;
  for (int i = 0; i < count; ++i)
    Create(DuckType::Idle, idleDuckPoints[paired ? static_cast<std::size_t>(i) : static_cast<std::size_t>(Pick(idleDuckPoints.size()))],
           {});
}

void DuckLevelManager::Create(DuckType type, const Ref<Transform>& at, const Ref<Transform>& end) {
  const Ref<GameObject> source = GetRandomDuckPrefab(type);
  // A missing template or an empty point entry skips just this duck; the caller's loop goes on.
  if (!source || !at) return;
  GameObject& copy = Instantiate(*source, at->position(), at->rotation());
  // The kind and path are set before the copy wakes, so its start-up sees them.
  copy.SetActive(false);
  if (auto duck = copy.GetComponent<Duck>()) {
    duck->duckType = type;
    // Walking ducks read their own pair of points, the floating and flying kinds share the other
    // pair, and an idle duck gets no path.
    if (type == DuckType::Walking) {
      duck->walkStartPoint = at;
      duck->walkEndPoint = end;
    } else if (type != DuckType::Idle) {
      duck->startPoint = at;
      duck->endPoint = end;
    }
  }
  copy.SetActive(true);
  ducks.emplace_back(copy);
}

Ref<GameObject> DuckLevelManager::GetRandomDuckPrefab(DuckType type) const {
  std::vector<Ref<GameObject>> kind;
  for (const Ref<GameObject>& prefab : duckPrefabs) {
    if (!prefab) continue;
    auto duck = prefab->GetComponent<Duck>();
    // The template's own duckType decides its kind, so a template without a Duck is never picked.
    if (duck && duck->duckType == type) kind.push_back(prefab);
  }
  if (kind.empty()) {
    Log::Error(std::string("No duck template found for type: ") + KindName(type), this);
    return {};
  }
  return kind[static_cast<std::size_t>(Pick(kind.size()))];
}

void DuckLevelManager::DestroyDucks() {
  for (const Ref<GameObject>& duck : ducks)
    if (duck) Destroy(duck.get());
  ducks.clear();
}

void DuckLevelManager::OnDuckDestroyed(Ref<GameObject> duck) {
  // Only forgets the entry, which lowers GetDuckCount; the object itself is not destroyed here.
  std::erase_if(ducks, [&](const Ref<GameObject>& d) { return d.get() == duck.get(); });
}
