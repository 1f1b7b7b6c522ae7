// Which colliders may touch, and waking the bodies around a change.
#include "engine/physics/internal/BulletWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

bool BulletWorld::Ignored(const ColliderNode& a, const ColliderNode& b) const {
  const auto& list = a.ignored.size() <= b.ignored.size() ? a.ignored : b.ignored;
  const ColliderNode* other = a.ignored.size() <= b.ignored.size() ? &b : &a;
  return std::find(list.begin(), list.end(), other) != list.end();
}

bool BulletWorld::PairAllowed(const ColliderNode& a, const ColliderNode& b) const {
  if (!a.body && !b.body) return false;
  if (a.body == b.body) return false;
  if (!LayersCollide(a.layer, b.layer)) return false;
  if (Ignored(a, b)) return false;
  if (!a.trigger && !b.trigger) {
    const bool dynamicA = a.body && !a.body->kinematic, dynamicB = b.body && !b.body->kinematic;
    if (!dynamicA && !dynamicB) return false;
  }
  return true;
}

bool BulletWorld::CarriersMayCollide(const Carrier& a, const Carrier& b) const {
  if (!a.body && !b.body) return false;
  if (a.body == b.body) return false;
  if (a.colliders.empty() || b.colliders.empty()) return false;
  if (!(a.layerBits & b.collidesWith)) return false;
  if (!a.anyTrigger && !b.anyTrigger) {
    const bool dynamicA = a.kind == CarrierKind::Body && !a.body->kinematic;
    const bool dynamicB = b.kind == CarrierKind::Body && !b.body->kinematic;
    if (!dynamicA && !dynamicB) return false;
  }
  if (a.colliders.size() == 1 && b.colliders.size() == 1) return PairAllowed(*a.colliders[0], *b.colliders[0]);
  return true;
}

void BulletWorld::RecomputeCarrierLayers(Carrier& c) {
  c.layerBits = 0;
  c.collidesWith = 0;
  c.anyTrigger = false;
  for (ColliderNode* n : c.colliders) {
    c.layerBits |= 1u << n->layer;
    c.collidesWith |= matrix[n->layer];
    c.anyTrigger |= n->trigger;
  }
}

namespace {

// Bullet multiplies the frictions and bounces of the two sides unless one side asks for our
// material callback. Colliders without a material of their own skip the callback (it runs for
// every contact point of every step) with a friction whose square is the default friction, as
// long as that comes out exact.
float DefaultFrictionRoot() {
  const PhysicMaterial d;
  const float root = std::sqrt(d.dynamicFriction);
  const float combined = PhysicMaterial::Combine(d.dynamicFriction, d.frictionCombine, d.dynamicFriction, d.frictionCombine);
  const float bounce = PhysicMaterial::Combine(d.bounciness, d.bounceCombine, d.bounciness, d.bounceCombine);
  return root * root == combined && d.bounciness * d.bounciness == bounce ? root : -1.0f;
}

}  // namespace

void BulletWorld::RefreshMaterialCallback(Carrier& c) {
  static const float root = DefaultFrictionRoot();
  bool own = root < 0;
  for (const ColliderNode* n : c.colliders) own |= n->material != nullptr;
  int flags = c.co->getCollisionFlags() & ~btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (own) {
    flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  } else {
    c.co->setFriction(root);
    c.co->setRestitution(PhysicMaterial().bounciness);
  }
  c.co->setCollisionFlags(flags);
}

void BulletWorld::MaterialChanged(ColliderNode& n) {
  if (n.carrier) RefreshMaterialCallback(*n.carrier);
}

void BulletWorld::RefreshFilter(Carrier& c) {
  // A new proxy is filtered afresh; old pairs and what they remember go with the old one.
  if (c.co && c.co->getBroadphaseHandle()) world->refreshBroadphaseProxy(c.co);
  WakeAround(*c.co);
}

void BulletWorld::RefreshAllFilters() {
  for (BodyNode* b : bodies) {
    RecomputeCarrierLayers(*b->carrier);
    for (ColliderNode* n : b->colliders)
      if (n->carrier && n->carrier != b->carrier) RecomputeCarrierLayers(*n->carrier);
    RefreshFilter(*b->carrier);
    for (ColliderNode* n : b->colliders)
      if (n->carrier && n->carrier != b->carrier) RefreshFilter(*n->carrier);
  }
  for (int i = 0; i < world->getNumCollisionObjects(); ++i)
    if (Carrier* c = CarrierOf(world->getCollisionObjectArray()[i]); c && c->kind == CarrierKind::Static)
      RecomputeCarrierLayers(*c);
}

// Transforms stay watched once seen: a stale report costs one look at the components, and the
// watch is what tells us when a transform in the dirty list is freed.
void BulletWorld::Track(Transform& t) { t.SetWatched(kWatchPhysics); }

void BulletWorld::WakeAround(const btVector3& lo, const btVector3& hi) {
  const btVector3 pad(0.05f, 0.05f, 0.05f);
  if (bodyTreeDirty) {
    // Bodies came or went: the broadphase knows them all.
    struct Waker : btBroadphaseAabbCallback {
      bool process(const btBroadphaseProxy* p) override {
        auto* co = static_cast<btCollisionObject*>(p->m_clientObject);
        if (Carrier* c = CarrierOf(co); c && c->kind == CarrierKind::Body && !c->body->kinematic) co->activate(true);
        return true;
      }
    } waker;
    broadphase->aabbTest(lo - pad, hi + pad, waker);
    return;
  }
  // The body tree holds only what can be woken, and is cheaper to ask than the broadphase with
  // the whole town in it. Its boxes are the shapes' own: grown by what the broadphase adds to
  // its boxes, the reach stays the same.
  RefreshBodyTree();
  const float grow = 0.05f + 0.05f + 2 * gContactBreakingThreshold;
  const float l[3] = {lo.x() - grow, lo.y() - grow, lo.z() - grow}, u[3] = {hi.x() + grow, hi.y() + grow, hi.z() + grow};
  bodyTree.Box(l, u, [](void* p) {
    auto* c = static_cast<Carrier*>(p);
    if (c->kind == CarrierKind::Body && !c->body->kinematic) c->co->activate(true);
  });
}

void BulletWorld::WakeAround(const btCollisionObject& co) {
  const btBroadphaseProxy* p = co.getBroadphaseHandle();
  if (!p) return;
  if (co.isStaticObject()) {
    WakeAround(p->m_aabbMin, p->m_aabbMax);
    return;
  }
  // A moving one's broadphase box may be a step old: its shape where it is, grown as Bullet grows it.
  btVector3 lo, hi;
  co.getCollisionShape()->getAabb(co.getWorldTransform(), lo, hi);
  const btVector3 grow(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
  WakeAround(lo - grow, hi + grow);
}

}  // namespace engine
