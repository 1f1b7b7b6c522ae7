#include "missions/warzone/LandingBoat.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "missions/warzone/LandingCraft.h"
#include "missions/warzone/SoldierBehavior.h"
#include "missions/warzone/WarzoneHandler.h"

using namespace engine;

void LandingBoat::Reflect(TypeBuilder<LandingBoat>& t) {
  t.Op("DestroyBoat", &LandingBoat::DestroyBoat).Op("UnloadSoldiersFromSeats", &LandingBoat::UnloadSoldiersFromSeats);
}

void LandingBoat::Initialize(std::function<void()> onComplete) {
  SpawnSoldiersInSeats();
  StartRoutine(BoatRoutine(std::move(onComplete)));
}

void LandingBoat::SpawnSoldiersInSeats() { LandingCraft::SpawnSoldiersInSeats(soldierSeats, soldierPrefab); }

Routine LandingBoat::MoveToPoint(Ref<Transform> target) {
  return LandingCraft::Glide(transform(), std::move(target), moveSpeed, &isMoving, nullptr);
}

Routine LandingBoat::BoatRoutine(std::function<void()> onComplete) {
  co_await MoveToPoint(destinationPoint);
  // Its own passengers are registered already; only soldiers ashore count against the capacity.
  auto handler = WarzoneHandler::instance;
  if (handler && handler->IsSoldierCapacityFull(LandingCraft::SeatedRegistered(soldierSeats))) {
    Log::Info("Max soldiers reached. Skipping unload and returning to spawn.", {this});
  } else {
    UnloadSoldiersFromSeats();
    co_await WaitForSeconds{waitAtDestination};
  }
  co_await MoveToPoint(spawnPoint);
  destroyed_ = true;
  if (onComplete) onComplete();
  Destroy(&gameObject());
}

void LandingBoat::UnloadSoldiersFromSeats() {
  Log::Info("Unloading soldiers from boat...", {this});
  for (const auto& seat : soldierSeats) {
    if (!seat) continue;
    if (seat->childCount() == 0) {
      Log::Info("Seat '" + seat->gameObject().name() + "' is empty.", {this});
      continue;
    }
    Transform& child = seat->GetChild(0);
    child.SetParent(nullptr, true);
    auto soldier = child.gameObject().GetComponent<SoldierBehavior>();
    if (!soldier) {
      Log::Warning("No SoldierBehavior found on soldier '" + child.gameObject().name() + "'.", {this});
      continue;
    }
    soldier->IsFromBoat = true;
    Log::Info("Soldier '" + child.gameObject().name() + "' detached and marked as from a boat.", {this});
    soldier->DisembarkToPosition(GenerateRandomSpawnPointAroundBoat());
    // Run by the boat, so it ends with the boat.
    StartRoutine(soldier->BoatDisembarkBehavior());
  }
}

Vector3 LandingBoat::GenerateRandomSpawnPointAroundBoat() const {
  return LandingCraft::LandingPointAround(transform(), spawnRadius);
}

void LandingBoat::DestroyBoat() {
  if (destroyed_) return;
  destroyed_ = true;
  StopAllRoutines();
  Log::Info(gameObject().name() + " is being destroyed along with its soldiers.", {this});
  DestroySoldiersInBoat();
  if (WarzoneHandler::instance) WarzoneHandler::instance->UnregisterBoat();
  if (onDestroyedAtOnce) onDestroyedAtOnce();
  PlayDestructionEffects();
  Destroy(&gameObject());
}

void LandingBoat::DestroySoldiersInBoat() { LandingCraft::DestroySeatedSoldiers(soldierSeats); }

void LandingBoat::PlayDestructionEffects() { LandingCraft::PlayDestructionEffects(*this, destroyedBoatPrefab, "boat"); }
