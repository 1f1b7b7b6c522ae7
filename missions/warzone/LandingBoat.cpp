/*
 * Binds the boat's own fields to the shared LandingCraft steps. Initialize seats the soldiers and
 * starts the trip routine, which ends either by itself with onComplete or early through
 * DestroyBoat with onDestroyedAtOnce. destroyed_ is shared with the routine and decides which of
 * the two endings counts.
 */
#include "missions/warzone/LandingBoat.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "missions/warzone/LandingCraft.h"
#include "missions/warzone/WarzoneHandler.h"

using namespace engine;

void LandingBoat::Reflect(TypeBuilder<LandingBoat>& t) {
  t.Op("DestroyBoat", &LandingBoat::DestroyBoat).Op("UnloadSoldiersFromSeats", &LandingBoat::UnloadSoldiersFromSeats);
}

// The seats are filled before the routine starts, because the capacity check and the unloading at
// the landing both read them.
void LandingBoat::Initialize(std::function<void()> onComplete) {
  SpawnSoldiersInSeats();
  StartRoutine(BoatRoutine(std::move(onComplete)));
}

void LandingBoat::SpawnSoldiersInSeats() { LandingCraft::SpawnSoldiersInSeats(soldierSeats, soldierPrefab); }

Routine LandingBoat::MoveToPoint(Ref<Transform> target) {
  return LandingCraft::Glide(transform(), std::move(target), moveSpeed, &isMoving, nullptr);
}

Routine LandingBoat::BoatRoutine(std::function<void()> onComplete) {
  // Not a coroutine itself: it hands back the shared routine, which keeps pointers to isMoving and
  // destroyed_ and sets the latter when the trip is over.
  return LandingCraft::LandAndReturn(*this, destinationPoint, spawnPoint, moveSpeed, &isMoving, waitAtDestination,
                                     soldierSeats, [this] { UnloadSoldiersFromSeats(); }, &destroyed_,
                                     std::move(onComplete));
}

void LandingBoat::UnloadSoldiersFromSeats() {
  LandingCraft::UnloadSeats(*this, soldierSeats, true, spawnRadius, "boat", "marked as from a boat");
}

Vector3 LandingBoat::GenerateRandomSpawnPointAroundBoat() const {
  return LandingCraft::LandingPointAround(transform(), spawnRadius);
}

void LandingBoat::DestroyBoat() {
  if (destroyed_) return;
  // Set before anything else, so a repeated call cannot unregister the boat twice.
  destroyed_ = true;
  // Ends the trip, so its onComplete will not run, and also the walk-off routines of soldiers this
  // boat has already put ashore.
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
