/*
 * Searches a sphere for jump-force targets and pushes them level with the ground, away from this
 * object. A one-time blast does one search and push; the continuous one repeats both in a routine
 * until it is stopped or the component is disabled. The force and the target limit can be scaled
 * at run time and are restored from the values saved in Start.
 */
#include "vehicles/motorcycle/qvJumpForce.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace com::tarvel::games {

void qvJumpForce::Reflect(engine::TypeBuilder<qvJumpForce>& t) {
  t.Op("StartOneTimeForce", &qvJumpForce::StartOneTimeForce)
      .Op("StartContinuousForce", &qvJumpForce::StartContinuousForce)
      .Op("StopWindForce", &qvJumpForce::StopWindForce)
      .Op("SetForceMultiplier", &qvJumpForce::SetForceMultiplier)
      .Op("ResetForce", &qvJumpForce::ResetForce)
      .Op("SetMaxForceTargetsMultiplier", &qvJumpForce::SetMaxForceTargetsMultiplier)
      .Op("ResetMaxForceTargets", &qvJumpForce::ResetMaxForceTargets);
}

void qvJumpForce::Start() {
  originalForce = force;
  originalMaxForceTargets = maxForceTargets;
  started = true;
}

bool qvJumpForce::FindTargets() {
  std::vector<engine::Ref<engine::Collider>> hits(static_cast<std::size_t>(std::max(defaultForceTargetCount, 0)));
  const int count = engine::Physics::OverlapSphereNonAlloc(transform().position(), forceRadius, hits, forceTargetLayerMaks);
  // An empty search returns before the clear and leaves the old list in place, so callers must go
  // by the result.
  if (count <= 0) return false;
  forceTargetList.clear();
  for (int i = 0; i < count && static_cast<int>(forceTargetList.size()) < maxForceTargets; ++i) {
    if (!hits[static_cast<std::size_t>(i)]) continue;
    if (auto target = hits[static_cast<std::size_t>(i)]->GetComponent<qvJumpForceTarget>()) forceTargetList.push_back(target);
  }
  return !forceTargetList.empty();
}

void qvJumpForce::ApplyForce() {
  const engine::Vector3 origin = transform().position();
  for (auto& target : forceTargetList) {
    if (!target) continue;
    engine::Vector3 direction = target->Position() - origin;
    // Dropping the height before normalising gives full force at any distance: an offset of (3, 5,
    // 4) becomes (0.6, 0, 0.8).
    direction.y = 0;
    target->WindStorm(origin, direction.normalized(), force);
  }
}

void qvJumpForce::StartOneTimeForce(bool) {
  if (!usePhysicalForce || !FindTargets()) return;
  ResetForce();
  ResetMaxForceTargets();
  ApplyForce();
}

void qvJumpForce::StartContinuousForce(bool) {
  if (!usePhysicalForce) return;
  // A multiplier set before this call is lost; one set afterwards counts from the next push.
  ResetForce();
  ResetMaxForceTargets();
  if (forceRoutine) StopRoutine(forceRoutine);
  forceRoutine = StartRoutine(ContinuousForce());
}

void qvJumpForce::StopWindForce() {
  // Before Start the saved values are still 0, and a reset would wipe the configured force.
  if (started) {
    ResetForce();
    ResetMaxForceTargets();
  }
  if (forceRoutine) StopRoutine(forceRoutine);
  forceRoutine = {};
}

engine::Routine qvJumpForce::ContinuousForce() {
  co_await engine::NextFrame{};
  engine::WaitForSeconds wait{continuousForceDelay};
  for (;;) {
    if (FindTargets()) ApplyForce();
    co_await wait;
  }
}

}  // namespace com::tarvel::games
