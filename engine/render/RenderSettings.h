#pragma once
// The scene's lighting and atmosphere: ambient light, fog, the sky (a gradient, or the
// colours of a skybox material) and the sun. Each scene starts from the defaults.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {

class Light;
class Material;

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

struct RenderSettingsData {
  Color ambientLight{0.35f, 0.37f, 0.42f, 1};
  bool fog = false;
  FogMode fogMode = FogMode::ExponentialSquared;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  float fogDensity = 0.01f;
  float fogStartDistance = 0, fogEndDistance = 300;
  std::shared_ptr<Material> skybox;
  Color skyTopColor{0.25f, 0.45f, 0.85f, 1};
  Color skyHorizonColor{0.75f, 0.85f, 0.95f, 1};
  Color skyGroundColor{0.35f, 0.35f, 0.38f, 1};
  Ref<Light> sun;
};

struct RenderSettings {
  static Color ambientLight();
  static void SetAmbientLight(const Color& c);
  static bool fog();
  static void SetFog(bool on);
  static FogMode fogMode();
  static void SetFogMode(FogMode mode);
  static Color fogColor();
  static void SetFogColor(const Color& c);
  static float fogDensity();
  static void SetFogDensity(float d);
  static float fogStartDistance();
  static void SetFogStartDistance(float d);
  static float fogEndDistance();
  static void SetFogEndDistance(float d);
  // A Sky material's "_SkyColor", "_HorizonColor" and "_GroundColor" replace the gradient.
  static std::shared_ptr<Material> skybox();
  static void SetSkybox(std::shared_ptr<Material> material);
  static Color skyTopColor();
  static void SetSkyTopColor(const Color& c);
  static Color skyHorizonColor();
  static void SetSkyHorizonColor(const Color& c);
  static Color skyGroundColor();
  static void SetSkyGroundColor(const Color& c);
  // The directional light that shades the scene: the one set, else the brightest enabled
  // directional light (earliest made on a tie); missing when there is none.
  static Ref<Light> sun();
  static void SetSun(const Ref<Light>& light);
};

}  // namespace engine
