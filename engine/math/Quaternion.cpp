/*
 * Creates rotations from Euler angles, an axis, a basis or directions, converts them back, and
 * measures and blends them. Most of the trigonometry runs in double and is narrowed to float on
 * return. A quaternion and its negation are the same rotation, so the blends and Angle pick the
 * sign that gives the shorter turn. Input too small or not finite to normalise falls back to
 * identity. LookRotation goes through QuaternionFromBasis, or FromToRotation when up is no help,
 * and RotateTowards combines Angle with SlerpUnclamped.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg2Rad = kPi / 180.0;
constexpr double kRad2Deg = 180.0 / kPi;

// Below this cos(x) the pitch is treated as ±90 and roll folds into yaw. Float storage
// leaves the yaw/roll split noisy there anyway; the snap moves x by under 0.06 degrees.
constexpr double kGimbalCos = 1e-3;

// Degrees folded into [0, 360) as a float (a double just under 360 must not round up to it).
float WrapDegrees(double degrees) {
  // fmod keeps the sign of its input, so −90 stays −90 and needs the added turn to become 270. For
  // −1e-9 the sum is just under 360 and rounds to 360 as a float, which the last line turns into
  // 0.
  double d = std::fmod(degrees, 360.0);
  if (d < 0) d += 360.0;
  float f = static_cast<float>(d);
  return f >= 360.0f ? 0.0f : f;
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
  // A quaternion holds the sine and cosine of half the angle. Euler(0, 90, 0) uses 45 degrees for
  // y and gives about (0, 0.7071, 0, 0.7071).
  double hx = x * kDeg2Rad * 0.5, hy = y * kDeg2Rad * 0.5, hz = z * kDeg2Rad * 0.5;
  double sx = std::sin(hx), cx = std::cos(hx);
  double sy = std::sin(hy), cy = std::cos(hy);
  double sz = std::sin(hz), cz = std::cos(hz);
  // qY·qX·qZ multiplied out.
  return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
          static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::eulerAngles() const {
  double qx = x, qy = y, qz = z, qw = w;
  double n = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
  // The matrix formulas below hold only for unit length, so normalise first; a zero quaternion has
  // no direction and reports zero angles.
  if (n < 1e-20) return Vector3::zero;
  qx /= n;
  qy /= n;
  qz /= n;
  qw /= n;
  // Rotation matrix entries for R = Ry·Rx·Rz: R12 = −sin x, R10 = cos x sin z, R11 = cos x cos z,
  // R02 = sin y cos x, R22 = cos y cos x.
  double r12 = 2.0 * (qy * qz - qx * qw);
  double r10 = 2.0 * (qx * qy + qz * qw);
  double r11 = 1.0 - 2.0 * (qx * qx + qz * qz);
  double r02 = 2.0 * (qx * qz + qy * qw);
  double r22 = 1.0 - 2.0 * (qx * qx + qy * qy);
  // Equals |cos x|, as sin z and cos z drop out of the sum of squares. Being non-negative, it
  // keeps the pitch within −90..90 before wrapping.
  double cosX = std::sqrt(r10 * r10 + r11 * r11);
  double ex, ey, ez;
  if (cosX < kGimbalCos) {
    // Pitch ±90: only yaw − roll (or yaw + roll) is defined; put it all in yaw.
    double r00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    double r20 = 2.0 * (qx * qz - qy * qw);
    ex = -r12 > 0 ? 90.0 : -90.0;
    // r02 and r22 both carry the factor cos x and vanish here, so yaw is read from the first
    // column, which is (cos y, 0, −sin y) when roll is 0.
    ey = std::atan2(-r20, r00) * kRad2Deg;
    ez = 0.0;
  } else {
    // atan2 stays accurate near ±90 and accepts an r12 that rounding has pushed slightly past 1,
    // where asin would return NaN.
    ex = std::atan2(-r12, cosX) * kRad2Deg;
    ey = std::atan2(r02, r22) * kRad2Deg;
    ez = std::atan2(r10, r11) * kRad2Deg;
  }
  return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
  double ax = axis.x, ay = axis.y, az = axis.z;
  double len = std::sqrt(ax * ax + ay * ay + az * az);
  if (len < 1e-20) return identity;
  double half = degrees * kDeg2Rad * 0.5;
  // Dividing by the length here normalises the axis: 90 degrees about (0, 2, 0) gives s ≈ 0.3536
  // and y = 2·s ≈ 0.7071.
  double s = std::sin(half) / len;
  return {static_cast<float>(ax * s), static_cast<float>(ay * s), static_cast<float>(az * s),
          static_cast<float>(std::cos(half))};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
  Quaternion q = normalized();
  double vx = q.x, vy = q.y, vz = q.z;
  double s = std::sqrt(vx * vx + vy * vy + vz * vz);
  // No turn means no axis to recover, so +X stands in and the division by s is avoided.
  if (s < 1e-12) {
    degrees = 0.0f;
    axis = Vector3::right;
    return;
  }
  // w keeps its sign, so the angle can exceed 180: w ≈ −0.7071 gives 2·135 = 270 degrees, not 90
  // about the opposite axis.
  degrees = static_cast<float>(2.0 * std::atan2(s, static_cast<double>(q.w)) * kRad2Deg);
  axis = Vector3(static_cast<float>(vx / s), static_cast<float>(vy / s), static_cast<float>(vz / s));
}

namespace detail {

// Expects unit, mutually perpendicular axes with right = cross(up, forward); a mirrored basis has
// no quaternion.
Quaternion QuaternionFromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
  // Columns of the rotation matrix.
  double m00 = right.x, m10 = right.y, m20 = right.z;
  double m01 = up.x, m11 = up.y, m21 = up.z;
  double m02 = forward.x, m12 = forward.y, m22 = forward.z;
  double trace = m00 + m11 + m22;
  double qx, qy, qz, qw;
  // Each branch takes the root for a component of magnitude at least one half, so the divisor s is
  // 2 or more and the others stay accurate. A half turn about Y has diagonal (−1, 1, −1) and trace
  // −1, so w is 0 and can't be divided by; the m11 branch gets s = 4 and qy = 1.
  if (trace > 0) {
    double s = std::sqrt(trace + 1.0) * 2.0;
    qw = 0.25 * s;
    qx = (m21 - m12) / s;
    qy = (m02 - m20) / s;
    qz = (m10 - m01) / s;
  } else if (m00 > m11 && m00 > m22) {
    double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
    qw = (m21 - m12) / s;
    qx = 0.25 * s;
    qy = (m01 + m10) / s;
    qz = (m02 + m20) / s;
  } else if (m11 > m22) {
    double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
    qw = (m02 - m20) / s;
    qx = (m01 + m10) / s;
    qy = 0.25 * s;
    qz = (m12 + m21) / s;
  } else {
    double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
    qw = (m10 - m01) / s;
    qx = (m02 + m20) / s;
    qy = (m12 + m21) / s;
    qz = 0.25 * s;
  }
  return Quaternion::Normalize({static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz),
                                static_cast<float>(qw)});
}

}  // namespace detail

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 z = forward.normalized();
  if (z == Vector3::zero) {
    Log::Info("LookRotation: zero direction");
    return identity;
  }
  Vector3 x = Vector3::Cross(up, z);
  float upLength = up.magnitude();
  // The cross product's length is |up|·sin(angle), so scaling the limit by up's squared length
  // tests the angle alone, about 1e-6 radians, whatever the length of up. The second test catches
  // an up too short to give a direction.
  if (x.sqrMagnitude() <= 1e-12f * upLength * upLength || upLength <= 1e-5f) {
    return FromToRotation(Vector3::forward, z);
  }
  x = x.normalized();
  // z and x are already unit length and perpendicular, so y needs no normalising.
  Vector3 y = Vector3::Cross(z, x);
  return detail::QuaternionFromBasis(x, y, z);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  Vector3 a = from.normalized();
  Vector3 b = to.normalized();
  if (a == Vector3::zero || b == Vector3::zero) return identity;
  double d = static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y + static_cast<double>(a.z) * b.z;
  // Near d = −1 both the cross product and 1 + d approach 0, leaving nothing to normalise. The
  // helper axis switches to up when a lies close to X, so that the cross product stays well away
  // from zero.
  if (d < -1.0 + 1e-6) {
    // Opposite: half a turn about any axis perpendicular to from.
    Vector3 axis = Vector3::Cross(a, std::fabs(a.x) < 0.9f ? Vector3::right : Vector3::up).normalized();
    return {axis.x, axis.y, axis.z, 0.0f};
  }
  Vector3 c = Vector3::Cross(a, b);
  // (a × b, 1 + a·b) points along the half-angle quaternion, so no trigonometry is needed. From +Z
  // to +X it is (0, 1, 0, 1), normalised to a 90 degree turn about Y.
  return Normalize({c.x, c.y, c.z, static_cast<float>(1.0 + d)});
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
  float sq = Dot(q, q);
  if (sq <= 0.0f || !std::isfinite(sq)) return identity;
  // Dividing by the squared length makes this a true inverse for non-unit input as well: (0, 0, 0,
  // 2) gives w = 0.5.
  return {-q.x / sq, -q.y / sq, -q.z / sq, q.w / sq};
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  Quaternion qa = Normalize(a);
  Quaternion qb = Normalize(b);
  double d = Dot(qa, qb);
  if (d < 0) {
    // Go the short way round.
    d = -d;
    qb = {-qb.x, -qb.y, -qb.z, -qb.w};
  }
  double wa, wb;
  // sin(theta) nears 0 for close orientations, so the weights turn linear there; the final
  // Normalize restores the length.
  if (d > 0.9995) {
    wa = 1.0 - t;
    wb = t;
  } else {
    double theta = std::acos(std::min(d, 1.0));
    double s = std::sin(theta);
    wa = std::sin((1.0 - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  return Normalize({static_cast<float>(wa * qa.x + wb * qb.x), static_cast<float>(wa * qa.y + wb * qb.y),
                    static_cast<float>(wa * qa.z + wb * qb.z), static_cast<float>(wa * qa.w + wb * qb.w)});
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  // Flips b when it lies in the other half of the sphere, so the blend takes the short way. The
  // inputs are not normalised, so a longer one weighs more.
  float sign = Dot(a, b) < 0 ? -1.0f : 1.0f;
  float wa = 1.0f - t, wb = t * sign;
  return Normalize({wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  // The zero test also protects the division below. For orientations 90 degrees apart and a delta
  // of 30, t is 1/3.
  if (angle == 0.0f || angle <= maxDegreesDelta) return to;
  // A negative delta turns away.
  return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  Quaternion qa = Normalize(a);
  Quaternion qb = Normalize(b);
  // The relative rotation's half-angle via atan2 stays exact for small angles.
  Quaternion r = Inverse(qa) * qb;
  double s = std::sqrt(static_cast<double>(r.x) * r.x + static_cast<double>(r.y) * r.y +
                       static_cast<double>(r.z) * r.z);
  // Without fabs a relative w of −0.7071 would read as 270 degrees; folding the sign gives 90 and
  // keeps the result within 180.
  double c = std::fabs(static_cast<double>(r.w));
  return static_cast<float>(2.0 * std::atan2(s, c) * kRad2Deg);
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
  double sq = static_cast<double>(q.x) * q.x + static_cast<double>(q.y) * q.y + static_cast<double>(q.z) * q.z +
              static_cast<double>(q.w) * q.w;
  // The squares are summed in double so that very small or large floats neither vanish nor
  // overflow before this test.
  if (sq < 1e-30 || !std::isfinite(sq)) return identity;
  double inv = 1.0 / std::sqrt(sq);
  return {static_cast<float>(q.x * inv), static_cast<float>(q.y * inv), static_cast<float>(q.z * inv),
          static_cast<float>(q.w * inv)};
}

}  // namespace engine
