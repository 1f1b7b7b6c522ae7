#pragma once
// Pops a grid panel's items in one after another each time the panel is enabled.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"

namespace engine {
class RectTransform;
class GridLayoutGroup;
}  // namespace engine

class GridPopupScale : public engine::Behaviour {
  ENGINE_COMPONENT(GridPopupScale, engine::Behaviour)
 public:
  GridPopupScale();

  float duration = 0.25f;
  float delayBetweenItems = 0.05f;
  // Overshoots to 1.1 and settles on 1.
  engine::AnimationCurve scaleCurve;
  engine::Ref<engine::RectTransform> rect;
  engine::Ref<engine::GridLayoutGroup> grid;

  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine PopIn();
  engine::Routine ScaleItem(engine::Ref<engine::Transform> item);
};
