#pragma once
// A lookout tower in the park: a platform on four posts with a ladder up its front, high enough
// that jumping off it hurts.
#include "engine/core/GameObject.h"

namespace content {

// At `base` on the ground; the ladder faces `facing`'s back (the way a hero walking up along
// `facing` arrives).
engine::GameObject& BuildLookoutTower(const engine::Vector3& base, const engine::Quaternion& facing, float height = 9);

}  // namespace content
