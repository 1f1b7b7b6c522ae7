/*
 * Turns control points into a stored list of samples, each with a position, a unit tangent and a
 * sideways normal. Each pair of neighbouring points forms one cubic segment whose end tangents
 * come from the points around it. Lookups read the stored samples, so after changing the points,
 * the resolution or the loop flag, generate again before reading.
 */
#include "shell/toolkit/qvCatmullRom.h"

#include "engine/core/Log.h"
#include "shell/toolkit/KVXMath.h"

namespace com::tarvel::games {

using engine::Vector3;

qvCatmullRom::qvCatmullRom() : controlPoints(5, Vector3(0, 1, 0)) { GenerateSplinePoints(); }

void qvCatmullRom::GenerateSplinePoints() {
  const int n = static_cast<int>(controlPoints.size());
  if (n < (closedLoop ? 3 : 2) || resolution < 1) {
    engine::Log::Warning("qvCatmullRom: a curve needs at least " + std::to_string(closedLoop ? 3 : 2) +
                         " control points and a resolution of 1 or more; none generated");
    splinePoints.clear();
    return;
  }
  // A closed curve has one more segment, from the last point back to the first: 4 points give 4
  // segments closed and 3 open.
  const int segments = closedLoop ? n : n - 1;
  splinePoints.assign(static_cast<std::size_t>(segments) * static_cast<std::size_t>(resolution), CatmullRomPoint());
  const auto& P = controlPoints;
  for (int k = 0; k < segments; ++k) {
    const bool last = k == segments - 1;
    const Vector3 p0 = P[k];
    const Vector3 p1 = closedLoop && last ? P[0] : P[k + 1];

    // Each tangent is half the step between the points on either side. An open curve has no outer
    // neighbour at its ends, so the segment's own step is used there.
    Vector3 m0;
    if (k == 0) m0 = closedLoop ? p1 - P[n - 1] : p1 - p0;
    else m0 = p1 - P[k - 1];
    Vector3 m1;
    // The remainder wraps closed curves: with 4 points and k = 3 it takes P[1] - P[3].
    if (closedLoop || k < n - 2) m1 = P[(k + 2) % n] - p0;
    else m1 = p1 - p0;
    m0 *= 0.5f;
    m1 *= 0.5f;

    // The final segment spreads its samples so the last one lands on its end point.
    const int divisions = last ? resolution - 1 : resolution;
    // Traced for 3 open points at resolution 4: the first segment samples t = 0, 0.25, 0.5, 0.75,
    // and the last 0, 1/3, 2/3, 1. Earlier segments skip t = 1 because the next one starts there.
    for (int i = 0; i < resolution; ++i) {
      // i / divisions rather than i · step, so that last sample is exactly at t = 1.
      float t = divisions > 0 ? static_cast<float>(i) / static_cast<float>(divisions) : 0.0f;
      splinePoints[static_cast<std::size_t>(k * resolution + i)] = Evaluate(p0, p1, m0, m1, t);
    }
  }
}

CatmullRomPoint qvCatmullRom::Evaluate(const Vector3& start, const Vector3& end, const Vector3& tanPoint1,
                                       const Vector3& tanPoint2, float t) {
  Vector3 position = CalculatePosition(start, end, tanPoint1, tanPoint2, t);
  Vector3 tangent = CalculateTangent(start, end, tanPoint1, tanPoint2, t);
  return CatmullRomPoint(position, tangent, NormalFromTangent(tangent));
}

// Cubic Hermite blend: t = 0 gives start exactly and t = 1 gives end, whatever the tangents.
Vector3 qvCatmullRom::CalculatePosition(const Vector3& start, const Vector3& end, const Vector3& tanPoint1,
                                        const Vector3& tanPoint2, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * start + (t3 - 2 * t2 + t) * tanPoint1 + (3 * t2 - 2 * t3) * end +
         (t3 - t2) * tanPoint2;
}

Vector3 qvCatmullRom::CalculateTangent(const Vector3& start, const Vector3& end, const Vector3& tanPoint1,
                                       const Vector3& tanPoint2, float t) {
  const float t2 = t * t;
  // The derivative of the position blend, term by term.
  Vector3 v = (6 * t2 - 6 * t) * start + (3 * t2 - 4 * t + 1) * tanPoint1 + (6 * t - 6 * t2) * end +
              (3 * t2 - 2 * t) * tanPoint2;
  return v.normalized();  // zero at 0.00001 or shorter
}

// Horizontal and half a unit long; zero when the tangent is vertical or zero.
Vector3 qvCatmullRom::NormalFromTangent(const Vector3& tangent) {
  return Vector3::Cross(tangent, Vector3::up).normalized() * 0.5f;
}

Vector3 qvCatmullRom::GetPoint(float t) const {
  if (splinePoints.empty()) return Vector3::zero;
  const int count = static_cast<int>(splinePoints.size());
  // Picks a stored sample without blending. With 8 samples, t = 0.5 gives index 4, and t = 1 gives
  // 8, which the clamp brings back to 7.
  int index = engine::SaturateToInt(KVXMath::Remap(t, 0, 1, 0, static_cast<float>(count)));
  if (index < 0) index = 0;
  if (index > count - 1) index = count - 1;
  return splinePoints[static_cast<std::size_t>(index)].position;
}

}  // namespace com::tarvel::games
