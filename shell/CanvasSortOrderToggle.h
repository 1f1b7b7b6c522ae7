#pragma once
// Lifts the minimap canvas under a panel while the panel is shown, and back over it after.
#include "engine/core/Behaviour.h"
#include "engine/ui/Canvas.h"

class CanvasSortOrderToggle : public engine::Behaviour {
  ENGINE_COMPONENT(CanvasSortOrderToggle, engine::Behaviour)
 public:
  int enabledSortingOrder = 0;
  int disabledSortingOrder = 1001;
  // The minimap canvas; set by the scene that owns both.
  engine::Ref<engine::Canvas> canvas;

  void OnEnable() override;
  void OnDisable() override;
};
