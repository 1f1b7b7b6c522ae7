#pragma once
// An ambulance level's cut-scene: when it starts, its camera takes over from the hero's and the
// gameplay canvases fade out.
#include "engine/core/GameObject.h"

namespace engine {
class Camera;
}

class CutScene : public engine::Behaviour {
  ENGINE_COMPONENT(CutScene, engine::Behaviour)
 public:
  engine::Ref<engine::Camera> cutSceneCamera;

  void Start() override;
};
