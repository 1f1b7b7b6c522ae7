/*
 * Snaps the player and the target onto the navigation mesh, asks for a route between them and
 * instantiates arrows leg by leg as children of this object. The first instance holds the static
 * slot and a later one destroys its own object in Start. All checks come before the first arrow,
 * so a refused request places nothing; a new request leaves earlier arrows standing.
 */
#include "missions/levels/PathDrawerWithArrows.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {
constexpr float kSnapDistance = 10;  // how far from the mesh the player and target may stand
}

void PathDrawerWithArrows::Reflect(TypeBuilder<PathDrawerWithArrows>& t) {
  t.Op("TestpathDraw", &PathDrawerWithArrows::TestpathDraw);
}

void PathDrawerWithArrows::Start() {
  if (instance && instance.get() != this) {
    Destroy(gameObject());
    return;
  }
  instance = Ref<PathDrawerWithArrows>(*this);
  path = NavMeshPath();
  if (testTransform) SpawnPrefabsAlongPath(testTransform.get());
}

void PathDrawerWithArrows::OnDestroy() {
  // A duplicate being destroyed must not empty the slot that the first instance holds.
  if (instance.get() == this) instance = {};
}

void PathDrawerWithArrows::TestpathDraw() { SpawnPrefabsAlongPath(testTransform.get()); }

void PathDrawerWithArrows::SpawnPrefabsAlongPath(Transform* targetTransform) {
  if (!playerTransform || !targetTransform || !prefabToSpawn) {
    Log::Error("PathDrawerWithArrows: player, target or arrow prefab is not assigned.", &gameObject());
    return;
  }
  NavMeshHit from, to;
  if (!NavMesh::SamplePosition(playerTransform->position(), from, kSnapDistance, NavMesh::AllAreas) ||
      !NavMesh::SamplePosition(targetTransform->position(), to, kSnapDistance, NavMesh::AllAreas)) {
    Log::Warning("PathDrawerWithArrows: no valid NavMesh point found for the player or the target.", &gameObject());
    return;
  }
  if (!NavMesh::CalculatePath(from.position, to.position, NavMesh::AllAreas, path) ||
      path.status() != NavMeshPathStatus::Complete) {
    Log::Warning("PathDrawerWithArrows: could not calculate a path.", &gameObject());
    return;
  }
  const Vector3 goal = targetTransform->position();
  const std::vector<Vector3>& corners = path.corners();
  for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
    const Vector3 a = corners[i], leg = corners[i + 1] - a;
    // n counts the whole spacings in the leg, and n + 1 arrows are then spread evenly from corner
    // to corner: a leg of 40 at spacing 15 gives n = 2 and arrows at 0, 20 and 40. A leg shorter
    // than the spacing gets one arrow at its start. The spacing must be above zero, since it
    // divides the length.
    const int n = static_cast<int>(std::floor(leg.magnitude() / distanceBetweenSpawns));
    for (int j = 0; j <= n; ++j) {
      const float t = n == 0 ? 0.0f : static_cast<float>(j) / static_cast<float>(n);
      PlaceArrow(a + leg * t, leg, goal);
    }
  }
}

void PathDrawerWithArrows::PlaceArrow(const Vector3& at, const Vector3& along, const Vector3& target) {
  // Two equal corners give no direction to look along, hence the identity.
  const Quaternion facing = along.sqrMagnitude() > 0 ? Quaternion::LookRotation(along) : Quaternion::identity;
  GameObject& arrow = Instantiate(*prefabToSpawn, at, facing, &transform());
  arrow.SetActive(true);
  Transform& t = arrow.transform();
  // LookAt replaces the rotation given at creation, so the arrow ends up facing the target, not
  // the next corner.
  t.LookAt(target, Vector3(0, 0, -1));
  t.Rotate(Vector3(0, 90, 0), Space::Self);
  Vector3 e = t.localEulerAngles();
  e.z = 0;
  t.SetLocalEulerAngles(e);
}
