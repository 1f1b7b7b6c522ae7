/*
 * Keeps a body's settings in the component and passes calls on to a simulation node, which AddBody
 * creates on enable and RemoveBody deletes on disable or destruction. Where the node holds
 * something derived from a setting, the setter stores the value and then has the node's home world
 * refresh it. Without a node, velocities wait in plain fields and poses go straight to the
 * transform. With one, pose access calls SyncTransforms first, so that transform edits reach the
 * body before it is read or moved. Forces are only summed into the node here.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/internal/BulletWorld.h"

namespace engine {

namespace {
constexpr float kMinMass = 1e-7f;
constexpr float kMaxMass = 1e9f;

// Zeroes the axes whose constraint bit is set; firstBit is the X bit, with Y and Z the next two
// up. For firstBit 16, bits of 80 (16 + 64) clear x and z and keep y.
Vector3 Frozen(const Vector3& v, int bits, int firstBit) {
  return {(bits & firstBit) ? 0.0f : v.x, (bits & (firstBit << 1)) ? 0.0f : v.y, (bits & (firstBit << 2)) ? 0.0f : v.z};
}
}  // namespace

// node_ and the stored speeds stay at their defaults. A copied node_ would have two destructors
// remove and delete the same node.
Rigidbody::Rigidbody(const Rigidbody& o)
    : Behaviour(o),
      mass_(o.mass_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      useGravity_(o.useGravity_),
      isKinematic_(o.isKinematic_),
      constraints_(o.constraints_),
      interpolation_(o.interpolation_),
      detection_(o.detection_),
      maxAngularVelocity_(o.maxAngularVelocity_),
      comSet_(o.comSet_),
      com_(o.com_) {}

Rigidbody::~Rigidbody() {
  if (node_) node_->home->RemoveBody(*this);
}

void Rigidbody::EngineEnable() { World().AddBody(*this); }

void Rigidbody::EngineDisable() {
  if (node_) node_->home->RemoveBody(*this);
}

void Rigidbody::SetMass(float mass) {
  // std::clamp hands NaN back unchanged, so non-finite input is replaced first. Infinity therefore
  // ends at kMinMass, not at kMaxMass.
  mass_ = std::clamp(std::isfinite(mass) ? mass : kMinMass, kMinMass, kMaxMass);
  // Mass scales the inertia but not the centre of mass, which is weighted by volume, so the shape
  // needs no rebuild.
  if (node_) node_->home->UpdateMassProperties(*node_);
}

// The order of arguments matters: 0 < NaN is false, so std::max returns its first argument and NaN
// becomes 0.
void Rigidbody::SetDrag(float drag) { drag_ = std::max(0.0f, drag); }
void Rigidbody::SetAngularDrag(float drag) { angularDrag_ = std::max(0.0f, drag); }

void Rigidbody::SetUseGravity(bool use) {
  useGravity_ = use;
  WakeUp();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  // Setting the same value again must not stop a moving body.
  if (kinematic == isKinematic_) return;
  isKinematic_ = kinematic;
  // Clears the speeds kept for the time without a node; BodyTypeChanged zeroes the live ones.
  velocity_ = angularVelocity_ = Vector3::zero;
  if (node_) node_->home->BodyTypeChanged(*node_);
}

void Rigidbody::SetConstraints(RigidbodyConstraints c) {
  constraints_ = c;
  if (!node_) return;
  node_->home->BodySettingsChanged(*node_);
  const int bits = static_cast<int>(c);
  // The factors set by BodySettingsChanged scale later changes of speed but leave the present
  // speed alone, so motion already under way on a newly frozen axis is removed here.
  node_->rbt->setLinearVelocity(ToBt(Frozen(FromBt(node_->rbt->getLinearVelocity()), bits, 2)));
  node_->rbt->setAngularVelocity(ToBt(Frozen(FromBt(node_->rbt->getAngularVelocity()), bits, 16)));
}

bool Rigidbody::freezeRotation() const {
  // Compares with the whole mask, as one axis is not enough: FreezeRotationX alone gives 16, not
  // 112.
  return (constraints_ & RigidbodyConstraints::FreezeRotation) == RigidbodyConstraints::FreezeRotation;
}

void Rigidbody::SetFreezeRotation(bool freeze) {
  // Position bits survive: releasing rotation turns 126 into 14.
  SetConstraints(freeze ? (constraints_ | RigidbodyConstraints::FreezeRotation)
                        : (constraints_ & ~RigidbodyConstraints::FreezeRotation));
}

void Rigidbody::SetInterpolation(RigidbodyInterpolation mode) {
  interpolation_ = mode;
  if (node_) node_->home->BodySettingsChanged(*node_);
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
  detection_ = mode;
  if (node_) node_->home->BodySettingsChanged(*node_);
}

void Rigidbody::SetMaxAngularVelocity(float w) { maxAngularVelocity_ = std::max(0.0f, w); }

Vector3 Rigidbody::centerOfMass() const {
  if (node_) return node_->com;
  return comSet_ ? com_ : Vector3::zero;
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
  com_ = local;
  comSet_ = true;
  // A new centre moves the Bullet body's origin, so the shape has to be rebuilt around it, not
  // just the mass updated.
  if (node_) node_->home->MassChanged(*node_);
}

void Rigidbody::ResetCenterOfMass() {
  comSet_ = false;
  if (node_) node_->home->MassChanged(*node_);
}

Vector3 Rigidbody::worldCenterOfMass() const {
  if (node_) {
    node_->home->SyncTransforms();
    // Bullet keeps a body's origin at its centre of mass, so no offset is added.
    return FromBt(node_->rbt->getWorldTransform().getOrigin());
  }
  return transform().position() + transform().rotation() * centerOfMass();
}

Vector3 Rigidbody::inertiaTensor() const { return node_ ? node_->inertia : Vector3::one; }

Vector3 Rigidbody::velocity() const {
  if (!node_) return velocity_;
  if (node_->kinematic) return node_->kinVelocity;
  return FromBt(node_->rbt->getLinearVelocity());
}

void Rigidbody::SetVelocity(const Vector3& v) {
  if (isKinematic_) return;
  if (!node_) {
    velocity_ = v;
    return;
  }
  // A direct write bypasses the body's linear factor, hence the masking of frozen axes.
  node_->rbt->setLinearVelocity(ToBt(Frozen(v, static_cast<int>(constraints_), 2)));
  node_->rbt->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
  if (!node_) return angularVelocity_;
  if (node_->kinematic) return node_->kinAngular;
  return FromBt(node_->rbt->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
  if (isKinematic_) return;
  // Limits the length, not each axis, so the spin axis keeps its direction: with the default
  // limit, (0, 14, 0) becomes (0, 7, 0).
  Vector3 clamped = Vector3::ClampMagnitude(w, maxAngularVelocity_);
  if (!node_) {
    angularVelocity_ = clamped;
    return;
  }
  node_->rbt->setAngularVelocity(ToBt(Frozen(clamped, static_cast<int>(constraints_), 16)));
  node_->rbt->activate(true);
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
  // Adds the spin about the centre of mass, the point whose velocity Bullet stores.
  return velocity() + Vector3::Cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

Vector3 Rigidbody::GetRelativePointVelocity(const Vector3& localPoint) const {
  return GetPointVelocity(transform().TransformPoint(localPoint));
}

Vector3 Rigidbody::position() const {
  if (!node_) return transform().position();
  BulletWorld& w = *node_->home;
  w.SyncTransforms();
  return w.BodyPosition(*node_);
}

Quaternion Rigidbody::rotation() const {
  if (!node_) return transform().rotation();
  BulletWorld& w = *node_->home;
  w.SyncTransforms();
  return w.BodyRotation(*node_);
}

void Rigidbody::SetPosition(const Vector3& p) {
  if (!node_) {
    transform().SetPosition(p);
    return;
  }
  BulletWorld& w = *node_->home;
  w.SyncTransforms();
  const Quaternion q = w.BodyRotation(*node_);
  // Converts from transform position to centre of mass: p (0, 1, 0) without rotation and com (0,
  // 0.5, 0) put the Bullet body at y 1.5.
  w.TeleportBody(*node_, Pose(p + q * node_->com, q), true);
  // Drops a queued MovePosition target, which would otherwise pull the body away from here.
  node_->hasMovePos = false;
  transform().SetWorldPoseSilently(p, q);
  // Comes after the transform write, so that SyncTransforms does not take that write for an
  // outside edit.
  w.RecordVersions(*node_);
}

void Rigidbody::SetRotation(const Quaternion& rot) {
  const Quaternion q = rot.normalized();
  if (!node_) {
    transform().SetRotation(q);
    return;
  }
  BulletWorld& w = *node_->home;
  w.SyncTransforms();
  // This point stays fixed, so the body turns about its transform's origin and the centre of mass
  // swings around it.
  const Vector3 p = w.BodyPosition(*node_);
  w.TeleportBody(*node_, Pose(p + q * node_->com, q), true);
  node_->hasMoveRot = false;
  transform().SetWorldPoseSilently(p, q);
  w.RecordVersions(*node_);
}

void Rigidbody::MovePosition(const Vector3& p) {
  if (node_ && node_->kinematic) {
    // Only the target is stored, so a second call before the step replaces the first.
    node_->hasMovePos = true;
    node_->movePos = p;
    return;
  }
  SetPosition(p);
}

void Rigidbody::MoveRotation(const Quaternion& q) {
  if (node_ && node_->kinematic) {
    node_->hasMoveRot = true;
    node_->moveRot = q.normalized();
    return;
  }
  SetRotation(q);
}

void Rigidbody::AddForce(const Vector3& f, ForceMode mode) {
  if (!node_ || node_->kinematic) return;
  BodyNode& b = *node_;
  // Modes are summed apart because mass and step length count differently in each.
  switch (mode) {
    case ForceMode::Force: b.force += f; break;
    case ForceMode::Acceleration: b.accel += f; break;
    case ForceMode::Impulse: b.impulse += f; break;
    case ForceMode::VelocityChange: b.velChange += f; break;
  }
  b.pending = true;
  b.rbt->activate(true);
}

void Rigidbody::AddRelativeForce(const Vector3& f, ForceMode mode) { AddForce(rotation() * f, mode); }

void Rigidbody::AddTorque(const Vector3& t, ForceMode mode) {
  if (!node_ || node_->kinematic) return;
  BodyNode& b = *node_;
  switch (mode) {
    case ForceMode::Force: b.torque += t; break;
    case ForceMode::Acceleration: b.angAccel += t; break;
    case ForceMode::Impulse: b.angImpulse += t; break;
    case ForceMode::VelocityChange: b.angVelChange += t; break;
  }
  b.pending = true;
  b.rbt->activate(true);
}

void Rigidbody::AddRelativeTorque(const Vector3& t, ForceMode mode) { AddTorque(rotation() * t, mode); }

void Rigidbody::AddForceAtPosition(const Vector3& f, const Vector3& position, ForceMode mode) {
  if (!node_ || node_->kinematic) return;
  // Also sets pending and wakes the body, which covers the torque sums below.
  AddForce(f, mode);
  // Mass-free modes push as hard as the same change of speed would need.
  const Vector3 r = position - worldCenterOfMass();
  BodyNode& b = *node_;
  const float m = 1.0f / b.invMass;
  switch (mode) {
    case ForceMode::Force: b.torque += Vector3::Cross(r, f); break;
    // f * m turns the acceleration into a force: 3 m/s² on a 2 kg body, one metre off centre at a
    // right angle, adds a torque of 6.
    case ForceMode::Acceleration: b.torque += Vector3::Cross(r, f * m); break;
    case ForceMode::Impulse: b.angImpulse += Vector3::Cross(r, f); break;
    case ForceMode::VelocityChange: b.angImpulse += Vector3::Cross(r, f * m); break;
  }
}

void Rigidbody::AddExplosionForce(float force, const Vector3& centre, float radius, float upwards, ForceMode mode) {
  if (!node_ || node_->kinematic) return;
  const Vector3 com = worldCenterOfMass();
  const float d = Vector3::Distance(com, centre);
  if (radius > 0 && d > radius) return;
  // Linear falloff: force 100, radius 10 and distance 4 give 60. A radius of zero or less means
  // full force at any distance.
  const float magnitude = radius > 0 ? force * (1.0f - d / radius) : force;
  // Lowering the source tilts the push upwards; the falloff above still uses the real centre.
  const Vector3 dir = (com - (centre - Vector3(0, upwards, 0))).normalized();
  if (dir == Vector3::zero) return;
  AddForce(dir * magnitude, mode);
}

bool Rigidbody::IsSleeping() const { return node_ && !node_->kinematic && !node_->rbt->isActive(); }

void Rigidbody::Sleep() {
  if (!node_ || node_->kinematic) return;
  // Speeds are cleared first, so the body reads as still while asleep and wakes at rest.
  node_->rbt->setLinearVelocity(btVector3(0, 0, 0));
  node_->rbt->setAngularVelocity(btVector3(0, 0, 0));
  node_->rbt->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (node_ && !node_->kinematic) node_->rbt->activate(true);
}

}  // namespace engine
