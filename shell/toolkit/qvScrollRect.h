#pragma once
// A scroll view whose dragging can be switched off (the list then ignores the finger).
#include "engine/ui/ScrollRect.h"

namespace com::tarvel::games {

class qvScrollRect : public engine::ScrollRect {
  ENGINE_COMPONENT(qvScrollRect, engine::ScrollRect)
 public:
  bool useDrag = true;

  void OnBeginDrag(engine::PointerEventData& eventData) override {
    if (useDrag) ScrollRect::OnBeginDrag(eventData);
  }
};

}  // namespace com::tarvel::games
