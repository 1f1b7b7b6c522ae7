// Null device and the input checks shared with the GL device.
#include "engine/render/device/NullDevice.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::gfx {

namespace {
// Validates mesh and texture input and hands out pool handles without keeping geometry or pixels.
// Creation runs the check first and adds a pool entry only when it passes; updates look the handle
// up, then run the same check and store nothing. A mesh entry holds just the handles of its
// lower-detail meshes, which AttachLods fills in and DestroyMesh follows.
constexpr int kMaxTextureSize = 8192;
}

bool CheckMesh(const MeshData& data, const char* operation) {
  std::string problem = data.Validate();
  if (problem.empty()) return true;
  Log::Error(std::string("Render: ") + operation + " refused: " + problem);
  return false;
}

bool CheckTexture(int width, int height, const char* operation) {
  if (width > 0 && height > 0 && width <= kMaxTextureSize && height <= kMaxTextureSize) return true;
  Log::Error(std::string("Render: ") + operation + " refused: size " + std::to_string(width) + " x " +
             std::to_string(height) + " is outside 1.." + std::to_string(kMaxTextureSize));
  return false;
}

// Zero and negative sizes are raised to 1, here and in Resize, so 0 x 720 is kept as 1 x 720.
NullDevice::NullDevice(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {}

void NullDevice::Resize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

MeshHandle NullDevice::CreateMesh(const MeshData& data) {
  if (!CheckMesh(data, "CreateMesh")) return {};
  return {meshes_.Add({})};
}

void NullDevice::AttachLods(MeshHandle mesh, std::span<const MeshLod> lods) {
  Lods* entry = meshes_.Get(mesh.id);
  if (!entry) return;
  for (size_t i = 0; i < lods.size() && i < std::size(entry->mesh); ++i) entry->mesh[i] = lods[i].mesh;
}

void NullDevice::DestroyMesh(MeshHandle mesh) {
  Lods* entry = meshes_.Get(mesh.id);
  if (!entry) return;
  // Copied because entry points into the pool, and the handles are still needed after the slot is
  // removed. Slots that were not filled hold id 0, whose lookup has to come back null for the
  // recursion to end.
  const Lods lods = *entry;
  meshes_.Remove(mesh.id);
  for (MeshHandle lod : lods.mesh) DestroyMesh(lod);
}

bool NullDevice::UpdateMesh(MeshHandle mesh, const MeshData& data) {
  if (!meshes_.Get(mesh.id)) {
    Log::Error("Render: UpdateMesh refused: the mesh does not exist");
    return false;
  }
  return CheckMesh(data, "UpdateMesh");
}

TextureHandle NullDevice::CreateTexture(int width, int height, const uint8_t*, TextureFilter, TextureWrap) {
  if (!CheckTexture(width, height, "CreateTexture")) return {};
  return {textures_.Add(1)};
}

bool NullDevice::UpdateTexture(TextureHandle texture, int width, int height, const uint8_t*) {
  if (!textures_.Get(texture.id)) {
    Log::Error("Render: UpdateTexture refused: the texture does not exist");
    return false;
  }
  return CheckTexture(width, height, "UpdateTexture");
}

}  // namespace engine::gfx
