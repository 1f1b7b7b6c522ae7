// Which colliders may touch, and waking the bodies around a change.
#include "engine/physics/internal/BulletWorld.h"

#include <algorithm>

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
  struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* p) override {
      auto* co = static_cast<btCollisionObject*>(p->m_clientObject);
      if (Carrier* c = CarrierOf(co); c && c->kind == CarrierKind::Body && !c->body->kinematic) co->activate(true);
      return true;
    }
  } waker;
  const btVector3 pad(0.05f, 0.05f, 0.05f);
  broadphase->aabbTest(lo - pad, hi + pad, waker);
}

void BulletWorld::WakeAround(const btCollisionObject& co) {
  if (!co.getBroadphaseHandle()) return;
  WakeAround(co.getBroadphaseHandle()->m_aabbMin, co.getBroadphaseHandle()->m_aabbMax);
}

}  // namespace engine
