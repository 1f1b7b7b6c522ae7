#pragma once
// The bear accident's intro: a second camera 3 s in, and the level's start panel 2 s after the
// scene's end signal.
#include "engine/core/GameObject.h"

class BearAccidentScene : public engine::Behaviour {
  ENGINE_COMPONENT(BearAccidentScene, engine::Behaviour)
 public:
  engine::Ref<engine::GameObject> cam1, cam2;

  static constexpr float kSecondCamera = 3, kStartPanelDelay = 2;

  void Start() override;
  void OnDisable() override;
  void Complete();
  void SwitchCamera();
  void ShowStartPanel();

  static void Reflect(engine::TypeBuilder<BearAccidentScene>& t);
};
