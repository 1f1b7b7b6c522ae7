#pragma once
// Picks a quality preset from the device memory when created and, every few seconds of real
// time, steps it down when the game runs slow or up when it runs fast.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "shell/QualityPreset.h"

class MobileQualityManager : public engine::Behaviour {
  ENGINE_COMPONENT(MobileQualityManager, engine::Behaviour)
 public:
  static engine::Ref<MobileQualityManager> Instance;
  static int DetectedRamMB;

  int lowMaxRamMB = 3500;
  int midMaxRamMB = 5500;
  int highMinRamMB = 8000;
  int lowRamPresetIndex = 0;
  int midRamPresetIndex = 1;
  int highRamPresetIndex = 2;
  int ultraRamPresetIndex = 2;
  bool autoAdjust = true;
  float checkInterval = 4;
  float lowFpsThreshold = 24;
  float highFpsThreshold = 33;
  int defaultTargetFPS = 30;
  std::vector<QualityPreset> presets;
  int currentPresetIndex = 0;
  float timer = 0;
  int frameCount = 0;
  float fpsSum = 0;

  float LastAvgFps() const { return lastAvgFps_; }
  std::string CurrentPresetName() const;
  // The index the memory rule picks for `ramMB`, before clamping to the list.
  int PresetIndexForRam(int ramMB) const;

  void ApplyPreset(int index);
  void DecreaseQuality();
  void IncreaseQuality();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<MobileQualityManager>& t);

 private:
  float lastAvgFps_ = 0;
};
