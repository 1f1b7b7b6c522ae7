#pragma once
// A kicker ramp with a ring of loose barrels beside it: a bike jumping by them blows them away.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace content {

// `at` is the foot of the ramp on the ground, `yaw` the way up it.
engine::GameObject& BuildJumpBarrels(engine::Transform* parent, const engine::Vector3& at, float yaw);

}  // namespace content
