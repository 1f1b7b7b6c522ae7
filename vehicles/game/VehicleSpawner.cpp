/*
 * Places vehicles near the player and limits how many stay. A spawn call looks for an unblocked
 * spot, puts the vehicle there and queues it at the back; going over maxVehicles evicts one,
 * searching from the front. A routine begun in Start keeps sweeping the queue for entries that are
 * gone or too far away. Eviction, the sweep and the delayed removal all ask IsPlayersVehicle
 * first, so a change to that test affects all three.
 */
#include "vehicles/game/VehicleSpawner.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/RQ_HeroUIManager.h"

using namespace engine;

Ref<VehicleSpawner> VehicleSpawner::Instance;

namespace {
// The position searches return the zero vector for "no free spot"; this accepts lengths below
// 0.00001 as zero.
bool IsZero(const Vector3& v) { return v.sqrMagnitude() < 1e-10f; }
}  // namespace

void VehicleSpawner::Reflect(TypeBuilder<VehicleSpawner>& t) {
  t.Op("SpawnVehicle", &VehicleSpawner::SpawnVehicle)
      .Op("SpawnBike", &VehicleSpawner::SpawnBike)
      .Op("CheckAndRemoveFarVehicles", &VehicleSpawner::CheckAndRemoveFarVehicles);
}

void VehicleSpawner::Awake() { Instance = Ref<VehicleSpawner>(*this); }

void VehicleSpawner::OnDestroy() {
  // Only the registered spawner clears the static, so one that has since taken over in Awake stays
  // registered.
  if (Instance.get() == this) Instance = {};
}

void VehicleSpawner::Start() {
  if (auto skins = RQ_HeroPlayerSkinsHandler::Instance; skins && skins->SelectedPlayer)
    player = Ref<Transform>(skins->SelectedPlayer->transform());
  StartRoutine(Manage());
}

Routine VehicleSpawner::Manage() {
  co_await WaitForSeconds{firstCheckDelay};
  while (true) {
    CheckAndRemoveFarVehicles();
    co_await WaitForSeconds{checkInterval};
  }
}

// Three separate signs, one of which is enough: the tracked body is under the vehicle, the
// selected hero is, or the UI manager names this object as the car being driven.
bool VehicleSpawner::IsPlayersVehicle(const GameObject& vehicle) const {
  const Transform& v = vehicle.transform();
  if (player && player->IsChildOf(v)) return true;
  if (auto skins = RQ_HeroPlayerSkinsHandler::Instance; skins && skins->SelectedPlayer)
    if (skins->SelectedPlayer->transform().IsChildOf(v)) return true;
  if (auto ui = RQ_HeroUIManager::instance; ui && ui->EnterCarBool && ui->CurrentCpcCar.get() == &vehicle) return true;
  return false;
}

void VehicleSpawner::SpawnVehicle() {
  const Vector3 at = GetClearSpawnPosition();
  if (IsZero(at)) return;
  if (!vehiclePrefab) return;  // the caller's to check
  Place(at, true);
  if (static_cast<int>(vehicles.size()) > maxVehicles) {
    // With maxVehicles at 4, the fifth placement makes the size 5 and one entry leaves at once.
    EvictOverflow();
  } else if (auto ui = RQ_HeroUIManager::instance; ui && ui->EnterCarBool) {
    StartRoutine(RemoveLater(currSpawnVehicle));
  }
}

void VehicleSpawner::SpawnBike() {
  const Vector3 at = GetClearSpawnPositionBike();
  if (IsZero(at)) return;
  if (!vehiclePrefab) return;
  Place(at, false);
  if (static_cast<int>(vehicles.size()) > maxVehicles) EvictOverflow();
}

