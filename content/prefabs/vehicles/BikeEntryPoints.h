#pragma once
// The ways onto a motorcycle: a standing spot on each side of it, one seat, and the camera state
// the rider asks for while seated.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace content {

// Adds the bike's qvVehicleGetOnOff unless it has one; `seat` is local to the bike's root.
void AddBikeEntryPoints(engine::GameObject& bike, const engine::Vector3& seat, const std::string& cameraState,
                        float sideDistance = 0.85f);

}  // namespace content
