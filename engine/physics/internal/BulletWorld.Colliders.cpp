// Colliders coming, going and changing; the carriers that put them in Bullet; the query trees.
#include "engine/core/FrameProfile.h"
#include "engine/physics/internal/BulletWorld.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

// Walks from the collider's own transform up through its parents and takes the nearest Rigidbody
// that already has a node. One without a node is passed over, so a farther ancestor may answer
// instead. Null means the collider stands alone as a static.
BodyNode* BulletWorld::FindBodyFor(Collider& c) const {
  for (const Transform* t = &c.transform(); t; t = t->parentRaw())
    for (auto& comp : t->gameObject().components())
      if (auto* rb = PartAs<Rigidbody>(comp.get()); rb && rb->node_) return rb->node_;
  return nullptr;
}

// Layer bits and material flags are filled in before Bullet gets the object, because
// CarriersMayCollide judges new pairs by them.
void BulletWorld::AddCarrierToWorld(Carrier& c) {
  RecomputeCarrierLayers(c);
  RefreshMaterialCallback(c);
  if (c.kind == CarrierKind::Static) {
    // Every group and mask bit is set, so Bullet's own group test turns no pair away and the layer
    // matrix decides.
    world->addCollisionObject(c.co, -1, -1);
    c.co->setActivationState(ISLAND_SLEEPING);
    LoosenStatic(c);
    world->updateSingleAabb(c.co);
  } else {
    world->addRigidBody(static_cast<btRigidBody*>(c.co), -1, -1);
    if (c.kind == CarrierKind::Satellite || c.body->kinematic) c.co->setActivationState(DISABLE_DEACTIVATION);
    bodyTreeDirty = true;
  }
  // Waking comes last because WakeAround finds nothing to do for an object that has no broadphase
  // proxy yet.
  WakeAround(*c.co);
}

// The pending list holds bare pointers and Detach deletes the carrier right after this call, so
// the entry goes even when the carrier never reached the world.
void BulletWorld::RemoveCarrierFromWorld(Carrier& c) {
  if (c.boxPending) {
    c.boxPending = false;
    pendingBoxes.erase(std::remove(pendingBoxes.begin(), pendingBoxes.end(), &c), pendingBoxes.end());
  }
  if (!c.co->getBroadphaseHandle()) return;
  // This must come before the removal: WakeAround reads the proxy, which is gone afterwards, and
  // bodies resting here would sleep on in mid-air.
  WakeAround(*c.co);
  if (c.kind == CarrierKind::Static) {
    ForgetStatic(c);
    world->removeCollisionObject(c.co);
  } else {
    world->removeRigidBody(static_cast<btRigidBody*>(c.co));
    bodyTreeDirty = true;
  }
}

// Takes a static out of the tree and onto the loose list until the next tree build. Its slot is
// blanked, not erased, since every other static's treeSlot is an index into the same array. The
// loose flag keeps it from being listed twice.
void BulletWorld::LoosenStatic(Carrier& c) {
  c.colliders[0]->world = c.co->getWorldTransform();
  if (c.treeSlot >= 0) {
    staticTree.items()[static_cast<std::size_t>(c.treeSlot)].ptr = nullptr;
    c.treeSlot = -1;
  }
  if (!c.loose) {
    c.loose = true;
    looseStatics.push_back(&c);
  }
}

// Both the tree and the loose list hold bare pointers, so this has to run before the carrier or
// its collider node is deleted.
void BulletWorld::ForgetStatic(Carrier& c) {
  if (c.treeSlot >= 0) {
    staticTree.items()[static_cast<std::size_t>(c.treeSlot)].ptr = nullptr;
    c.treeSlot = -1;
  }
  if (c.loose) {
    looseStatics.erase(std::remove(looseStatics.begin(), looseStatics.end(), &c), looseStatics.end());
    c.loose = false;
  }
}

