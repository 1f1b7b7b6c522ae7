#pragma once
// What a motorcycle's tyres do on each of the town's surfaces: stiffness, skid sound, dust and
// the skid-mark template (dark on the road, lighter on grass and sand).
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "vehicles/wheels/qvGroundData.h"
#include "vehicles/wheels/qvSuspensionData.h"
#include "vehicles/wheels/qvWheelFrictionData.h"

namespace content {

// Shared by every bike of the scene; its templates live, inactive, under "Bike Grounds".
std::shared_ptr<com::tarvel::games::qvGroundData> BikeGroundData();
// A wheel's skid-mark manager template (copied by each wheel at its start).
engine::Ref<engine::GameObject> BikeSkidmarkManagerTemplate();
std::shared_ptr<com::tarvel::games::qvWheelFrictionData> BikeWheelFrictionData();
std::shared_ptr<com::tarvel::games::qvSuspensionData> BikeSuspensionData();

}  // namespace content