// Copying leaves the template untouched for the next call. Without it the given object itself is
// moved and queued, so a later removal destroys that very object.
void VehicleSpawner::Place(const Vector3& position, bool copy) {
  GameObject* placed = nullptr;
  if (copy) {
    placed = &Instantiate(*vehiclePrefab, position, Quaternion::identity);
  } else {
    placed = vehiclePrefab.get();
    placed->transform().SetPositionAndRotation(position, Quaternion::identity);
  }
  currSpawnVehicle = Ref<GameObject>(*placed);
  vehicles.push_back(currSpawnVehicle);
}

void VehicleSpawner::EvictOverflow() {
  // The oldest goes, unless the player is in it: then the next oldest.
  for (auto it = vehicles.begin(); it != vehicles.end(); ++it) {
    // An entry that is already gone is not skipped: it becomes the victim, and erasing it is
    // enough to bring the size down.
    if (*it && IsPlayersVehicle(**it)) continue;
    // Copied out first because erase invalidates the iterator; the return after it keeps the loop
    // from using it again.
    Ref<GameObject> victim = *it;
    vehicles.erase(it);
    if (victim) Destroy(victim);
    return;
  }
}

// The reference is taken by value, so the routine stays with this car when currSpawnVehicle moves
// on to the next.
Routine VehicleSpawner::RemoveLater(Ref<GameObject> car) {
  co_await WaitForSeconds{drivingRemovalDelay};
  // The hero may have got into it meanwhile.
  if (car && !IsPlayersVehicle(*car)) Destroy(car);
}

Vector3 VehicleSpawner::GetClearSpawnPosition() {
  if (!player) {
    Log::Error("GetClearSpawnPosition FAILED: player is NULL", this);
    return Vector3::zero;
  }
  if (spawnDistance == 0) spawnDistance = 5;
  if (sideOffset == 0) sideOffset = 2;
  const Vector3 p = player->position(), f = player->forward(), r = player->right(), u = player->up();
  // For a player at the origin facing (0, 0, 1) with right (1, 0, 0), the defaults try (0, 2, 5),
  // then (-3, 2, 5), then (3, 2, 5).
  const Vector3 ahead = p + f * spawnDistance + u * 2.0f;
  for (const Vector3& c : {ahead, ahead - r * sideOffset, ahead + r * sideOffset})
    if (!IsPositionBlockedSafe(c)) return c;
  return Vector3::zero;
}

Vector3 VehicleSpawner::GetClearSpawnPositionBike() {
  if (!player) return Vector3::zero;
  const Vector3 p = player->position(), f = player->forward(), r = player->right(), u = player->up();
  const Vector3 ahead = p + f * 3.0f;
  for (const Vector3& c : {ahead, ahead - r * sideOffset + u * 2.0f, ahead + r * sideOffset + u * 2.0f})
    if (!IsPositionBlocked(c)) return c;
  return Vector3::zero;
}

bool VehicleSpawner::IsPositionBlocked(const Vector3& position) const {
  return !Physics::OverlapSphere(position, 1.0f, obstacleLayer).empty();
}

bool VehicleSpawner::IsPositionBlockedSafe(const Vector3& position) const {
  try {
    return IsPositionBlocked(position);
  } catch (const std::exception&) {
    Log::Error("IsPositionBlocked FAILED — handled safely", this);
    return false;
  }
}

void VehicleSpawner::CheckAndRemoveFarVehicles() {
  // The queue is turned round exactly once: kept entries go from front to back, so A, B, C with B
  // too far away ends as A, C, still oldest first. The count is fixed beforehand because the size
  // changes inside the loop.
  const std::size_t n = vehicles.size();
  for (std::size_t i = 0; i < n; ++i) {
    Ref<GameObject> v = vehicles.front();
    vehicles.pop_front();
    if (!v || v->IsPendingDestroy()) continue;
    if (player && !IsPlayersVehicle(*v) && Vector3::Distance(v->transform().position(), player->position()) > maxDistance) {
      Destroy(v);
      continue;
    }
    vehicles.push_back(v);
  }
}
