/*
 * Lends each inland destination to one taker at a time. GetRandomFreeDestination draws from the
 * points not in occupiedDestinations and adds its pick there, and the point stays taken until
 * FreeDestination is called with it.
 */
#include "missions/warzone/LandingVehicleSpawner.h"
#include "engine/core/Log.h"

#include <algorithm>

#include "engine/math/Random.h"

using namespace engine;

Ref<LandingVehicleSpawner> LandingVehicleSpawner::instance;

void LandingVehicleSpawner::Awake() {
  if (instance && instance.get() != this) {
    Log::Error("Multiple instances of LandingVehicleSpawner detected!", {this});
    Destroy(this);
    return;
  }
  instance = Ref<LandingVehicleSpawner>(*this);
}

void LandingVehicleSpawner::OnDestroy() {
  if (instance.get() == this) instance = {};
}

Ref<Transform> LandingVehicleSpawner::GetRandomFreeDestination() {
  std::vector<Ref<Transform>> free;
  for (auto& d : vehicleDestinations) {
    if (!d) continue;
    // Compares the transforms themselves, so a point listed twice in vehicleDestinations is taken
    // as a whole.
    const bool taken = std::any_of(occupiedDestinations.begin(), occupiedDestinations.end(),
                                   [&](const Ref<Transform>& o) { return o.get() == d.get(); });
    if (!taken) free.push_back(d);
  }
  if (free.empty()) {
    Log::Warning("No free destination points available!");
    // An empty result means every set point is taken; callers must test for it.
    return {};
  }
  Ref<Transform> pick = free[Random::Range(0, static_cast<int>(free.size()))];
  // Marked before it is returned, so the next call can't hand out the same point.
  occupiedDestinations.push_back(pick);
  return pick;
}

void LandingVehicleSpawner::FreeDestination(Transform* destination) {
  if (!destination) return;
  auto it = std::find_if(occupiedDestinations.begin(), occupiedDestinations.end(),
                         [&](const Ref<Transform>& o) { return o.get() == destination; });
  // Freeing a point that is not held does nothing.
  if (it == occupiedDestinations.end()) return;
  occupiedDestinations.erase(it);
  Log::Info("Destination " + destination->gameObject().name() + " is now free.");
}
