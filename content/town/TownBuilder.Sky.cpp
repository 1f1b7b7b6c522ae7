// Sky, sun and weather: the day sky to start with, the weather manager that switches to night
// and rain, the air that goes with each sky, and the rain itself.
#include "content/town/TownBuilder.h"

#include "content/town/TownAtmosphere.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "shell/WeatherManager.h"

namespace content {

using namespace engine;

void TownBuilder::BuildSky() {
  Transform& weather = Group("Weather", root_);

  GameObject& sun = GameObject::Create("Directional Light");
  sun.transform().SetParent(&weather, false);
  sun.transform().SetEulerAngles({48, -32, 0});
  Light& light = sun.AddComponent<Light>();
  light.SetType(LightType::Directional);
  light.SetShadows(LightShadows::Soft);
  RenderSettings::SetSun(Ref<Light>(light));

  GameObject& rain = GameObject::Create("Rain");
  rain.transform().SetParent(&weather, false);
  rain.transform().SetPosition({0, kStreet + 14, 0});
  rain.transform().SetEulerAngles({90, 0, 0});  // the emitter's +Z points down
  ParticleSystem& drops = rain.AddComponent<ParticleSystem>();
  auto& main = drops.main();
  main.playOnAwake = false;
  main.loop = true;
  main.startLifetime = 0.9f;
  main.startSpeed = MinMaxCurve(18, 22);
  main.startSize = MinMaxCurve(0.35f, 0.6f);
  main.gravityModifier = 0.5f;
  main.simulationSpace = ParticleSystemSimulationSpace::World;
  main.maxParticles = 3500;
  drops.emission().rateOverTime = 3600;
  auto& shape = drops.shape();
  shape.shapeType = ParticleSystemShapeType::Box;
  shape.scale = {44, 44, 1};
  rain.AddComponent<ParticleSystemRenderer>().SetSharedMaterial(assets_.rain);
  rain.AddComponent<StayAboveCamera>().height = 12;

  WeatherManager& manager = weather.gameObject().AddComponent<WeatherManager>();
  manager.directionalLight = Ref<Light>(light);
  manager.rainEffect = Ref<ParticleSystem>(drops);
  manager.daySkybox = assets_.daySky;
  manager.nightSkybox = assets_.nightSky;
  manager.rainSkybox = assets_.rainSky;
  manager.dayColor = {1, 0.96f, 0.88f, 1};
  manager.dayIntensity = 1.1f;
  manager.nightColor = {0.35f, 0.4f, 0.7f, 1};
  manager.nightIntensity = 0.2f;
  manager.rainColor = {0.8f, 0.8f, 0.9f, 1};
  manager.rainIntensity = 0.55f;

  TownAtmosphere& air = weather.gameObject().AddComponent<TownAtmosphere>();
  air.looks = {
      {assets_.daySky, TownAssets::kDayFog, 180, 580, {0.44f, 0.46f, 0.52f, 1}, false},
      {assets_.nightSky, TownAssets::kNightFog, 60, 480, {0.1f, 0.11f, 0.17f, 1}, true},
      {assets_.rainSky, TownAssets::kRainFog, 30, 320, {0.34f, 0.36f, 0.4f, 1}, true},
  };
  air.lampGlass = assets_.lampGlass;
  atmosphere_ = &air;
  // Day to start with: the manager's own switch, so sky, sun and air agree from the first frame.
  manager.SetDay();
  air.Apply(air.looks[0]);
}

}  // namespace content
