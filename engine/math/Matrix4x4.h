#pragma once
// 4×4 matrix, column-major like GL: row r, column c lives at m[c * 4 + r], so data() can be
// uploaded as is. Points are column vectors: M·p.
#include <stdexcept>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
  float m[16] = {};

  constexpr Matrix4x4() = default;
  // Four columns.
  constexpr Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3)
      : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w, c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

  static const Matrix4x4 identity, zero;

  const float* data() const { return m; }
  float* data() { return m; }

  float& operator()(int row, int col) { return m[Index(row, col)]; }
  float operator()(int row, int col) const { return m[Index(row, col)]; }

  static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
  static Matrix4x4 Translate(const Vector3& v);
  static Matrix4x4 Rotate(const Quaternion& q);
  static Matrix4x4 Scale(const Vector3& v);
  // GL clip space for a left-handed view space looking down +Z: clip w = view z,
  // NDC z is −1 at zNear and +1 at zFar.
  static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
  // Same handedness: view z = zNear maps to −1, zFar to +1.
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  // Camera-to-world pose at `from` looking at `to`.
  static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);
  // World-to-camera: the inverse of the camera's translation·rotation.
  static Matrix4x4 WorldToCamera(const Vector3& position, const Quaternion& rotation);

  // General inverse; a singular matrix gives zero.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  float determinant() const;
  bool isIdentity() const;

  // With the projective divide (skipped when w is 0).
  Vector3 MultiplyPoint(const Vector3& p) const;
  // Affine: ignores the bottom row.
  Vector3 MultiplyPoint3x4(const Vector3& p) const;
  // Rotation and scale only.
  Vector3 MultiplyVector(const Vector3& v) const;

  Vector4 GetColumn(int i) const {
    int b = Index(0, i);
    return {m[b], m[b + 1], m[b + 2], m[b + 3]};
  }
  void SetColumn(int i, const Vector4& c) {
    int b = Index(0, i);
    m[b] = c.x;
    m[b + 1] = c.y;
    m[b + 2] = c.z;
    m[b + 3] = c.w;
  }
  Vector4 GetRow(int i) const { return {m[Index(i, 0)], m[Index(i, 1)], m[Index(i, 2)], m[Index(i, 3)]}; }
  void SetRow(int i, const Vector4& r) {
    m[Index(i, 0)] = r.x;
    m[Index(i, 1)] = r.y;
    m[Index(i, 2)] = r.z;
    m[Index(i, 3)] = r.w;
  }
  Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
  // Rotation of a translation·rotation·scale matrix (scale and small skew removed).
  Quaternion rotation() const;
  // Column lengths; x is negative when the matrix mirrors.
  Vector3 lossyScale() const;

 private:
  static int Index(int row, int col) {
    if (row < 0 || row > 3) throw std::out_of_range("IndexOutOfRange: index " + std::to_string(row) + ", size 4");
    if (col < 0 || col > 3) throw std::out_of_range("IndexOutOfRange: index " + std::to_string(col) + ", size 4");
    return col * 4 + row;
  }
};

inline constexpr Matrix4x4 Matrix4x4::identity{Vector4(1, 0, 0, 0), Vector4(0, 1, 0, 0), Vector4(0, 0, 1, 0),
                                              Vector4(0, 0, 0, 1)};
inline constexpr Matrix4x4 Matrix4x4::zero{};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, const Vector4& v);
bool operator==(const Matrix4x4& a, const Matrix4x4& b);

}  // namespace engine
