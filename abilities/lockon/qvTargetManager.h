#pragma once
// The lock-on's targets: which one is current, and the camera it aims through (a seated car
// lends it the vehicle camera). For now only what the swim dash and the cars read; no scene holds
// a manager yet, so Instance stays empty.
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "kits/character/Behaviour.h"

namespace com::tarvel::games {

class qvTargetManager : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvTargetManager, kit::chr::Behaviour)
 public:
  static engine::Ref<qvTargetManager> Instance;
  // The current target's transform (its parent is the target's body).
  engine::Ref<engine::Transform> currentTarget;
  engine::Ref<engine::Camera> mainCamera;
};

inline engine::Ref<qvTargetManager> qvTargetManager::Instance;

}  // namespace com::tarvel::games
