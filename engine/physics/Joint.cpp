/*
 * Registers joints with the Bullet world and decides which setting changes need the constraint
 * rebuilt. Awake makes sure the object has a body, enabling then adds the joint, and disabling or
 * destroying removes it. Setters that go through JointChanged() only mark the node dirty, so
 * several changes in a row lead to one rebuild; the others just store their value.
 */
#include "engine/physics/Joint.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletWorld.h"

namespace engine {

// node_ is left null, so the copy has to be enabled before it joins the world. anchorsConfigured_
// is copied along with the anchor it describes.
Joint::Joint(const Joint& o)
    : Behaviour(o),
      connectedBody_(o.connectedBody_),
      anchor_(o.anchor_),
      axis_(o.axis_),
      connectedAnchor_(o.connectedAnchor_),
      autoConfigure_(o.autoConfigure_),
      anchorsConfigured_(o.anchorsConfigured_),
      breakForce_(o.breakForce_),
      breakTorque_(o.breakTorque_),
      enableCollision_(o.enableCollision_),
      massScale_(o.massScale_),
      connectedMassScale_(o.connectedMassScale_) {}

Joint::~Joint() {
  if (node_) node_->home->RemoveJoint(*this);
}

void Joint::EngineAwake() {
  // A joint always works on a body of its own.
  if (!GetComponent<Rigidbody>()) gameObject().AddComponent<Rigidbody>();
}

void Joint::EngineEnable() { World().AddJoint(*this); }

void Joint::EngineDisable() {
  if (node_) node_->home->RemoveJoint(*this);
}

void Joint::JointChanged() {
  if (node_) node_->dirty = true;
}

// The connected anchor is expressed relative to the connected body, so a new body makes the old
// placement invalid.
void Joint::SetConnectedBody(const Ref<Rigidbody>& body) {
  connectedBody_ = body;
  anchorsConfigured_ = false;
  JointChanged();
}
void Joint::SetAnchor(const Vector3& a) {
  anchor_ = a;
  // With automatic placement off, the connected anchor belongs to the caller and must survive a
  // move of the anchor.
  if (autoConfigure_) anchorsConfigured_ = false;
  JointChanged();
}
void Joint::SetAxis(const Vector3& a) {
  axis_ = a;
  JointChanged();
}
void Joint::SetConnectedAnchor(const Vector3& a) {
  connectedAnchor_ = a;
  // Marks the explicit value as settled even while automatic placement is on; a later SetAnchor in
  // that mode clears the mark again.
  anchorsConfigured_ = true;
  JointChanged();
}
void Joint::SetAutoConfigureConnectedAnchor(bool on) {
  autoConfigure_ = on;
  if (on) anchorsConfigured_ = false;
  JointChanged();
}
// Break limits and mass scales are stored without marking the node dirty.
void Joint::SetBreakForce(float f) { breakForce_ = f; }
void Joint::SetBreakTorque(float t) { breakTorque_ = t; }
void Joint::SetEnableCollision(bool on) {
  enableCollision_ = on;
  JointChanged();
}
void Joint::SetMassScale(float s) { massScale_ = s; }
void Joint::SetConnectedMassScale(float s) { connectedMassScale_ = s; }

void HingeJoint::SetUseMotor(bool on) { useMotor_ = on; }
void HingeJoint::SetMotor(const JointMotor& m) { motor_ = m; }
void HingeJoint::SetUseLimits(bool on) { useLimits_ = on; }
void HingeJoint::SetLimits(const JointLimits& l) { limits_ = l; }

// Bullet measures in radians. The angle reads 0 while there is no constraint.
float HingeJoint::angle() const {
  if (!node() || !node()->constraint) return 0;
  return static_cast<btHingeConstraint*>(node()->constraint)->getHingeAngle() * Mathf::Rad2Deg;
}

float HingeJoint::velocity() const {
  JointNode* n = node();
  if (!n || !n->a || !n->constraint) return 0;
  // Bullet's hinge turns about the z axis of its frame, hence column 2, rotated here from body A's
  // space into the world.
  const btVector3 axisWorld = n->a->rbt->getWorldTransform().getBasis() *
                              static_cast<btHingeConstraint*>(n->constraint)->getAFrame().getBasis().getColumn(2);
  btVector3 w = n->a->rbt->getAngularVelocity();
  // Without a second body the joint holds on to the world, which does not spin, so nothing is
  // subtracted.
  if (n->b) w -= n->b->rbt->getAngularVelocity();
  return w.dot(axisWorld) * Mathf::Rad2Deg;
}

void CharacterJoint::SetSwingAxis(const Vector3& a) {
  swingAxis_ = a;
  JointChanged();
}
void CharacterJoint::SetLowTwistLimit(const SoftJointLimit& l) {
  lowTwist_ = l;
  JointChanged();
}
void CharacterJoint::SetHighTwistLimit(const SoftJointLimit& l) {
  highTwist_ = l;
  JointChanged();
}
void CharacterJoint::SetSwing1Limit(const SoftJointLimit& l) {
  swing1_ = l;
  JointChanged();
}
void CharacterJoint::SetSwing2Limit(const SoftJointLimit& l) {
  swing2_ = l;
  JointChanged();
}

}  // namespace engine
