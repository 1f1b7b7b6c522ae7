// Small lookups the scene run tests share.
#pragma once

#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "hero/RQ_CharacterController.h"

namespace testsupport {

// The playing hero's transform; null until the scene has one.
inline engine::Transform* Hero() {
  auto hero = RQ_CharacterController::instance;
  return hero ? &hero->transform() : nullptr;
}

// A panel that is there and showing.
inline bool Shown(const engine::Ref<engine::RectTransform>& panel) {
  return panel && panel->gameObject().activeInHierarchy();
}

// A point or direction on the ground plane.
inline engine::Vector3 Flat(engine::Vector3 v) {
  v.y = 0;
  return v;
}

// A position for a failure message.
inline std::string At(const engine::Vector3& p) {
  return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

}  // namespace testsupport
