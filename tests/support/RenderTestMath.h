#pragma once
// Small camera and transform helpers for render tests and benchmarks, in the game's
// left-handed Y-up space, producing the column-major matrices the render device takes.
#include <cmath>
#include <numbers>

#include "engine/render/device/RenderTypes.h"

namespace rendertest {

using engine::gfx::Mat4;
using engine::gfx::Vec3;

inline Vec3 Normalize(Vec3 v) {
  float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return {v.x / l, v.y / l, v.z / l};
}
inline Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// World to camera for a camera at eye looking at target (camera +Z forward).
inline Mat4 LookAt(Vec3 eye, Vec3 target, Vec3 up = {0, 1, 0}) {
  Vec3 f = Normalize({target.x - eye.x, target.y - eye.y, target.z - eye.z});
  Vec3 r = Normalize(Cross(up, f));
  Vec3 u = Cross(f, r);
  Mat4 m;
  float* d = m.m;
  d[0] = r.x, d[4] = r.y, d[8] = r.z, d[12] = -Dot(r, eye);
  d[1] = u.x, d[5] = u.y, d[9] = u.z, d[13] = -Dot(u, eye);
  d[2] = f.x, d[6] = f.y, d[10] = f.z, d[14] = -Dot(f, eye);
  d[3] = 0, d[7] = 0, d[11] = 0, d[15] = 1;
  return m;
}

// Camera space (+Z forward) to GL clip space; vertical field of view in degrees.
inline Mat4 Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane) {
  const float f = 1.0f / std::tan(fovDegrees * std::numbers::pi_v<float> / 360.0f);
  Mat4 m;
  float* d = m.m;
  for (int i = 0; i < 16; ++i) d[i] = 0;
  d[0] = f / aspect;
  d[5] = f;
  d[10] = (farPlane + nearPlane) / (farPlane - nearPlane);
  d[11] = 1;
  d[14] = -2 * farPlane * nearPlane / (farPlane - nearPlane);
  return m;
}

// Translation, rotation about Y (degrees; 90 turns +Z into +X), scale.
inline Mat4 Trs(Vec3 t, float yawDegrees = 0, Vec3 s = {1, 1, 1}) {
  const float a = yawDegrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(a), sn = std::sin(a);
  Mat4 m;
  float* d = m.m;
  d[0] = c * s.x, d[1] = 0, d[2] = -sn * s.x, d[3] = 0;
  d[4] = 0, d[5] = s.y, d[6] = 0, d[7] = 0;
  d[8] = sn * s.z, d[9] = 0, d[10] = c * s.z, d[11] = 0;
  d[12] = t.x, d[13] = t.y, d[14] = t.z, d[15] = 1;
  return m;
}

}  // namespace rendertest
