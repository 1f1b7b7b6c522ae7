/*
 * Runs a ship that delivers vehicles instead of soldiers, so it has its own routine and no
 * capacity check. The trip goes from landing to gate, unloading, a wait, the gate again and the
 * way back, and it borrows only the gliding and the wreck from LandingCraft. Like the other craft,
 * it ends with onComplete or, through DestroyShip, with onDestroyedAtOnce.
 */
#include "missions/warzone/LandingShip.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "missions/warzone/LandingCraft.h"
#include "missions/warzone/WarzoneHandler.h"
#include "vehicles/game/VehicleMovement.h"

using namespace engine;

namespace {
// Seconds waited after each gate trigger, before the vehicles appear and before the ship leaves.
// With a waitAtDestination of 5, the stay lasts 2 + 5 + 2 = 9 seconds.
constexpr float kGateTime = 2;
}

void LandingShip::Reflect(TypeBuilder<LandingShip>& t) {
  t.Op("DestroyShip", &LandingShip::DestroyShip)
      .Op("OpenGate", &LandingShip::OpenGate)
      .Op("CloseGate", &LandingShip::CloseGate)
      .Op("UnloadVehicles", &LandingShip::UnloadVehicles);
}

void LandingShip::Initialize(std::function<void()> onComplete) { StartRoutine(ShipRoutine(std::move(onComplete))); }

Routine LandingShip::MoveToPoint(Ref<Transform> target) {
  // hasRotatedOnce is a field, so the single turning step is shared by both legs: once used on the
  // way in, there is none on the way back.
  return LandingCraft::Glide(transform(), std::move(target), moveSpeed, &isMoving, &hasRotatedOnce);
}

Routine LandingShip::ShipRoutine(std::function<void()> onComplete) {
  co_await MoveToPoint(destinationPoint);
  OpenGate();
  co_await WaitForSeconds{kGateTime};
  UnloadVehicles();
  co_await WaitForSeconds{waitAtDestination};
  CloseGate();
  co_await WaitForSeconds{kGateTime};
  co_await MoveToPoint(spawnPoint);
  // Set before the callback, so a DestroyShip call from here on does nothing and the ship's end is
  // not reported twice.
  destroyed_ = true;
  if (onComplete) onComplete();
  Destroy(&gameObject());
}

void LandingShip::OpenGate() {
  if (!animator) return;
  animator->SetTrigger("OpenGate");
  Log::Info("Gate opened.", {this});
}

void LandingShip::CloseGate() {
  if (!animator) return;
  animator->SetTrigger("CloseGate");
  Log::Info("Gate closed.", {this});
}

void LandingShip::UnloadVehicles() {
  for (const auto& point : vehicleSpawnPoints) {
    if (!point) continue;
    // Drawn anew for each point: 0.7 gives a tank, 0.5 or less a jeep. If the chosen prefab is
    // missing, the point stays empty and the other kind is not tried.
    const bool tank = Random::value() > 0.5f;
    const Ref<GameObject>& prefab = tank ? tankPrefab : jeepPrefab;
    if (!prefab) continue;
    GameObject& vehicle = Instantiate(*prefab, point->position(), point->rotation());
    vehicle.SetActive(true);
    // The handler clears them with the craft; a tank left behind would outlive the level.
    if (auto handler = WarzoneHandler::instance) {
      if (tank) handler->TrackTank(vehicle);
      else if (vehicle.GetComponent<VehicleMovement>()) handler->RegisterJeep();
    }
  }
}

void LandingShip::DestroyShip() {
  if (destroyed_) return;
  destroyed_ = true;
  // Stops the trip wherever it stands, so a ship destroyed before its gate wait is over unloads no
  // vehicles.
  StopAllRoutines();
  Log::Info(gameObject().name() + " is being destroyed.", {this});
  if (WarzoneHandler::instance) WarzoneHandler::instance->UnregisterShip();
  if (onDestroyedAtOnce) onDestroyedAtOnce();
  PlayDestructionEffects();
  Destroy(&gameObject());
}

void LandingShip::PlayDestructionEffects() { LandingCraft::PlayDestructionEffects(*this, destroyedBoatPrefab, "boat"); }
