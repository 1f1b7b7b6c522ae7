#pragma once
// A rocket that steers toward where a moving target will be, leading it by up to
// predictionTime seconds and weaving sideways, both growing with the distance.
#include "shell/toolkit/qvFloatMinMax.h"
#include "vehicles/weapons/qvVWRocketProjectile.h"

namespace com::tarvel::games {

class qvVWPredictionHomingRocketProjectile : public qvVWRocketProjectile {
  ENGINE_COMPONENT(qvVWPredictionHomingRocketProjectile, qvVWRocketProjectile)
 public:
  qvFloatMinMax predictionDistance{5, 100, 0};
  qvFloatOrigin predictionTime{5, 0};  // current: recomputed before each use
  float deviationSpeed = 1;
  float deviationAmount = 35;
  float homingDelay = 0.3f;
  float homingSpeed = 5;

  engine::Ref<engine::Rigidbody> targetRb;
  float homingDelayTimer = 0;
  engine::Vector3 standardPrediction, deviatedPrediction;

  void Start() override;
  void FixedUpdate() override;
  void Steer(float dt);
  // The lead point for a target `distance` away: sets predictionDistance.current,
  // predictionTime.current and both predictions.
  void Predict(float distance);
};

}  // namespace com::tarvel::games
