#pragma once
// Pulses the object's scale between its own and `targetScale`, `duration` seconds each way.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

class ScaleTween : public engine::Behaviour {
  ENGINE_COMPONENT(ScaleTween, engine::Behaviour)
 public:
  engine::Vector3 targetScale{2, 2, 2};
  float duration = 1;
  engine::Vector3 initialScale;

  void Start() override;
  void Update() override;

 private:
  double startTime_ = 0;
};
