#pragma once
// What every renderer has: its materials (shared assets and per-renderer copies), the
// enabled flag (a disabled renderer draws nothing), world bounds and visibility.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSlot.h"

namespace engine {

class Renderer : public Behaviour {
  ENGINE_COMPONENT(Renderer, Behaviour)
 public:
  Renderer() = default;
  // A clone shares the source's materials as its assets and makes its own copies on demand.
  Renderer(const Renderer& other);

  // The first asset; setting it replaces the first slot (the only one if there were none).
  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // A copy of the array; setting replaces it (and forgets copies made from the old one).
  std::vector<std::shared_ptr<Material>> sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

  // This renderer's own copy of the first material, made on first access (named
  // "<name> (Instance)"); changing it leaves every other renderer alone.
  std::shared_ptr<Material> material();
  // Puts the material in the first slot as this renderer's own.
  void SetMaterial(std::shared_ptr<Material> material);
  std::vector<std::shared_ptr<Material>> materials();
  void SetMaterials(std::vector<std::shared_ptr<Material>> materials);
  int materialCount() const { return static_cast<int>(materials_.size()); }

  // World-space box around what the renderer draws.
  virtual Bounds bounds() const;
  // Drawn by some camera in the last rendered frame.
  bool isVisible() const;

 protected:
  // Called by the module when a camera drew this renderer.
  friend class RenderModule;
  void MarkVisible(std::uint64_t frame) { visibleFrame_ = frame; }
  // The material to draw a slot with (the module's default for an empty slot).
  const std::shared_ptr<Material>& MaterialFor(size_t slot, RenderModule& module) const;
  // The kind an empty slot draws with (lines and particles blend).
  virtual ShaderKind defaultShader() const { return ShaderKind::Lit; }
  template <class>
  friend struct render::Registry;
  RenderSlot slot_;  // set while registered (enabled and active)
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<char> own_;  // per slot: already this renderer's copy

 private:
  std::shared_ptr<Material> OwnCopy(size_t slot);
  std::uint64_t visibleFrame_ = 0;
};

}  // namespace engine
