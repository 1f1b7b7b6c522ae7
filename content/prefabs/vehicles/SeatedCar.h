#pragma once
// The hero's seated car: the car kit's controller on four wheel colliders, the car assistant
// with a driver's and a passenger's hinge door (entry triggers tagged "CPCCarDoor", exit
// points, seat IK targets and camera pivots), and the scene's one vehicle camera.
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

namespace content {

// Standing on the ground at `position`, facing along `rotation`. One builder, so the game's own
// car components can be added to the same prefab.
engine::GameObject& BuildSeatedCar(const char* name, const engine::Vector3& position, const engine::Quaternion& rotation,
                                   const engine::Color& paint);

// The vehicle camera the seated cars find (inactive, tagged "MainCamera" like the hero's).
engine::GameObject& BuildVehicleCamera();

}  // namespace content
