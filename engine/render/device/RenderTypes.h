#pragma once
// Plain value types shared by the render device and its callers: vectors, colours, rects,
// column-major matrices and resource handles. No GL here.
#include <cstdint>
#include <cstring>

namespace engine::gfx {

struct Vec2 {
  float x = 0, y = 0;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
};

// Linear RGBA in [0, 1] (values above 1 are allowed for emission and light colours).
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
};

// 8-bit RGBA, as vertex colours are often given.
struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
};

// Pixels, origin bottom-left.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
};

struct RectInt {
  int x = 0, y = 0, w = 0, h = 0;
};

// 4x4 matrix, column-major: row r, column c at m[c * 4 + r] (the math library's layout).
struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  Mat4() = default;
  explicit Mat4(const float* columnMajor) { Set(columnMajor); }
  void Set(const float* columnMajor) {
    if (columnMajor) std::memcpy(m, columnMajor, sizeof(m));
  }
  const float* data() const { return m; }
  float* data() { return m; }
};

// out = a * b, all column-major.
inline void MultiplyColumnMajor(const float* a, const float* b, float* out) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += a[k * 4 + r] * b[c * 4 + k];
      out[c * 4 + r] = s;
    }
}

// Resource handles: 0 is "none"; a destroyed resource's handle stays invalid forever
// (slot and generation), so stale handles are refused instead of hitting a reused slot.
struct MeshHandle {
  uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(MeshHandle a, MeshHandle b) { return a.id == b.id; }
};

struct TextureHandle {
  uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(TextureHandle a, TextureHandle b) { return a.id == b.id; }
};

}  // namespace engine::gfx
