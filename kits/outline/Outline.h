#pragma once
// Highlights every mesh renderer of its object and children while enabled: each draws with its
// own copy of its materials glowing in the outline colour. Disabled, the renderers go back to
// their own materials and nothing is left over.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"

namespace kit::outline {

class Outline : public engine::Behaviour {
  ENGINE_COMPONENT(Outline, engine::Behaviour)
 public:
  enum class Mode { Visible, Always };
  engine::Color colour{1, 0.15f, 0.1f, 1};
  float width = 4;  // pixels
  Mode mode = Mode::Visible;
  float glow = 0.6f;  // share of the colour added to the lit colour

  Outline() = default;
  Outline(const Outline& other) : engine::Behaviour(other), colour(other.colour), width(other.width), mode(other.mode), glow(other.glow) {}

  bool highlighted() const { return !saved_.empty(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Saved {
    engine::Ref<engine::MeshRenderer> renderer;
    std::vector<std::shared_ptr<engine::Material>> materials;
  };
  std::vector<Saved> saved_;
};

}  // namespace kit::outline
