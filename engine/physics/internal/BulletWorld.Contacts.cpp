// Contact pairs after a step: the points Bullet found, the pairs that met, and which began, went
// on or ended. PhysicsWorld hands the reports to the hooks.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletWorld.h"

namespace engine {

namespace {

// Bodies closer than this count as touching; triggers need a real overlap.
constexpr float kContactOffset = 0.005f;
constexpr std::size_t kNoPair = static_cast<std::size_t>(-1);

std::uint32_t HookBitsOf(const GameObject& go) {
  std::uint32_t bits = 0;
  for (auto& c : go.components()) bits |= c->GetType().hooks;
  return bits & (kHookTrigger | kHookCollision);
}

[[gnu::noinline]] void LookForListeners(ColliderNode& n, std::uint64_t sequence) {
  const GameObject& own = n.collider->gameObject();
  n.listenBits = HookBitsOf(own);
  if (n.body && &n.body->rb->gameObject() != &own) n.listenBits |= HookBitsOf(n.body->rb->gameObject());
  n.listenSeq = sequence;
}

// Whether any component on the collider's object or its body's object has contact hooks of the
// kind. A component taken away since the last look only makes this answer yes needlessly. Asked
// of every touching pair after every step, so the answer is kept until a component comes.
inline bool Listens(ColliderNode& n, bool trigger, std::uint64_t sequence) {
  if (n.listenSeq != sequence) LookForListeners(n, sequence);
  return (n.listenBits & (trigger ? kHookTrigger : kHookCollision)) != 0;
}

ColliderNode* PointNode(const Carrier& c, int index) {
  if (c.compound) {
    if (index < 0 || index >= c.compound->getNumChildShapes()) return nullptr;
    return NodeOf(c.compound->getChildShape(index));
  }
  return c.colliders.empty() ? nullptr : c.colliders[0];
}

// Whether a carrier's pairs need a look after a step, kept in its Bullet object beside the
// pointer to it and stamped with the engine's creation sequence (a component added anywhere means
// look again): the pass over every touching pair then passes the quiet ones without reading our
// records. Only a carrier of one collider that nobody hears and with no pair followed is quiet;
// a carrier that changes its colliders is unstamped (ContactGateUnknown).
int GateStamp(std::uint64_t sequence) { return static_cast<int>(sequence & 0x7FFFFFFFu); }

bool Quiet(const btCollisionObject* co, int stamp) { return co->getUserIndex3() == stamp && co->getUserIndex2() == 0; }

void StampGate(Carrier& c, std::uint64_t sequence, int stamp) {
  bool look = c.compound != nullptr || c.colliders.size() != 1;
  if (!look) {
    ColliderNode& n = *c.colliders[0];
    look = n.trackedPairs > 0 || Listens(n, true, sequence) || Listens(n, false, sequence);
  }
  c.co->setUserIndex2(look ? 1 : 0);
  c.co->setUserIndex3(stamp);
}

Vector3 VelocityOf(const ColliderNode& n) {
  if (!n.body) return Vector3::zero;
  return n.body->kinematic ? n.body->kinVelocity : n.body->preStepVelocity;
}

}  // namespace

void BulletWorld::ProcessContacts() {
  reports.clear();
  reportPoints.clear();
  // No pair followed and nobody to tell of a new one: the touching pairs need no look at all.
  if (pairs.empty() && !AnyoneListens(owner.engine().sequence())) return;
  const std::size_t existing = pairs.size();
  GatherContacts();
  if (pairs.empty()) return;
  OrderNewPairs(existing);
  ReportPairs();
}

// The answer holds until something new is made (the sequence moves) or a collider changes body;
// the last collider found listening is asked first, so a world with hooks rarely walks the list.
bool BulletWorld::AnyoneListens(std::uint64_t sequence) {
  if (listenersLookedAt == sequence) return anyoneListens;
  listenersLookedAt = sequence;
  anyoneListens = true;
  auto heard = [&](ColliderNode& n) { return Listens(n, true, sequence) || Listens(n, false, sequence); };
  if (lastListener && heard(*lastListener)) return true;
  for (ColliderNode* n : nodes)
    if (heard(*n)) {
      lastListener = n;
      return true;
    }
  lastListener = nullptr;
  anyoneListens = false;
  return false;
}

std::size_t BulletWorld::PairFor(ColliderNode* x, ColliderNode* y, bool& swapped, std::uint64_t sequence) {
  swapped = y->seq < x->seq;
  PairKey key = swapped ? PairKey{y, x} : PairKey{x, y};
  if (x->trackedPairs > 0 && y->trackedPairs > 0) {
    auto it = pairIndex.find(key);
    if (it != pairIndex.end()) return it->second;
  }
  const bool trigger = x->trigger || y->trigger;
  if (!Listens(*x, trigger, sequence) && !Listens(*y, trigger, sequence)) return kNoPair;
  ContactPair p;
  p.key = key;
  p.trigger = trigger;
  p.enteredStep = stepIndex;
  pairs.push_back(p);
  pairIndex.emplace(key, pairs.size() - 1);
  key.a->trackedPairs++;
  key.b->trackedPairs++;
  for (ColliderNode* n : {key.a, key.b})
    if (n->carrier) n->carrier->co->setUserIndex2(1);  // followed now: no longer quiet
  return pairs.size() - 1;
}

void BulletWorld::GatherContacts() {
  std::vector<PairPoint>& points = stepPoints;
  points.clear();
  const std::uint64_t sequence = owner.engine().sequence();
  const int stamp = GateStamp(sequence);
  const int count = dispatcher->getNumManifolds();
  for (int i = 0; i < count; ++i) {
    btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    const int n = m->getNumContacts();
    if (n == 0) continue;
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    if (Quiet(o0, stamp) && Quiet(o1, stamp)) continue;
    Carrier* c0 = CarrierOf(o0);
    Carrier* c1 = CarrierOf(o1);
    if (!c0 || !c1) continue;
    if (o0->getUserIndex3() != stamp) StampGate(*c0, sequence, stamp);
    if (o1->getUserIndex3() != stamp) StampGate(*c1, sequence, stamp);
    if (o0->getUserIndex2() == 0 && o1->getUserIndex2() == 0) continue;
    // Single-collider pairs were filtered in the broadphase; children of compounds are checked
    // here too, as their old points outlive a filter change.
    const bool checkPairs = c0->compound || c1->compound;
    if (!checkPairs) {
      // One pair for the whole manifold: most pairs have nobody listening and end here.
      ColliderNode* a = c0->colliders.empty() ? nullptr : c0->colliders[0];
      ColliderNode* b = c1->colliders.empty() ? nullptr : c1->colliders[0];
      if (!a || !b) continue;
      if ((a->trackedPairs == 0 || b->trackedPairs == 0)) {
        const bool trigger = a->trigger || b->trigger;
        if (!Listens(*a, trigger, sequence) && !Listens(*b, trigger, sequence)) continue;
      }
    }
    ColliderNode* lastA = nullptr;
    ColliderNode* lastB = nullptr;
    std::size_t lastPair = kNoPair;
    bool lastSwapped = false, lastAllowed = false;
    for (int j = 0; j < n; ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      ColliderNode* a = PointNode(*c0, pt.m_index0);
      ColliderNode* b = PointNode(*c1, pt.m_index1);
      if (!a || !b) continue;
      if (a != lastA || b != lastB) {
        lastA = a;
        lastB = b;
        lastAllowed = !checkPairs || PairAllowed(*a, *b);
        lastPair = kNoPair;
      }
      if (!lastAllowed) continue;
      // Touching: overlapping for triggers; for bodies close enough, or pushed apart by the solver
      // this step (a fast body is stopped before it reaches the surface).
      const bool trigger = a->trigger || b->trigger;
      if (trigger ? pt.getDistance() > 0.0f : (pt.getDistance() > kContactOffset && pt.getAppliedImpulse() <= 0)) continue;
      if (lastPair == kNoPair) {
        lastPair = PairFor(a, b, lastSwapped, sequence);
        if (lastPair == kNoPair) {
          lastAllowed = false;  // nobody listens
          continue;
        }
      }
      ContactPair& p = pairs[lastPair];
      p.seenStep = stepIndex;
      if (p.trigger) continue;
      ContactPointReport sp;
      sp.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
      // Bullet's normal points from body1 to body0; ours from the pair's b to its a.
      sp.normalOnB = FromBt(lastSwapped ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB);
      sp.separation = pt.getDistance();
      sp.impulse = pt.getAppliedImpulse();
      points.push_back({lastPair, sp});
    }
  }
}

void BulletWorld::OrderNewPairs(std::size_t existing) {
  // Pairs that met this step line up by collider creation order.
  if (pairs.size() - existing > 1) {
    std::vector<ContactPair> added(pairs.begin() + static_cast<std::ptrdiff_t>(existing), pairs.end());
    std::vector<std::size_t> order(added.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
      const PairKey &kx = added[x].key, &ky = added[y].key;
      return kx.a->seq != ky.a->seq ? kx.a->seq < ky.a->seq : kx.b->seq < ky.b->seq;
    });
    std::vector<std::size_t> remap(added.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
      pairs[existing + i] = added[order[i]];
      remap[order[i]] = existing + i;
      pairIndex[pairs[existing + i].key] = existing + i;
    }
    for (PairPoint& r : stepPoints)
      if (r.pair >= existing) r.pair = remap[r.pair - existing];
  }
  std::stable_sort(stepPoints.begin(), stepPoints.end(),
                   [](const PairPoint& x, const PairPoint& y) { return x.pair < y.pair; });
}

