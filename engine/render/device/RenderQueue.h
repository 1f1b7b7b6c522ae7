#pragma once
// Turns one view's draw items, lines and particle batches into an ordered list of draws:
// culls by frustum and draw distance, groups opaque items by (shader, mesh, texture, state)
// into instanced batches drawn front to back, and sorts blended ones back to front.
// Device-internal and GL-free, so the batching can be checked without a context.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/device/Device.h"

namespace engine::gfx {

enum class BlendMode : uint8_t { Opaque, Alpha, Additive };

// Per-instance data as the vertex shaders read it.
struct InstanceData {
  float model[16];
  float color[4];
  float uvST[4];  // offset x, y, scale x, y
  float emission[4];
};

struct QueuedDraw {
  enum class Type : uint8_t { Mesh, Line, Particles, SkyBackground };
  Type type = Type::Mesh;
  ShaderKind shader = ShaderKind::Lit;
  BlendMode blend = BlendMode::Opaque;
  bool cull = true, depthWrite = true, depthTest = true;
  bool mirrored = false;  // negative-determinant model: front faces wind the other way
  MeshHandle mesh;
  TextureHandle texture;
  uint32_t firstInstance = 0;  // Mesh and Line: range in instances()
  uint32_t instanceCount = 0;
  uint32_t source = 0;         // Line, Particles: index in the view's lines or particles
};

// Picks the mesh to draw for an item covering pixelRadius pixels (lower detail when far).
class LodSelector {
 public:
  virtual MeshHandle Select(MeshHandle mesh, float pixelRadius) const = 0;

 protected:
  ~LodSelector() = default;
};

class RenderQueue {
 public:
  // targetHeight: pixels of the view's height, for detail selection.
  void Build(const View& view, std::span<const DrawItem> items, std::span<const LineStrip> lines,
             std::span<const ParticleBatch> particles, const LodSelector* lods = nullptr, int targetHeight = 0);

  const std::vector<QueuedDraw>& draws() const { return draws_; }
  const std::vector<InstanceData>& instances() const { return instances_; }
  int culled() const { return culled_; }

  static BlendMode BlendFor(ShaderKind kind);

 private:
  struct Entry {
    uint64_t key;
    float depth;  // squared distance to the camera
    uint32_t index;
    uint8_t type;  // QueuedDraw::Type
  };
  void Emit(const Entry* begin, const Entry* end, std::span<const DrawItem> items, const MeshHandle* meshes,
            std::span<const LineStrip> lines, std::span<const ParticleBatch> particles);

  std::vector<Entry> opaque_, sky_, blended_;
  std::vector<std::pair<size_t, size_t>> runs_;
  std::vector<MeshHandle> chosen_;  // mesh drawn per item after detail selection
  std::vector<QueuedDraw> draws_;
  std::vector<InstanceData> instances_;
  int culled_ = 0;
};

}  // namespace engine::gfx
