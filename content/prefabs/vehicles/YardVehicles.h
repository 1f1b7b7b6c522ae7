#pragma once
// The vehicle yard's drivable cars and bikes, drawn from primitives: a car on the car kit's
// controller with its camera settings and physics aids, a bike on the bike kit.
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "kits/bike/BikeControl.h"
#include "kits/carphysics/Controller.h"

namespace content {

kit::car::Controller& BuildYardCar(const char* name, const engine::Vector3& position, const engine::Quaternion& rotation,
                                   const engine::Color& paint);
BikeControl& BuildYardBike(const char* name, const engine::Vector3& position, const engine::Quaternion& rotation,
                           const engine::Color& paint);

}  // namespace content
