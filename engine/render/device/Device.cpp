// Device creation by mode, and the per-kind material defaults.
#include "engine/render/device/Device.h"

#include "engine/render/device/GlDevice.h"
#include "engine/render/device/NullDevice.h"

namespace engine::gfx {

Material Material::Make(ShaderKind kind, const Color& color) {
  Material m;
  m.shader = kind;
  m.color = color;
  switch (kind) {
    case ShaderKind::Lit:
    // Opaque kinds keep the struct's defaults: depth written, back faces culled.
    case ShaderKind::Unlit: break;
    case ShaderKind::Transparent:
    case ShaderKind::Additive:
    case ShaderKind::VertexColor: m.depthWrite = false; break;
    case ShaderKind::Particle:
    case ShaderKind::UI:
    case ShaderKind::Sky:
      m.depthWrite = false;
      m.cull = false;
      break;
  }
  return m;
}

// Builds the full mesh first and hangs the coarser ones on its handle, so callers hold and destroy
// a single mesh. If the full mesh is refused, the empty handle goes back and no coarser mesh is
// made.
MeshHandle Device::CreatePrimitive(PrimitiveType type) {
  const MeshHandle mesh = CreateMesh(Primitives::Build(type));
  if (!mesh) return mesh;
  // Detail steps by on-screen radius; a 1 m sphere at 720p drops to the middle step beyond
  // about 10 m and to the coarse one beyond about 30 m.
  constexpr float kMiddle = 40, kCoarse = 14;
  MeshData middle, coarse;
  switch (type) {
    case PrimitiveType::Sphere:
      middle = Primitives::Sphere(0.5f, 12, 8);
      coarse = Primitives::Sphere(0.5f, 8, 5);
      break;
    case PrimitiveType::Capsule:
      middle = Primitives::Capsule(2, 0.5f, 12, 3);
      coarse = Primitives::Capsule(2, 0.5f, 8, 2);
      break;
    case PrimitiveType::Cylinder:
      middle = Primitives::Cylinder(2, 0.5f, 12);
      coarse = Primitives::Cylinder(2, 0.5f, 8);
      break;
    // Other shapes get no coarser versions.
    default: return mesh;
  }
  // AttachLods expects the finest first. By MeshLod's rule a radius of 30 pixels is within 40 but
  // above 14 and takes the middle mesh; 10 pixels takes the coarse one.
  const MeshLod lods[2] = {{CreateMesh(middle), kMiddle}, {CreateMesh(coarse), kCoarse}};
  AttachLods(mesh, lods);
  return mesh;
}

std::unique_ptr<Device> Device::Create(Mode mode, int width, int height, const std::string& title,
                                       std::string* error) {
  // Cleared up front, so after a success *error is empty whatever the caller's string held before.
  if (error) error->clear();
  if (mode == Mode::Null) return std::make_unique<NullDevice>(width, height);
  std::string reason;
  auto device = GlDevice::Open(mode, width, height, title, &reason);
  if (!device && error) *error = reason;
  return device;
}

}  // namespace engine::gfx
