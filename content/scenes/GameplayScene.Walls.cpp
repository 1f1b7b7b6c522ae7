#include "content/scenes/GameplayScene.Walls.h"

namespace content {

std::vector<kit::chr::CameraState> WallRunCameraStates() {
  kit::chr::CameraState left("WallRunL");
  left.defaultDistance = 3.8f;
  left.minDistance = 1.5f;
  left.maxDistance = 6;
  left.height = 1.6f;
  left.right = 1.4f;  // the wall is on the left: look on from the right
  left.yMinLimit = -40;
  left.yMaxLimit = 60;
  kit::chr::CameraState right = left;
  right.name = "WallRunR";
  right.right = -1.4f;
  return {left, right};
}

}  // namespace content
