// Frames between transforms and Bullet, and pushing moved transforms into physics.
#include "engine/core/FrameProfile.h"
#include "engine/physics/internal/BulletWorld.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

btTransform BulletWorld::ColliderFrame(const ColliderNode& n, const Transform& t) const {
  const Quaternion q = t.rotation();
  return Pose(t.position() + q * n.centerOffset, q);
}

btTransform BulletWorld::BodyPoseFromTransform(const BodyNode& b) const {
  const Transform& t = *b.tf;
  const Quaternion q = t.rotation();
  return Pose(t.position() + q * b.com, q);
}

btTransform BulletWorld::WorldFrame(const ColliderNode& n) const {
  if (!n.carrier) {
    if (n.body) return n.body->rbt->getWorldTransform() * Pose(-n.body->com, Quaternion::identity) * n.rel;
    return ColliderFrame(n, n.collider->transform());
  }
  if (n.carrier->kind == CarrierKind::Static) return n.world;
  if (n.carrier->kind != CarrierKind::Body) return n.carrier->co->getWorldTransform();
  const btTransform& bt = n.carrier->co->getWorldTransform();
  if (n.childIndex < 0 || !n.carrier->compound) return bt;
  return bt * n.carrier->compound->getChildTransform(n.childIndex);
}

Vector3 BulletWorld::BodyPosition(const BodyNode& b) const {
  const btTransform& p = b.rbt->getWorldTransform();
  return FromBt(p.getOrigin()) - FromBt(p.getRotation()) * b.com;
}

Quaternion BulletWorld::BodyRotation(const BodyNode& b) const { return FromBt(b.rbt->getWorldTransform().getRotation()); }

void BulletWorld::TeleportBody(BodyNode& b, const btTransform& pose, bool) {
  b.rbt->setWorldTransform(pose);
  b.rbt->setInterpolationWorldTransform(pose);
  b.rbt->updateInertiaTensor();
  b.curPose = b.prevPose = pose;
  if (b.rbt->getBroadphaseHandle()) {
    BroadphaseBoxLater(*b.carrier);
    if (!b.kinematic) b.rbt->activate(true);
    WakeAround(*b.rbt);
  }
  CarrierMoved(*b.carrier);
  UpdateSatellites(b, true);
}

void BulletWorld::UpdateSatellites(BodyNode& b, bool teleport) {
  const btTransform frame = b.rbt->getWorldTransform() * Pose(-b.com, Quaternion::identity);
  for (ColliderNode* n : b.colliders) {
    if (!n->carrier || n->carrier->kind != CarrierKind::Satellite) continue;
    auto* co = static_cast<btRigidBody*>(n->carrier->co);
    const btTransform w = frame * n->rel;
    co->setWorldTransform(w);
    if (teleport) co->setInterpolationWorldTransform(w);
    if (co->getBroadphaseHandle()) BroadphaseBoxLater(*n->carrier);
    CarrierMoved(*n->carrier);
  }
}

void BulletWorld::BroadphaseBoxLater(Carrier& c) {
  if (c.boxPending) return;
  c.boxPending = true;
  pendingBoxes.push_back(&c);
}

void BulletWorld::UpdatePendingBoxes() {
  // Bullet renews the boxes of whatever is awake as it steps; the rest are done here.
  for (Carrier* c : pendingBoxes) {
    c->boxPending = false;
    if (c->co->getBroadphaseHandle() && !c->co->isActive()) world->updateSingleAabb(c->co);
  }
  pendingBoxes.clear();
}

void BulletWorld::RecordVersions(BodyNode& b) {
  b.syncedVersion = b.tf->poseVersion();
  for (ColliderNode* n : b.colliders)
    n->syncedVersion = n->onBodyObject ? b.syncedVersion : n->collider->transform().poseVersion();
}

void BulletWorld::SyncTransforms() {
  if (dirty.empty()) return;
  FrameProfile::Probe probe("physics", "sync transforms");
  std::vector<Transform*> list;
  list.swap(syncSpare);  // a nested call finds no spare and makes its own
  while (!dirty.empty()) {
    list.clear();
    list.swap(dirty);
    // Bodies first, so their colliders see where they are.
    for (Transform* t : list) t->ClearReported(kWatchPhysics);
    for (Transform* t : list)
      for (auto& comp : t->gameObject().components())
        if (auto* rb = PartAs<Rigidbody>(comp.get()); rb && rb->node_) SyncBody(*rb->node_);
    for (Transform* t : list)
      for (auto& comp : t->gameObject().components())
        if (auto* c = PartAs<Collider>(comp.get()); c && c->node_) SyncCollider(*c->node_);
  }
  list.clear();
  syncSpare.swap(list);
}

void BulletWorld::SyncBody(BodyNode& b) {
  const Transform& t = *b.tf;
  if (t.poseVersion() == b.syncedVersion) return;
  b.syncedVersion = t.poseVersion();
  TeleportBody(b, BodyPoseFromTransform(b), true);
  b.hasMovePos = b.hasMoveRot = false;
}

void BulletWorld::SyncCollider(ColliderNode& n) {
  Transform& t = n.collider->transform();
  if (t.poseVersion() == n.syncedVersion) return;
  n.syncedVersion = t.poseVersion();
  // On its body's object it moved with the body, which has just been synced.
  if (n.onBodyObject && n.body && n.body->syncedVersion == n.syncedVersion && t.lossyScale() == n.scale) return;
  BodyNode* want = FindBodyFor(*n.collider);
  if (want != n.body || t.lossyScale() != n.scale) {
    // Moved under another body, or resized by a scale change.
    Detach(n);
    n.body = want;
    BuildShape(n);
    n.body = nullptr;
    Attach(n, want);
    n.syncedVersion = t.poseVersion();
    return;
  }
  if (!n.shape) {
    if (n.body) {
      const Transform& bt = n.body->rb->transform();
      n.rel = Pose(bt.position(), bt.rotation()).inverse() * ColliderFrame(n, t);
    }
    return;
  }
  if (!n.body) {
    const btTransform w = ColliderFrame(n, t);
    btCollisionObject* co = n.carrier->co;
    WakeAround(*co);
    co->setWorldTransform(w);
    world->updateSingleAabb(co);
    WakeAround(*co);
    LoosenStatic(*n.carrier);
    return;
  }
  const Transform& bt = n.body->rb->transform();
  const btTransform rel = Pose(bt.position(), bt.rotation()).inverse() * ColliderFrame(n, t);
  const bool same = (rel.getOrigin() - n.rel.getOrigin()).length2() < 1e-12f &&
                    std::fabs(std::fabs(rel.getRotation().dot(n.rel.getRotation())) - 1.0f) < 1e-7f;
  if (same) return;
  n.rel = rel;
  if (n.carrier->kind == CarrierKind::Satellite) UpdateSatellites(*n.body, true);
  else RebuildBodyShape(*n.body);
}

}  // namespace engine
