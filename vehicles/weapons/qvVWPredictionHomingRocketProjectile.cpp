/*
 * Bends a rocket's velocity, step by step, toward a point ahead of a moving target. Each physics
 * step runs Steer first, which gets the point from Predict, and then the base step with the new
 * velocity. Steering starts only after the tube has released the rocket and homingDelay has
 * passed.
 */
#include "vehicles/weapons/qvVWPredictionHomingRocketProjectile.h"

#include "engine/core/GameObject.h"
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"

namespace com::tarvel::games {

using engine::Vector3;

void qvVWPredictionHomingRocketProjectile::Start() {
  qvVWRocketProjectile::Start();
  if (targetTransform) targetRb = targetTransform->GetComponentInParent<engine::Rigidbody>();
}

void qvVWPredictionHomingRocketProjectile::FixedUpdate() {
  Steer(engine::Time::deltaTime());
  // Steer may have blown the rocket up, which disables it, and the base step must not run after
  // that.
  if (enabled()) qvVWRocketProjectile::FixedUpdate();
}

// Needs targetRb, which Steer checks. With the default values a target 52.5 away gives p = 0.5, so
// the lead is 2.5 seconds and the weave reaches 17.5 to either side.
void qvVWPredictionHomingRocketProjectile::Predict(float d) {
  const float span = predictionDistance.max - predictionDistance.min;
  const float p = span == 0 ? 0 : engine::Mathf::Clamp01((d - predictionDistance.min) / span);
  predictionDistance.current = p;
  predictionTime.current = predictionTime.origin * p;
  standardPrediction = targetRb->position() + targetRb->velocity() * predictionTime.current;
  const Vector3 weave = transform().right() * std::cos(engine::Time::time() * deviationSpeed);
  deviatedPrediction = standardPrediction + weave * (deviationAmount * p);
}

void qvVWPredictionHomingRocketProjectile::Steer(float dt) {
  if (!rb || !isInitializedDirection) return;  // still in the tube
  magnitude = rb->velocity().magnitude();
  if (targetTransform) {
    homingDelayTimer += dt;
    const Vector3 rocket = transform().position();
    const Vector3 target = targetTransform->position();
    const float d = Vector3::Distance(rocket, target);
    if (targetRb && homingDelayTimer >= homingDelay) {
      Predict(d);
      const float k = engine::Mathf::Clamp(homingSpeed * dt, 0.0f, 1.0f);
      const Vector3 v = rb->velocity();
      // Only the direction changes: the blend is normalized and given the old speed again, so
      // turning neither speeds the rocket up nor slows it.
      rb->SetVelocity((v + ((deviatedPrediction - rocket) - v) * k).normalized() * magnitude);
    }
    // Passed means both close and behind the nose; a distant target behind the rocket is kept, so
    // it can still turn round to it.
    if (d < targetMissDistance && Vector3::Dot(transform().forward(), target - rocket) < 0) {
      if (lostTargetBehaviour == VWRocketLostTargetBehaviour::Explosion) {
        ExploreOnDemand();
        return;
      }
      targetTransform = {};
    }
  } else if (lostTargetBehaviour == VWRocketLostTargetBehaviour::Explosion) {
    ExploreOnDemand();
    return;
  }
  FaceVelocity();
}

}  // namespace com::tarvel::games
