#pragma once
// The hero camera's states for running along a wall.
#include <vector>

#include "kits/character/ThirdPersonCamera.h"

namespace content {

// "WallRunL" and "WallRunR": a little farther back and shifted away from the wall, so the wall
// the hero runs on never comes between him and the camera.
std::vector<kit::chr::CameraState> WallRunCameraStates();

}  // namespace content
