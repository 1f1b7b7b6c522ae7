/*
 * Each physics step feeds the two axes to Step, which pushes, caps the speed, steers and then
 * floats the body. Without a body Step does nothing; without a height calculator just the buoyancy
 * is lost.
 */
#include "vehicles/boats/JetSkiController.h"
#include "engine/core/Log.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "kits/vin/VirtualInput.h"
#include "vehicles/game/WaterHeightCalculator.h"

using namespace engine;

void JetSkiController::Start() {
  rb = GetComponent<Rigidbody>();
  water_ = GetComponent<WaterHeightCalculator>();
  if (rb) rb->SetDrag(dragOnWater);
  else Log::Error("JetSkiController: no rigid body on " + gameObject().name(), {this});
  if (!water_) Log::Warning("JetSkiController: no WaterHeightCalculator on " + gameObject().name() + "; no buoyancy", {this});
}

void JetSkiController::FixedUpdate() {
  Step(kit::vin::GetAxis(throttleInput), kit::vin::GetAxis(turnInput), Time::fixedDeltaTime());
}

void JetSkiController::Step(float t, float s, float dt) {
  if (!rb) return;
  if (t > 0) {
    throttleTime += dt;
    // With the defaults, 2.5 seconds of throttle gives 50 * 0.5 = 25. Releasing or reversing
    // restarts the ramp from zero.
    currentAcceleration = acceleration * Mathf::Clamp01(throttleTime / accelerationRampUpTime);
    rb->AddForce(transform().forward() * (t * currentAcceleration), ForceMode::Acceleration);
  } else {
    currentAcceleration = 0;
    throttleTime = 0;
  }
  const Vector3 v = rb->velocity();
  // The cap scales the whole velocity, vertical part included, and keeps its direction.
  if (v.magnitude() > maxSpeed) rb->SetVelocity(v.normalized() * maxSpeed);
  rb->AddTorque({0, s * turnSpeed, 0});
  if (buoyancyPoint && water_) {
    const Vector3 p = buoyancyPoint->position();
    const float h = water_->GetWaterHeightAtPosition(p);
    // A point 0.5 below the surface gets 10 * 0.5 = 5 upwards; above it there is no pull down.
    if (h > p.y) rb->AddForceAtPosition(Vector3::up * (buoyancyForce * (h - p.y)), p, ForceMode::Acceleration);
  }
}
