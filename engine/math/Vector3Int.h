/*
 * Provides exact integer 3-D arithmetic beside the float Vector3. Values pass to Vector3
 * implicitly but return only through FloorToInt, CeilToInt or RoundToInt, so the rounding is
 * always chosen by the caller. Magnitude and Distance go through double, whereas sums, products
 * and sqrMagnitude stay in int and must fit it.
 */
#pragma once
// Integer 3-D vector (grid cells, voxel coordinates).
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector3Int {
  int x = 0, y = 0, z = 0;

  constexpr Vector3Int() = default;
  constexpr Vector3Int(int x, int y, int z) : x(x), y(y), z(z) {}
  // Places a 2-D cell on the z = 0 layer.
  constexpr Vector3Int(int x, int y) : x(x), y(y), z(0) {}

  // Only declared here, as the struct can't contain constexpr objects of its own incomplete type.
  static const Vector3Int zero, one, up, down, left, right, forward, back;

  // Lets integer vectors be passed to functions that take a Vector3. Components beyond 16,777,216
  // in size may be rounded, because float can't hold every larger integer.
  constexpr operator Vector3() const {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
  }

  // Returns a reference, so v[2] = 7 writes z. Negative indices and those above 2 throw.
  int& operator[](int i) {
    if (i == 0) return x;
    if (i == 1) return y;
    if (i == 2) return z;
    throw std::out_of_range("IndexOutOfRange: index " + std::to_string(i) + ", size 3");
  }
  // Borrows the checked lookup and returns a copy, so a const vector can't be changed through it.
  int operator[](int i) const { return const_cast<Vector3Int&>(*this)[i]; }

  float magnitude() const {
    // Copies to double first, so the squares can't overflow as int products would: a component of
    // 50000 already squares to 2,500,000,000.
    double dx = x, dy = y, dz = z;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
  }
  // Saves the square root and is enough for comparing lengths, provided the sum of the three
  // squares fits an int.
  constexpr int sqrMagnitude() const { return x * x + y * y + z * z; }
  void Set(int newX, int newY, int newZ) {
    x = newX;
    y = newY;
    z = newZ;
  }
  // Keeps each component inside [min, max] (lower bound wins).
  void Clamp(const Vector3Int& min, const Vector3Int& max) {
    x = Mathf::Clamp(x, min.x, max.x);
    y = Mathf::Clamp(y, min.y, max.y);
    z = Mathf::Clamp(z, min.z, max.z);
  }

  constexpr Vector3Int& operator+=(const Vector3Int& b) {
    x += b.x;
    y += b.y;
    z += b.z;
    return *this;
  }
  constexpr Vector3Int& operator-=(const Vector3Int& b) {
    x -= b.x;
    y -= b.y;
    z -= b.z;
    return *this;
  }
  // There is no /= counterpart; use v = v / s, which checks for zero.
  constexpr Vector3Int& operator*=(int s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }

  // Each component difference must fit an int before magnitude widens it. From (0, 0, 0) to (2, 3,
  // 6) the squares add up to 49 and the distance is 7.
  static float Distance(const Vector3Int& a, const Vector3Int& b) {
    return Vector3Int(a.x - b.x, a.y - b.y, a.z - b.z).magnitude();
  }
  // Works on each axis separately, so the result may equal neither input: (1, 5, 0) and (3, 2, -1)
  // give (1, 2, -1). Together with Max it yields the corners of the box around two cells.
  static constexpr Vector3Int Min(const Vector3Int& a, const Vector3Int& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static constexpr Vector3Int Max(const Vector3Int& a, const Vector3Int& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  static constexpr Vector3Int Scale(const Vector3Int& a, const Vector3Int& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
  }
  // This and the next two convert each component on its own through the Mathf function of the same
  // name, which sets the rounding rule.
  static Vector3Int FloorToInt(const Vector3& v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
  }
  static Vector3Int CeilToInt(const Vector3& v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
  }
  static Vector3Int RoundToInt(const Vector3& v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
  }
};

inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::one{1, 1, 1};
inline constexpr Vector3Int Vector3Int::up{0, 1, 0};
inline constexpr Vector3Int Vector3Int::down{0, -1, 0};
inline constexpr Vector3Int Vector3Int::left{-1, 0, 0};
inline constexpr Vector3Int Vector3Int::right{1, 0, 0};
// The axes agree with Vector3's constants, so converting forward gives Vector3::forward.
inline constexpr Vector3Int Vector3Int::forward{0, 0, 1};
inline constexpr Vector3Int Vector3Int::back{0, 0, -1};

constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3Int operator-(const Vector3Int& a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3Int operator*(const Vector3Int& a, int s) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vector3Int operator*(int s, const Vector3Int& a) { return {a.x * s, a.y * s, a.z * s}; }
// Component by component, the same result as Scale; neither a dot nor a cross product.
constexpr Vector3Int operator*(const Vector3Int& a, const Vector3Int& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// Integer division truncates; dividing by zero throws instead of taking the process down.
constexpr Vector3Int operator/(const Vector3Int& a, int s) {
  // Integer division by zero is undefined in C++, so it must be caught before the divisions below.
  // Otherwise the fraction is dropped: (-7, 7, 1) / 2 is (-3, 3, 0).
  if (s == 0) throw std::domain_error("DivideByZero: Vector3Int divided by 0");
  return {a.x / s, a.y / s, a.z / s};
}
// Every component must match exactly, unlike the tolerant == of Vector3, which applies when one
// side is a Vector3.
constexpr bool operator==(const Vector3Int& a, const Vector3Int& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
constexpr bool operator!=(const Vector3Int& a, const Vector3Int& b) { return !(a == b); }

}  // namespace engine
