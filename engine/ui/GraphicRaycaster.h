#pragma once
// Makes a canvas take part in pointer hits; a canvas without one only draws.
#include "engine/ui/UIBehaviour.h"

namespace engine {

class GraphicRaycaster : public UIBehaviour {
  ENGINE_COMPONENT(GraphicRaycaster, UIBehaviour)
 public:
  GraphicRaycaster() : UIBehaviour(kUiRaycaster) {}
  GraphicRaycaster(const GraphicRaycaster& other) = default;
};

}  // namespace engine
