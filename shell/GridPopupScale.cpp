/*
 * Each enabling starts one routine that lets the layout settle, shrinks the active items to
 * nothing and then starts a scaling routine per item, spaced by a delay. Waits and steps use
 * unscaled time, so a paused game still shows the panel.
 */
#include "shell/GridPopupScale.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

GridPopupScale::GridPopupScale() {
  scaleCurve.AddKey(0, 0);
  scaleCurve.AddKey(0.7f, 1.1f);
  scaleCurve.AddKey(1, 1);
}

void GridPopupScale::Awake() {
  rect = engine::Ref<engine::RectTransform>(engine::AsRect(&transform()));
  grid = GetComponent<engine::GridLayoutGroup>();
}

void GridPopupScale::OnEnable() {
  // Routines from an earlier enabling would otherwise scale the same items alongside the new ones.
  StopAllRoutines();
  StartRoutine(PopIn());
}

engine::Routine GridPopupScale::PopIn() {
  co_await engine::WaitFrames{2};  // the layout settles
  if (rect) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  std::vector<engine::Ref<engine::Transform>> items;
  for (engine::Transform* child : transform().childrenRaw()) {
    if (!engine::AsRect(child) || !child->gameObject().activeInHierarchy()) continue;
    // Items are zeroed before the first delay, so later ones don't show at full size while they
    // wait.
    child->SetLocalScale(engine::Vector3::zero);
    items.emplace_back(child);
  }
  for (const auto& item : items) {
    StartRoutine(ScaleItem(item));
    co_await engine::WaitForSecondsRealtime{delayBetweenItems};
  }
}

engine::Routine GridPopupScale::ScaleItem(engine::Ref<engine::Transform> item) {
  float t = 0;
  while (t < duration) {
    if (!item) co_return;
    // With a duration of 0.25, t = 0.175 gives 0.7, the key where the scale peaks at 1.1.
    const float s = scaleCurve.Evaluate(t / duration);
    item->SetLocalScale({s, s, s});
    co_await engine::NextFrame{};
    t += engine::Time::unscaledDeltaTime();
  }
  // The loop ends without sampling the curve at 1, so the final size is set outright.
  if (item) item->SetLocalScale(engine::Vector3::one);
}
