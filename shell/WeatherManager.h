#pragma once
// Day, night and rain: the sky material, the sun's colour and strength, and the rain particles.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/math/Color.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"

class WeatherManager : public engine::Behaviour {
  ENGINE_COMPONENT(WeatherManager, engine::Behaviour)
 public:
  engine::Ref<engine::Light> directionalLight;
  engine::Ref<engine::ParticleSystem> rainEffect;
  std::shared_ptr<engine::Material> daySkybox, nightSkybox, rainSkybox;
  engine::Color dayColor{1, 1, 1, 1};
  float dayIntensity = 1.5f;
  engine::Color nightColor{0.1f, 0.1f, 0.3f, 1};
  float nightIntensity = 0.2f;
  engine::Color rainColor{0.8f, 0.8f, 0.9f, 1};
  float rainIntensity = 0.7f;
  bool isRaining = false;

  // 0 day, 1 night, 2 rain; other values are ignored.
  void ChangeWeather(int mode);
  void SetDay();
  void SetNight();
  void SetRainy();
  void ToggleRain();

  static void Reflect(engine::TypeBuilder<WeatherManager>& t);

 private:
  void Apply(const std::shared_ptr<engine::Material>& sky, const engine::Color& color, float intensity, bool rain);
};
