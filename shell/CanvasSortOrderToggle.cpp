#include "shell/CanvasSortOrderToggle.h"

#include "hero/RQ_HeroPlayerSkinsHandler.h"

void CanvasSortOrderToggle::TakeCanvas() {
  if (!canvas && RQ_HeroPlayerSkinsHandler::Instance) canvas = RQ_HeroPlayerSkinsHandler::Instance->_MiniMapCanvas;
}

void CanvasSortOrderToggle::Awake() { TakeCanvas(); }

void CanvasSortOrderToggle::OnEnable() {
  // A panel made before the skins handler woke finds the canvas on its first showing.
  TakeCanvas();
  if (canvas) canvas->sortingOrder = enabledSortingOrder;
}

void CanvasSortOrderToggle::OnDisable() {
  if (canvas) canvas->sortingOrder = disabledSortingOrder;
}
