#pragma once
// The toolkit motorcycle the hero mounts himself: one body with its capsule, the core, its
// input clock and engine sound, two wheels on wheel colliders with the swing arm and the rear
// shock, the handlebar that turns the front wheel, the grips and pegs the rider's limbs reach
// for, and a way on from each side.
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

namespace com::tarvel::games {
class qvMotorcycle;
}

namespace content {

struct ToolkitMotorcycle {
  engine::GameObject* root = nullptr;
  com::tarvel::games::qvMotorcycle* bike = nullptr;
  engine::Transform* effects = nullptr;  // where the boost, lights, exhaust and gauges hang
};

// Parked (kinematic, engine off) with its wheels on the ground at the pose.
ToolkitMotorcycle BuildToolkitMotorcycle(const char* name, const engine::Vector3& position,
                                         const engine::Quaternion& rotation, const engine::Color& paint);

}  // namespace content
