// The Bullet world: its set-up, the callbacks Bullet makes into us, and teardown.
#include "engine/physics/internal/BulletWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Null once the component is gone, even if the node still exists.
BulletWorld* WorldOfNode(const ColliderNode* n) { return n && n->collider ? n->home : nullptr; }

// The collider node behind a wrapper: the leaf shape, or a parent's when the leaf is a triangle.
ColliderNode* NodeOfWrapper(const btCollisionObjectWrapper* w) {
  for (const btCollisionObjectWrapper* p = w; p; p = p->m_parent)
    if (ColliderNode* n = NodeOf(p->getCollisionShape())) return n;
  // No shape up the chain has a node. The carrier can still answer if it has a single collider;
  // with several there is no telling which one was hit.
  if (Carrier* c = CarrierOf(w->getCollisionObject()); c && c->colliders.size() == 1) return c->colliders[0];
  return nullptr;
}

// Bullet calls this for objects flagged for custom material callbacks. It replaces Bullet's
// combined values with those of the two colliders; a side without a node counts as the default
// material.
bool ContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int, const btCollisionObjectWrapper* w1, int,
                  int) {
  const PhysicMaterial& a = MaterialOf(NodeOfWrapper(w0));
  const PhysicMaterial& b = MaterialOf(NodeOfWrapper(w1));
  cp.m_combinedFriction = PhysicMaterial::Combine(a.dynamicFriction, a.frictionCombine, b.dynamicFriction, b.frictionCombine);
  cp.m_combinedRestitution = PhysicMaterial::Combine(a.bounciness, a.bounceCombine, b.bounciness, b.bounceCombine);
  return true;
}

bool ChildPairAllowed(const btCollisionShape* s0, const btCollisionShape* s1) {
  ColliderNode* a = NodeOf(s0);
  ColliderNode* b = NodeOf(s1);
  // A child without a node cannot be judged, so its pair goes through.
  if (!a || !b) return true;
  BulletWorld* w = WorldOfNode(a);
  return !w || w->PairAllowed(*a, *b);
}

struct CoarseFilter : btOverlapFilterCallback {
  BulletWorld* world;
  explicit CoarseFilter(BulletWorld* w) : world(w) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    Carrier* a = CarrierOf(static_cast<btCollisionObject*>(p0->m_clientObject));
    Carrier* b = CarrierOf(static_cast<btCollisionObject*>(p1->m_clientObject));
    // Objects without a carrier never form a pair.
    if (!a || !b) return false;
    return world->CarriersMayCollide(*a, *b);
  }
};

}  // namespace

BulletWorld::BulletWorld(PhysicsWorld& o) : owner(o) {
  config = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
  // Filters are settled in the broadphase: every change that touches them renews the proxies.
  broadphase = std::make_unique<btDbvtBroadphase>();
  solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
  world->setGravity(btVector3(0, 0, 0));  // gravity, damping and forces are applied by us before each step
  // Bullet then refreshes the boxes of active objects only, so one moved while asleep needs its
  // box updated explicitly.
  world->setForceUpdateAllAabbs(false);
  filter = std::make_unique<CoarseFilter>(this);
  world->getPairCache()->setOverlapFilterCallback(filter.get());
  // These hooks are globals shared by all worlds, which is why the callbacks find their world
  // through the node and hold none themselves.
  gContactAddedCallback = ContactAdded;
  gCompoundChildShapePairCallback = ChildPairAllowed;
  gCompoundCompoundChildShapePairCallback = ChildPairAllowed;

  // At the start all layers collide with each other.
  matrix.fill(0xFFFFFFFFu);
  layerNames[0] = "Default";
  layerNames[1] = "TransparentFX";
  layerNames[2] = "Ignore Raycast";
  layerNames[4] = "Water";
  layerNames[5] = "UI";
}

BulletWorld::~BulletWorld() {
  // Components that outlive the world (engine teardown) just lose their records.
  for (JointNode* j : joints) {
    FreeConstraint(*j);
    if (j->joint) j->joint->node_ = nullptr;
    delete j;
  }
  joints.clear();
  for (ColliderNode* n : nodes) {
    if (n->collider) n->collider->node_ = nullptr;
    n->collider = nullptr;
  }
  // Backwards, because Bullet fills a removed object's place with the last one; from the end, no
  // object is skipped.
  for (int i = world->getNumCollisionObjects() - 1; i >= 0; --i) {
    btCollisionObject* co = world->getCollisionObjectArray()[i];
    world->removeCollisionObject(co);
    // The carrier is reached through the object's user pointer, so it must be read before the
    // object is deleted.
    if (Carrier* c = CarrierOf(co)) {
      delete c->compound;
      delete c->empty;
      delete c;
    }
    delete co;
  }
  // Collider shapes are freed only now, after the objects and compounds that pointed to them. A
  // compound does not delete its children.
  for (ColliderNode* n : nodes) {
    FreeShape(*n);
    delete n;
  }
  for (BodyNode* b : bodies) {
    if (b->rb) b->rb->node_ = nullptr;
    delete b;
  }
}

}  // namespace engine
