#pragma once
// Rotations. Left-handed world; a·b applies b first. Euler(x, y, z) turns about Z by z,
// then X by x, then Y by y (world axes), i.e. qY·qX·qZ:
//   Euler(0, 90, 0) turns +Z into +X, Euler(90, 0, 0) turns +Z into −Y,
//   Euler(0, 0, 90) turns +X into +Y.
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static const Quaternion identity;

  float& operator[](int i) {
    switch (i) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      case 3: return w;
    }
    throw std::out_of_range("IndexOutOfRange: index " + std::to_string(i) + ", size 4");
  }
  float operator[](int i) const { return const_cast<Quaternion&>(*this)[i]; }

  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
  // Degrees with x in [0, 90] ∪ [270, 360) and y, z in [0, 360); z is 0 when x is ±90.
  Vector3 eulerAngles() const;
  void SetEulerAngles(const Vector3& euler) { *this = Euler(euler); }

  // Turns by `degrees` about `axis` (any length); a zero axis gives identity.
  static Quaternion AngleAxis(float degrees, const Vector3& axis);
  // Angle in [0, 360] and a unit axis; identity gives 0 about +X.
  void ToAngleAxis(float& degrees, Vector3& axis) const;
  // z along forward, x = norm(cross(up, z)), y = cross(z, x). A zero forward gives identity
  // (logged); a forward parallel to up gives the shortest arc from +Z.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up);
  void SetLookRotation(const Vector3& forward, const Vector3& up = Vector3::up) { *this = LookRotation(forward, up); }
  // Shortest arc taking the direction of `from` onto the direction of `to`.
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
  void SetFromToRotation(const Vector3& from, const Vector3& to) { *this = FromToRotation(from, to); }

  static Quaternion Inverse(const Quaternion& q);
  // Shortest path, t clamped to [0, 1].
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Normalised linear blend along the shortest path, t clamped.
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Turns from towards to by at most maxDegreesDelta (negative turns away).
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
  // Degrees between two orientations, in [0, 180].
  static float Angle(const Quaternion& a, const Quaternion& b);
  static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Unit length; a (near) zero quaternion becomes identity.
  static Quaternion Normalize(const Quaternion& q);
  Quaternion normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }
  void Set(float newX, float newY, float newZ, float newW) {
    x = newX;
    y = newY;
    z = newZ;
    w = newW;
  }
};

inline constexpr Quaternion Quaternion::identity{0, 0, 0, 1};

// a·b applies b first, then a.
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates the vector.
constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
  // v + w·t + u × t with t = 2·(u × v), u the vector part.
  float tx = 2.0f * (q.y * v.z - q.z * v.y);
  float ty = 2.0f * (q.z * v.x - q.x * v.z);
  float tz = 2.0f * (q.x * v.y - q.y * v.x);
  return {v.x + q.w * tx + (q.y * tz - q.z * ty), v.y + q.w * ty + (q.z * tx - q.x * tz),
          v.z + q.w * tz + (q.x * ty - q.y * tx)};
}

// Same orientation when the dot product exceeds 1 − 1e-6 (identical values always are).
constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
  if (a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w) return true;
  return Quaternion::Dot(a, b) > 1.0f - 1e-6f;
}
constexpr bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }

namespace detail {
// Rotation whose columns are the given orthonormal basis (right, up, forward).
Quaternion QuaternionFromBasis(const Vector3& right, const Vector3& up, const Vector3& forward);
}  // namespace detail

}  // namespace engine
