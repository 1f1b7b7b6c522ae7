#pragma once
// The town bus: the car kit's controller on four wheel colliders and the car assistant with one
// sliding group door at the front of its kerb side (right). Behind the door stand three
// passenger seats, each reached along its own spline; one entry trigger tagged "CPCCarDoor"
// offers the first seat, the rider's door probe the first free one.
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

namespace content {

// Standing on the ground at `position`, facing along `rotation`.
engine::GameObject& BuildSeatedBus(const char* name, const engine::Vector3& position, const engine::Quaternion& rotation,
                                   const engine::Color& paint);

}  // namespace content
