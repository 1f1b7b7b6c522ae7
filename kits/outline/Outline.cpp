/*
 * Swaps the materials of the renderers, those on inactive children included, for copies with the
 * emission colour set, and holds the originals in saved_ until OnDisable.
 */
#include "kits/outline/Outline.h"

#include "engine/core/GameObject.h"

namespace kit::outline {

void Outline::OnEnable() {
  // A second run would save the glowing copies as the originals.
  if (!saved_.empty()) return;
  const engine::Color glowColour(colour.r * glow, colour.g * glow, colour.b * glow, 1);
  for (auto& renderer : GetComponentsInChildren<engine::MeshRenderer>(true)) {
    Saved s{renderer, renderer->sharedMaterials()};
    std::vector<std::shared_ptr<engine::Material>> lit;
    for (const auto& m : s.materials) {
      if (!m) {
        // Empty slots stay, so the others keep their indexes.
        lit.push_back(nullptr);
        continue;
      }
      auto copy = std::make_shared<engine::Material>(*m);
      copy->SetColor("_EmissionColor", glowColour);
      lit.push_back(copy);
    }
    renderer->SetSharedMaterials(std::move(lit));
    saved_.push_back(std::move(s));
  }
}

void Outline::OnDisable() {
  for (auto& s : saved_)
    if (s.renderer) s.renderer->SetSharedMaterials(s.materials);
  saved_.clear();
}

}  // namespace kit::outline
