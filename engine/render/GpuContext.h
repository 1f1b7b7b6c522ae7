#pragma once
// What meshes, textures and materials need to put themselves on the device: the device
// itself, held by the render module. Assets keep a weak handle, so a mesh that outlives the
// device (or sees it replaced) never touches a dead one, and knows to upload again.
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/device/Device.h"

namespace engine {

struct GpuContext {
  gfx::Device* device = nullptr;
};

namespace render {

inline gfx::Vec3 ToGfx(const Vector3& v) { return {v.x, v.y, v.z}; }
inline gfx::Vec2 ToGfx(const Vector2& v) { return {v.x, v.y}; }
inline gfx::Color ToGfx(const Color& c) { return {c.r, c.g, c.b, c.a}; }
inline gfx::Mat4 ToGfx(const Matrix4x4& m) { return gfx::Mat4(m.data()); }

}  // namespace render
}  // namespace engine
