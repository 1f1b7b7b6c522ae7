/*
 * Gathers the quality components on one object; the tier lists are copied into the toggle only
 * after AddComponent returns, so code run during that call does not see them yet.
 */
#include "content/ui/QualityObjects.h"

#include "shell/MobilePerformanceMonitor.h"
#include "shell/MobileQualityManager.h"
#include "shell/Ram3LevelToggle.h"

namespace content::ui {

engine::GameObject& AddQualityObjects(const TierObjects& tiers) {
  engine::GameObject& go = engine::GameObject::Create("Quality");
  go.AddComponent<MobileQualityManager>();
  Ram3LevelToggle& toggle = go.AddComponent<Ram3LevelToggle>();
  toggle.for4GB = tiers.for4GB;
  toggle.for6GB = tiers.for6GB;
  toggle.for8GB = tiers.for8GB;
  go.AddComponent<MobilePerformanceMonitor>();
  return go;
}

}  // namespace content::ui
