/*
 * Bends the rocket's velocity toward its target each physics step without changing its speed, then
 * runs the plain rocket's step.
 */
#include "vehicles/weapons/qvVWHomingRocketProjectile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"

namespace com::tarvel::games {

using engine::Vector3;

void qvVWHomingRocketProjectile::FixedUpdate() {
  Steer(engine::Time::deltaTime());
  // Steer may have set the rocket off; once disabled, it must not take the base step.
  if (enabled()) qvVWRocketProjectile::FixedUpdate();
}

void qvVWHomingRocketProjectile::Steer(float dt) {
  if (!rb || !isInitializedDirection) return;  // still in the tube
  magnitude = rb->velocity().magnitude();
  if (targetTransform) {
    homingDelayTimer += dt;
    const Vector3 rocket = transform().position();
    const Vector3 target = targetTransform->position();
    if (homingDelayTimer >= homingDelay) {
      const Vector3 wanted = (target - rocket).normalized();
      const Vector3 current = rb->velocity().normalized();
      // A homingSpeed of 5 and a step of 0.02 turn the heading a tenth of the way.
      const float k = engine::Mathf::Clamp(homingSpeed * dt, 0.0f, 1.0f);
      rb->SetVelocity((current + (wanted - current) * k).normalized() * magnitude);
    }
    // Counts as a miss when the target is near but no longer clearly ahead: the offset is not
    // normalised, so less than 0.3 units forward is enough.
    if (Vector3::Distance(rocket, target) < targetMissDistance &&
        Vector3::Dot(transform().forward(), target - rocket) < 0.3f) {
      if (lostTargetBehaviour == VWRocketLostTargetBehaviour::Explosion) {
        ExploreOnDemand();
        return;
      }
      KeepForward();
    }
  } else if (lostTargetBehaviour == VWRocketLostTargetBehaviour::Explosion) {
    ExploreOnDemand();
    return;
  }
  FaceVelocity();
}

}  // namespace com::tarvel::games
