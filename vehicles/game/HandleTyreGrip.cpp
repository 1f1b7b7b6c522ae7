/*
 * Reads the body's velocity in the car's own frame on each physics step and turns it into two
 * forces.
 */
#include "vehicles/game/HandleTyreGrip.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

using namespace engine;

void HandleTyreGrip::Awake() { body_ = GetComponent<Rigidbody>(); }

void HandleTyreGrip::FixedUpdate() {
  if (!body_) return;
  const float dt = Time::fixedDeltaTime();
  const Vector3 local = transform().InverseTransformDirection(body_->velocity());
  xVel = local.x;
  zVel = local.z;
  body_->AddForce(transform().right() * (xVel * tireGrip * -140.0f * dt));
  // The absolute value keeps this push downward in reverse too.
  body_->AddForce(transform().up() * (-downforce * Mathf::Abs(zVel) * dt));
}
