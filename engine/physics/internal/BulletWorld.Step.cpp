/*
 * Advances the simulation by one fixed step and carries poses between Bullet and the transforms.
 * Step first takes in moved transforms, then lets joints and wheels gather forces, which
 * ApplyForces turns into velocities before Bullet solves. WriteBack then copies the results out
 * and keeps the last two poses of moving bodies, from which Interpolate places transforms between
 * steps. Bullet's origin is the centre of mass, so poses are shifted by com on the way in and back
 * on the way out.
 */
#include <BulletDynamics/ConstraintSolver/btContactSolverInfo.h>
#include <LinearMath/btTransformUtil.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/FrameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletWorld.h"

namespace engine {

namespace {

// Bits run x, y, z from firstBit: with firstBit 2, a value of 4 zeroes y alone.
Vector3 Frozen(const Vector3& v, int bits, int firstBit) {
  return {(bits & firstBit) ? 0.0f : v.x, (bits & (firstBit << 1)) ? 0.0f : v.y, (bits & (firstBit << 2)) ? 0.0f : v.z};
}

}  // namespace

void BulletWorld::Step(float dt) {
  SyncTransforms();  // timed inside, as "physics sync transforms"
  ++stepIndex;
  {
    FrameProfile::Probe probe("physics", "joints, wheels, forces");
    StepJoints(dt);
    StepWheels(dt);
    ApplyForces(dt);
  }
  {
    FrameProfile::Probe probe("physics", "pending boxes");
    UpdatePendingBoxes();
  }
  {
    FrameProfile::Probe probe("physics", "bullet step");
    // Zero substeps makes Bullet advance by exactly dt, with no time accumulator of its own.
    world->stepSimulation(dt, 0, dt);
  }
  bodyBoxesStale = true;
  {
    FrameProfile::Probe probe("physics", "write back");
    WriteBack(dt);
    CheckJointBreaks(dt);
  }
  // A world that is queried gets its body tree once a step, here, not in the first query.
  if (queried) {
    FrameProfile::Probe probe("physics", "query trees");
    queried = false;
    RefreshQueryTrees();
  }
  FrameProfile::Probe probe("physics", "contacts");
  ProcessContacts();
}

void BulletWorld::ApplyForces(float dt) {
  for (BodyNode* bp : bodies) {
    BodyNode& b = *bp;
    const Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.rbt;
    if (b.kinematic) {
      // Cleared at each step, so a move counts as speed for one step only.
      b.kinVelocity = b.kinAngular = Vector3::zero;
      if (!b.hasMovePos && !b.hasMoveRot) continue;
      const btTransform cur = body.getWorldTransform();
      const Vector3 p = b.hasMovePos ? b.movePos : BodyPosition(b);
      const Quaternion q = b.hasMoveRot ? b.moveRot : BodyRotation(b);
      const btTransform target = Pose(p + q * b.com, q);
      // Bullet takes the kinematic speed from the interpolation pose to this one.
      body.setWorldTransform(target);
      btVector3 lin, ang;
      btTransformUtil::calculateVelocity(cur, target, dt, lin, ang);
      b.kinVelocity = FromBt(lin);
      b.kinAngular = FromBt(ang);
      b.hasMovePos = b.hasMoveRot = false;
      UpdateSatellites(b, false);
      b.curPose = target;
      b.prevPose = cur;
      b.pending = true;  // the transform follows after the step
      continue;
    }
    // A sleeping body with nothing gathered is left alone, so gravity does not build up in it.
    if (!body.isActive() && !b.pending) continue;
    Vector3 v = FromBt(body.getLinearVelocity());
    Vector3 w = FromBt(body.getAngularVelocity());
    if (b.pending) {
      // Force and acceleration act over dt, impulse and velocity change at once: 10 N on 2 kg for
      // 0.02 s adds 0.1 m/s.
      v += b.force * (dt * b.invMass) + b.accel * dt + b.impulse * b.invMass + b.velChange;
      const btMatrix3x3& invI = body.getInvInertiaTensorWorld();
      w += FromBt(invI * ToBt(b.torque * dt + b.angImpulse)) + b.angAccel * dt + b.angVelChange;
      b.force = b.accel = b.impulse = b.velChange = Vector3::zero;
      b.torque = b.angAccel = b.angImpulse = b.angVelChange = Vector3::zero;
      b.pending = false;
    }
    if (rb.useGravity()) v += gravity * dt;
    // Dividing slows without reversing: drag 5 at dt 0.02 divides by 1.1.
    v = v / (1.0f + rb.drag() * dt);
    w = w / (1.0f + rb.angularDrag() * dt);
    w = Vector3::ClampMagnitude(w, rb.maxAngularVelocity());
    const int bits = static_cast<int>(rb.constraints());
    if (bits) {
      // Freezing comes last, so neither forces nor gravity leave speed on a frozen axis.
      v = Frozen(v, bits, 2);
      w = Frozen(w, bits, 16);
    }
    body.setLinearVelocity(ToBt(v));
    body.setAngularVelocity(ToBt(w));
    b.preStepVelocity = v;
  }
}

void BulletWorld::WriteBack(float) {
  for (BodyNode* bp : bodies) {
    BodyNode& b = *bp;
    Transform& t = *b.tf;
    if (b.kinematic) {
      // For kinematic bodies pending means that ApplyForces moved them in this step.
      if (!b.pending) continue;
      b.pending = false;
      const btTransform frame = b.rbt->getWorldTransform() * Pose(-b.com, Quaternion::identity);
      t.SetWorldPoseSilently(FromBt(frame.getOrigin()), FromBt(frame.getRotation()));
      RecordVersions(b);
      continue;
    }
    if (!b.rbt->isActive()) {
      // Equal poses keep Interpolate from replaying the last motion of a body at rest.
      b.prevPose = b.curPose;
      continue;
    }
    b.prevPose = b.curPose;
    b.curPose = b.rbt->getWorldTransform();
    const btTransform frame = b.curPose * Pose(-b.com, Quaternion::identity);
    t.SetWorldPoseSilently(FromBt(frame.getOrigin()), FromBt(frame.getRotation()));
    RecordVersions(b);
    // More attached colliders than the carrier holds means that some, such as triggers, are not
    // part of the body's shape.
    if (b.colliders.size() > b.carrier->colliders.size()) UpdateSatellites(b, false);
  }
}

void BulletWorld::Interpolate() {
  const auto& clock = owner.engine().clock();
  const float step = clock.fixedDeltaTime;
  // With a step of 0.02 and 0.005 accumulated, alpha is 0.25: a quarter of the way from prevPose
  // to curPose.
  const float alpha = std::clamp(static_cast<float>(clock.accumulator / step), 0.0f, 1.0f);
  for (BodyNode* bp : bodies) {
    BodyNode& b = *bp;
    if (!b.interpolated || b.kinematic) continue;
    btTransform pose;
    if (b.rb->interpolation() == RigidbodyInterpolation::Interpolate) {
      pose.setOrigin(b.prevPose.getOrigin().lerp(b.curPose.getOrigin(), alpha));
      pose.setRotation(b.prevPose.getRotation().slerp(b.curPose.getRotation(), alpha));
    } else {
      if (!b.rbt->isActive()) continue;
      // Extrapolation runs ahead of curPose at the current velocities instead of lagging behind
      // it.
      btTransformUtil::integrateTransform(b.curPose, b.rbt->getLinearVelocity(), b.rbt->getAngularVelocity(), alpha * step,
                                          pose);
    }
    const btTransform frame = pose * Pose(-b.com, Quaternion::identity);
    b.tf->SetWorldPoseSilently(FromBt(frame.getOrigin()), FromBt(frame.getRotation()));
    RecordVersions(b);
  }
}

}  // namespace engine
