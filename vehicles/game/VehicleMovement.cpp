/*
 * Runs a landing jeep from its first drive to its removal. Start asks for a free destination and
 * fills the seats, Update watches for the end of each leg, and OnArrival unloads the soldiers and
 * schedules the drive back, after which OnReturnArrival removes the jeep. hasReachedDestination
 * and isReturning record the stage. DestroyJeep is the other way out; both ways unregister the
 * jeep with WarzoneHandler.
 */
#include "vehicles/game/VehicleMovement.h"
#include "engine/core/Log.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "missions/warzone/LandingShipSpawner.h"
#include "missions/warzone/LandingVehicleSpawner.h"
#include "missions/warzone/SoldierBehavior.h"
#include "missions/warzone/WarzoneHandler.h"

using namespace engine;

void VehicleMovement::Reflect(TypeBuilder<VehicleMovement>& t) {
  // OnArrival schedules the first of these by name, so the two strings must stay the same.
  t.Op("FetchReturnPointAndReturn", &VehicleMovement::FetchReturnPointAndReturn).Op("DestroyJeep", &VehicleMovement::DestroyJeep);
}

void VehicleMovement::Start() {
  const std::string& name = gameObject().name();
  if (useNavMesh) {
    navAgent = GetComponent<NavMeshAgent>();
    // A jeep that needs an agent but has none stops here, before it takes a destination or seats
    // any soldiers.
    if (!navAgent) {
      Log::Error(name + " has no NavMeshAgent: the jeep cannot drive.", {this});
      return;
    }
    navAgent->SetSpeed(moveSpeed);
    navAgent->SetStoppingDistance(stopDistance);
  }
  if (LandingVehicleSpawner::instance) {
    assignedDestination = LandingVehicleSpawner::instance->GetRandomFreeDestination();
    if (!assignedDestination) Log::Warning(name + " could not find a free destination.", {this});
  } else {
    Log::Error("LandingVehicleSpawner instance is not available!", {this});
  }
  // navAgent is set whenever useNavMesh is true, because Start has already returned otherwise.
  if (assignedDestination && useNavMesh) navAgent->SetDestination(assignedDestination->position());

  if (seatPositions.empty()) {
    Log::Warning("No seat positions defined for this vehicle!", {this});
    return;
  }
  for (auto& seat : seatPositions) {
    if (!seat || !soldierPrefab) continue;
    // Created under the jeep's transform, so the soldier rides along with it.
    GameObject& soldier = Instantiate(*soldierPrefab, seat->position(), seat->rotation(), &transform());
    soldier.SetActive(true);
    if (auto behaviour = soldier.GetComponent<SoldierBehavior>()) {
      if (WarzoneHandler::instance) WarzoneHandler::instance->RegisterSoldier(*behaviour);
      behaviour->SitAtSeat(*seat);
    }
    // Kept for LetSoldiersOff, which skips entries that have become empty by then.
    soldiers.emplace_back(soldier);
  }
}

bool VehicleMovement::Arrived() const {
  // Uses navAgent unchecked, so callers must test it first, as Update does. With a stopping
  // distance of 2, a remaining 1.5 counts as arrived. The same test serves both legs, since only
  // the agent's destination differs.
  return !navAgent->pathPending() && navAgent->remainingDistance() <= navAgent->stoppingDistance();
}

void VehicleMovement::Update() {
  if (!useNavMesh || !navAgent) return;
  // During the wait at the destination neither branch applies: the first leg is marked as done and
  // isReturning is still false.
  if (!hasReachedDestination && assignedDestination) {
    if (Arrived()) OnArrival();
  } else if (isReturning && returnPoint) {
    if (Arrived()) OnReturnArrival();
  }
  // The spin follows the real speed, so the tires stand still when the jeep does: a factor of 100
  // at speed 5 over 0.02 s turns them by 10.
  const float spin = tireRotationSpeed * navAgent->velocity().magnitude() * Time::deltaTime();
  for (auto& tire : tires)
    if (tire) tire->Rotate(Vector3::right, spin, Space::Self);
}

