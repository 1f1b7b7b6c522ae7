#pragma once
// Parked traffic cars at the hero's start and a sparring figure, for the hero's crosshair and
// laser until the traffic and the town's people drive and walk: each car is a live traffic
// vehicle (tag "TrafficCar", traffic layer, outline, the copies it turns into).
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

namespace content {

// A wreck copy template carrying the explosion `explosion` (an inactive template).
engine::GameObject& BuildCarWreckTemplate(engine::GameObject& explosion);
engine::GameObject& BuildParkedTrafficCar(const char* name, const engine::Vector3& position,
                                          const engine::Quaternion& rotation, const engine::Color& paint,
                                          engine::GameObject& wreck);
// A figure tagged "Enemy" on the enemy layer that the hero's powers can burn.
engine::GameObject& BuildSparringFigure(const engine::Vector3& position, const engine::Quaternion& rotation);

}  // namespace content
