/*
 * Animates a rope from the hand to a fixed point by running one routine that rewrites the line's
 * points each frame. ThrowRope stores the target and starts the routine, SetPoint computes the
 * strip for a given progress, and the callback runs after the last point is set. UpdateRope draws
 * a plain two-point line instead, and RemoveRope stops the routine and empties the line.
 */
#include "abilities/grapple/qvRope.h"

#include <cmath>

#include "abilities/grapple/SpringRopeStrip.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/LineRenderer.h"

namespace com::tarvel::games {

using engine::Mathf;
using engine::Vector3;

qvRope::qvRope() { waveCurve = engine::AnimationCurve({{0, 0}, {0.3f, 1}, {0.8f, 1}, {1, 0}}); }

void qvRope::Start() {
  if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
  if (lineRenderer) lineRenderer->SetUseWorldSpace(true);
}

// Fractions are cut off at each step: 10 metres give a base of 80 points, so Low has 40, High 120
// and Ultra 160. Below 0.125 metres the base is 0, and SetPoint then draws nothing.
int qvRope::PointCount(float distance, RESOLUTION resolution) {
  const int base = static_cast<int>(distance * kPointsPerMetre);
  switch (resolution) {
    case RESOLUTION::Low: return static_cast<int>(base * 0.5f);
    case RESOLUTION::High: return static_cast<int>(base * 1.5f);
    case RESOLUTION::Ultra: return base * 2;
    default: return base;
  }
}

void qvRope::ClearLine() {
  if (lineRenderer) lineRenderer->SetPositionCount(0);
}

void qvRope::ThrowRope(const Vector3& target, std::function<void()> callback) {
  targetPosition = target;
  // A second throw replaces the first, whose callback is then not called; two routines would
  // otherwise write to the same line.
  if (IsUnrolling()) {
    StopRoutine(unrolling_);
    ClearLine();
  }
  unrolling_ = StartRoutine(Unroll(std::move(callback)));
}

engine::Routine qvRope::Unroll(std::function<void()> callback) {
  if (!throwTransform) co_return;
  currentRopePosition = throwTransform->position();
  const float distance = Vector3::Distance(throwTransform->position(), targetPosition);
  currentRopeResolution = PointCount(distance, ropeResolution);
  if (lineRenderer) lineRenderer->SetPositionCount(currentRopeResolution);
  waveCount = distance * waveCountPerUnit;
  float percent = 0;
  while (percent <= 1) {
    percent += engine::Time::deltaTime() * animationSpeed;
    SetPoint(percent);
    co_await engine::NextFrame{};
  }
  // The loop's last step can overshoot 1, which would leave some wobble in the sine. Exactly 1
  // makes the amplitude zero, so the rope ends straight.
  SetPoint(1);
  // Cleared before the callback, so a callback that throws again does not stop the routine it is
  // running in.
  unrolling_ = {};
  if (callback) callback();
}

void qvRope::SetPoint(float percent) {
  if (!throwTransform || !lineRenderer) return;
  const Vector3 hand = throwTransform->position();
  const Vector3 toward = targetPosition - hand;
  const Vector3 up = springrope::LookAxis(toward, Vector3::up);
  const Vector3 right = springrope::LookAxis(toward, Vector3::right);
  // The blend starts from the tip's last position, not from the hand, so the gap shrinks faster
  // and faster: progress of 0.25, 0.5, 0.75 and 1 leaves 75%, 37.5%, about 9% and 0% of it.
  currentRopePosition = Vector3::Lerp(currentRopePosition, targetPosition, Mathf::Clamp01(percent));
  const int n = lineRenderer->positionCount();
  if (n <= 0) return;
  points_.resize(static_cast<size_t>(n));
  const Vector3 span = currentRopePosition - hand;
  for (int i = 0; i < n; ++i) {
    // The last point lies one segment short of the tip.
    const float t = static_cast<float>(i) / n;
    const float amplitude = (1 - t) * waveSizeMultiplier * std::sin((1 - percent) * wobbleCount * Mathf::PI);
    const float wave = t * waveCount * Mathf::PI;
    const float shape = waveCurve.Evaluate(t);
    points_[i] = hand + span * t + up * (amplitude * std::sin(wave) * shape) + right * (amplitude * std::cos(wave) * shape);
  }
  lineRenderer->SetPositions(points_);
}

void qvRope::RemoveRope() {
  if (unrolling_) StopRoutine(unrolling_);
  unrolling_ = {};
  ClearLine();
}

void qvRope::UpdateRope(bool draw) {
  if (!lineRenderer) return;
  if (draw && throwTransform) {
    lineRenderer->SetPositionCount(2);
    lineRenderer->SetPosition(0, throwTransform->position());
    lineRenderer->SetPosition(1, targetPosition);
    return;
  }
  ClearLine();
  targetPosition = Vector3::zero;
}

}  // namespace com::tarvel::games
