#pragma once
// Base of the joints: ties this object's body to another body, or to the world when none.
#include "engine/core/Behaviour.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/JointSpring.h"

namespace engine {

class Rigidbody;
struct JointNode;

class Joint : public Behaviour {
  ENGINE_COMPONENT(Joint, Behaviour)
 public:
  Joint() = default;
  Joint(const Joint& other);  // settings only
  ~Joint() override;

  // Missing or empty: the joint holds on to the world.
  const Ref<Rigidbody>& connectedBody() const { return connectedBody_; }
  void SetConnectedBody(const Ref<Rigidbody>& body);
  // In this transform's local space.
  const Vector3& anchor() const { return anchor_; }
  void SetAnchor(const Vector3& a);
  const Vector3& axis() const { return axis_; }
  void SetAxis(const Vector3& a);
  // In the connected body's local space, or a world point without one.
  const Vector3& connectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(const Vector3& a);
  // When on, the connected anchor is placed where the anchor is as the joint is made.
  bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
  void SetAutoConfigureConnectedAnchor(bool on);
  float breakForce() const { return breakForce_; }
  void SetBreakForce(float f);
  float breakTorque() const { return breakTorque_; }
  void SetBreakTorque(float t);
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool on);
  float massScale() const { return massScale_; }
  void SetMassScale(float s);
  float connectedMassScale() const { return connectedMassScale_; }
  void SetConnectedMassScale(float s);

  JointNode* node() const { return node_; }

 protected:
  void EngineAwake() override;
  void EngineEnable() override;
  void EngineDisable() override;
  // A setting the solver uses changed: the joint is rebuilt before the next step.
  void JointChanged();

 private:
  friend struct BulletWorld;
  JointNode* node_ = nullptr;
  Ref<Rigidbody> connectedBody_;
  Vector3 anchor_;
  Vector3 axis_ = Vector3::right;
  Vector3 connectedAnchor_;
  bool autoConfigure_ = true;
  bool anchorsConfigured_ = false;
  float breakForce_ = Mathf::Infinity;
  float breakTorque_ = Mathf::Infinity;
  bool enableCollision_ = false;
  float massScale_ = 1.0f;
  float connectedMassScale_ = 1.0f;
};

// Pulls the anchors together while their distance is outside [minDistance, maxDistance]:
// force along the line = spring * (d - clamp(d, min, max)) + damper * (speed apart along it).
class SpringJoint : public Joint {
  ENGINE_COMPONENT(SpringJoint, Joint)
 public:
  float spring() const { return spring_; }
  void SetSpring(float s) { spring_ = s; }
  float damper() const { return damper_; }
  void SetDamper(float d) { damper_ = d; }
  float minDistance() const { return minDistance_; }
  void SetMinDistance(float d) { minDistance_ = d; }
  float maxDistance() const { return maxDistance_; }
  void SetMaxDistance(float d) { maxDistance_ = d; }

 private:
  float spring_ = 10.0f;
  float damper_ = 0.2f;
  float minDistance_ = 0.0f;
  float maxDistance_ = 0.0f;
};

class FixedJoint : public Joint {
  ENGINE_COMPONENT(FixedJoint, Joint)
};

// Rotation about `axis` only; with an optional spring towards an angle (torque = spring * error in
// radians + damper * relative spin), a motor and limits. Angles are this body's turn about the
// axis relative to the connected one, in degrees.
class HingeJoint : public Joint {
  ENGINE_COMPONENT(HingeJoint, Joint)
 public:
  bool useSpring() const { return useSpring_; }
  void SetUseSpring(bool on) { useSpring_ = on; }
  const JointSpring& spring() const { return spring_; }
  void SetSpring(const JointSpring& s) { spring_ = s; }
  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool on);
  const JointMotor& motor() const { return motor_; }
  void SetMotor(const JointMotor& m);
  bool useLimits() const { return useLimits_; }
  void SetUseLimits(bool on);
  const JointLimits& limits() const { return limits_; }
  void SetLimits(const JointLimits& l);
  // Degrees from the rest pose, and degrees per second.
  float angle() const;
  float velocity() const;

 private:
  bool useSpring_ = false;
  JointSpring spring_;
  bool useMotor_ = false;
  JointMotor motor_;
  bool useLimits_ = false;
  JointLimits limits_;
};

// Ragdoll joint: twist about `axis` within [low, high], swing about `swingAxis` and the third
// axis within their limits.
class CharacterJoint : public Joint {
  ENGINE_COMPONENT(CharacterJoint, Joint)
 public:
  const Vector3& swingAxis() const { return swingAxis_; }
  void SetSwingAxis(const Vector3& a);
  const SoftJointLimit& lowTwistLimit() const { return lowTwist_; }
  void SetLowTwistLimit(const SoftJointLimit& l);
  const SoftJointLimit& highTwistLimit() const { return highTwist_; }
  void SetHighTwistLimit(const SoftJointLimit& l);
  const SoftJointLimit& swing1Limit() const { return swing1_; }
  void SetSwing1Limit(const SoftJointLimit& l);
  const SoftJointLimit& swing2Limit() const { return swing2_; }
  void SetSwing2Limit(const SoftJointLimit& l);

 private:
  Vector3 swingAxis_ = Vector3::up;
  SoftJointLimit lowTwist_{-20.0f};
  SoftJointLimit highTwist_{70.0f};
  SoftJointLimit swing1_{40.0f};
  SoftJointLimit swing2_{40.0f};
};

}  // namespace engine
