#pragma once
// The town's craft: the fairground tram, the parked helicopter, airplane and jet ski, the seated
// police car with its officers, and the warzone shore's jeep.
#include "engine/math/Vector3.h"

namespace content {

class Town;

void AddCraft(Town& town, const engine::Vector3& start);

}  // namespace content
