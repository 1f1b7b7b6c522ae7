#pragma once
// Sorts the device into three memory tiers, switches off the scene objects listed for its tier,
// and publishes the memory size that other components compare with 4000 MB.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Ram3LevelToggle : public engine::Behaviour {
  ENGINE_COMPONENT(Ram3LevelToggle, engine::Behaviour)
 public:
  // Known from the toggle's creation on: readers look at it in their own first run, in no
  // fixed order with the toggle's.
  static int DetectedRamMB;
  static int CurrentTier;         // 0 low, 1 mid, 2 high
  static int CurrentPresetIndex;  // recorded for others; nothing is applied here

  std::vector<engine::Ref<engine::GameObject>> for4GB, for6GB, for8GB;
  int lowLimitMB = 4000;
  int midLimitMB = 6000;
  int highLimitMB = 8000;
  int lowRamPresetIndex = 0;
  int midRamPresetIndex = 1;
  int highRamPresetIndex = 2;
  int ultraRamPresetIndex = 2;
  bool debugOverride = false;
  int debugRamMB = 3500;

  int GetTierFromRam(int ramMB) const;
  static void SetArrayActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool on);

  void Awake() override;
  void Start() override;

  static void Reflect(engine::TypeBuilder<Ram3LevelToggle>& t);

 private:
  int tier_ = 0;
};
