/*
 * Draws a rope to a fixed world point, unlike the hook's rope, which follows a transform. Throw
 * and Release only record the new state; LateUpdate passes it to springrope::Step, which fills the
 * line. It needs both a hand and a line renderer, and does nothing without them.
 */
#include "abilities/grapple/qvSpringRope.h"

#include "abilities/grapple/SpringRopeStrip.h"
#include "engine/core/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"

namespace com::tarvel::games {

qvSpringRope::qvSpringRope() { affectCurve = engine::AnimationCurve({{0, 0}, {0.6f, 0.6f}, {1, 0}}); }

void qvSpringRope::Start() {
  if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
  if (lineRenderer) {
    lineRenderer->SetUseWorldSpace(true);
    lineRenderer->SetStartWidth(ropeWidth);
    lineRenderer->SetEndWidth(ropeWidth);
  }
  spring = qvSpring{};
  spring.SetTarget(0);
}

void qvSpringRope::Throw(const engine::Vector3& target) {
  // Checked first, so a failed throw leaves the earlier target and state untouched.
  if (!throwTransform) {
    engine::Log::Error("[KVX-GrapplingRope]throwTransform must be set", this);
    return;
  }
  targetPosition = target;
  isOnAction = true;
}

void qvSpringRope::Release(bool immediate) {
  isOnAction = false;
  releaseImmediately = immediate;
  targetPosition = engine::Vector3::zero;
}

void qvSpringRope::LateUpdate() {
  // There is no test of isOnAction here: Step must go on running after a release too.
  if (!throwTransform || !lineRenderer) return;
  springrope::Step(*this, throwTransform->position(), targetPosition, engine::Time::deltaTime(), points_);
}

}  // namespace com::tarvel::games
