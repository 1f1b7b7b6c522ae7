#include "missions/warzone/LandingHelicopter.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "missions/warzone/LandingCraft.h"
#include "missions/warzone/SoldierBehavior.h"
#include "missions/warzone/WarzoneHandler.h"

using namespace engine;

void LandingHelicopter::Reflect(TypeBuilder<LandingHelicopter>& t) {
  t.Op("DestroyHelicopter", &LandingHelicopter::DestroyHelicopter).Op("UnloadSoldiersFromSeats", &LandingHelicopter::UnloadSoldiersFromSeats);
}

void LandingHelicopter::Initialize(std::function<void()> onComplete) {
  SpawnSoldiersInSeats();
  StartRoutine(HelicopterRoutine(std::move(onComplete)));
}

void LandingHelicopter::SpawnSoldiersInSeats() { LandingCraft::SpawnSoldiersInSeats(soldierSeats, soldierPrefab); }

Routine LandingHelicopter::MoveToPoint(Ref<Transform> target) {
  return LandingCraft::Glide(transform(), std::move(target), moveSpeed, &isMoving, nullptr);
}

Routine LandingHelicopter::HelicopterRoutine(std::function<void()> onComplete) {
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

void LandingHelicopter::UnloadSoldiersFromSeats() {
  Log::Info("Unloading soldiers from helicopter...", {this});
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
    soldier->IsFromBoat = false;
    Log::Info("Soldier '" + child.gameObject().name() + "' detached and marked for helicopter spawn.", {this});
    soldier->DisembarkToPosition(GenerateRandomSpawnPointAroundHelicopter());
    // Run by the helicopter, so it ends with it.
    StartRoutine(soldier->BoatDisembarkBehavior());
  }
}

Vector3 LandingHelicopter::GenerateRandomSpawnPointAroundHelicopter() const {
  return LandingCraft::LandingPointAround(transform(), spawnRadius);
}

void LandingHelicopter::DestroyHelicopter() {
  if (destroyed_) return;
  destroyed_ = true;
  StopAllRoutines();
  Log::Info(gameObject().name() + " is being destroyed along with its soldiers.", {this});
  DestroySoldiersInHelicopter();
  if (WarzoneHandler::instance) WarzoneHandler::instance->UnregisterHelicopter();
  if (onDestroyedAtOnce) onDestroyedAtOnce();
  PlayDestructionEffects();
  Destroy(&gameObject());
}

void LandingHelicopter::DestroySoldiersInHelicopter() { LandingCraft::DestroySeatedSoldiers(soldierSeats); }

void LandingHelicopter::PlayDestructionEffects() { LandingCraft::PlayDestructionEffects(*this, destroyedHelicopterPrefab, "helicopter"); }
