/*
 * Provides float 2-D arithmetic, mostly as small inline functions, with the longer routines only
 * declared here. Vector2 and Vector3 refer to each other: this header forward-declares Vector3 and
 * includes its header at the very end, once Vector2 is complete. That order lets either header be
 * included first. Length-based helpers build on sqrMagnitude and magnitude, and the clamped Lerp
 * feeds LerpUnclamped.
 */
#pragma once
// 2-D vector (screen points, UI, stick input).
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"

namespace engine {

// A declaration is enough because FromXY takes its argument by reference.
struct Vector3;

struct Vector2 {
  float x = 0, y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}

  // Declared only, since a struct can't hold constexpr members of its own unfinished type; the
  // inline definitions follow the struct.
  static const Vector2 zero, one, up, down, left, right, positiveInfinity, negativeInfinity;

  // The x and y of a 3-D vector (z dropped).
  static constexpr Vector2 FromXY(const Vector3& v);

  float& operator[](int i) {
    if (i == 0) return x;
    if (i == 1) return y;
    throw std::out_of_range("IndexOutOfRange: index " + std::to_string(i) + ", size 2");
  }
  // Reuses the checked lookup above. The const_cast only reads, and the result is a copy, so a
  // const vector is not changed.
  float operator[](int i) const { return const_cast<Vector2&>(*this)[i]; }

  float magnitude() const { return std::sqrt(x * x + y * y); }
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  Vector2 normalized() const {
    float m = magnitude();
    // The cut-off prevents division by a vanishing length: (3, 4) gives (0.6, 0.8), while a length
    // of 1e-5 or less gives (0, 0). Callers must be ready for that zero result.
    return m > 1e-5f ? Vector2(x / m, y / m) : Vector2();
  }
  void Normalize() { *this = normalized(); }
  void Set(float newX, float newY) {
    x = newX;
    y = newY;
  }

  constexpr Vector2& operator+=(const Vector2& b) {
    x += b.x;
    y += b.y;
    return *this;
  }
  constexpr Vector2& operator-=(const Vector2& b) {
    x -= b.x;
    y -= b.y;
    return *this;
  }
  constexpr Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  constexpr Vector2& operator/=(float s) {
    x /= s;
    y /= s;
    return *this;
  }

  static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
  static float Distance(const Vector2& a, const Vector2& b) { return Vector2(a.x - b.x, a.y - b.y).magnitude(); }
  // A t outside 0..1 extrapolates: from x = 0 to x = 10, t = 1.5 gives 15.
  static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
  // Unsigned degrees; 0 when either is a zero vector.
  static float Angle(const Vector2& from, const Vector2& to);
  // Positive when `to` is counter-clockwise of `from` (z of the cross product).
  static float SignedAngle(const Vector2& from, const Vector2& to) {
    float a = Angle(from, to);
    // From right to up gives 90 and from right to down gives -90. A zero cross product takes the
    // positive branch, so right to left gives 180.
    return from.x * to.y - from.y * to.x >= 0 ? a : -a;
  }
  // Rotated 90 degrees counter-clockwise.
  static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
  // The normal must be unit length for a true mirror image. Direction (1, -1) on normal (0, 1) has
  // dot -1, so f = 2 and the result is (1, 1).
  static constexpr Vector2 Reflect(const Vector2& direction, const Vector2& normal) {
    float f = -2.0f * Dot(normal, direction);
    return {f * normal.x + direction.x, f * normal.y + direction.y};
  }
  static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
  // Changes this vector in place, whereas the static overload returns a new one.
  void Scale(const Vector2& b) {
    x *= b.x;
    y *= b.y;
  }
  static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
  }
  static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
  }
  // Compares squared lengths, so the square root is taken only when shortening. With maxLength 5,
  // (6, 8) has 100 > 25, f = 0.5 and becomes (3, 4). An infinite limit returns v unchanged.
  static Vector2 ClampMagnitude(const Vector2& v, float maxLength) {
    float sq = v.sqrMagnitude();
    if (sq > maxLength * maxLength) {
      float f = maxLength / std::sqrt(sq);
      return {v.x * f, v.y * f};
    }
    return v;
  }
  // The caller keeps currentVelocity between calls, one variable for each value being smoothed.
  // The default deltaTime is evaluated anew at every call that omits it.
  static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed = Mathf::Infinity, float deltaTime = MathDeltaTime());
};

inline constexpr Vector2 Vector2::zero{0, 0};
inline constexpr Vector2 Vector2::one{1, 1};
inline constexpr Vector2 Vector2::up{0, 1};
inline constexpr Vector2 Vector2::down{0, -1};
inline constexpr Vector2 Vector2::left{-1, 0};
inline constexpr Vector2 Vector2::right{1, 0};
inline constexpr Vector2 Vector2::positiveInfinity{Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector2 Vector2::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(const Vector2& a, float s) { return {a.x * s, a.y * s}; }
constexpr Vector2 operator*(float s, const Vector2& a) { return {a.x * s, a.y * s}; }
constexpr Vector2 operator/(const Vector2& a, float s) { return {a.x / s, a.y / s}; }
// Close enough counts as equal (squared distance below 1e-10); identical values always do.
constexpr bool operator==(const Vector2& a, const Vector2& b) {
  // Needed for equal infinities: their difference is NaN, which would fail the distance test
  // below.
  if (a.x == b.x && a.y == b.y) return true;
  float dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy < 1e-10f;
}
// Shares the tolerance of ==, so vectors 0.000005 apart are not different. A vector holding NaN
// differs even from itself.
constexpr bool operator!=(const Vector2& a, const Vector2& b) { return !(a == b); }

}  // namespace engine

// FromXY needs the full Vector3; it is defined there.
#include "engine/math/Vector3.h"
