/*
 * Implements the 3-D operations that need angles, projections or smoothing. Slerp and
 * RotateTowards split each vector into length and direction, treat the two separately, and rotate
 * the direction through TurnTowards. Angle returns degrees while TurnTowards takes radians, so
 * callers convert between them. OrthoNormalize and SmoothDamp also write results back through
 * their reference arguments.
 */
#include "engine/math/Vector3.h"

namespace engine {

namespace {

constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

// Some unit vector perpendicular to the unit vector n.
Vector3 AnyPerpendicular(const Vector3& n) {
  // The helper axis must not be parallel to n, or the cross product would vanish. Right serves
  // until n leans close to the x axis; for n = right, up is used and the result is forward.
  Vector3 p = Vector3::Cross(n, std::fabs(n.x) < 0.9f ? Vector3::right : Vector3::up);
  return p.normalized();
}

// Turns unit vector `from` by `radians` in the plane it shares with `towards`.
Vector3 TurnTowards(const Vector3& from, const Vector3& towards, float radians) {
  Vector3 axis = Vector3::Cross(from, towards);
  // Parallel or opposite directions share no single plane, so any perpendicular axis will do.
  if (axis.sqrMagnitude() < 1e-12f) axis = AnyPerpendicular(from);
  else axis = axis / axis.magnitude();
  Vector3 side = Vector3::Cross(axis, from);  // perpendicular to from, on towards' side
  // With from = forward and towards = right, axis is up and side is right, so a quarter turn gives
  // right. Negative radians turn away from towards. Normalising removes rounding drift in the
  // length.
  return (from * std::cos(radians) + side * std::sin(radians)).normalized();
}

}  // namespace

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
  Vector3 diff = target - current;
  float sq = diff.sqrMagnitude();
  // Arrival returns the target itself, free of rounding. With a negative delta the step reverses:
  // from z = 0 to z = 5, a delta of -2 gives z = -2.
  if (sq == 0 || (maxDistanceDelta >= 0 && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
  return current + diff * (maxDistanceDelta / std::sqrt(sq));
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
  double sq = static_cast<double>(from.sqrMagnitude()) * to.sqrMagnitude();
  // Tests the product of both squared lengths, so extremely short vectors count as zero too.
  if (sq < 1e-30) return 0.0f;
  // atan2 of |cross| and dot stays accurate for nearly parallel vectors, unlike acos.
  double ax = from.x, ay = from.y, az = from.z, bx = to.x, by = to.y, bz = to.z;
  double cx = ay * bz - az * by, cy = az * bx - ax * bz, cz = ax * by - ay * bx;
  double cross = std::sqrt(cx * cx + cy * cy + cz * cz);
  double dot = ax * bx + ay * by + az * bz;
  return static_cast<float>(std::atan2(cross, dot) * kRad2Deg);
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
  float sq = onNormal.sqrMagnitude();
  if (sq < 1e-30f) return zero;
  // Dividing by the squared length means onNormal need not be unit length: (3, 4, 0) on (0, 2, 0)
  // gives 8 / 4 = 2 and so (0, 4, 0).
  return onNormal * (Dot(v, onNormal) / sq);
}

// With a zero normal the projection is zero, so v comes back unchanged.
Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
  normal = normal.normalized();
  // The normal must be settled first, because the tangent is then measured against it and
  // AnyPerpendicular expects a unit vector.
  if (normal == zero) normal = forward;
  tangent = (tangent - normal * Dot(tangent, normal)).normalized();
  if (tangent == zero) tangent = AnyPerpendicular(normal);
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
  float lenA = a.magnitude();
  float lenB = b.magnitude();
  // A vector this short has no usable direction, so blend the components in a straight line.
  if (lenA <= 1e-5f || lenB <= 1e-5f) return LerpUnclamped(a, b, t);
  Vector3 dirA = a / lenA;
  Vector3 dirB = b / lenB;
  float angle = Angle(dirA, dirB) * Mathf::Deg2Rad;
  float length = lenA + (lenB - lenA) * t;
  // From (2, 0, 0) to (0, 4, 0) at t = 0.5 the turn is 45 degrees and the length 3. A t outside
  // 0..1 extrapolates both.
  return TurnTowards(dirA, dirB, angle * t) * length;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
  float lenCur = current.magnitude();
  float lenTarget = target.magnitude();
  // Without two directions there is nothing to rotate, so only maxMagnitudeDelta applies.
  if (lenCur <= 1e-5f || lenTarget <= 1e-5f) return MoveTowards(current, target, maxMagnitudeDelta);
  Vector3 dirCur = current / lenCur;
  Vector3 dirTarget = target / lenTarget;
  float length = Mathf::MoveTowards(lenCur, lenTarget, maxMagnitudeDelta);
  float angle = Angle(dirCur, dirTarget) * Mathf::Deg2Rad;
  if (angle <= maxRadiansDelta) return dirTarget * length;
  // Turning away stops once the direction is opposite the target.
  float turn = Mathf::Max(maxRadiansDelta, angle - Mathf::PI);
  // At 60 degrees apart, angle - PI is about -2.09, so a delta of -3 turns by only -2.09, while a
  // delta of 0.5 is used as it is.
  return TurnTowards(dirCur, dirTarget, turn) * length;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Approximates exp(-x) without calling it: at x = 1 it gives 1 / 2.715, about 0.368. A deltaTime
  // of 0 gives e = 1, leaving position and velocity as they were.
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  Vector3 goal = current - change;
  Vector3 temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * e;
  Vector3 output = goal + (change + temp) * e;
  // Checks against target rather than goal, since goal may be only a nearer point on the way.
  if (Dot(target - current, output - target) > 0) {
    output = target;
    currentVelocity = zero;
  }
  return output;
}

}  // namespace engine
