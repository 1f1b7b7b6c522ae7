/*
 * Switches the scene's look by sending a sky, a sun colour and strength, and a rain choice through
 * one shared routine. The three setters pick which stored values go in; the numbered switch and
 * the toggle call those setters instead of touching the scene themselves.
 */
#include "shell/WeatherManager.h"

#include "engine/render/RenderSettings.h"

void WeatherManager::Reflect(engine::TypeBuilder<WeatherManager>& t) {
  t.Op("ChangeWeather", &WeatherManager::ChangeWeather)
      .Op("SetDay", &WeatherManager::SetDay)
      .Op("SetNight", &WeatherManager::SetNight)
      .Op("SetRainy", &WeatherManager::SetRainy)
      .Op("ToggleRain", &WeatherManager::ToggleRain);
}

void WeatherManager::ChangeWeather(int mode) {
  switch (mode) {
    case 0: SetDay(); break;
    case 1: SetNight(); break;
    case 2: SetRainy(); break;
    default: break;
  }
}

void WeatherManager::SetDay() { Apply(daySkybox, dayColor, dayIntensity, false); }
void WeatherManager::SetNight() { Apply(nightSkybox, nightColor, nightIntensity, false); }
void WeatherManager::SetRainy() { Apply(rainSkybox, rainColor, rainIntensity, true); }

void WeatherManager::ToggleRain() {
  const bool wasRaining = isRaining;
  isRaining = !isRaining;
  if (wasRaining) SetDay();
  else SetRainy();
}

// The sky is set first and needs no scene object, so it changes even when the light or the rain
// effect is not assigned.
void WeatherManager::Apply(const std::shared_ptr<engine::Material>& sky, const engine::Color& color, float intensity,
                           bool rain) {
  engine::RenderSettings::SetSkybox(sky);
  if (directionalLight) {
    directionalLight->SetColor(color);
    directionalLight->SetIntensity(intensity);
  }
  if (!rainEffect) return;
  // Play and Stop run just on a real change, so choosing rain twice does not call Play on
  // particles already falling.
  if (rain && !rainEffect->isPlaying()) rainEffect->Play();
  if (!rain && rainEffect->isPlaying()) rainEffect->Stop();
}
