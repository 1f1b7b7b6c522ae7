/*
 * Provides exact integer 2-D arithmetic beside the float Vector2. Going to Vector2 is implicit,
 * while coming back takes an explicit choice of FloorToInt, CeilToInt or RoundToInt. Lengths are
 * worked out in double and returned as float; the other arithmetic stays in int, so results must
 * fit that type.
 */
#pragma once
// Integer 2-D vector (grid cells, pixel sizes).
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Vector2Int {
  int x = 0, y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x, int y) : x(x), y(y) {}

  // Defined after the struct, because the type is still incomplete here.
  static const Vector2Int zero, one, up, down, left, right;

  // Implicit, so a grid vector can be passed where a Vector2 is expected. Float holds every
  // integer exactly only up to 16,777,216 in size; larger components may be rounded.
  constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

  int& operator[](int i) {
    if (i == 0) return x;
    if (i == 1) return y;
    throw std::out_of_range("IndexOutOfRange: index " + std::to_string(i) + ", size 2");
  }
  int operator[](int i) const { return const_cast<Vector2Int&>(*this)[i]; }

  // Widening before multiplying avoids int overflow: 50000 * 50000 is 2,500,000,000, beyond a
  // 32-bit int.
  float magnitude() const { return static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y)); }
  // Computed in int, unlike magnitude, so the sum of squares must fit. On one axis with a 32-bit
  // int that means at most 46340.
  constexpr int sqrMagnitude() const { return x * x + y * y; }
  void Set(int newX, int newY) {
    x = newX;
    y = newY;
  }
  // Keeps each component inside [min, max] (lower bound wins).
  void Clamp(const Vector2Int& min, const Vector2Int& max) {
    x = Mathf::Clamp(x, min.x, max.x);
    y = Mathf::Clamp(y, min.y, max.y);
  }

  constexpr Vector2Int& operator+=(const Vector2Int& b) {
    x += b.x;
    y += b.y;
    return *this;
  }
  constexpr Vector2Int& operator-=(const Vector2Int& b) {
    x -= b.x;
    y -= b.y;
    return *this;
  }
  // No matching /= exists; dividing is written v = v / s, which goes through the zero check.
  constexpr Vector2Int& operator*=(int s) {
    x *= s;
    y *= s;
    return *this;
  }

  // The subtraction is in int and the length in double: (1, 2) to (4, 6) gives (-3, -4) and so 5.
  static float Distance(const Vector2Int& a, const Vector2Int& b) { return Vector2Int(a.x - b.x, a.y - b.y).magnitude(); }
  static constexpr Vector2Int Min(const Vector2Int& a, const Vector2Int& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
  }
  static constexpr Vector2Int Max(const Vector2Int& a, const Vector2Int& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
  }
  static constexpr Vector2Int Scale(const Vector2Int& a, const Vector2Int& b) { return {a.x * b.x, a.y * b.y}; }
  static Vector2Int FloorToInt(const Vector2& v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
  static Vector2Int CeilToInt(const Vector2& v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
  static Vector2Int RoundToInt(const Vector2& v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
};

inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

constexpr Vector2Int operator+(const Vector2Int& a, const Vector2Int& b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2Int operator-(const Vector2Int& a) { return {-a.x, -a.y}; }
constexpr Vector2Int operator*(const Vector2Int& a, int s) { return {a.x * s, a.y * s}; }
constexpr Vector2Int operator*(int s, const Vector2Int& a) { return {a.x * s, a.y * s}; }
// Multiplies component by component like Scale; it is not a dot product.
constexpr Vector2Int operator*(const Vector2Int& a, const Vector2Int& b) { return {a.x * b.x, a.y * b.y}; }
// Integer division truncates, like the game's language; dividing by zero throws instead of
// taking the process down.
constexpr Vector2Int operator/(const Vector2Int& a, int s) {
  // Throws at run time; inside a constant expression a zero divisor fails to compile instead.
  // Truncation goes towards zero, so (-7, 7) / 2 is (-3, 3).
  if (s == 0) throw std::domain_error("DivideByZero: Vector2Int divided by 0");
  return {a.x / s, a.y / s};
}
// Exact, with no tolerance. Comparing with a Vector2 converts this side and uses that type's
// tolerant == instead.
constexpr bool operator==(const Vector2Int& a, const Vector2Int& b) { return a.x == b.x && a.y == b.y; }
constexpr bool operator!=(const Vector2Int& a, const Vector2Int& b) { return !(a == b); }

}  // namespace engine
