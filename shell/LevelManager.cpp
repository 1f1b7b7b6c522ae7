/*
 * Fills the spawn points with copies of random templates and keeps the copies in a list whose
 * length is the bottle count. A bottle leaves the list through OnBottleDestroyed, which doesn't
 * destroy it, or with the others in DestroyBottles. A second InstantiateBottles adds to the list,
 * so clear it first for a fresh set.
 */
#include "shell/LevelManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"

using namespace engine;

void LevelManager::Reflect(TypeBuilder<LevelManager>& t) {
  t.Op("InstantiateBottles", &LevelManager::InstantiateBottles)
      .Op("DestroyBottles", &LevelManager::DestroyBottles)
      .Op("OnBottleDestroyed", &LevelManager::OnBottleDestroyed);
}

void LevelManager::InstantiateBottles() {
  if (bottleSpawnPoints.empty() || bottleTemplates.empty()) {
    Log::Error("LevelManager: no bottle templates or spawn points are set", &gameObject());
    return;
  }
  for (const Ref<Transform>& point : bottleSpawnPoints) {
    if (!point) continue;
    // The range's upper bound has to be exclusive: three templates give 0, 1 or 2.
    const Ref<GameObject>& source =
        bottleTemplates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(bottleTemplates.size())))];
    // An empty template leaves this point without a bottle; no other is picked.
    if (!source) continue;
    GameObject& bottle = Instantiate(*source, point->position(), point->rotation());
    bottle.transform().SetParent(point.get(), true);
    // The copy is switched on here, so the template itself may be kept inactive.
    bottle.SetActive(true);
    bottles.emplace_back(bottle);
  }
}

void LevelManager::DestroyBottles() {
  for (const Ref<GameObject>& bottle : bottles)
    if (bottle) Destroy(bottle.get());
  bottles.clear();
}

void LevelManager::OnBottleDestroyed(Ref<GameObject> bottle) {
  // Matches by object, so reporting a bottle already removed changes nothing.
  auto at = std::find_if(bottles.begin(), bottles.end(), [&](const Ref<GameObject>& b) { return b.get() == bottle.get(); });
  if (at != bottles.end()) bottles.erase(at);
}
