#pragma once
// The UI's default input: the mouse, touches and navigation keys of the input snapshot, and
// world-space canvases seen through the main camera.
#include "engine/ui/UIModule.h"

namespace engine {

UIInputSource DeviceInputSource();
UIWorldCamera MainCameraView();

}  // namespace engine
