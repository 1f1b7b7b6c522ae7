#pragma once
// A vehicle wheel: on a child of a body, it casts its own suspension and pushes the body with
// spring, damper and tyre forces from slip curves. Every field may change at any time.
#include "engine/physics/Collider.h"
#include "engine/physics/JointSpring.h"

namespace engine {

// Tyre force for a slip: rises as exValue*u*(2-u) to the extremum (u = slip/extremumSlip), eases
// (3w^2 - 2w^3) down to the asymptote, then stays at asymptoteValue; scaled by stiffness.
struct WheelFrictionCurve {
  float extremumSlip = 0.4f;
  float extremumValue = 1.0f;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.5f;
  float stiffness = 1.0f;
  // f(|slip|), stiffness not applied.
  float Evaluate(float slip) const;
};

struct WheelHit {
  Vector3 point;
  Vector3 normal;
  Vector3 forwardDir;
  Vector3 sidewaysDir;
  float force = 0;  // suspension load
  float forwardSlip = 0;
  float sidewaysSlip = 0;
  Ref<Collider> collider;
};

class WheelCollider : public Collider {
  ENGINE_COMPONENT(WheelCollider, Collider)
 public:
  WheelCollider() = default;
  WheelCollider(const WheelCollider& other);  // settings only

  float radius() const { return radius_; }
  void SetRadius(float r) { radius_ = r; }
  float mass() const { return mass_; }
  void SetMass(float m) { mass_ = m; }
  float wheelDampingRate() const { return damping_; }
  void SetWheelDampingRate(float d) { damping_ = d; }
  float suspensionDistance() const { return suspensionDistance_; }
  void SetSuspensionDistance(float d) { suspensionDistance_ = d; }
  // Above the contact point, along the body's up.
  float forceAppPointDistance() const { return forceAppPointDistance_; }
  void SetForceAppPointDistance(float d) { forceAppPointDistance_ = d; }
  // Top of the suspension in this transform's local space.
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& c) { center_ = c; }
  const JointSpring& suspensionSpring() const { return suspensionSpring_; }
  void SetSuspensionSpring(const JointSpring& s) { suspensionSpring_ = s; }
  const WheelFrictionCurve& forwardFriction() const { return forwardFriction_; }
  void SetForwardFriction(const WheelFrictionCurve& c) { forwardFriction_ = c; }
  const WheelFrictionCurve& sidewaysFriction() const { return sidewaysFriction_; }
  void SetSidewaysFriction(const WheelFrictionCurve& c) { sidewaysFriction_ = c; }
  float motorTorque() const { return motorTorque_; }
  void SetMotorTorque(float t) { motorTorque_ = t; }  // + drives forward
  float brakeTorque() const { return brakeTorque_; }
  void SetBrakeTorque(float t) { brakeTorque_ = t < 0 ? 0 : t; }
  float steerAngle() const { return steerAngle_; }
  void SetSteerAngle(float degrees) { steerAngle_ = degrees; }  // + turns right

  bool isGrounded() const { return grounded_; }
  float rpm() const;
  // False with a cleared hit while in the air.
  bool GetGroundHit(WheelHit& hit) const;
  // Wheel centre after suspension, and its rotation with steer and spin.
  void GetWorldPose(Vector3& position, Quaternion& rotation) const;
  // The body's mass shared out over its enabled wheels.
  float sprungMass() const;
  // Below `speedThreshold` m/s the tyre model takes `stepsBelowThreshold` sub-steps per physics
  // step, otherwise `stepsAboveThreshold`.
  void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold);

  ColliderShapeInfo ShapeInfo() const override;

 private:
  friend struct BulletWorld;
  float radius_ = 0.5f;
  float mass_ = 20.0f;
  float damping_ = 0.25f;
  float suspensionDistance_ = 0.3f;
  float forceAppPointDistance_ = 0.0f;
  Vector3 center_;
  JointSpring suspensionSpring_{35000.0f, 4500.0f, 0.5f};
  WheelFrictionCurve forwardFriction_{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
  WheelFrictionCurve sidewaysFriction_{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
  float motorTorque_ = 0;
  float brakeTorque_ = 0;
  float steerAngle_ = 0;
  float substepThreshold_ = 5.0f;
  int stepsBelow_ = 1;
  int stepsAbove_ = 1;

  // Simulation state.
  bool grounded_ = false;
  WheelHit hit_;
  float omega_ = 0;        // rad/s
  float spinAngle_ = 0;    // degrees
  float compression_ = 0;  // metres from full extension
  float travel_ = 0;       // wheel centre below the suspension top
};

}  // namespace engine
