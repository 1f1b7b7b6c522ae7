/*
 * Sends a navigation agent to one stop at a time: Update notices the arrival, Advance picks the
 * next index and GoToWaypoint sets the destination. While isMoving is false no new stop is chosen.
 * started_ keeps Update idle if Start gave up for want of an agent or of two waypoints.
 */
#include "vehicles/game/TramNavMeshMovement.h"
#include "engine/core/Log.h"

#include "engine/physics/Collider.h"

using namespace engine;

void TramNavMeshMovement::Reflect(TypeBuilder<TramNavMeshMovement>& t) {
  t.Op("StopTram", &TramNavMeshMovement::StopTram).Op("ResumeTram", &TramNavMeshMovement::ResumeTram);
}

void TramNavMeshMovement::Start() {
  agent = GetComponent<NavMeshAgent>();
  if (!agent) {
    Log::Error(gameObject().name() + " has no NavMeshAgent: the tram cannot move.", {this});
    return;
  }
  agent->SetSpeed(speed);
  if (waypoints.size() < 2) {
    Log::Error("Waypoints kam az kam 2 hone chahiye!", {this});
    return;
  }
  started_ = true;
  GoToWaypoint();
}

void TramNavMeshMovement::Update() {
  if (!started_ || !isMoving) return;
  // The distance is not judged while a path is still being worked out, so a stop is not counted as
  // reached too early.
  if (!agent->pathPending() && agent->remainingDistance() <= agent->stoppingDistance()) {
    Advance();
    GoToWaypoint();
  }
}

void TramNavMeshMovement::Advance() {
  const int last = static_cast<int>(waypoints.size()) - 1;
  // Turns round at either end: three stops are visited as 0, 1, 2, 1, 0. Start's minimum of two
  // waypoints keeps the new index in range.
  if (currentIndex >= last) direction = -1;
  else if (currentIndex <= 0) direction = 1;
  currentIndex += direction;
}

void TramNavMeshMovement::GoToWaypoint() {
  if (!isMoving || waypoints.empty() || !agent) return;
  if (currentIndex < 0 || currentIndex >= static_cast<int>(waypoints.size()) || !waypoints[currentIndex]) return;
  agent->SetDestination(waypoints[currentIndex]->position());
}

void TramNavMeshMovement::StopTram() {
  isMoving = false;
  if (agent) agent->SetIsStopped(true);
}

void TramNavMeshMovement::ResumeTram() {
  if (isMoving) return;
  isMoving = true;
  if (agent) agent->SetIsStopped(false);
  // The index did not change during the halt, so the tram carries on to the same stop.
  GoToWaypoint();
}

void TramNavMeshMovement::OnTriggerEnter(Collider& other) {
  if (other.CompareTag("Player")) StopTram();
}

void TramNavMeshMovement::OnTriggerExit(Collider& other) {
  if (other.CompareTag("Player")) ResumeTram();
}
