/*
 * Sorts the device into one of three memory tiers and switches off the scene objects listed for
 * that tier. Awake works out the tier and publishes it in statics with the memory size and preset
 * index; Start, which runs later, uses the stored tier.
 */
#include "shell/Ram3LevelToggle.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

int Ram3LevelToggle::DetectedRamMB = 0;
int Ram3LevelToggle::CurrentTier = 0;
int Ram3LevelToggle::CurrentPresetIndex = 0;

void Ram3LevelToggle::Reflect(engine::TypeBuilder<Ram3LevelToggle>& t) { t.ExecutionOrder(-1000); }

int Ram3LevelToggle::GetTierFromRam(int ramMB) const {
  if (ramMB <= lowLimitMB) return 0;
  if (ramMB <= midLimitMB) return 1;
  // The gap between the two upper limits also counts as the middle tier: with limits of 6000 and
  // 8000, 7000 gives 1 and 8000 gives 2.
  if (ramMB < highLimitMB) return 1;
  return 2;
}

void Ram3LevelToggle::SetArrayActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool on) {
  for (const auto& object : objects)
    if (object) object->SetActive(on);
}

void Ram3LevelToggle::Awake() {
  const int ram = debugOverride ? debugRamMB : engine::Application::systemMemoryMB();
  DetectedRamMB = ram;
  tier_ = GetTierFromRam(ram);
  CurrentTier = tier_;
  CurrentPresetIndex = tier_ == 0 ? lowRamPresetIndex : tier_ == 1 ? midRamPresetIndex : ultraRamPresetIndex;
  static const char* const kTierNames[] = {"LOW", "MID", "HIGH/ULTRA"};
  engine::Log::Info("[Ram3LevelToggle] RAM=" + std::to_string(ram) + "MB → TIER=" + kTierNames[tier_] +
                        " → PRESET=" + std::to_string(CurrentPresetIndex),
                    this);
}

void Ram3LevelToggle::Start() {
  // The objects go off on the first run, once the whole scene is built.
  SetArrayActive(tier_ == 0 ? for4GB : tier_ == 1 ? for6GB : for8GB, false);
}