void BulletWorld::ReportPairs() {
  const std::vector<PairPoint>& points = stepPoints;
  std::size_t cursor = 0;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    ContactPair& p = pairs[i];
    if (!p.alive) continue;
    ContactReport r;
    if (p.seenStep == stepIndex) {
      r.kind = p.enteredStep == stepIndex ? ContactReport::Kind::Enter : ContactReport::Kind::Stay;
    } else {
      const bool stillAllowed = PairAllowed(*p.key.a, *p.key.b);
      p.alive = false;
      pairIndex.erase(p.key);
      p.key.a->trackedPairs--;
      p.key.b->trackedPairs--;
      if (!stillAllowed) continue;  // ignored or re-layered: the contact just ends
      r.kind = ContactReport::Kind::Exit;
    }
    const ColliderNode& a = *p.key.a;
    const ColliderNode& b = *p.key.b;
    r.trigger = p.trigger;
    r.a = a.collider;
    r.b = b.collider;
    r.bodyA = a.body ? a.body->rb : nullptr;
    r.bodyB = b.body ? b.body->rb : nullptr;
    r.velocityA = VelocityOf(a);
    r.velocityB = VelocityOf(b);
    while (cursor < points.size() && points[cursor].pair < i) ++cursor;
    r.firstPoint = static_cast<std::uint32_t>(reportPoints.size());
    while (cursor < points.size() && points[cursor].pair == i) reportPoints.push_back(points[cursor++].p);
    r.pointCount = static_cast<std::uint32_t>(reportPoints.size()) - r.firstPoint;
    reports.push_back(r);
  }
  // Compact, keeping creation order.
  std::size_t w = 0;
  for (std::size_t r = 0; r < pairs.size(); ++r) {
    if (!pairs[r].alive) continue;
    if (w != r) {
      pairs[w] = pairs[r];
      pairIndex[pairs[w].key] = w;
    }
    ++w;
  }
  pairs.resize(w);
}

}  // namespace engine
