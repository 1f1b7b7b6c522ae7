#pragma once
// A camera straight above its target, zoomed by the scroll wheel between its height limits.
#include "kits/character/Behaviour.h"
#include "kits/character/InputBinding.h"
#include "shell/toolkit/qvFloatMinMax.h"

namespace com::tarvel::games {

class qvSimpleFollowTopDown : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvSimpleFollowTopDown, kit::chr::Behaviour)
 public:
  kit::chr::InputBinding cameraZoomInput{"Mouse ScrollWheel", "", ""};
  float zoomSpeed = 100;
  qvFloatMinMax height{10, 300, 100};
  engine::Ref<engine::Transform> target;

  void Update() override;
  void CameraZoomInput();
};

}  // namespace com::tarvel::games
