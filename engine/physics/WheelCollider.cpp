/*
 * Evaluates tyre slip curves and answers queries about a wheel from the state its simulation
 * keeps: ground contact, spin and suspension travel. The wheel has no collision shape of its own,
 * and without a node the pose query falls back to a fully extended suspension.
 */
#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletWorld.h"

namespace engine {

float WheelFrictionCurve::Evaluate(float slip) const {
  const float s = std::fabs(slip);
  if (s <= extremumSlip) {
    // An extremum at slip 0 gives u = 1, avoiding 0 / 0.
    const float u = extremumSlip > 0 ? s / extremumSlip : 1.0f;
    // The slope is zero at u = 1, so both parts join smoothly. With the default curve, slip 0.2
    // gives u = 0.5 and 0.75.
    return extremumValue * u * (2.0f - u);
  }
  if (s < asymptoteSlip) {
    // The divisor is positive here, as s lies between the two slips. By default, slip 0.6 gives w
    // = 0.5 and again 0.75.
    const float w = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
    return extremumValue + (asymptoteValue - extremumValue) * (3 * w * w - 2 * w * w * w);
  }
  return asymptoteValue;
}

// travel_ starts at the full suspension distance; contact and spin state is not copied.
WheelCollider::WheelCollider(const WheelCollider& o)
    : Collider(o),
      radius_(o.radius_),
      mass_(o.mass_),
      damping_(o.damping_),
      suspensionDistance_(o.suspensionDistance_),
      forceAppPointDistance_(o.forceAppPointDistance_),
      center_(o.center_),
      suspensionSpring_(o.suspensionSpring_),
      forwardFriction_(o.forwardFriction_),
      sidewaysFriction_(o.sidewaysFriction_),
      motorTorque_(o.motorTorque_),
      brakeTorque_(o.brakeTorque_),
      steerAngle_(o.steerAngle_),
      substepThreshold_(o.substepThreshold_),
      stepsBelow_(o.stepsBelow_),
      stepsAbove_(o.stepsAbove_),
      travel_(o.suspensionDistance_) {}

float WheelCollider::rpm() const { return omega_ * 60.0f / (2.0f * Mathf::PI); }

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  if (!grounded_) {
    hit = WheelHit();
    return false;
  }
  hit = hit_;
  return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
  const Transform& t = transform();
  Vector3 up = t.up();
  // Travel follows the body's up, even if the wheel's own object is tilted.
  if (ColliderNode* n = node(); n && n->body) up = n->body->rb->transform().up();
  const float travel = node() ? travel_ : suspensionDistance_;
  position = t.TransformPoint(center_) - up * travel;
  // Applied right to left: spin about the axle, then steer, so steering turns the axle too.
  rotation = t.rotation() * Quaternion::AngleAxis(steerAngle_, Vector3::up) * Quaternion::AngleAxis(spinAngle_, Vector3::right);
}

float WheelCollider::sprungMass() const {
  ColliderNode* n = node();
  if (!n || !n->body) return 0;
  const auto count = n->body->wheels.size();
  // Equal shares wherever the wheels sit: 1200 kg on four gives 300.
  return count ? n->body->rb->mass() / static_cast<float>(count) : 0.0f;
}

void WheelCollider::ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold) {
  substepThreshold_ = speedThreshold;
  stepsBelow_ = std::max(1, stepsBelowThreshold);
  stepsAbove_ = std::max(1, stepsAboveThreshold);
}

ColliderShapeInfo WheelCollider::ShapeInfo() const {
  ColliderShapeInfo s;
  s.kind = ColliderShapeKind::None;  // the wheel casts; its centre is read each step
  return s;
}

}  // namespace engine
