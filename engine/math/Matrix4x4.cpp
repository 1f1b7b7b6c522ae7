/*
 * Builds, inverts, combines and takes apart 4×4 transforms kept in column-major order. The
 * builders write the columns directly, with TRS, LookAt and WorldToCamera all starting from
 * Rotate, while rotation and lossyScale read a pose back out of the columns. Products act on
 * column vectors, so in a * b the right-hand matrix applies first. The builders that don't start
 * from identity rely on a new matrix being all zeros and fill in only the other entries.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {

// Gives T·R·S without a matrix product: scaling on the right multiplies the columns of R, and
// translating on the left only fills the last column. A point is thus scaled first, then rotated,
// then moved.
Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  Matrix4x4 r = Rotate(rotation);
  for (int row = 0; row < 3; ++row) {
    // Column 0 is the image of the X axis, so the whole column takes scale.x. Scaling rows instead
    // would give S·R, which skews a rotated object when the scale is uneven.
    r.m[0 * 4 + row] *= scale.x;
    r.m[1 * 4 + row] *= scale.y;
    r.m[2 * 4 + row] *= scale.z;
  }
  r.m[12] = position.x;
  r.m[13] = position.y;
  r.m[14] = position.z;
  return r;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& v) {
  Matrix4x4 r = identity;
  r.m[12] = v.x;
  r.m[13] = v.y;
  r.m[14] = v.z;
  return r;
}

// Expands the unit quaternion into its rotation matrix. The formula doesn't divide by the length,
// so a q that isn't unit length gives columns that are not orthonormal.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
  float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
  float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
  float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
  float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
  Matrix4x4 r;
  r.m[0] = 1.0f - (yy + zz);
  r.m[1] = xy + wz;
  r.m[2] = xz - wy;
  r.m[4] = xy - wz;
  r.m[5] = 1.0f - (xx + zz);
  r.m[6] = yz + wx;
  r.m[8] = xz + wy;
  r.m[9] = yz - wx;
  r.m[10] = 1.0f - (xx + yy);
  r.m[15] = 1.0f;
  return r;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& v) {
  Matrix4x4 r;
  r.m[0] = v.x;
  r.m[5] = v.y;
  r.m[10] = v.z;
  r.m[15] = 1.0f;
  return r;
}

// Example with a 90 degree field of view, zNear 1 and zFar 3: f is 1, the z row is 2·z − 3 and w
// is z. At z = 1 that gives −1 / 1 = −1, at z = 3 it gives 3 / 3 = 1. The aspect must not be 0 and
// zNear must differ from zFar, since both are divided by.
Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
  double f = 1.0 / std::tan(fovYDegrees * (3.14159265358979323846 / 180.0) * 0.5);
  double depth = static_cast<double>(zFar) - zNear;
  Matrix4x4 r;
  r(0, 0) = static_cast<float>(f / aspect);
  r(1, 1) = static_cast<float>(f);
  r(2, 2) = static_cast<float>((static_cast<double>(zFar) + zNear) / depth);
  r(2, 3) = static_cast<float>(-2.0 * zFar * zNear / depth);
  // Copies view z into w, which the later divide uses for foreshortening. Entry (3, 3) has to stay
  // 0 for w to be z alone.
  r(3, 2) = 1.0f;
  return r;
}

// Maps each range linearly onto −1..1, so the two ends of a range must differ. With left 0 and
// right 4 the scale is 0.5 and the offset −1: x = 0 goes to −1 and x = 4 to 1.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  Matrix4x4 r;
  r(0, 0) = 2.0f / (right - left);
  r(1, 1) = 2.0f / (top - bottom);
  r(2, 2) = 2.0f / (zFar - zNear);
  r(0, 3) = -(right + left) / (right - left);
  r(1, 3) = -(top + bottom) / (top - bottom);
  r(2, 3) = -(zFar + zNear) / (zFar - zNear);
  r(3, 3) = 1.0f;
  return r;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
  // If from and to coincide, LookRotation falls back to identity, leaving a plain translation.
  return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

Matrix4x4 Matrix4x4::WorldToCamera(const Vector3& position, const Quaternion& rotation) {
  // (T·R)⁻¹ = Rᵀ·T(−p).
  Matrix4x4 r = Rotate(rotation).transpose();
  // The transpose equals the inverse only for a pure rotation, so rotation must be unit length.
  // The offset is turned into camera axes before it is stored: an unrotated camera at z = −10 gets
  // t.z = 10, which puts the world origin 10 in front of it.
  Vector3 t = r.MultiplyVector(-position);
  r.m[12] = t.x;
  r.m[13] = t.y;
  r.m[14] = t.z;
  return r;
}

// Adjugate divided by determinant, built from shared 2×2 minors. The work is done in double
// because the minors subtract products of similar size, where float would lose most digits.
Matrix4x4 Matrix4x4::inverse() const {
  const Matrix4x4& a = *this;
  double a00 = a(0, 0), a01 = a(0, 1), a02 = a(0, 2), a03 = a(0, 3);
  double a10 = a(1, 0), a11 = a(1, 1), a12 = a(1, 2), a13 = a(1, 3);
  double a20 = a(2, 0), a21 = a(2, 1), a22 = a(2, 2), a23 = a(2, 3);
  double a30 = a(3, 0), a31 = a(3, 1), a32 = a(3, 2), a33 = a(3, 3);
  // 2×2 minors of the top two rows (s) and the bottom two rows (c).
  double s0 = a00 * a11 - a10 * a01, s1 = a00 * a12 - a10 * a02, s2 = a00 * a13 - a10 * a03;
  double s3 = a01 * a12 - a11 * a02, s4 = a01 * a13 - a11 * a03, s5 = a02 * a13 - a12 * a03;
  double c5 = a22 * a33 - a32 * a23, c4 = a21 * a33 - a31 * a23, c3 = a21 * a32 - a31 * a22;
  double c2 = a20 * a33 - a30 * a23, c1 = a20 * a32 - a30 * a22, c0 = a20 * a31 - a30 * a21;
  double det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
  // Only an exact 0 or a non-finite determinant counts as singular. A nearly singular matrix still
  // gets an inverse, with very large entries, so callers can't take a non-zero result as proof of
  // good conditioning.
  if (det == 0.0 || !std::isfinite(det)) return zero;
  double k = 1.0 / det;
  Matrix4x4 r;
  auto set = [&](int row, int col, double v) { r(row, col) = static_cast<float>(v * k); };
  set(0, 0, a11 * c5 - a12 * c4 + a13 * c3);
  set(0, 1, -a01 * c5 + a02 * c4 - a03 * c3);
  set(0, 2, a31 * s5 - a32 * s4 + a33 * s3);
  set(0, 3, -a21 * s5 + a22 * s4 - a23 * s3);
  set(1, 0, -a10 * c5 + a12 * c2 - a13 * c1);
  set(1, 1, a00 * c5 - a02 * c2 + a03 * c1);
  set(1, 2, -a30 * s5 + a32 * s2 - a33 * s1);
  set(1, 3, a20 * s5 - a22 * s2 + a23 * s1);
  set(2, 0, a10 * c4 - a11 * c2 + a13 * c0);
  set(2, 1, -a00 * c4 + a01 * c2 - a03 * c0);
  set(2, 2, a30 * s4 - a31 * s2 + a33 * s0);
  set(2, 3, -a20 * s4 + a21 * s2 - a23 * s0);
  set(3, 0, -a10 * c3 + a11 * c1 - a12 * c0);
  set(3, 1, a00 * c3 - a01 * c1 + a02 * c0);
  set(3, 2, -a30 * s3 + a31 * s1 - a32 * s0);
  set(3, 3, a20 * s3 - a21 * s1 + a22 * s0);
  return r;
}

// Same minors and expansion as inverse(), so a sign or index changed in one must change in the
// other. The result is narrowed to float and can become 0 where inverse() still sees a tiny
// non-zero double.
float Matrix4x4::determinant() const {
  const Matrix4x4& a = *this;
  double s0 = double(a(0, 0)) * a(1, 1) - double(a(1, 0)) * a(0, 1);
  double s1 = double(a(0, 0)) * a(1, 2) - double(a(1, 0)) * a(0, 2);
  double s2 = double(a(0, 0)) * a(1, 3) - double(a(1, 0)) * a(0, 3);
  double s3 = double(a(0, 1)) * a(1, 2) - double(a(1, 1)) * a(0, 2);
  double s4 = double(a(0, 1)) * a(1, 3) - double(a(1, 1)) * a(0, 3);
  double s5 = double(a(0, 2)) * a(1, 3) - double(a(1, 2)) * a(0, 3);
  double c5 = double(a(2, 2)) * a(3, 3) - double(a(3, 2)) * a(2, 3);
  double c4 = double(a(2, 1)) * a(3, 3) - double(a(3, 1)) * a(2, 3);
  double c3 = double(a(2, 1)) * a(3, 2) - double(a(3, 1)) * a(2, 2);
  double c2 = double(a(2, 0)) * a(3, 3) - double(a(3, 0)) * a(2, 3);
  double c1 = double(a(2, 0)) * a(3, 2) - double(a(3, 0)) * a(2, 2);
  double c0 = double(a(2, 0)) * a(3, 1) - double(a(3, 0)) * a(2, 1);
  return static_cast<float>(s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0);
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) r.m[row * 4 + col] = m[col * 4 + row];
  return r;
}

// Exact comparison: a matrix multiplied by its own inverse may miss by a rounding error and return
// false.
bool Matrix4x4::isIdentity() const { return *this == identity; }

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
  float x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
  float y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
  float z = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14];
  float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
  // w = 0 is a point at infinity under a projection; the undivided values are returned to avoid
  // dividing by zero.
  if (w == 0.0f) return {x, y, z};
  return {x / w, y / w, z / w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Quaternion Matrix4x4::rotation() const {
  Vector3 forward = GetColumn(2).xyz().normalized();
  Vector3 up = GetColumn(1).xyz();
  if (forward == Vector3::zero) return Quaternion::identity;
  // Gram-Schmidt: the forward column leads, as in a look rotation.
  up = (up - forward * Vector3::Dot(up, forward)).normalized();
  // The up column is zero or parallel to forward, so roll is undefined; take the shortest turn
  // from +Z.
  if (up == Vector3::zero) return Quaternion::FromToRotation(Vector3::forward, forward);
  // Right is derived, not read from column 0, so the basis is always a proper rotation even if the
  // matrix mirrors. lossyScale puts that mirroring into the sign of x, and the two must keep to
  // the same axis.
  Vector3 right = Vector3::Cross(up, forward);
  return detail::QuaternionFromBasis(right, up, forward);
}

Vector3 Matrix4x4::lossyScale() const {
  Vector3 s(GetColumn(0).xyz().magnitude(), GetColumn(1).xyz().magnitude(), GetColumn(2).xyz().magnitude());
  Vector3 c0 = GetColumn(0).xyz(), c1 = GetColumn(1).xyz(), c2 = GetColumn(2).xyz();
  // Lengths lose the sign, but a negative triple product shows an odd number of mirrored axes.
  // Which axis it was can't be recovered: a scale of (1, −2, 1) reads back as (−1, 2, 1).
  if (Vector3::Dot(Vector3::Cross(c0, c1), c2) < 0) s.x = -s.x;
  return s;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r;
  for (int col = 0; col < 4; ++col) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += a.m[k * 4 + row] * b.m[col * 4 + k];
      r.m[col * 4 + row] = sum;
    }
  }
  return r;
}

// Keeps w and does no divide, unlike MultiplyPoint, so the result of a projection stays in clip
// space.
Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
  const float* m = a.m;
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w, m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
          m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w, m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
}

// Compares entry by entry with no tolerance; a NaN makes a matrix unequal even to itself.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int i = 0; i < 16; ++i)
    if (a.m[i] != b.m[i]) return false;
  return true;
}

}  // namespace engine
