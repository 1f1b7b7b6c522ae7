/*
 * Sends ships, boats and helicopters in on a timer, and holds a spawn point for each craft until
 * that craft gives it back. SetLevel or StartLevel loads the level's craft kinds and starts
 * SpawnRoutine, whose turns go through SpawnVehicle to a TrySpawn method and on to the matching
 * Spawn method. The reserved index sets link the two ends: an index goes in before the craft is
 * made and comes out through a callback the craft carries. The soldier limit and the craft counts
 * live in WarzoneHandler, which may be absent.
 */
#include "missions/warzone/LandingShipSpawner.h"
#include "engine/core/Log.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "missions/warzone/LandingBoat.h"
#include "missions/warzone/LandingHelicopter.h"
#include "missions/warzone/LandingShip.h"
#include "missions/warzone/LandingVehicleSpawner.h"
#include "missions/warzone/WarzoneHandler.h"
#include "vehicles/game/VehicleMovement.h"

using namespace engine;

Ref<LandingShipSpawner> LandingShipSpawner::instance;

void LandingShipSpawner::Reflect(TypeBuilder<LandingShipSpawner>& t) {
  t.Op("StartLevel", &LandingShipSpawner::StartLevel)
      .Op("StopSpawning", &LandingShipSpawner::StopSpawning)
      .Op("RemoveAllVehicles", &LandingShipSpawner::RemoveAllVehicles);
}

void LandingShipSpawner::Awake() {
  if (instance && instance.get() != this) {
    Log::Error("Multiple instances of LandingShipSpawner detected! Destroying duplicate.", {this});
    Destroy(this);
    return;
  }
  instance = Ref<LandingShipSpawner>(*this);
}

void LandingShipSpawner::OnDestroy() {
  // A rejected duplicate also ends up here, and must not clear the pointer to the instance that
  // stays.
  if (instance.get() == this) instance = {};
}

void LandingShipSpawner::SetLevel(int newLevel) {
  // The old routine has to end first: StartSpawning adds a new one, and two would spawn at double
  // pace.
  StopSpawning();
  RemoveAllVehicles();
  // A new level's jeeps find every destination free.
  if (auto destinations = LandingVehicleSpawner::instance) {
    // FreeDestination erases from occupiedDestinations, so the loop walks a copy.
    const auto held = destinations->occupiedDestinations;
    for (const auto& d : held) destinations->FreeDestination(d.get());
  }
  level = newLevel;
  InitializeLevel(level);
  StartSpawning();
}

void LandingShipSpawner::StartLevel() {
  // Each kind needs at least one spawn point, even one the level does not use. Destinations and
  // templates are checked later, at each spawn.
  if (shipSpawnPoints.empty() || boatSpawnPoints.empty() || helicopterSpawnPoints.empty()) {
    Log::Error("LandingShipSpawner: templates, spawn points and destination points must all be assigned.", {this});
    return;
  }
  InitializeLevel(level);
  StartSpawning();
}

void LandingShipSpawner::StartSpawning() {
  spawning_ = true;
  StartRoutine(SpawnRoutine());
}

void LandingShipSpawner::StopSpawning() {
  // The flag only answers isSpawning. SpawnRoutine never tests it, so StopAllRoutines is what ends
  // the loop.
  spawning_ = false;
  StopAllRoutines();
}

void LandingShipSpawner::InitializeLevel(int forLevel) {
  auto it = std::find_if(levelConfigs.begin(), levelConfigs.end(), [&](const LevelShipConfig& c) { return c.level == forLevel; });
  // For an unlisted level the previous kinds and turn stay in place.
  if (it == levelConfigs.end()) {
    Log::Error("Configuration for level " + std::to_string(forLevel) + " not found!", {this});
    return;
  }
  Log::Info("Initializing level " + std::to_string(forLevel), {this});
  allowedVehicleTypes = it->allowedVehicles;
  // Each level begins with the first kind in its list.
  vehicleIndex = 0;
}