namespace {

// Steps between rebuilds of the body tree; refits in between keep it true but let it loosen as
// bodies pass one another.
constexpr int kRefitsPerBuild = 10;

// Needs a carrier that is in the world, since the box is read from its broadphase proxy. The
// second argument is what a query gets back: for statics the collider node.
QueryTree::Item TreeItem(Carrier* c, void* filed) {
  const btBroadphaseProxy* p = c->co->getBroadphaseHandle();
  return QueryTree::Item{{p->m_aabbMin.x(), p->m_aabbMin.y(), p->m_aabbMin.z()},
                         {p->m_aabbMax.x(), p->m_aabbMax.y(), p->m_aabbMax.z()},
                         filed};
}

// A body's or follower's box where it is now.
void ShapeBox(const Carrier& c, QueryTree::Item& it) {
  btVector3 lo, hi;
  c.co->getCollisionShape()->getAabb(c.co->getWorldTransform(), lo, hi);
  it.lo[0] = lo.x(), it.lo[1] = lo.y(), it.lo[2] = lo.z();
  it.hi[0] = hi.x(), it.hi[1] = hi.y(), it.hi[2] = hi.z();
}

}  // namespace

void BulletWorld::CarrierMoved(Carrier& c) {
  if (bodyTreeDirty) return;
  if (c.treeSlot < 0) {
    // Not filed yet (a body's first solid): the rebuild files it. A body with nothing to hit
    // stays out.
    if (!c.colliders.empty() && c.co->getBroadphaseHandle()) bodyTreeDirty = true;
    return;
  }
  // A mark equal to the epoch means the carrier is already listed. With the epoch at 7, the first
  // move marks it 7 and lists it, and a second returns here; the refresh then moves the epoch to
  // 8, so the old mark no longer counts.
  if (c.movedMark == treeEpoch) return;
  c.movedMark = treeEpoch;
  movedCarriers.push_back(&c);
}

void BulletWorld::EnsureQueryTrees() {
  queried = true;
  RefreshQueryTrees();
}

void BulletWorld::RefreshQueryTrees() {
  RefreshStaticTree();
  RefreshBodyTree();
}

// Loose statics gather until there are more than 32 or more than an eighth of the tree, whichever
// is larger. A tree of 80 is rebuilt at the 33rd loose one, a tree of 800 at the 101st.
void BulletWorld::RefreshStaticTree() {
  // Statics are filed by their one collider node, so a query touches nothing else of theirs.
  if (looseStatics.size() > std::max<std::size_t>(32, staticTree.size() / 8)) {
    FrameProfile::Probe probe("physics", "static tree build");
    treeScratch.clear();
    for (QueryTree::Item& it : staticTree.items())
      if (it.ptr) treeScratch.push_back(it);
    for (Carrier* c : looseStatics) {
      c->loose = false;
      treeScratch.push_back(TreeItem(c, c->colliders[0]));
    }
    looseStatics.clear();
    staticTree.Build(treeScratch);
    // Slots are read back from the tree after the build, so each treeSlot matches the order the
    // items have now.
    auto& items = staticTree.items();
    for (std::size_t i = 0; i < items.size(); ++i)
      static_cast<ColliderNode*>(items[i].ptr)->carrier->treeSlot = static_cast<int>(i);
  }
}

