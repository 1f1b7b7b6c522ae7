#pragma once
// Draws the mesh of the object's MeshFilter with its materials: one material per submesh,
// or every material over the whole mesh when it has one submesh. The world matrix, bounds
// and draw items are cached and rebuilt only when the transform, mesh or a material changed.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/device/Device.h"

namespace engine {

struct GpuContext;

class MeshRenderer : public Renderer {
  ENGINE_COMPONENT(MeshRenderer, Renderer)
 public:
  MeshRenderer() = default;
  MeshRenderer(const MeshRenderer& other) : Renderer(other) {}
  ~MeshRenderer() override;

  Bounds bounds() const override;

 protected:
  void EngineEnable() override;
  void EngineDisable() override;

 private:
  friend class RenderModule;
  Mesh* CurrentMesh() const;
  // Brings the cached pose and bounds up to date; false when there is no mesh.
  bool RefreshPose() const;
  // Pose plus the draw items of this frame; false when there is nothing to draw.
  bool Prepare(const std::shared_ptr<GpuContext>& gpu, gfx::MeshData& scratch, std::uint64_t frame);

  mutable Ref<MeshFilter> filter_;
  mutable bool poseValid_ = false;
  mutable std::uint32_t poseVersion_ = 0, meshVersion_ = 0;
  mutable const Mesh* poseMesh_ = nullptr;
  mutable gfx::Mat4 model_;
  mutable Bounds worldBounds_;
  mutable float radius_ = 0;

  std::uint64_t preparedFrame_ = 0;
  bool drawable_ = false;
  std::vector<gfx::DrawItem> items_;
};

// A primitive object as content makes one: MeshFilter with the shared primitive mesh and a
// MeshRenderer with the default lit material (colliders are content's business). The name
// defaults to the primitive's ("Cube", "Sphere", ...).
GameObject& CreatePrimitive(PrimitiveType type, std::string_view name = {});

}  // namespace engine
