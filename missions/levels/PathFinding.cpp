/*
 * Re-sends the target's current position each frame, so a moving target is followed; off-mesh
 * frames are skipped.
 */
#include "missions/levels/PathFinding.h"

#include "engine/nav/NavMeshAgent.h"

using namespace engine;

void PathFinding::Awake() {
  if (!agent) agent = GetComponent<NavMeshAgent>();
}

void PathFinding::Update() {
  if (!target || !agent || !agent->isOnNavMesh()) return;
  agent->SetDestination(target->position());
}
