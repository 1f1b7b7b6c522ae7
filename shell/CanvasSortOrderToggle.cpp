#include "shell/CanvasSortOrderToggle.h"

void CanvasSortOrderToggle::OnEnable() {
  if (canvas) canvas->sortingOrder = enabledSortingOrder;
}

void CanvasSortOrderToggle::OnDisable() {
  if (canvas) canvas->sortingOrder = disabledSortingOrder;
}
