#pragma once
// A world-space health bar over a vehicle, hidden until the vehicle first takes damage.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "hero/qvHealthController.h"

class VehicleHealth : public engine::Behaviour {
  ENGINE_COMPONENT(VehicleHealth, engine::Behaviour)
 public:
  engine::Ref<com::tarvel::games::qvHealthController> healthController;
  engine::Ref<engine::GameObject> healthBarCanvas;  // stays shown once shown
  engine::Ref<engine::Image> healthBarFill;         // fill = current / maximum health

  void Start() override;
  void Update() override;
  void UpdateHealthBar();
};
