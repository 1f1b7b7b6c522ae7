#pragma once
// The scene's one direction pointer: it turns towards the current level target.
#include "engine/core/GameObject.h"

class VehicleNavigation : public engine::Behaviour {
  ENGINE_COMPONENT(VehicleNavigation, engine::Behaviour)
 public:
  static engine::Ref<VehicleNavigation> instance;
  engine::Ref<engine::Transform> target;  // set by the ambulance levels

  void Start() override;
  void Update() override;
  void OnDestroy() override;
};
