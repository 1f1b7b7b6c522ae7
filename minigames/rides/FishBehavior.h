#pragma once
// On each fish and shark: a touch by the hero reports a catch to the fish catching mode during a
// crocodile ride and to the shark catching mode during a boat ride.
#include "engine/core/GameObject.h"

class RQ_FishModeController;
class RQ_BoatModeController;

class FishBehavior : public engine::Behaviour {
  ENGINE_COMPONENT(FishBehavior, engine::Behaviour)
 public:
  engine::Ref<RQ_FishModeController> fishModeController;  // taken from the hero's handler at start
  engine::Ref<RQ_BoatModeController> boatModeController;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
