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

std::unique_ptr<Device> Device::Create(Mode mode, int width, int height, const std::string& title,
                                       std::string* error) {
  if (error) error->clear();
  if (mode == Mode::Null) return std::make_unique<NullDevice>(width, height);
  std::string reason;
  auto device = GlDevice::Open(mode, width, height, title, &reason);
  if (!device && error) *error = reason;
  return device;
}

}  // namespace engine::gfx
