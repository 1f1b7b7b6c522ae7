#pragma once
// A story level's cut-scene: the camera it plays through.
#include "engine/core/GameObject.h"

namespace engine {
class Camera;
}

class CutScene : public engine::Behaviour {
  ENGINE_COMPONENT(CutScene, engine::Behaviour)
 public:
  engine::Ref<engine::Camera> cutSceneCamera;
};
