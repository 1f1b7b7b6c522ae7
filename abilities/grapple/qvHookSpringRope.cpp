/*
 * Draws a rope whose far end follows a moving transform. Throw and Release only change state, and
 * LateUpdate hands that state to springrope::Step every frame, before, during and after a throw.
 * The hand must be set before Throw, which otherwise logs an error and changes nothing.
 */
#include "abilities/grapple/qvHookSpringRope.h"

#include "abilities/grapple/SpringRopeStrip.h"
#include "engine/core/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"

namespace com::tarvel::games {

qvHookSpringRope::qvHookSpringRope() { affectCurve = engine::AnimationCurve({{0, 0}, {0.6f, 0.6f}, {1, 0}}); }

void qvHookSpringRope::Start() {
  if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
  if (lineRenderer) {
    lineRenderer->SetUseWorldSpace(true);
    lineRenderer->SetStartWidth(ropeWidth);
    lineRenderer->SetEndWidth(ropeWidth);
  }
  spring = qvHookSpring{};
  spring.SetTarget(0);
}

void qvHookSpringRope::Throw(const engine::Ref<engine::Transform>& target) {
  if (!throwTransform) {
    engine::Log::Error("[KVX-GrapplingHook]throwTransform must be set", this);
    return;
  }
  targetTransform = target;
  isOnAction = true;
}

void qvHookSpringRope::Release(bool immediate) {
  isOnAction = false;
  releaseImmediately = immediate;
  targetTransform.reset();
}

void qvHookSpringRope::LateUpdate() {
  if (!throwTransform || !lineRenderer) return;
  // Release drops the target transform, so from then on the tip's own last position is passed as
  // the target.
  springrope::Step(*this, throwTransform->position(), targetTransform ? targetTransform->position() : currentGrapplePosition, engine::Time::deltaTime(), points_);
}

}  // namespace com::tarvel::games
