/*
 * Supplies the point a jump force aims at and passes the push on to the rigid body that Start
 * looked up.
 */
#include "vehicles/motorcycle/qvJumpForceTarget.h"

#include "engine/core/GameObject.h"

namespace com::tarvel::games {

void qvJumpForceTarget::Start() {
  targetRigidbody = GetComponent<engine::Rigidbody>();
  targetRenderer = GetComponentInChildren<engine::Renderer>();
}

engine::Vector3 qvJumpForceTarget::Position() const {
  if (windStormApplyTarget == ForceTargetType::CenterOfMass && targetRigidbody)
    return targetRigidbody->worldCenterOfMass();
  if (windStormApplyTarget == ForceTargetType::RendererBoundsCenter && targetRenderer)
    return targetRenderer->bounds().center;
  // Also the fallback when the body or renderer of the chosen mode is missing.
  return transform().position();
}

void qvJumpForceTarget::WindStorm(const engine::Vector3& origin, const engine::Vector3& direction, float power) {
  if (!targetRigidbody) return;
  // Acting at the blast's origin, the force also turns the body unless its line runs through the
  // centre of mass.
  targetRigidbody->AddForceAtPosition(direction * power, origin, engine::ForceMode::Force);
}

}  // namespace com::tarvel::games
