#pragma once
// The game's third-person camera: the kit's rig, or, with useRotateOnly, one that stays where it
// is and only turns toward its target.
#include "kits/character/ThirdPersonCamera.h"

namespace com::tarvel::games {

class qvThirdPersonCamera : public kit::chr::ThirdPersonCamera {
  ENGINE_COMPONENT(qvThirdPersonCamera, kit::chr::ThirdPersonCamera)
 public:
  static engine::Ref<qvThirdPersonCamera> _instance;
  bool useRotateOnly = false;

  // The scene's camera, found once among its objects when unset.
  static engine::Ref<qvThirdPersonCamera> Instance();
  void FixedUpdate() override;
};

}  // namespace com::tarvel::games
