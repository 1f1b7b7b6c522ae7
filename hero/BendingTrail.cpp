/*
 * Rebuilds a line from player to target each update, casting towards the target and stepping
 * sideways at each hit.
 */
#include "hero/BendingTrail.h"

#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"

using namespace engine;

void BendingTrail::Awake() { lineRenderer = GetComponent<LineRenderer>(); }

std::vector<Vector3> BendingTrail::Path(const Vector3& from, const Vector3& to) const {
  std::vector<Vector3> points{from};
  Vector3 current = from;
  Vector3 direction = (to - current).normalized();
  // Each hit adds two points, so three bounces give at most seven with the start; a clear cast
  // adds the target and ends the path.
  for (int i = 0; i < maxBounces; ++i) {
    RaycastHit hit;
    if (!Physics::Raycast(current, direction, hit, Vector3::Distance(current, to), obstacleMask)) {
      points.push_back(to);
      break;
    }
    // A horizontal direction along the surface: normal (-1, 0, 0) gives (0, 0, -1), so an offset
    // of 0.5 moves the next start 0.5 along -z.
    const Vector3 side = Vector3::Cross(hit.normal, Vector3::up).normalized();
    const Vector3 next = hit.point + side * offsetDistance;
    points.push_back(hit.point);
    points.push_back(next);
    direction = (to - next).normalized();
    current = next;
  }
  return points;
}

void BendingTrail::Update() {
  if (!target || !playerTrans || !lineRenderer) return;
  const std::vector<Vector3> points = Path(playerTrans->position(), target->position());
  lineRenderer->SetPositionCount(static_cast<int>(points.size()));
  lineRenderer->SetPositions(points);
}