Routine LandingShipSpawner::SpawnRoutine() {
  while (true) {
    // Asked afresh on every turn. While the warzone is full the turn is not used up, so the same
    // kind is next once there is room. Without a handler there is no limit.
    const bool full = WarzoneHandler::instance && WarzoneHandler::instance->IsSoldierCapacityFull();
    if (!full && !allowedVehicleTypes.empty()) {
      SpawnVehicle(allowedVehicleTypes[vehicleIndex % allowedVehicleTypes.size()]);
      // The turn passes on even if the kind found no free spawn point, so one blocked kind does
      // not hold up the others. With three kinds the index runs 0, 1, 2, 0.
      vehicleIndex = (vehicleIndex + 1) % static_cast<int>(allowedVehicleTypes.size());
    }
    // The wait comes after the spawn, so the first craft does not wait for an interval.
    co_await WaitForSeconds{spawnInterval};
  }
}

void LandingShipSpawner::SpawnVehicle(VehicleType kind) {
  switch (kind) {
    case VehicleType::Ship: TrySpawnShip(); break;
    case VehicleType::Boat: TrySpawnBoat(); break;
    case VehicleType::Helicopter: TrySpawnHelicopter(); break;
  }
}

int LandingShipSpawner::GetAvailableSpawnPoint(const std::vector<Ref<Transform>>& points, const std::set<int>& reserved) {
  // Takes the lowest free index: with four points and 0 and 2 reserved, it returns 1. With all
  // reserved it returns -1, which Pair turns down.
  for (int i = 0; i < static_cast<int>(points.size()); ++i)
    if (!reserved.contains(i)) return i;
  return -1;
}

namespace {
// A spawn point with a landing to go with it, or none.
bool Pair(const std::vector<Ref<Transform>>& spawns, const std::vector<Ref<Transform>>& landings, int i) {
  // One index serves both lists, so it must fit the shorter one, and both entries must be set
  // before the callers dereference them.
  return i >= 0 && i < static_cast<int>(spawns.size()) && i < static_cast<int>(landings.size()) && spawns[i] && landings[i];
}
}  // namespace

void LandingShipSpawner::TrySpawnShip() {
  const int i = GetAvailableSpawnPoint(shipSpawnPoints, reservedShipSpawnPoints);
  if (!Pair(shipSpawnPoints, shipDestinationPoints, i)) return;
  // Reserved before the craft exists; from here on SpawnShip has to give the index back if it
  // cannot make one.
  reservedShipSpawnPoints.insert(i);
  SpawnShip(*shipSpawnPoints[i], *shipDestinationPoints[i], i);
}

void LandingShipSpawner::TrySpawnBoat() {
  const int i = GetAvailableSpawnPoint(boatSpawnPoints, reservedBoatSpawnPoints);
  if (!Pair(boatSpawnPoints, boatDestinationPoints, i)) return;
  reservedBoatSpawnPoints.insert(i);
  SpawnBoat(*boatSpawnPoints[i], *boatDestinationPoints[i], i);
}

void LandingShipSpawner::TrySpawnHelicopter() {
  const int i = GetAvailableSpawnPoint(helicopterSpawnPoints, reservedHelicopterSpawnPoints);
  if (!Pair(helicopterSpawnPoints, helicopterDestinationPoints, i)) return;
  reservedHelicopterSpawnPoints.insert(i);
  SpawnHelicopter(*helicopterSpawnPoints[i], *helicopterDestinationPoints[i], i);
}

void LandingShipSpawner::SpawnShip(Transform& spawn, Transform& destination, int index) {
  // Empty slots are dropped before the draw, so it can't pick a missing template.
  std::vector<Ref<GameObject>> templates;
  for (auto& p : landingShipPrefabs)
    if (p) templates.push_back(p);
  if (templates.empty()) {
    // No ship will exist to call release, so the point is freed here.
    ReleaseSpawnPoint(index, reservedShipSpawnPoints);
    return;
  }
  GameObject& go = Instantiate(*templates[Random::Range(0, static_cast<int>(templates.size()))], spawn.position(), spawn.rotation());
  go.SetActive(true);
  activeVehicles.emplace_back(go);
  if (WarzoneHandler::instance) WarzoneHandler::instance->RegisterShip();
  auto ship = go.GetComponent<LandingShip>();
  if (!ship) return;
  ship->spawnPoint = Ref<Transform>(spawn);
  ship->destinationPoint = Ref<Transform>(destination);
  // A ship may outlive the spawner, so the callback keeps a Ref and tests it instead of using
  // this.
  Ref<LandingShipSpawner> self(*this);
  auto release = [self, index] {
    if (self) ReleaseSpawnPoint(index, self->reservedShipSpawnPoints);
  };
  // An early removal only frees the point; a finished cycle also lowers the handler's ship count.
  ship->onDestroyedAtOnce = release;
  // The routine runs on the ship itself, so StopSpawning does not halt a ship already under way.
  ship->StartRoutine(ship->ShipRoutine([release] {
    release();
    if (WarzoneHandler::instance) WarzoneHandler::instance->UnregisterShip();
  }));
}

