#pragma once
// Lifts the minimap canvas under a panel while the panel is shown, and back over it after.
#include "engine/core/Behaviour.h"
#include "engine/ui/Canvas.h"

class CanvasSortOrderToggle : public engine::Behaviour {
  ENGINE_COMPONENT(CanvasSortOrderToggle, engine::Behaviour)
 public:
  int enabledSortingOrder = 0;
  int disabledSortingOrder = 1001;
  // The minimap canvas: the skins handler's, taken at creation unless the scene set one.
  engine::Ref<engine::Canvas> canvas;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void TakeCanvas();
};
