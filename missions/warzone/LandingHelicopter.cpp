/*
 * Binds the helicopter's own fields to the same LandingCraft steps the boat uses, with its own
 * names in the log and its own wreck. Initialize seats the soldiers and starts the trip, which
 * either finishes with onComplete or is cut short by DestroyHelicopter, which reports through
 * onDestroyedAtOnce instead.
 */
#include "missions/warzone/LandingHelicopter.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "missions/warzone/LandingCraft.h"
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
  // The null last argument means no limit on turning, so the helicopter keeps turning towards its
  // target as it flies.
  return LandingCraft::Glide(transform(), std::move(target), moveSpeed, &isMoving, nullptr);
}

Routine LandingHelicopter::HelicopterRoutine(std::function<void()> onComplete) {
  return LandingCraft::LandAndReturn(*this, destinationPoint, spawnPoint, moveSpeed, &isMoving, waitAtDestination,
                                     soldierSeats, [this] { UnloadSoldiersFromSeats(); }, &destroyed_,
                                     std::move(onComplete));
}

void LandingHelicopter::UnloadSoldiersFromSeats() {
  // Passing false leaves IsFromBoat off, but the soldiers still walk off through the same
  // BoatDisembarkBehavior routine as the boat's.
  LandingCraft::UnloadSeats(*this, soldierSeats, false, spawnRadius, "helicopter", "marked for helicopter spawn");
}

Vector3 LandingHelicopter::GenerateRandomSpawnPointAroundHelicopter() const {
  return LandingCraft::LandingPointAround(transform(), spawnRadius);
}

void LandingHelicopter::DestroyHelicopter() {
  if (destroyed_) return;
  destroyed_ = true;
  // The routine must stop before the soldiers and the object go, or the trip could still unload or
  // report completion.
  StopAllRoutines();
  Log::Info(gameObject().name() + " is being destroyed along with its soldiers.", {this});
  // Only soldiers still in their seats are removed; those already put down are no longer children
  // of a seat and stay in the field.
  DestroySoldiersInHelicopter();
  if (WarzoneHandler::instance) WarzoneHandler::instance->UnregisterHelicopter();
  if (onDestroyedAtOnce) onDestroyedAtOnce();
  PlayDestructionEffects();
  Destroy(&gameObject());
}

void LandingHelicopter::DestroySoldiersInHelicopter() { LandingCraft::DestroySeatedSoldiers(soldierSeats); }

void LandingHelicopter::PlayDestructionEffects() { LandingCraft::PlayDestructionEffects(*this, destroyedHelicopterPrefab, "helicopter"); }
