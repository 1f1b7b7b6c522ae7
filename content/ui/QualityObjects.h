#pragma once
// The quality tiers and the diagnostics overlay, put into every scene by its builder.
#include <vector>

#include "engine/core/GameObject.h"

namespace content::ui {

// Scene objects each memory tier switches off (costly extras).
struct TierObjects {
  std::vector<engine::Ref<engine::GameObject>> for4GB, for6GB, for8GB;
};

// One "Quality" object: quality manager, memory-tier toggle and performance monitor. The tier
// and the preset are decided while the scene is built, before any component's first run.
engine::GameObject& AddQualityObjects(const TierObjects& tiers = {});

}  // namespace content::ui