void VehicleMovement::OnArrival() {
  Log::Info(gameObject().name() + " reached its destination: " + assignedDestination->gameObject().name(), {this});
  hasReachedDestination = true;
  // The agent stays halted until FetchReturnPointAndReturn starts it again, and the jeep keeps its
  // destination during the wait.
  navAgent->SetIsStopped(true);
  LetSoldiersOff();
  Invoke("FetchReturnPointAndReturn", waitTimeAtDestination);
}

void VehicleMovement::LetSoldiersOff() {
  for (auto& soldier : soldiers) {
    if (!soldier) continue;
    Vector3 p = transform().position();
    // Only x and z of the random offset are used, so the candidate point keeps the jeep's height.
    // With a radius of 4, a sphere point of (0.5, 0.8, -0.25) moves it by 2 in x and -1 in z.
    const Vector3 r = Random::insideUnitSphere() * spawnRadius;
    p.x += r.x;
    p.z += r.z;
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(p, hit, spawnRadius, NavMesh::AllAreas)) {
      Log::Warning("Failed to find a valid position for soldier.", {this});
      // One failed search does not keep the remaining soldiers from getting off.
      continue;
    }
    if (auto behaviour = soldier->GetComponent<SoldierBehavior>()) behaviour->DisembarkToPosition(hit.position);
  }
}

void VehicleMovement::ReleaseDestination() {
  // A jeep that leaves its destination hands it back, so later jeeps still find one.
  if (assignedDestination && LandingVehicleSpawner::instance)
    LandingVehicleSpawner::instance->FreeDestination(assignedDestination.get());
}

void VehicleMovement::FetchReturnPointAndReturn() {
  if (!LandingShipSpawner::instance) return;
  returnPoint = LandingShipSpawner::instance->GetJeepReturnPoint(transform());
  // This return comes before the release, so a jeep with no way back keeps the destination it is
  // still standing on.
  if (!returnPoint) {
    Log::Error(gameObject().name() + " could not find a return point from LandingShipSpawner!", {this});
    return;
  }
  ReleaseDestination();
  Log::Info(gameObject().name() + " is returning to its return point: " + returnPoint->gameObject().name(), {this});
  isReturning = true;
  if (useNavMesh && navAgent) {
    // The new target is set before the agent is let go, so it does not start off with the old one.
    navAgent->SetDestination(returnPoint->position());
    navAgent->SetIsStopped(false);
  }
}

void VehicleMovement::OnReturnArrival() {
  Log::Info(gameObject().name() + " returned to its return point: " + returnPoint->gameObject().name(), {this});
  isReturning = false;
  if (WarzoneHandler::instance) WarzoneHandler::instance->UnregisterJeep();
  Destroy(&gameObject());
}

void VehicleMovement::DestroyJeep() {
  Log::Info(gameObject().name() + " is being destroyed along with its soldiers.", {this});
  for (auto& seat : seatPositions) {
    // Takes the first child of each seat and removes it separately from the jeep; empty seats are
    // passed over.
    if (!seat || seat->childCount() == 0) continue;
    Transform* child = &seat->GetChild(0);
    child->SetParent(nullptr, true);
    if (auto behaviour = child->gameObject().GetComponent<SoldierBehavior>())
      if (WarzoneHandler::instance) WarzoneHandler::instance->UnregisterSoldier(*behaviour);
    Destroy(&child->gameObject());
  }
  if (WarzoneHandler::instance) WarzoneHandler::instance->UnregisterJeep();
  // A returning jeep has already handed its destination back, and freeing it twice could release a
  // place that another jeep has taken since.
  if (!isReturning) ReleaseDestination();
  if (destroyedBoatPrefab) {
    // The wreck is not parented to the jeep, so it outlasts the jeep's removal below and goes
    // after its own 2 s.
    GameObject& wreck = Instantiate(*destroyedBoatPrefab, transform().position(), transform().rotation());
    wreck.SetActive(true);
    Log::Info("Destroyed boat object created.", {this});
    Destroy(&wreck, 2);
  } else {
    Log::Warning(gameObject().name() + ": the destroyed-boat template is not assigned.", {this});
  }
  Log::Info(gameObject().name() + " destruction effects triggered.", {this});
  Destroy(&gameObject());
}