void LandingShipSpawner::SpawnBoat(Transform& spawn, Transform& destination, int index) {
  if (!landingBoatPrefab) {
    ReleaseSpawnPoint(index, reservedBoatSpawnPoints);
    return;
  }
  GameObject& go = Instantiate(*landingBoatPrefab, spawn.position(), spawn.rotation());
  go.SetActive(true);
  activeVehicles.emplace_back(go);
  if (WarzoneHandler::instance) WarzoneHandler::instance->RegisterBoat();
  auto boat = go.GetComponent<LandingBoat>();
  if (!boat) return;
  boat->spawnPoint = Ref<Transform>(spawn);
  boat->destinationPoint = Ref<Transform>(destination);
  Ref<LandingShipSpawner> self(*this);
  auto release = [self, index] {
    if (self) ReleaseSpawnPoint(index, self->reservedBoatSpawnPoints);
  };
  boat->onDestroyedAtOnce = release;
  // A boat takes its completion callback through Initialize, where a ship is handed its routine
  // directly.
  boat->Initialize([release] {
    release();
    if (WarzoneHandler::instance) WarzoneHandler::instance->UnregisterBoat();
  });
}

void LandingShipSpawner::SpawnHelicopter(Transform& spawn, Transform& destination, int index) {
  if (!landingHelicopterPrefab) {
    ReleaseSpawnPoint(index, reservedHelicopterSpawnPoints);
    return;
  }
  GameObject& go = Instantiate(*landingHelicopterPrefab, spawn.position(), spawn.rotation());
  go.SetActive(true);
  activeVehicles.emplace_back(go);
  if (WarzoneHandler::instance) WarzoneHandler::instance->RegisterHelicopter();
  auto heli = go.GetComponent<LandingHelicopter>();
  if (!heli) return;
  heli->spawnPoint = Ref<Transform>(spawn);
  heli->destinationPoint = Ref<Transform>(destination);
  Ref<LandingShipSpawner> self(*this);
  auto release = [self, index] {
    if (self) ReleaseSpawnPoint(index, self->reservedHelicopterSpawnPoints);
  };
  // As with the other craft, the callback holds its own copy of the index and erases only from the
  // helicopters' set.
  heli->onDestroyedAtOnce = release;
  heli->Initialize([release] {
    release();
    if (WarzoneHandler::instance) WarzoneHandler::instance->UnregisterHelicopter();
  });
}

void LandingShipSpawner::RemoveAllVehicles() {
  for (auto& v : activeVehicles)
    if (v) Destroy(v.get());
  activeVehicles.clear();
  // All points are freed outright, without waiting for the craft's callbacks. Erasing an index
  // that is no longer there does nothing.
  reservedShipSpawnPoints.clear();
  reservedBoatSpawnPoints.clear();
  reservedHelicopterSpawnPoints.clear();
}

Ref<Transform> LandingShipSpawner::GetJeepReturnPoint(const Transform& jeep) const {
  Ref<Transform> best;
  float bestDistance = 0;
  for (auto& p : jeepReturnPoints) {
    if (!p) continue;
    const float d = Vector3::Distance(p->position(), jeep.position());
    // The first set point is taken whatever its distance, so the starting 0 is never compared.
    // Distances of 12, 7 and 9 pick the second point.
    if (!best || d < bestDistance) {
      best = p;
      bestDistance = d;
    }
  }
  return best;
}

namespace {
// Skips craft that have gone, which matters because activeVehicles keeps their entries until
// RemoveAllVehicles.
template <class T>
int CountWith(const std::vector<Ref<GameObject>>& objects) {
  int n = 0;
  for (auto& go : objects)
    if (go && go->GetComponent<T>()) ++n;
  return n;
}
}  // namespace

int LandingShipSpawner::GetActiveBoatCount() const { return CountWith<LandingBoat>(activeVehicles); }
int LandingShipSpawner::GetActiveShipCount() const { return CountWith<LandingShip>(activeVehicles); }
int LandingShipSpawner::GetActiveJeepCount() const { return CountWith<VehicleMovement>(activeVehicles); }
