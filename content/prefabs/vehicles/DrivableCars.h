#pragma once
// The drivable cars the hero takes (the copies that replace traffic cars, the yard's cars): the
// car kit's controller on four wheel colliders, CarHandler, camera settings with the exit spot
// and the parked marker, the upright and grip aids, health with its bar over the car, a minimap
// marker and a door trigger on each side.
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "kits/carphysics/Controller.h"

namespace com::tarvel::games {
class qvHealthController;
}

namespace content {

// The world-space health bar over a vehicle (VehicleHealth), hidden until it is hurt.
void AddVehicleHealthBar(engine::GameObject& vehicle, com::tarvel::games::qvHealthController& health);

kit::car::Controller& BuildDrivableCar(const char* name, const engine::Vector3& position,
                                       const engine::Quaternion& rotation, const engine::Color& paint,
                                       engine::Transform* parent = nullptr);

// A drivable car to copy, as a traffic car's NewTrafficCar: built under an inactive holder, so
// nothing of it wakes (no body, no sound, no camera settings) until a copy is placed.
engine::GameObject& BuildDrivableCarTemplate(const char* name, const engine::Color& paint);

}  // namespace content
