#pragma once
// Dresses the police officer model at scene start as the menu's saved police choice says.
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

class PoliceEnabler : public engine::Behaviour {
  ENGINE_COMPONENT(PoliceEnabler, engine::Behaviour)
 public:
  static engine::Ref<PoliceEnabler> instance;  // the first one made

  engine::Ref<engine::Animator> playerAnimator;  // the officers' shared animator
  std::vector<engine::Ref<engine::GameObject>> policeCharacters;
  std::vector<std::shared_ptr<const engine::Avatar>> policeAvatars;  // same order
  int policeIndex = 0;
  std::shared_ptr<engine::Material> thirdPlayeMaterial, fifthPlayerMatarial;
  engine::Ref<engine::GameObject> fifthPlayerHat1, fifthPlayerHat2, fifthPlayerGlasses;
  engine::Ref<engine::Renderer> skinRenderer;

  void Awake() override;
};
