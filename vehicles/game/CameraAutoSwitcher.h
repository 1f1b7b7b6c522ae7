#pragma once
// Tours a list of virtual cameras: each time the brain's blend to one has finished (and a short
// pause after), the next takes over. After the last the tour stays there.
#include <vector>

#include "engine/core/GameObject.h"
#include "kits/camrig/CameraRig.h"

class CameraAutoSwitcher : public engine::Behaviour {
  ENGINE_COMPONENT(CameraAutoSwitcher, engine::Behaviour)
 public:
  std::vector<engine::Ref<kit::rig::VirtualCamera>> cameras;
  float waitAfterBlend = 0.5f;
  engine::Ref<kit::rig::Brain> brain;  // taken at start from the third-person camera's object when unset
  int currentCamIndex = 0;
  bool waitingToSwitch = false;

  void Start() override;
  void Update() override;
  void SwitchToNextCamera();
  void SetActiveCamera(int index);

  static void Reflect(engine::TypeBuilder<CameraAutoSwitcher>& t);
};
