#pragma once
// Keeps a sprite or label turned the way the camera looks, so it always shows the same face.
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "kits/character/Behaviour.h"

namespace com::tarvel::games {

class qvBillboard : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvBillboard, kit::chr::Behaviour)
 public:
  std::string comment;  // a note for whoever places it
  engine::Ref<engine::Transform> tr;

  void Start() override { tr = &transform(); }
  void Update() override;

 private:
  engine::Ref<engine::Camera> mainCamera;
};

}  // namespace com::tarvel::games
