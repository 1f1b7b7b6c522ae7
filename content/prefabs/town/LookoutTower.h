#pragma once
// A lookout tower in the park: a platform on four posts with a ladder up its front, high enough
// that jumping off it hurts.
#include <string>

#include "engine/core/GameObject.h"

namespace content {

// At `base` on the ground; the ladder faces `facing`'s back (the way a hero walking up along
// `facing` arrives). Another tower gives its own `name`, and `prefix` goes before the names of
// its ladder's points ("Ladder Step On", "Ladder Top", "Ladder Bottom", "Ladder Trigger"), so that
// each tower's points can be found by name.
engine::GameObject& BuildLookoutTower(const engine::Vector3& base, const engine::Quaternion& facing, float height = 9,
                                      const char* name = "Lookout Tower", const std::string& prefix = "");

}  // namespace content
