/*
 * Fixes the matrix conventions that rendering relies on: column-major storage, column vectors, +Z
 * ahead of the camera and depth from -1 to 1 after projection. Transforms are checked against the
 * quaternion and vector maths they should agree with, and inverses by multiplying back to the
 * identity. Projection and camera tests push known points through and look at where they land.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Matrix4x4.h"
#include "support/MathExpect.h"

using namespace engine;
using testmath::Near;
using testmath::SameRotation;

namespace {

::testing::AssertionResult NearMatrix(const Matrix4x4& a, const Matrix4x4& b, float tol = 1e-5f) {
  // Stops at the first element that differs by more than the tolerance and names it; a tolerance
  // of 0 demands equal elements.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (std::fabs(a(r, c) - b(r, c)) > tol)
        return ::testing::AssertionFailure() << "element (" << r << ", " << c << "): " << a(r, c) << " vs " << b(r, c);
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST(Matrix4x4, ColumnMajorLayoutForGl) {
  Matrix4x4 t = Matrix4x4::Translate(Vector3(1, 2, 3));
  // Element (row, column) is stored at column * 4 + row, so the translation in column 3 starts at
  // index 12.
  EXPECT_EQ(t.data()[12], 1);
  EXPECT_EQ(t.data()[13], 2);
  EXPECT_EQ(t.data()[14], 3);
  EXPECT_EQ(t(0, 3), 1);
  EXPECT_EQ(t.GetColumn(3).xyz(), Vector3(1, 2, 3));
  EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 1));
  EXPECT_TRUE(Matrix4x4::identity.isIdentity());
  EXPECT_FALSE(t.isIdentity());
  // A default matrix is not the identity, whose determinant would be 1.
  EXPECT_EQ(Matrix4x4().determinant(), 0);
}

TEST(Matrix4x4, TrsMatchesQuaternionAndInverseRoundTrips) {
  Vector3 pos(3, -2, 7), scale(2, 3, 0.5f);
  Quaternion rot = Quaternion::Euler(30, 60, -20);
  Matrix4x4 m = Matrix4x4::TRS(pos, rot, scale);
  Vector3 p(1, 2, 3);
  // TRS scales first, then rotates, then translates; the right-hand side spells out that order.
  EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), pos + rot * Vector3::Scale(scale, p), 1e-5f));
  EXPECT_TRUE(Near(m.MultiplyPoint(p), m.MultiplyPoint3x4(p), 1e-5f));
  // Directions take the scale and rotation but not the translation.
  EXPECT_TRUE(Near(m.MultiplyVector(p), rot * Vector3::Scale(scale, p), 1e-5f));
  EXPECT_TRUE(NearMatrix(m * m.inverse(), Matrix4x4::identity));
  EXPECT_TRUE(NearMatrix(m.inverse() * m, Matrix4x4::identity));
  EXPECT_TRUE(Near(m.inverse().MultiplyPoint(m.MultiplyPoint(p)), p, 1e-5f));
  EXPECT_TRUE(NearMatrix(m.transpose().transpose(), m, 0));
  // Rotation and translation leave the determinant alone, so it is the product of the scales: 2 *
  // 3 * 0.5 = 3.
  EXPECT_NEAR(m.determinant(), 3.0f, 1e-5f);
  // Composition order: (A·B)·p = A·(B·p).
  Matrix4x4 a = Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0)), b = Matrix4x4::Translate(Vector3(0, 0, 5));
  // The translation acts first and gives (0, 0, 5), then the 90 degree yaw turns +Z to +X. The
  // reverse order would leave the point at (0, 0, 5).
  EXPECT_TRUE(Near((a * b).MultiplyPoint(Vector3::zero), Vector3(5, 0, 0)));
  EXPECT_TRUE(Near(((a * b) * Vector4(0, 0, 0, 1)).xyz(), Vector3(5, 0, 0)));
}

TEST(Matrix4x4, DecomposesRotationAndScale) {
  Quaternion rot = Quaternion::Euler(10, 200, 35);
  Matrix4x4 m = Matrix4x4::TRS(Vector3(1, 2, 3), rot, Vector3(2, 3, 4));
  EXPECT_TRUE(SameRotation(m.rotation(), rot));
  EXPECT_TRUE(Near(m.lossyScale(), Vector3(2, 3, 4), 1e-5f));
  EXPECT_EQ(m.GetPosition(), Vector3(1, 2, 3));
  Matrix4x4 mirrored = Matrix4x4::TRS(Vector3::zero, rot, Vector3(-1, 1, 1));
  // A mirror makes the determinant negative, and the sign is reported on x. Plain column lengths
  // would lose it and give (1, 1, 1).
  EXPECT_TRUE(Near(mirrored.lossyScale(), Vector3(-1, 1, 1), 1e-5f));
}

TEST(Matrix4x4, SingularInverseIsZero) {
  Matrix4x4 flat = Matrix4x4::Scale(Vector3(1, 0, 1));
  // Flattening y makes the determinant 0, and the inverse is then the zero matrix and not
  // infinities or NaN.
  EXPECT_EQ(flat.inverse(), Matrix4x4::zero);
  Matrix4x4 general;
  // These axes are not at right angles and the determinant is 25, so an inverse that merely undoes
  // a rotation and a scale would fail.
  const float values[16] = {2, 0, 1, 0, 1, 3, 0, 0, 0, 1, 4, 0, 5, -2, 1, 1};
  for (int i = 0; i < 16; ++i) general.m[i] = values[i];
  EXPECT_TRUE(NearMatrix(general * general.inverse(), Matrix4x4::identity));
}

TEST(Matrix4x4, PerspectiveMapsNearAndFarToGlDepth) {
  const float fov = 60, aspect = 16.0f / 9.0f, zNear = 0.3f, zFar = 1000;
  Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, zNear, zFar);
  // MultiplyPoint divides by w, so these are depths after the perspective divide.
  EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, zNear)).z, -1, 1e-5);
  EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, zFar)).z, 1, 1e-4);
  // Clip w is the view depth (+Z is in front of the camera).
  EXPECT_NEAR((p * Vector4(1, 2, 42, 1)).w, 42, 1e-5);
  // The field of view is vertical and in degrees. At depth 10 half the view height is 10 *
  // tan(30°), about 5.77, and the width follows from the aspect, so this corner must land on (1,
  // 1).
  float z = 10, halfHeight = z * std::tan(fov * 0.5f * Mathf::Deg2Rad);
  Vector3 corner = p.MultiplyPoint(Vector3(halfHeight * aspect, halfHeight, z));
  EXPECT_NEAR(corner.x, 1, 1e-5);
  EXPECT_NEAR(corner.y, 1, 1e-5);
  // Something behind the camera lands outside the clip volume (w < 0).
  EXPECT_LT((p * Vector4(0, 0, -5, 1)).w, 0);
}

TEST(Matrix4x4, OrthoMapsTheBoxToTheCube) {
  Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -3, 3, 0.5f, 100);
  EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(-4, -3, 0.5f)), Vector3(-1, -1, -1)));
  EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(4, 3, 100)), Vector3(1, 1, 1)));
  // Orthographic depth is linear: (0.5 + 100) / 2 = 50.25 is the middle and maps to 0.
  EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(0, 0, 50.25f)), Vector3(0, 0, 0)));
}

TEST(Matrix4x4, LookAtAndWorldToCameraAreInverses) {
  Vector3 eye(0, 5, -10), target(0, 0, 0);
  Matrix4x4 pose = Matrix4x4::LookAt(eye, target, Vector3::up);
  EXPECT_TRUE(Near(pose.GetPosition(), eye));
  // The pose turns local +Z towards the target, so it maps camera space to world space; the view
  // matrix goes the other way.
  EXPECT_TRUE(Near(pose.MultiplyVector(Vector3::forward), (target - eye).normalized()));
  Quaternion rot = pose.rotation();
  Matrix4x4 view = Matrix4x4::WorldToCamera(eye, rot);
  EXPECT_TRUE(NearMatrix(view * pose, Matrix4x4::identity));
  EXPECT_TRUE(NearMatrix(view, pose.inverse()));
  // The target sits straight ahead of the camera on +Z.
  EXPECT_TRUE(Near(view.MultiplyPoint(target), Vector3(0, 0, (target - eye).magnitude()), 1e-4f));
  // Looking from z = -10 at the origin is already along +Z, so no rotation is needed.
  Matrix4x4 level = Matrix4x4::LookAt(Vector3(0, 0, -10), Vector3::zero, Vector3::up);
  EXPECT_TRUE(SameRotation(level.rotation(), Quaternion::identity));
}