// Rebuilds the tree when carriers came or went, refits every box when all are stale, and otherwise
// refits just the listed ones. Only stale refreshes are counted: nine after a build refit, and the
// tenth rebuilds.
void BulletWorld::RefreshBodyTree() {
  if (bodyBoxesStale && ++refitsSinceBuild >= kRefitsPerBuild) bodyTreeDirty = true;
  if (bodyTreeDirty) {
    FrameProfile::Probe probe("physics", "body tree build");
    bodyTreeDirty = bodyBoxesStale = false;
    refitsSinceBuild = 0;
    // The moved list may name carriers gone since: a new epoch drops it without reading them.
    movedCarriers.clear();
    ++treeEpoch;
    treeScratch.clear();
    auto file = [&](Carrier* c) {
      // Cleared first, so a carrier that is out of the world doesn't keep a slot from the former
      // tree.
      c->treeSlot = -1;
      if (!c->co->getBroadphaseHandle()) return;
      treeScratch.push_back({{}, {}, c});
      ShapeBox(*c, treeScratch.back());
    };
    for (BodyNode* b : bodies) {
      if (b->carrier->colliders.empty()) b->carrier->treeSlot = -1;
      else file(b->carrier);
      for (ColliderNode* n : b->colliders)
        if (n->carrier && n->carrier != b->carrier) file(n->carrier);
    }
    bodyTree.Build(treeScratch);
    auto& items = bodyTree.items();
    for (std::size_t i = 0; i < items.size(); ++i) static_cast<Carrier*>(items[i].ptr)->treeSlot = static_cast<int>(i);
    return;
  }
  // Nothing came or went since the build, so every carrier filed or listed is still there.
  FrameProfile::Probe probe("physics", "body tree refit");
  if (bodyBoxesStale) {
    bodyBoxesStale = false;
    for (QueryTree::Item& it : bodyTree.items()) ShapeBox(*static_cast<Carrier*>(it.ptr), it);
    bodyTree.RefitAll();
  } else {
    for (Carrier* c : movedCarriers) {
      QueryTree::Item box;
      ShapeBox(*c, box);
      bodyTree.Refit(static_cast<std::size_t>(c->treeSlot), box.lo, box.hi);
    }
  }
  movedCarriers.clear();
  ++treeEpoch;
}

void BulletWorld::AddCollider(Collider& c) {
  if (c.node_) return;
  auto* n = new ColliderNode();
  n->home = this;
  n->collider = &c;
  n->seq = c.creationSequence();
  n->layer = c.gameObject().layer();
  n->trigger = c.isTrigger();
  n->wheel = dynamic_cast<WheelCollider*>(&c) != nullptr;
  n->material = c.sharedMaterial().get();
  c.node_ = n;
  n->slot = nodes.size();
  nodes.push_back(n);
  Track(c.transform());
  BodyNode* body = FindBodyFor(c);
  n->body = body;  // shape choice depends on the body kind
  BuildShape(*n);
  n->body = nullptr;
  Attach(*n, body);
  n->syncedVersion = c.transform().poseVersion();
}

// Pairs and ignore lists point at the node, so they let go of it first. The shape is freed only
// after Detach, since the carrier uses it until then.
void BulletWorld::RemoveCollider(Collider& c) {
  ColliderNode* n = c.node_;
  if (!n) return;
  ForgetPairsOf(*n);
  ForgetIgnoresOf(*n);
  Detach(*n);
  FreeShape(*n);
  c.node_ = nullptr;
  if (lastListener == n) lastListener = nullptr;
  // The last node fills the gap, so removal needs no shifting: with five nodes, removing slot 1
  // moves node 4 there and sets its slot to 1. This changes the list's order.
  nodes[n->slot] = nodes.back();
  nodes[n->slot]->slot = n->slot;
  nodes.pop_back();
  delete n;
}

// Keeps the node itself, so its ignore list and followed pairs survive. The body is saved because
// Detach clears it, and the trigger flag is read again before Attach chooses a carrier by it.
void BulletWorld::RebuildCollider(ColliderNode& n) {
  BodyNode* body = n.body;
  Detach(n);
  n.trigger = n.collider->isTrigger();
  n.body = body;
  BuildShape(n);
  n.body = nullptr;
  Attach(n, body);
  n.syncedVersion = n.collider->transform().poseVersion();
}

void BulletWorld::ColliderLayerChanged(ColliderNode& n) {
  n.layer = n.collider->gameObject().layer();
  if (!n.carrier) return;
  RecomputeCarrierLayers(*n.carrier);
  RefreshFilter(*n.carrier);
}

