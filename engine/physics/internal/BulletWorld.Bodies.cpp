// Rigid bodies coming, going and changing kind, shape or mass.
#include "engine/physics/internal/BulletWorld.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

constexpr float kMinMass = 1e-7f;
constexpr float kSleepLinear = 0.1f;   // m/s
constexpr float kSleepAngular = 0.1f;  // rad/s

btMatrix3x3 Diag(const Vector3& d) { return btMatrix3x3(d.x, 0, 0, 0, d.y, 0, 0, 0, d.z); }

}  // namespace

// Puts an empty-shaped Bullet body into the world, moves over the colliders it should own, then
// builds the real shape once at the end. A body that already has a node is left alone.
void BulletWorld::AddBody(Rigidbody& rb) {
  if (rb.node_) return;
  auto* b = new BodyNode();
  b->home = this;
  b->rb = &rb;
  b->tf = &rb.transform();
  b->kinematic = rb.isKinematic_;
  rb.node_ = b;
  Track(rb.transform());
  auto* c = new Carrier();
  c->kind = CarrierKind::Body;
  c->body = b;
  b->carrier = c;
  c->empty = new btEmptyShape();
  btRigidBody::btRigidBodyConstructionInfo info(b->kinematic ? 0 : std::max(rb.mass_, kMinMass), nullptr, c->empty);
  info.m_linearDamping = 0;
  info.m_angularDamping = 0;
  b->rbt = new btRigidBody(info);
  b->rbt->setUserPointer(c);
  b->rbt->setSleepingThresholds(kSleepLinear, kSleepAngular);
  int flags = b->rbt->getCollisionFlags();
  if (b->kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  b->rbt->setCollisionFlags(flags);
  c->co = b->rbt;
  ForgetContactGate(*c);
  bodies.push_back(b);

  // Take over the colliders below that have no nearer body.
  std::vector<ColliderNode*> mine;
  std::vector<const Transform*> stack{&rb.transform()};
  // Walks down the tree and skips the whole branch under another live body, whose colliders are
  // its own. A Rigidbody without a node does not stop the walk.
  while (!stack.empty()) {
    const Transform* t = stack.back();
    stack.pop_back();
    bool nearerBody = false;
    if (t != &rb.transform())
      for (auto& comp : t->gameObject().components())
        if (auto* other = dynamic_cast<Rigidbody*>(comp.get()); other && other->node_) nearerBody = true;
    if (nearerBody) continue;
    for (auto& comp : t->gameObject().components())
      if (auto* col = dynamic_cast<Collider*>(comp.get()); col && col->node_) mine.push_back(col->node_);
    for (const Transform* ch : t->childrenRaw()) stack.push_back(ch);
  }
  // The walk pops the last child first; sorting by seq makes the attach order independent of the
  // tree's layout.
  std::sort(mine.begin(), mine.end(), [](ColliderNode* x, ColliderNode* y) { return x->seq < y->seq; });
  b->com = Vector3::zero;
  // Placed before addRigidBody, so the body does not enter the world at the origin.
  TeleportBody(*b, BodyPoseFromTransform(*b), false);
  world->addRigidBody(b->rbt, -1, -1);
  // Bullet marks a zero-mass body as sleeping when it is added, so this has to follow the add.
  if (b->kinematic) b->rbt->setActivationState(DISABLE_DEACTIVATION);
  // Held while colliders move over, so the shape is built once by RebuildBodyShape below instead
  // of for each collider.
  batching = true;
  for (ColliderNode* n : mine) {
    Detach(*n);
    // The body is set just for BuildShape, since a mesh takes a different shape depending on the
    // kind of body, and cleared again before Attach makes the real link.
    n->body = b;
    BuildShape(*n);
    n->body = nullptr;
    Attach(*n, b);
  }
  batching = false;
  RebuildBodyShape(*b);
  BodySettingsChanged(*b);
  // Restored after the rebuild, which would otherwise add the effect of the spin to the stored
  // velocity.
  b->rbt->setLinearVelocity(ToBt(rb.velocity_));
  b->rbt->setAngularVelocity(ToBt(rb.angularVelocity_));
  b->curPose = b->prevPose = b->rbt->getWorldTransform();
  b->syncedVersion = rb.transform().poseVersion();
  b->interpolated = rb.interpolation_ != RigidbodyInterpolation::None;
  JointsNeedRebuild(rb);
}

void BulletWorld::RemoveBody(Rigidbody& rb) {
  BodyNode* b = rb.node_;
  if (!b) return;
  // Kept in the component so that a later AddBody resumes at the same speed; kinematic bodies are
  // stored at rest.
  rb.velocity_ = FromBt(b->rbt->getLinearVelocity());
  rb.angularVelocity_ = FromBt(b->rbt->getAngularVelocity());
  if (b->kinematic) rb.velocity_ = rb.angularVelocity_ = Vector3::zero;
  InvalidateJointsOf(*b);
  // Its colliders go to the next body up, or become static.
  std::vector<ColliderNode*> attached = b->colliders;
  rb.node_ = nullptr;  // so FindBodyFor skips this body
  // Works on the copy, because detaching changes the body's own list.
  for (ColliderNode* n : attached) Detach(*n);
  RemoveCarrierFromWorld(*b->carrier);
  for (ColliderNode* n : attached) {
    BodyNode* next = FindBodyFor(*n->collider);
    n->body = next;
    BuildShape(*n);
    n->body = nullptr;
    Attach(*n, next);
    n->syncedVersion = n->collider->transform().poseVersion();
  }
  bodies.erase(std::remove(bodies.begin(), bodies.end(), b), bodies.end());
  // Bullet does not free the shapes a body uses, so both are deleted here, once the carrier has
  // left the world.
  delete b->carrier->compound;
  delete b->carrier->empty;
  delete b->carrier;
  delete b->rbt;
  delete b;
}

// Builds the collision shape around a freshly computed centre of mass while the transform frame
// stays in place. The frame and old centre are read first because UpdateMassProperties overwrites
// b.com, and the old compound is deleted only after the body has its new shape.
void BulletWorld::RebuildBodyShape(BodyNode& b) {
  Carrier& c = *b.carrier;
  const bool inWorld = b.rbt->getBroadphaseHandle() != nullptr;
  // Keep the physics pose of the body's transform frame across the centre-of-mass change.
  const btTransform bodyFrame = b.rbt->getWorldTransform() * Pose(-b.com, Quaternion::identity);
  const Vector3 oldCom = b.com;
  // Leaving the world drops the broadphase proxy and contact pairs made for the old shape.
  if (inWorld) world->removeRigidBody(b.rbt);
  UpdateMassProperties(b);
  btCompoundShape* old = c.compound;
  c.compound = nullptr;
  auto& solids = c.colliders;
  std::sort(solids.begin(), solids.end(), [](ColliderNode* x, ColliderNode* y) { return x->seq < y->seq; });
  const Rigidbody& rb = *b.rb;
  bool direct = false;
  // A lone box, sphere or capsule has its centre at the body's origin and can be used without a
  // compound. A centre of mass set by hand would need an offset, which rules this out.
  if (solids.size() == 1 && !rb.comSet_) {
    const ColliderNode& n = *solids[0];
    const btQuaternion r = n.rel.getRotation();
    // A quaternion w of 1 or -1 both mean no rotation, hence the double fabs.
    direct = (n.family == ShapeFamily::Box || n.family == ShapeFamily::Sphere || n.family == ShapeFamily::Capsule) &&
             std::fabs(std::fabs(r.w()) - 1.0f) < 1e-6f;
  }
  if (solids.empty()) {
    b.rbt->setCollisionShape(c.empty);
  } else if (direct) {
    solids[0]->childIndex = -1;
    b.rbt->setCollisionShape(solids[0]->shape);
  } else {
    c.compound = new btCompoundShape(solids.size() > 8);
    for (std::size_t i = 0; i < solids.size(); ++i) {
      solids[i]->childIndex = static_cast<int>(i);
      // Children are placed relative to the centre of mass: a collider at x 2 with the centre at x
      // 0.5 sits at 1.5.
      c.compound->addChildShape(Pose(-b.com, Quaternion::identity) * solids[i]->rel, solids[i]->shape);
    }
    b.rbt->setCollisionShape(c.compound);
  }
  delete old;
  RecomputeCarrierLayers(c);
  RefreshMaterialCallback(c);
  ForgetContactGate(c);
  const btTransform pose = bodyFrame * Pose(b.com, Quaternion::identity);
  // The centre moved inside the body: its velocity picks up the spin about the old centre.
  const btVector3 w = b.rbt->getAngularVelocity();
  const btVector3 shift = pose.getOrigin() - b.rbt->getWorldTransform().getOrigin();
  // For example, spin (0, 0, 2) and a shift of (0.5, 0, 0) add (0, 1, 0).
  b.rbt->setLinearVelocity(b.rbt->getLinearVelocity() + w.cross(shift));
  b.rbt->setWorldTransform(pose);
  b.rbt->setInterpolationWorldTransform(pose);
  b.rbt->updateInertiaTensor();
  if (inWorld) {
    world->addRigidBody(b.rbt, -1, -1);
    if (b.kinematic) b.rbt->setActivationState(DISABLE_DEACTIVATION);
    b.rbt->activate(true);
  }
  b.curPose = b.prevPose = pose;
  CarrierMoved(c);  // new shape, new box
  UpdateSatellites(b, true);
  if (oldCom != b.com) InvalidateJointsOf(b);  // joint frames sit in the centre-of-mass frame
}

// Shares the mass out by volume, as if all parts had one density. Volumes 1 at x 0 and 3 at x 4
// put the centre at x 3, and a mass of 8 splits into 2 and 6.
void BulletWorld::UpdateMassProperties(BodyNode& b) {
  const Rigidbody& rb = *b.rb;
  const float mass = std::max(rb.mass_, kMinMass);
  float total = 0;
  Vector3 weighted;
  struct Part {
    MassShape m;
    const ColliderNode* n;
    Vector3 c;
  };
  std::vector<Part> parts;
  for (const ColliderNode* n : b.carrier->colliders) {
    MassShape m = MassOf(*n);
    // Parts without volume carry no mass. If none has any, the inertia starts from one on each
    // axis and the centre is zero unless set.
    if (m.volume <= 0) continue;
    const Vector3 c = FromBt(n->rel * ToBt(m.centroid));
    parts.push_back({m, n, c});
    total += m.volume;
    weighted += c * m.volume;
  }
  b.com = rb.comSet_ ? rb.com_ : (total > 0 ? weighted / total : Vector3::zero);
  Vector3 inertia = Vector3::one;
  if (total > 0) {
    btMatrix3x3 sum(0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (const Part& p : parts) {
      const float m = mass * p.m.volume / total;
      const btMatrix3x3 R(p.n->rel.getBasis());
      // The part's inertia is per unit of mass, hence the factor m; R and its transpose turn it
      // from the shape's axes to the body's.
      btMatrix3x3 local = R * Diag(p.m.inertia * m) * R.transpose();
      const Vector3 d = p.c - b.com;
      const float d2 = d.sqrMagnitude();
      // Parallel axis theorem: moves the inertia from the part's centroid to the body's centre.
      // Mass 2 at d (3, 0, 0) adds nothing about x and 18 about y and z.
      local += btMatrix3x3(m * (d2 - d.x * d.x), -m * d.x * d.y, -m * d.x * d.z, -m * d.y * d.x, m * (d2 - d.y * d.y),
                           -m * d.y * d.z, -m * d.z * d.x, -m * d.z * d.y, m * (d2 - d.z * d.z));
      sum += local;
    }
    // setMassProps takes one value per axis, so only the diagonal is kept.
    inertia = Vector3(sum[0][0], sum[1][1], sum[2][2]);
  }
  // Bullet reads an inertia of zero as an axis that cannot turn, so each axis gets a small
  // positive minimum.
  const float floor = 1e-6f * mass;
  inertia = Vector3(std::max(inertia.x, floor), std::max(inertia.y, floor), std::max(inertia.z, floor));
  b.inertia = inertia;
  b.invMass = 1.0f / mass;
  if (b.kinematic) b.rbt->setMassProps(0, btVector3(0, 0, 0));
  else b.rbt->setMassProps(mass, ToBt(inertia));
  b.rbt->updateInertiaTensor();
}

void BulletWorld::MassChanged(BodyNode& b) {
  const btVector3 v = b.rbt->getLinearVelocity(), w = b.rbt->getAngularVelocity();
  RebuildBodyShape(b);
  // Undoes the velocity change RebuildBodyShape makes for a shifted centre, so editing the centre
  // of mass leaves the reported velocity as it was.
  b.rbt->setLinearVelocity(v);
  b.rbt->setAngularVelocity(w);
}

void BulletWorld::BodyTypeChanged(BodyNode& b) {
  const bool kinematic = b.rb->isKinematic_;
  if (kinematic == b.kinematic) return;
  world->removeRigidBody(b.rbt);
  b.kinematic = kinematic;
  int flags = b.rbt->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  b.rbt->setCollisionFlags(flags);
  b.rbt->setLinearVelocity(btVector3(0, 0, 0));
  b.rbt->setAngularVelocity(btVector3(0, 0, 0));
  // Forces and moves gathered for the old kind must not act on the new one.
  b.force = b.accel = b.impulse = b.velChange = Vector3::zero;
  b.torque = b.angAccel = b.angImpulse = b.angVelChange = Vector3::zero;
  b.pending = false;
  b.hasMovePos = b.hasMoveRot = false;
  b.kinVelocity = b.kinAngular = Vector3::zero;
  world->addRigidBody(b.rbt, -1, -1);
  // Bullet's setActivationState does not take a body out of DISABLE_DEACTIVATION, so turning
  // dynamic again needs the forced call.
  b.rbt->forceActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  b.rbt->activate(true);
  // Meshes switch between triangle soups and hulls; filters see the new kind.
  std::vector<ColliderNode*> attached = b.colliders;
  // Runs once b.kinematic holds the new kind, and on a copy, as rebuilding a collider may relink
  // it in b.colliders.
  for (ColliderNode* n : attached)
    if (n->mesh) RebuildCollider(*n);
  RebuildBodyShape(b);
  BodySettingsChanged(b);
  RefreshFilter(*b.carrier);
  // Colliders of this body that sit on another carrier have a filter of their own to refresh.
  for (ColliderNode* n : b.colliders)
    if (n->carrier && n->carrier != b.carrier) RefreshFilter(*n->carrier);
}

void BulletWorld::BodySettingsChanged(BodyNode& b) {
  const Rigidbody& rb = *b.rb;
  const int c = static_cast<int>(rb.constraints_);
  // A factor of 0 freezes an axis and 1 leaves it free: constraints of 6 (2 + 4) give (0, 0, 1).
  b.rbt->setLinearFactor(btVector3((c & 2) ? 0 : 1, (c & 4) ? 0 : 1, (c & 8) ? 0 : 1));
  b.rbt->setAngularFactor(btVector3((c & 16) ? 0 : 1, (c & 32) ? 0 : 1, (c & 64) ? 0 : 1));
  if (rb.detection_ != CollisionDetectionMode::Discrete && !b.carrier->colliders.empty()) {
    btVector3 lo, hi;
    // The identity pose measures the box in the body's own axes, so the result does not depend on
    // how it is turned.
    b.rbt->getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 ext = (hi - lo) * 0.5f;
    const float smallest = std::min({ext.x(), ext.y(), ext.z()});
    // A 2 x 1 x 4 box has half extents 1, 0.5 and 2, so both values become 0.25 and sweeping
    // starts when a step moves it further than that.
    b.rbt->setCcdMotionThreshold(smallest * 0.5f);
    b.rbt->setCcdSweptSphereRadius(smallest * 0.5f);
  } else {
    // A threshold of zero switches Bullet's continuous detection off.
    b.rbt->setCcdMotionThreshold(0);
    b.rbt->setCcdSweptSphereRadius(0);
  }
  b.interpolated = rb.interpolation_ != RigidbodyInterpolation::None;
}

}  // namespace engine
