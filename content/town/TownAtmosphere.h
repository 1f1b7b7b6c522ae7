#pragma once
// The air of the town under each sky the weather manager puts up: fog, ambient light and the
// street lamps. The weather manager swaps the sky material and the sun; this follows the sky
// it finds, the frame it changes. While the main camera is below a water surface the fog is
// the water's, so a swimmer under water sees murk rather than a dry sea floor under the sky.
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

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
  engine::Color underWaterFog{0.06f, 0.24f, 0.32f, 1};
  float underWaterFogEnd = 30;
  // The top of the town's highest water: a camera above it is under no water, so the frame
  // skips the probe. The town sets it once it has built its water.
  float waterTop = std::numeric_limits<float>::infinity();

  void LateUpdate() override;
  // Puts the look up now (the town does this for the first sky).
  void Apply(const Look& look);
  bool underWater() const { return underWater_; }

 private:
  void Dive(engine::Camera& camera);
  void Surface();

  const engine::Material* applied_ = nullptr;
  bool underWater_ = false;
  // The air above, kept while under water.
  bool savedFog_ = false;
  engine::FogMode savedMode_ = engine::FogMode::Linear;
  engine::Color savedColor_;
  float savedStart_ = 0, savedEnd_ = 0;
  // The sky fades into its own fog colour at the horizon, so under water the camera clears to
  // the water's instead.
  engine::Ref<engine::Camera> diveCamera_;
  engine::CameraClearFlags savedClear_ = engine::CameraClearFlags::Skybox;
  engine::Color savedBackground_;
};

// Keeps its object a fixed height above the main camera: rain falls wherever one looks.
class StayAboveCamera : public engine::Behaviour {
  ENGINE_COMPONENT(StayAboveCamera, engine::Behaviour)
 public:
  float height = 14;

  void LateUpdate() override;
};

}  // namespace content
