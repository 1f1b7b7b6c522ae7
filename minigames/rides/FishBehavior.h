#pragma once
// On each fish and shark: a touch by the ridden animal (a collider tagged "Player") reports the
// catch to the fish catching mode during a crocodile ride and to the shark catching mode during
// a boat ride.
#include "engine/core/GameObject.h"

class RQ_FishModeController;
class RQ_BoatModeController;

class FishBehavior : public engine::Behaviour {
  ENGINE_COMPONENT(FishBehavior, engine::Behaviour)
 public:
  engine::Ref<RQ_FishModeController> fishModeController;
  engine::Ref<RQ_BoatModeController> boatModeController;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  static void Reflect(engine::TypeBuilder<FishBehavior>& t);
};
