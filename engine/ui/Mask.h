#pragma once
// Clip the children to this object's rect (a scissor; nested clips intersect). A Mask
// works with the object's graphic and may hide it; RectMask2D needs none. Pointers outside
// the clip do not hit the clipped graphics either.
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Mask : public UIBehaviour {
  ENGINE_COMPONENT(Mask, UIBehaviour)
 public:
  Mask() : UIBehaviour(kUiClipper | kUiMask) {}
  Mask(const Mask& other) = default;

  bool showMaskGraphic = true;
};

class RectMask2D : public UIBehaviour {
  ENGINE_COMPONENT(RectMask2D, UIBehaviour)
 public:
  RectMask2D() : UIBehaviour(kUiClipper) {}
  RectMask2D(const RectMask2D& other) = default;
};

}  // namespace engine
