#pragma once
// The drawing shared by the two spring ropes: a strip from the hand to the tip that wobbles
// with the spring while it flies out and waves sideways while it flies back. Both ropes carry
// the same fields; only what they aim at differs.
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/LineRenderer.h"

namespace com::tarvel::games::springrope {

// The look rotation's axis, or the plain one while the two points coincide (no log line then).
inline engine::Vector3 LookAxis(const engine::Vector3& direction, const engine::Vector3& axis) {
  if (direction.sqrMagnitude() < 1e-10f) return axis;
  return engine::Quaternion::LookRotation(direction) * axis;
}

template <class Rope>
void Step(Rope& r, const engine::Vector3& hand, const engine::Vector3& target, float dt, std::vector<engine::Vector3>& points) {
  using engine::Mathf;
  using engine::Vector3;
  engine::LineRenderer& line = *r.lineRenderer;
  if (r.isOnAction) {
    if (line.positionCount() == 0) {  // a new throw
      r.spring.SetVelocity(r.velocity);
      line.SetPositionCount(r.quality + 1);
      r.releaseQuality = r.quality;
    }
    r.spring.SetDamper(r.damper);
    r.spring.SetStrength(r.strength);
    r.spring.Update(dt);
    const Vector3 up = LookAxis(target - hand, Vector3::up);
    r.currentGrapplePosition = Vector3::Lerp(r.currentGrapplePosition, target, Mathf::Clamp01(dt * r.ropeSpeed));
    const int n = r.quality;
    points.resize(static_cast<size_t>(n) + 1);
    const Vector3 span = r.currentGrapplePosition - hand;
    const float amplitude = r.waveHeight * r.spring.Value();
    for (int i = 0; i <= n; ++i) {
      const float t = n > 0 ? static_cast<float>(i) / n : 0;
      points[i] = hand + span * t + up * (amplitude * std::sin(t * r.waveCount * Mathf::PI) * r.affectCurve.Evaluate(t));
    }
    line.SetPositions(points);
    return;
  }
  if (r.releaseImmediately) {
    r.currentGrapplePosition = hand;
    r.spring.Reset();
    if (line.positionCount() > 0) line.SetPositionCount(0);
    return;
  }
  // Flying back: the spring runs on with the strength and damper of the throw.
  r.spring.Update(dt);
  r.currentGrapplePosition = Vector3::Lerp(r.currentGrapplePosition, hand, Mathf::Clamp01(dt * r.ropeSpeed * 2));
  const Vector3 right = LookAxis(r.currentGrapplePosition - hand, Vector3::right);
  if (Mathf::Approximately((r.currentGrapplePosition - hand).sqrMagnitude(), 2)) {
    r.releaseImmediately = true;
    return;
  }
  const int n = r.releaseQuality;
  if (n <= 0) return;
  points.resize(static_cast<size_t>(n) + 1);
  const Vector3 span = r.currentGrapplePosition - hand;
  const float amplitude = r.waveHeight * r.spring.Value();
  for (int i = 0; i <= n; ++i) {
    const float t = static_cast<float>(i) / n;
    points[i] = hand + span * t + right * (amplitude * std::sin(2 * t * Mathf::PI) * r.affectCurve.Evaluate(t));
  }
  line.SetPositions(points);
}

}  // namespace com::tarvel::games::springrope
