/*
 * Turns the device memory into a starting preset, then lets the measured frame rate move it. Awake
 * claims Instance, fills an empty preset list, picks an index and applies it; Update averages the
 * frame rate over checkInterval and steps one place down or up. Both ways end in ApplyPreset,
 * which hands the preset to the engine and records the index the next step counts from.
 */
#include "shell/MobileQualityManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

engine::Ref<MobileQualityManager> MobileQualityManager::Instance;
int MobileQualityManager::DetectedRamMB = 0;

// Ordered from cheapest to dearest, because stepping quality down or up just moves the index by
// one.
std::vector<QualityPreset> QualityPreset::BuiltIn() {
  auto make = [](const char* name, int fps, bool shadows, float shadowDistance, int aa, int textureLimit, float lodBias,
                 float drawDistance, int particles, float resolution) {
    QualityPreset p;
    p.name = name;
    p.targetFPS = fps;
    p.enableShadows = shadows;
    p.shadowDistance = shadowDistance;
    p.antiAliasing = aa;
    p.textureLimit = textureLimit;
    p.lodBias = lodBias;
    p.drawDistance = drawDistance;
    p.particleBudget = particles;
    p.resolutionScale = resolution;
    return p;
  };
  return {make("Low", 30, false, 0, 0, 1, 0.7f, 300, 1000, 0.75f),
          make("Medium", 30, true, 25, 2, 0, 1.0f, 450, 2500, 0.9f),
          make("High", 60, true, 40, 2, 0, 1.3f, 600, 4000, 1.0f)};
}

void MobileQualityManager::Reflect(engine::TypeBuilder<MobileQualityManager>& t) {
  t.Op("ApplyPreset", &MobileQualityManager::ApplyPreset)
      .Op("DecreaseQuality", &MobileQualityManager::DecreaseQuality)
      .Op("IncreaseQuality", &MobileQualityManager::IncreaseQuality)
      // Quality is decided before any other component wakes and looks at it.
      .ExecutionOrder(-1000);
}

void MobileQualityManager::Awake() {
  if (Instance && Instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  engine::QualitySettings::SetVSyncCount(0);
  // Must come before the clamp below, which needs at least one preset for its upper bound not to
  // fall under 0.
  if (presets.empty()) presets = QualityPreset::BuiltIn();
  DetectedRamMB = engine::Application::systemMemoryMB();
  engine::Log::Info("[MQM] Device RAM = " + std::to_string(DetectedRamMB) + " MB", this);
  // The configured indices may exceed a list set in the scene: with two presets, index 2 becomes
  // 1.
  const int index = std::clamp(PresetIndexForRam(DetectedRamMB), 0, static_cast<int>(presets.size()) - 1);
  currentPresetIndex = index;
  ApplyPreset(index);
}

void MobileQualityManager::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}

// Tested from the smallest limit up. With the default limits 3500 MB gives the low index, 5500 the
// mid, 8000 the ultra, and what lies between, such as 7000, the high one.
int MobileQualityManager::PresetIndexForRam(int ramMB) const {
  if (ramMB <= lowMaxRamMB) return lowRamPresetIndex;
  if (ramMB <= midMaxRamMB) return midRamPresetIndex;
  if (ramMB >= highMinRamMB) return ultraRamPresetIndex;
  return highRamPresetIndex;
}

std::string MobileQualityManager::CurrentPresetName() const {
  if (currentPresetIndex < 0 || currentPresetIndex >= static_cast<int>(presets.size())) return "N/A";
  return presets[static_cast<std::size_t>(currentPresetIndex)].name;
}

void MobileQualityManager::ApplyPreset(int index) {
  if (index < 0 || index >= static_cast<int>(presets.size())) return;
  using engine::QualitySettings;
  const QualityPreset& p = presets[static_cast<std::size_t>(index)];
  // Stepping goes on from what was applied last, also after a direct call.
  currentPresetIndex = index;
  // Goes first so that the single settings below have the last word over whatever the engine level
  // sets. An index outside the engine's list is skipped.
  if (p.useEngineQualityLevel && p.engineQualityIndex >= 0 &&
      p.engineQualityIndex < static_cast<int>(QualitySettings::names().size()))
    QualitySettings::SetQualityLevel(p.engineQualityIndex, true);
  const int fps = p.targetFPS > 0 ? p.targetFPS : defaultTargetFPS;
  engine::Application::SetTargetFrameRate(fps);
  QualitySettings::SetShadows(p.enableShadows);
  QualitySettings::SetShadowDistance(p.shadowDistance);
  QualitySettings::SetAntiAliasing(p.antiAliasing);
  QualitySettings::SetGlobalTextureMipmapLimit(p.textureLimit);
  QualitySettings::SetLodBias(p.lodBias);
  QualitySettings::SetVSyncCount(p.useVSync ? 1 : 0);
  QualitySettings::SetDrawDistance(p.drawDistance);
  QualitySettings::SetParticleBudget(p.particleBudget);
  QualitySettings::SetResolutionScale(p.resolutionScale);
  engine::Log::Info("[MQM] Applied preset: " + p.name + " (FPS=" + std::to_string(fps) + ")", this);
}

// Does nothing at the lowest preset, so Update can ask again at each check.
void MobileQualityManager::DecreaseQuality() {
  if (currentPresetIndex <= 0) return;
  ApplyPreset(currentPresetIndex - 1);
}

void MobileQualityManager::IncreaseQuality() {
  if (currentPresetIndex >= static_cast<int>(presets.size()) - 1) return;
  ApplyPreset(currentPresetIndex + 1);
}

void MobileQualityManager::Update() {
  if (!autoAdjust) return;
  // Real time: a paused game is not a slow one.
  const float dt = engine::Time::unscaledDeltaTime();
  timer += dt;
  frameCount += 1;
  // The floor avoids dividing by zero on a frame with no elapsed time; one frame adds at most
  // 10000.
  fpsSum += 1.0f / std::max(dt, 0.0001f);
  if (timer < checkInterval) return;
  lastAvgFps_ = fpsSum / static_cast<float>(frameCount);
  // A rate between the two thresholds, both included, changes nothing: with the defaults 24 to 33
  // keeps the preset, which stops it from flipping back and forth within that band.
  if (lastAvgFps_ < lowFpsThreshold) DecreaseQuality();
  else if (lastAvgFps_ > highFpsThreshold) IncreaseQuality();
  timer = 0;
  frameCount = 0;
  fpsSum = 0;
}
