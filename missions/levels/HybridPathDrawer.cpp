/*
 * Each frame the target's position goes to the agent as its destination, and a separate path query
 * to the same point fills the line, so walk and drawing share one goal. Without a line the agent
 * still walks; without an agent or target nothing is updated.
 */
#include "missions/levels/HybridPathDrawer.h"

#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/LineRenderer.h"

using namespace engine;

void HybridPathDrawer::Awake() {
  lineRenderer = GetComponent<LineRenderer>();
  agent = GetComponent<NavMeshAgent>();
  if (!lineRenderer) Log::Error("HybridPathDrawer: LineRenderer component is missing.", &gameObject());
  if (!agent) Log::Error("HybridPathDrawer: NavMeshAgent component is missing.", &gameObject());
}

void HybridPathDrawer::Update() {
  if (!targetTransform || !agent) return;
  const Vector3 goal = targetTransform->position();
  // Off the mesh the agent can only complain; wait until it stands on it.
  if (agent->isOnNavMesh()) agent->SetDestination(goal);
  if (!lineRenderer) return;
  LineRenderer& line = *lineRenderer;
  // A partial path passes this test and is drawn; a failed, invalid or empty one clears the line
  // instead of leaving an old route.
  if (!agent->isOnNavMesh() || !agent->CalculatePath(goal, path_) || path_.status() == NavMeshPathStatus::Invalid ||
      path_.corners().empty()) {
    line.SetPositionCount(0);
    return;
  }
  const std::vector<Vector3>& corners = path_.corners();
  const bool reachesGoal = (corners.back() - goal).sqrMagnitude() < 1e-10f;
  // A path that stops short gets one extra point: 4 corners ending away from the goal give count
  // 5, and index 4 becomes the goal.
  const int count = static_cast<int>(corners.size()) + (reachesGoal ? 0 : 1);
  line.SetPositionCount(count);
  line.SetPositions(corners);
  if (!reachesGoal) line.SetPosition(count - 1, goal);
}
