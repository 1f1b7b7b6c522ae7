#pragma once
// The air of the town under each sky the weather manager puts up: fog, ambient light and the
// street lamps. The weather manager swaps the sky material and the sun; this follows the sky
// it finds, the frame it changes.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"

namespace content {

class TownAtmosphere : public engine::Behaviour {
  ENGINE_COMPONENT(TownAtmosphere, engine::Behaviour)
 public:
  struct Look {
    std::shared_ptr<engine::Material> sky;
    engine::Color fogColor;
    float fogStart = 150, fogEnd = 600;
    engine::Color ambient;
    bool lampsOn = false;
  };
  std::vector<Look> looks;
  std::vector<engine::Ref<engine::Light>> lamps;
  std::shared_ptr<engine::Material> lampGlass;  // glows while the lamps are on
  engine::Color lampGlow{1.2f, 1.0f, 0.7f, 1};

  void LateUpdate() override;
  // Puts the look up now (the town does this for the first sky).
  void Apply(const Look& look);

 private:
  const engine::Material* applied_ = nullptr;
};

// Keeps its object a fixed height above the main camera: rain falls wherever one looks.
class StayAboveCamera : public engine::Behaviour {
  ENGINE_COMPONENT(StayAboveCamera, engine::Behaviour)
 public:
  float height = 14;

  void LateUpdate() override;
};

}  // namespace content