// A solid shape on a body joins that body's carrier. Triggers, meshes and terrain on a body get a
// satellite that follows it, and colliders without a body get a static. A collider without a shape
// is still listed on its body but has no carrier.
void BulletWorld::Attach(ColliderNode& n, BodyNode* body) {
  n.body = body;
  n.childIndex = -1;
  n.listenSeq = ~0ull;  // the body's object hears it too
  listenersLookedAt = kNotLooked;
  n.onBodyObject = body && &body->rb->gameObject() == &n.collider->gameObject();
  Transform& t = n.collider->transform();
  if (body) {
    body->colliders.push_back(&n);
    if (n.wheel) body->wheels.push_back(static_cast<WheelCollider*>(n.collider));
    const Transform& bt = body->rb->transform();
    n.rel = Pose(bt.position(), bt.rotation()).inverse() * ColliderFrame(n, t);
  }
  if (!n.shape) return;
  const bool satellite = body && (n.trigger || n.family == ShapeFamily::Mesh || n.family == ShapeFamily::Terrain);
  if (body && !satellite) {
    n.carrier = body->carrier;
    body->carrier->colliders.push_back(&n);
    if (!batching) RebuildBodyShape(*body);
    return;
  }
  auto* c = new Carrier();
  c->colliders.push_back(&n);
  c->body = body;
  n.carrier = c;
  int flags = 0;
  if (n.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (satellite) {
    c->kind = CarrierKind::Satellite;
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, n.shape);
    auto* rb = new btRigidBody(info);
    rb->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bullet's transform sits at the centre of mass, so that offset is taken off before the
    // collider's pose is applied. Unrotated, with Bullet at (5,1,0), com (0,1,0) and rel (0,0,2),
    // the satellite lands at (5,0,2).
    const btTransform w = body->rbt->getWorldTransform() * Pose(-body->com, Quaternion::identity) * n.rel;
    rb->setWorldTransform(w);
    // Bullet works out a kinematic object's velocity from the gap between these two transforms;
    // left at the origin, this one would give a huge speed on the first step.
    rb->setInterpolationWorldTransform(w);
    c->co = rb;
  } else {
    c->kind = CarrierKind::Static;
    auto* co = new btCollisionObject();
    co->setCollisionShape(n.shape);
    co->setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
    co->setWorldTransform(ColliderFrame(n, t));
    c->co = co;
  }
  c->co->setUserPointer(c);
  ForgetContactGate(*c);
  AddCarrierToWorld(*c);
}

void BulletWorld::Detach(ColliderNode& n) {
  BodyNode* body = n.body;
  if (body) {
    auto& v = body->colliders;
    v.erase(std::remove(v.begin(), v.end(), &n), v.end());
    if (n.wheel) {
      auto& w = body->wheels;
      w.erase(std::remove(w.begin(), w.end(), static_cast<WheelCollider*>(n.collider)), w.end());
    }
  }
  if (Carrier* c = n.carrier) {
    if (c->kind == CarrierKind::Body) {
      auto& v = c->colliders;
      v.erase(std::remove(v.begin(), v.end(), &n), v.end());
      n.carrier = nullptr;
      n.childIndex = -1;
      RebuildBodyShape(*body);
    } else {
      RemoveCarrierFromWorld(*c);
      delete c->co;
      delete c;
      n.carrier = nullptr;
    }
  }
  n.body = nullptr;
}

// An ignored pair is recorded on both sides, which lets Ignored search the shorter list, so both
// sides must be cleaned.
void BulletWorld::ForgetIgnoresOf(ColliderNode& n) {
  for (ColliderNode* other : n.ignored) {
    auto& v = other->ignored;
    v.erase(std::remove(v.begin(), v.end(), &n), v.end());
  }
  n.ignored.clear();
}

// Dead pairs stay in the vector so the indices of the others hold; ReportPairs skips them before
// reading their keys and compacts later. No Exit is reported for them.
void BulletWorld::ForgetPairsOf(ColliderNode& n) {
  if (n.trackedPairs == 0) return;
  for (auto& p : pairs)
    if (p.alive && (p.key.a == &n || p.key.b == &n)) {
      p.alive = false;
      pairIndex.erase(p.key);
      p.key.a->trackedPairs--;
      p.key.b->trackedPairs--;
    }
}

}  // namespace engine
