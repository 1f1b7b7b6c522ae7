/*
 * Holds four floats and does componentwise arithmetic, dot products, lengths and interpolation on
 * them. All four components count equally: w enters sqrMagnitude, Dot, Distance and the comparison
 * just as x, y and z do, so take xyz() first where w must stay out of a length. Lengths go through
 * sqrMagnitude, which needs no square root and is enough for comparing two lengths.
 */
#pragma once
// 4-D vector (homogeneous points, shader parameters, matrix columns).
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;

  constexpr Vector4() = default;
  constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
  constexpr Vector4(float x, float y, float z) : x(x), y(y), z(z), w(0) {}
  // Without a second argument w is 0, so a translation in a 4x4 matrix leaves the result unmoved;
  // pass 1 for a position.
  explicit constexpr Vector4(const Vector3& v, float w = 0) : x(v.x), y(v.y), z(v.z), w(w) {}
  explicit constexpr Vector4(const Vector2& v) : x(v.x), y(v.y), z(0), w(0) {}

  // Only declared here, since the struct is still incomplete inside its own body; the constexpr
  // definitions follow after it.
  static const Vector4 zero, one, positiveInfinity, negativeInfinity;

  // The x, y, z part (w dropped).
  constexpr Vector3 xyz() const { return {x, y, z}; }

  // Returns a reference, so v[3] = 1 writes w. An index outside 0 to 3 throws.
  float& operator[](int i) {
    switch (i) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      case 3: return w;
    }
    throw std::out_of_range("IndexOutOfRange: index " + std::to_string(i) + ", size 4");
  }
  // Borrows the switch and range check of the mutable version; nothing is written through the
  // cast, and the caller gets a copy.
  float operator[](int i) const { return const_cast<Vector4&>(*this)[i]; }

  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  Vector4 normalized() const {
    float m = magnitude();
    // Lengths up to 1e-5 give the zero vector, which avoids a division by zero. (0, 3, 0, 4) has
    // length 5 and becomes (0, 0.6, 0, 0.8).
    return m > 1e-5f ? Vector4(x / m, y / m, z / m, w / m) : Vector4();
  }
  void Normalize() { *this = normalized(); }

  constexpr Vector4& operator+=(const Vector4& b) {
    x += b.x;
    y += b.y;
    z += b.z;
    w += b.w;
    return *this;
  }
  constexpr Vector4& operator-=(const Vector4& b) {
    x -= b.x;
    y -= b.y;
    z -= b.z;
    w -= b.w;
    return *this;
  }
  constexpr Vector4& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    w *= s;
    return *this;
  }
  constexpr Vector4& operator/=(float s) {
    x /= s;
    y /= s;
    z /= s;
    w /= s;
    return *this;
  }

  static constexpr float Dot(const Vector4& a, const Vector4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }
  static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static float Distance(const Vector4& a, const Vector4& b) {
    return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).magnitude();
  }
  static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    Vector4 diff(target.x - current.x, target.y - current.y, target.z - current.z, target.w - current.w);
    float sq = diff.sqrMagnitude();
    // Squaring hides the sign of the step, hence the separate test: a negative step moves away
    // from the target. Returning the target here also keeps a zero distance out of the division
    // below.
    if (sq == 0 || (maxDistanceDelta >= 0 && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
    // Fraction of the way to go: a distance of 10 with a step of 4 gives 0.4.
    float f = maxDistanceDelta / std::sqrt(sq);
    return {current.x + diff.x * f, current.y + diff.y * f, current.z + diff.z * f, current.w + diff.w * f};
  }
  static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
  static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
  }
  static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
  }
};

inline constexpr Vector4 Vector4::zero{0, 0, 0, 0};
inline constexpr Vector4 Vector4::one{1, 1, 1, 1};
inline constexpr Vector4 Vector4::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity,
                                                   Mathf::Infinity};
inline constexpr Vector4 Vector4::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity, Mathf::NegativeInfinity};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr Vector4 operator*(const Vector4& a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
constexpr Vector4 operator*(float s, const Vector4& a) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
constexpr Vector4 operator/(const Vector4& a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
constexpr bool operator==(const Vector4& a, const Vector4& b) {
  // The exact test must come first: equal infinities subtract to NaN, which would fail the
  // tolerance test below.
  if (a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w) return true;
  // Compares squared distance, so vectors less than about 1e-5 apart count as equal. That makes
  // equality non-transitive, and unsuited to pairing with a hash.
  return Vector4::Dot(a - b, a - b) < 1e-10f;
}
constexpr bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }

}  // namespace engine
