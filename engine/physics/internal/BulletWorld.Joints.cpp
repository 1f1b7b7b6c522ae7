/*
 * Turns joints into Bullet constraints, or for springs into forces worked out afresh each step.
 * Building is put off: a change frees the constraint and marks the node dirty, and StepJoints
 * builds it once the bodies at both ends have nodes. StepJoints also drives hinge limits, motors
 * and springs, so it belongs before the solver runs, while CheckJointBreaks reads the feedback the
 * solver leaves behind. The JointNode owns its constraint and the feedback record, and its two
 * body pointers are set only while the joint is built.
 */
#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletWorld.h"

namespace engine {

namespace {

// Gives some unit vector at right angles to n; which one doesn't matter to the caller.
btVector3 PlaneVector(const btVector3& n) {
  btVector3 p(0, 0, 0), q(0, 0, 0);  // the plane-space call leaves w unset
  btPlaneSpace1(n, p, q);
  return p;
}

// Basis with X along `x` and Y as close to `y` as it can be.
btMatrix3x3 BasisXY(const btVector3& x, const btVector3& y) {
  btVector3 bx = x.length2() > 1e-12f ? x.normalized() : btVector3(1, 0, 0);
  // Takes away the part of y that lies along x. With x (0,1,0) and y (1,1,0) this leaves (1,0,0).
  // If y is parallel to x nothing is left, and a perpendicular is picked instead.
  btVector3 by = y - bx * bx.dot(y);
  if (by.length2() < 1e-12f) by = PlaneVector(bx);
  by.normalize();
  const btVector3 bz = bx.cross(by);
  return btMatrix3x3(bx.x(), by.x(), bz.x(), bx.y(), by.y(), bz.y(), bx.z(), by.z(), bz.z());
}

// Only adds to the body's gathered torque and marks it pending; Bullet isn't given the torque
// here. Kinematic bodies take none.
void AddTorque(BodyNode& b, const Vector3& t) {
  if (b.kinematic) return;
  b.torque += t;
  b.pending = true;
  b.rbt->activate(true);
}

// The physics pose of a body's transform frame.
btTransform FrameOf(const BodyNode& b) { return b.rbt->getWorldTransform() * Pose(-b.com, Quaternion::identity); }

}  // namespace

void BulletWorld::AddJoint(Joint& j) {
  if (j.node_) return;
  auto* n = new JointNode();
  n->home = this;
  n->joint = &j;
  j.node_ = n;
  joints.push_back(n);
}

// The constraint must go before the node, because Bullet writes its feedback into the node.
void BulletWorld::RemoveJoint(Joint& j) {
  JointNode* n = j.node_;
  if (!n) return;
  FreeConstraint(*n);
  joints.erase(std::remove(joints.begin(), joints.end(), n), joints.end());
  j.node_ = nullptr;
  delete n;
}

// Matches the ends the joint was built with. Call it while the body's Bullet object still exists,
// since FreeConstraint touches both ends.
void BulletWorld::InvalidateJointsOf(BodyNode& b) {
  for (JointNode* j : joints)
    if (j->a == &b || j->b == &b) {
      FreeConstraint(*j);
      j->dirty = true;
    }
}

// Matches by the components the joint names, not by its built ends, so it also finds joints still
// waiting for a body, whose ends are null.
void BulletWorld::JointsNeedRebuild(Rigidbody& rb) {
  for (JointNode* j : joints) {
    Joint& joint = *j->joint;
    if (joint.connectedBody_.get() == &rb || joint.GetComponent<Rigidbody>().get() == &rb) {
      FreeConstraint(*j);
      j->dirty = true;
    }
  }
}

// May be called repeatedly: with nothing built it changes nothing. The ends are cleared last
// because undoing the collision exemption needs both of them.
void BulletWorld::FreeConstraint(JointNode& j) {
  if (j.constraint) {
    world->removeConstraint(j.constraint);
    delete j.constraint;
    j.constraint = nullptr;
  }
  if (j.a && j.b && !j.joint->enableCollision_) {
    j.a->rbt->setIgnoreCollisionCheck(j.b->rbt, false);
    j.b->rbt->setIgnoreCollisionCheck(j.a->rbt, false);
  }
  j.a = j.b = nullptr;
}

void BulletWorld::BuildJoint(JointNode& jn) {
  Joint& j = *jn.joint;
  Rigidbody* own = j.GetComponent<Rigidbody>().get();
  Rigidbody* other = j.connectedBody_.get();
  // Returning before dirty is cleared makes StepJoints try again on the next step.
  if (!own || !own->node_) return;
  if (other && (!other->node_ || other == own)) return;  // waits for the connected body
  jn.dirty = false;
  jn.a = own->node_;
  jn.b = other ? other->node_ : nullptr;

  const Transform& ta = own->transform();
  const Vector3 anchorWorld = ta.TransformPoint(j.anchor_);
  // Done once per joint, so a later rebuild keeps the connected anchor first measured and doesn't
  // accept whatever drift the bodies have by then. Without a connected body the anchor is a world
  // point.
  if (j.autoConfigure_ && !j.anchorsConfigured_) {
    j.connectedAnchor_ = other ? other->transform().InverseTransformPoint(anchorWorld) : anchorWorld;
    j.anchorsConfigured_ = true;
  }
  const Vector3 connWorld = other ? other->transform().TransformPoint(j.connectedAnchor_) : j.connectedAnchor_;

  if (jn.b && !j.enableCollision_) {
    jn.a->rbt->setIgnoreCollisionCheck(jn.b->rbt, true);
    jn.b->rbt->setIgnoreCollisionCheck(jn.a->rbt, true);
    // A pair already touching would keep its contacts; a fresh proxy drops them and is filtered
    // again.
    RefreshFilter(*jn.a->carrier);
  }
  // The return comes after the ends are set, as StepJoints needs them to apply the spring.
  if (dynamic_cast<SpringJoint*>(&j)) return;  // our own force, no solver constraint

  btRigidBody& ra = *jn.a->rbt;
  btRigidBody& rb = jn.b ? *jn.b->rbt : btTypedConstraint::getFixedBody();
  const btTransform poseA = ra.getWorldTransform();
  const btTransform poseB = jn.b ? rb.getWorldTransform() : btTransform::getIdentity();
  const btVector3 axisWorld = ToBt(ta.TransformDirection(j.axis_));
  btVector3 secondary(0, 1, 0);
  if (auto* cj = dynamic_cast<CharacterJoint*>(&j)) secondary = ToBt(ta.TransformDirection(cj->swingAxis()));
  else secondary = btVector3(0, 1, 0).cross(axisWorld).length2() > 1e-6f ? btVector3(0, 1, 0) : btVector3(0, 0, 1);
  const btMatrix3x3 basisWorld = BasisXY(axisWorld, secondary);
  // Both frames get the same world basis, each turned into its own body's space, so the pose at
  // build time is the joint's zero angle. The transpose serves as the inverse of a rotation.
  btTransform frameA(poseA.getBasis().transpose() * basisWorld, poseA.inverse() * ToBt(anchorWorld));
  btTransform frameB(poseB.getBasis().transpose() * basisWorld, poseB.inverse() * ToBt(connWorld));

  btTypedConstraint* c = nullptr;
  if (dynamic_cast<FixedJoint*>(&j)) {
    c = new btFixedConstraint(ra, rb, frameA, frameB);
  } else if (dynamic_cast<HingeJoint*>(&j)) {
    // Bullet hinges turn about the frame's Z axis.
    const btMatrix3x3 zAlong(basisWorld[0][1], basisWorld[0][2], basisWorld[0][0], basisWorld[1][1], basisWorld[1][2],
                             basisWorld[1][0], basisWorld[2][1], basisWorld[2][2], basisWorld[2][0]);
    // The columns are cycled from X, Y, Z to Y, Z, X, which puts the joint axis on Z and keeps the
    // basis right-handed.
    frameA.setBasis(poseA.getBasis().transpose() * zAlong);
    frameB.setBasis(poseB.getBasis().transpose() * zAlong);
    c = new btHingeConstraint(ra, rb, frameA, frameB);
  } else if (auto* cj = dynamic_cast<CharacterJoint*>(&j)) {
    auto* d = new btGeneric6DofSpring2Constraint(ra, rb, frameA, frameB, RO_XYZ);
    d->setLinearLowerLimit(btVector3(0, 0, 0));
    d->setLinearUpperLimit(btVector3(0, 0, 0));
    const float swingCap = 89.0f;  // Bullet's middle axis must stay inside +-90 degrees
    // The sign is dropped and the range is symmetric: a limit of 120 degrees is cut to 89, about
    // 1.55 radians each way.
    const float s1 = std::min(std::fabs(cj->swing1Limit().limit), swingCap) * Mathf::Deg2Rad;
    const float s2 = std::min(std::fabs(cj->swing2Limit().limit), 180.0f) * Mathf::Deg2Rad;
    d->setAngularLowerLimit(btVector3(cj->lowTwistLimit().limit * Mathf::Deg2Rad, -s1, -s2));
    d->setAngularUpperLimit(btVector3(cj->highTwistLimit().limit * Mathf::Deg2Rad, s1, s2));
    c = d;
  }
  if (!c) return;
  c->setJointFeedback(&jn.feedback);
  c->enableFeedback(true);
  world->addConstraint(c, !j.enableCollision_);
  jn.constraint = c;
}

// Builds whatever is dirty first, so a joint made since the last step already acts in this one.
// Broken joints are skipped and left to CheckJointBreaks.
void BulletWorld::StepJoints(float dt) {
  for (JointNode* jn : joints)
    if (jn->dirty && !jn->broken) {
      FreeConstraint(*jn);
      BuildJoint(*jn);
    }
  for (JointNode* jn : joints) {
    if (!jn->a || jn->broken) continue;
    Joint& j = *jn->joint;
    if (auto* s = dynamic_cast<SpringJoint*>(&j)) {
      const btTransform fa = FrameOf(*jn->a);
      // The physics pose carries no scale, so the anchor is scaled by hand before it is placed.
      const Vector3 anchorWorld = FromBt(fa * ToBt(Vector3::Scale(j.anchor_, j.transform().lossyScale())));
      Vector3 connWorld = j.connectedAnchor_;
      if (jn->b) {
        const Transform& tb = jn->b->rb->transform();
        connWorld = FromBt(FrameOf(*jn->b) * ToBt(Vector3::Scale(j.connectedAnchor_, tb.lossyScale())));
      }
      const Vector3 delta = anchorWorld - connWorld;
      const float d = delta.magnitude();
      if (d < 1e-6f) continue;
      // Zero inside the slack range. With limits 1 and 3, a length of 5 gives 2 and pulls the ends
      // together, while 0.5 gives -0.5 and pushes them apart.
      const float stretch = d - Mathf::Clamp(d, s->minDistance(), s->maxDistance());
      if (stretch == 0) continue;
      const Vector3 u = delta / d;
      Vector3 vRel = PointVelocity(*jn->a, anchorWorld);
      if (jn->b) vRel -= PointVelocity(*jn->b, connWorld);
      const float f = s->spring() * stretch + s->damper() * Vector3::Dot(vRel, u);
      if (std::fabs(f) > j.breakForce_) {
        jn->broken = true;
        // A spring has no solver constraint to fill the feedback, so the breaking force is stored
        // here for CheckJointBreaks to report. It isn't applied to the bodies.
        jn->feedback.m_appliedForceBodyA = ToBt(u * f);
        continue;
      }
      AddForceAt(*jn->a, u * (-f * j.massScale_), anchorWorld);
      if (jn->b) AddForceAt(*jn->b, u * (f * j.connectedMassScale_), connWorld);
      continue;
    }
    auto* h = dynamic_cast<HingeJoint*>(&j);
    if (!h || !jn->constraint) continue;
    auto* hc = static_cast<btHingeConstraint*>(jn->constraint);
    if (h->useLimits()) hc->setLimit(h->limits().min * Mathf::Deg2Rad, h->limits().max * Mathf::Deg2Rad);
    else hc->setLimit(1, -1);  // lower above upper: free
    if (h->useMotor()) {
      // Bullet takes the motor's strength as an impulse per step, hence force times dt.
      hc->enableAngularMotor(true, h->motor().targetVelocity * Mathf::Deg2Rad, h->motor().force * dt);
      jn->a->rbt->activate(true);
    } else {
      hc->enableMotor(false);
    }
    if (h->useSpring()) {
      // Column 2 is the frame's Z, the hinge axis, turned into world space by the first body's
      // rotation.
      const btVector3 axis = jn->a->rbt->getWorldTransform().getBasis() * hc->getAFrame().getBasis().getColumn(2);
      btVector3 w = jn->a->rbt->getAngularVelocity();
      if (jn->b) w -= jn->b->rbt->getAngularVelocity();
      const float error = h->spring().targetPosition * Mathf::Deg2Rad - hc->getHingeAngle();
      const float torque = h->spring().spring * error - h->spring().damper * w.dot(axis);
      AddTorque(*jn->a, FromBt(axis * torque));
      if (jn->b) AddTorque(*jn->b, FromBt(axis * -torque));
    }
  }
}

// Gathers the broken joints first and calls hooks afterwards, since a hook may add or remove
// joints while the list is being walked.
void BulletWorld::CheckJointBreaks(float) {
  std::vector<std::pair<Ref<Joint>, float>> broken;
  for (JointNode* jn : joints) {
    if (jn->broken) {
      // FreeConstraint clears this end, so a broken joint that is still listed on the next call
      // isn't reported twice.
      if (jn->a) broken.emplace_back(Ref<Joint>(jn->joint), jn->feedback.m_appliedForceBodyA.length());
      FreeConstraint(*jn);
      continue;
    }
    if (!jn->constraint) continue;
    const Joint& j = *jn->joint;
    const float force = jn->feedback.m_appliedForceBodyA.length();
    const float torque = jn->feedback.m_appliedTorqueBodyA.length();
    if (force > j.breakForce_ || torque > j.breakTorque_) {
      jn->broken = true;
      FreeConstraint(*jn);
      broken.emplace_back(Ref<Joint>(jn->joint), force);
    }
  }
  // A broken joint tells its object, then goes.
  for (auto& [ref, force] : broken) {
    Joint* j = ref.get();
    // A hook run for an earlier joint may already have destroyed this one.
    if (!j) continue;
    // The components are listed beforehand because a hook may change the object's own list.
    std::vector<Component*> list;
    for (auto& c : j->gameObject().components()) list.push_back(c.get());
    for (Component* c : list)
      if (const Operation* op = c->GetType().FindOperation("OnJointBreak"))
        owner.engine().Guard(c, [&] { op->call(*c, OpArg(force)); });
    Destroy(j);
  }
}

}  // namespace engine
