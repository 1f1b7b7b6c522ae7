#include <BulletDynamics/ConstraintSolver/btContactSolverInfo.h>
#include <LinearMath/btTransformUtil.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletWorld.h"

namespace engine {

namespace {

// Bodies closer than this count as touching; triggers need a real overlap.
constexpr float kContactOffset = 0.005f;

Vector3 Frozen(const Vector3& v, int bits, int firstBit) {
  return {(bits & firstBit) ? 0.0f : v.x, (bits & (firstBit << 1)) ? 0.0f : v.y, (bits & (firstBit << 2)) ? 0.0f : v.z};
}

std::uint32_t HookBitsOf(const GameObject& go) {
  std::uint32_t bits = 0;
  for (auto& c : go.components()) bits |= c->GetType().hooks;
  return bits & (kHookTrigger | kHookCollision);
}

// Whether any component on the collider's object or its body's object has contact hooks of the
// kind. A component taken away since the last look only makes this answer yes needlessly.
bool Listens(ColliderNode& n, bool trigger, std::uint64_t sequence) {
  if (n.listenSeq != sequence) {
    const GameObject& own = n.collider->gameObject();
    n.listenBits = HookBitsOf(own);
    if (n.body && &n.body->rb->gameObject() != &own) n.listenBits |= HookBitsOf(n.body->rb->gameObject());
    n.listenSeq = sequence;
  }
  return (n.listenBits & (trigger ? kHookTrigger : kHookCollision)) != 0;
}

ColliderNode* PointNode(const Carrier& c, int index) {
  if (c.compound) {
    if (index < 0 || index >= c.compound->getNumChildShapes()) return nullptr;
    return NodeOf(c.compound->getChildShape(index));
  }
  return c.colliders.empty() ? nullptr : c.colliders[0];
}

enum class EventKind { Enter, Stay, Exit };

struct ContactEvent {
  EventKind kind;
  bool trigger;
  ColliderNode* na;  // created first
  ColliderNode* nb;
  std::vector<ScratchPoint> points;
};

Vector3 VelocityOf(const ColliderNode* n) {
  if (!n || !n->body) return Vector3::zero;
  return n->body->kinematic ? n->body->kinVelocity : n->body->preStepVelocity;
}

Collision MakeCollision(const ColliderNode& self, const ColliderNode& other, const ContactEvent& e, bool selfIsA,
                        const Vector3& selfVelocity, const Vector3& otherVelocity) {
  Collision c;
  c.collider = Ref<Collider>(other.collider);
  if (other.body) c.rigidbody = Ref<Rigidbody>(other.body->rb);
  Transform& t = other.body ? other.body->rb->transform() : other.collider->transform();
  c.transform = Ref<Transform>(&t);
  c.gameObject = Ref<GameObject>(&t.gameObject());
  c.relativeVelocity = selfVelocity - otherVelocity;
  c.contacts.reserve(e.points.size());
  for (const ScratchPoint& p : e.points) {
    ContactPoint cp;
    cp.point = p.point;
    cp.normal = selfIsA ? p.normalOnB : -p.normalOnB;
    cp.separation = p.separation;
    cp.thisCollider = Ref<Collider>(self.collider);
    cp.otherCollider = Ref<Collider>(other.collider);
    c.impulse += cp.normal * p.impulse;
    c.contacts.push_back(cp);
  }
  return c;
}

void Receivers(const ColliderNode& n, std::vector<Ref<Behaviour>>& out) {
  out.clear();
  const GameObject& own = n.collider->gameObject();
  for (auto& c : own.components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.emplace_back(b);
  if (n.body) {
    const GameObject& bodyObject = n.body->rb->gameObject();
    if (&bodyObject != &own)
      for (auto& c : bodyObject.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.emplace_back(b);
  }
}

}  // namespace

void BulletWorld::Step(float dt) {
  SyncTransforms();
  ++stepIndex;
  StepJoints(dt);
  StepWheels(dt);
  ApplyForces(dt);
  world->stepSimulation(dt, 0, dt);
  aabbsStale = true;
  bodyTreeDirty = true;
  WriteBack(dt);
  CheckJointBreaks(dt);
  ProcessContacts();
}

void BulletWorld::ApplyForces(float dt) {
  for (BodyNode* bp : bodies) {
    BodyNode& b = *bp;
    const Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.rbt;
    if (b.kinematic) {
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
    if (!body.isActive() && !b.pending) continue;
    Vector3 v = FromBt(body.getLinearVelocity());
    Vector3 w = FromBt(body.getAngularVelocity());
    if (b.pending) {
      v += b.force * (dt * b.invMass) + b.accel * dt + b.impulse * b.invMass + b.velChange;
      const btMatrix3x3& invI = body.getInvInertiaTensorWorld();
      w += FromBt(invI * ToBt(b.torque * dt + b.angImpulse)) + b.angAccel * dt + b.angVelChange;
      b.force = b.accel = b.impulse = b.velChange = Vector3::zero;
      b.torque = b.angAccel = b.angImpulse = b.angVelChange = Vector3::zero;
      b.pending = false;
    }
    if (rb.useGravity()) v += gravity * dt;
    v = v / (1.0f + rb.drag() * dt);
    w = w / (1.0f + rb.angularDrag() * dt);
    w = Vector3::ClampMagnitude(w, rb.maxAngularVelocity());
    const int bits = static_cast<int>(rb.constraints());
    if (bits) {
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
    Transform& t = b.rb->transform();
    if (b.kinematic) {
      if (!b.pending) continue;
      b.pending = false;
      const btTransform frame = b.rbt->getWorldTransform() * Pose(-b.com, Quaternion::identity);
      t.SetWorldPoseSilently(FromBt(frame.getOrigin()), FromBt(frame.getRotation()));
      RecordVersions(b);
      continue;
    }
    if (!b.rbt->isActive()) {
      b.prevPose = b.curPose;
      continue;
    }
    b.prevPose = b.curPose;
    b.curPose = b.rbt->getWorldTransform();
    const btTransform frame = b.curPose * Pose(-b.com, Quaternion::identity);
    t.SetWorldPoseSilently(FromBt(frame.getOrigin()), FromBt(frame.getRotation()));
    RecordVersions(b);
    if (b.colliders.size() > b.carrier->colliders.size()) UpdateSatellites(b, false);
  }
}

void BulletWorld::Interpolate() {
  Engine* e = Engine::CurrentOrNull();
  if (!e) return;
  const auto& clock = e->clock();
  const float step = clock.fixedDeltaTime;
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
      btTransformUtil::integrateTransform(b.curPose, b.rbt->getLinearVelocity(), b.rbt->getAngularVelocity(), alpha * step,
                                          pose);
    }
    const btTransform frame = pose * Pose(-b.com, Quaternion::identity);
    b.rb->transform().SetWorldPoseSilently(FromBt(frame.getOrigin()), FromBt(frame.getRotation()));
    RecordVersions(b);
  }
}

// ---------------------------------------------------------------- contacts

void BulletWorld::ProcessContacts() {
  std::vector<PairPoint>& points = stepPoints;
  points.clear();
  const std::uint64_t sequence = Engine::Current().sequence();
  std::vector<std::size_t> fresh;
  const std::size_t existing = pairs.size();

  auto pairFor = [&](ColliderNode* x, ColliderNode* y, bool& swapped) -> std::size_t {
    swapped = y->seq < x->seq;
    PairKey key = swapped ? PairKey{y, x} : PairKey{x, y};
    if (x->trackedPairs > 0 && y->trackedPairs > 0) {
      auto it = pairIndex.find(key);
      if (it != pairIndex.end()) return it->second;
    }
    const bool trigger = x->trigger || y->trigger;
    if (!Listens(*x, trigger, sequence) && !Listens(*y, trigger, sequence)) return static_cast<std::size_t>(-1);
    ContactPair p;
    p.key = key;
    p.trigger = trigger;
    p.enteredStep = stepIndex;
    pairs.push_back(p);
    pairIndex.emplace(key, pairs.size() - 1);
    key.a->trackedPairs++;
    key.b->trackedPairs++;
    fresh.push_back(pairs.size() - 1);
    return pairs.size() - 1;
  };

  const int count = dispatcher->getNumManifolds();
  for (int i = 0; i < count; ++i) {
    btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    const int n = m->getNumContacts();
    if (n == 0) continue;
    Carrier* c0 = CarrierOf(m->getBody0());
    Carrier* c1 = CarrierOf(m->getBody1());
    if (!c0 || !c1) continue;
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
    std::size_t lastPair = static_cast<std::size_t>(-1);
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
        lastPair = static_cast<std::size_t>(-1);
      }
      if (!lastAllowed) continue;
      // Touching: overlapping for triggers; for bodies close enough, or pushed apart by the solver
      // this step (a fast body is stopped before it reaches the surface).
      const bool trigger = a->trigger || b->trigger;
      if (trigger ? pt.getDistance() > 0.0f : (pt.getDistance() > kContactOffset && pt.getAppliedImpulse() <= 0)) continue;
      if (lastPair == static_cast<std::size_t>(-1)) {
        lastPair = pairFor(a, b, lastSwapped);
        if (lastPair == static_cast<std::size_t>(-1)) {
          lastAllowed = false;  // nobody listens
          continue;
        }
      }
      ContactPair& p = pairs[lastPair];
      p.seenStep = stepIndex;
      if (p.trigger) continue;
      ScratchPoint sp;
      sp.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
      // Bullet's normal points from body1 to body0; ours from the pair's b to its a.
      sp.normalOnB = FromBt(lastSwapped ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB);
      sp.separation = pt.getDistance();
      sp.impulse = pt.getAppliedImpulse();
      points.push_back({lastPair, sp});
    }
  }
  if (pairs.empty()) return;

  // Pairs that met this step line up by collider creation order.
  if (fresh.size() > 1) {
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
    for (PairPoint& r : points)
      if (r.pair >= existing) r.pair = remap[r.pair - existing];
  }
  std::stable_sort(points.begin(), points.end(), [](const PairPoint& x, const PairPoint& y) { return x.pair < y.pair; });

  std::vector<ContactEvent> events;
  std::size_t cursor = 0;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    ContactPair& p = pairs[i];
    if (!p.alive) continue;
    ContactEvent e;
    e.trigger = p.trigger;
    e.na = p.key.a;
    e.nb = p.key.b;
    while (cursor < points.size() && points[cursor].pair < i) ++cursor;
    while (cursor < points.size() && points[cursor].pair == i) e.points.push_back(points[cursor++].p);
    if (p.seenStep == stepIndex) {
      e.kind = p.enteredStep == stepIndex ? EventKind::Enter : EventKind::Stay;
    } else {
      const bool stillAllowed = PairAllowed(*p.key.a, *p.key.b);
      p.alive = false;
      pairIndex.erase(p.key);
      p.key.a->trackedPairs--;
      p.key.b->trackedPairs--;
      if (!stillAllowed) continue;  // ignored or re-layered: the contact just ends
      e.kind = EventKind::Exit;
    }
    events.push_back(std::move(e));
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

  // Everything the hooks get is taken now: hooks may disable or destroy colliders.
  struct Side {
    std::vector<Ref<Behaviour>> receivers;
    Ref<Collider> other;
    Collision collision;
  };
  std::vector<std::pair<const ContactEvent*, std::array<Side, 2>>> deliveries;
  deliveries.reserve(events.size());
  for (const ContactEvent& e : events) {
    std::array<Side, 2> sides;
    for (int side = 0; side < 2; ++side) {
      const ColliderNode& self = side == 0 ? *e.na : *e.nb;
      const ColliderNode& other = side == 0 ? *e.nb : *e.na;
      Receivers(self, sides[side].receivers);
      sides[side].other = Ref<Collider>(other.collider);
      if (!e.trigger)
        sides[side].collision = MakeCollision(self, other, e, side == 0, VelocityOf(&self), VelocityOf(&other));
    }
    deliveries.emplace_back(&e, std::move(sides));
  }
  Engine& engine = Engine::Current();
  for (auto& [e, sides] : deliveries) {
    for (Side& side : sides) {
      for (auto& r : side.receivers) {
        Behaviour* b = r.get();
        Collider* other = side.other.get();
        if (!b || !other) continue;
        engine.Guard(b, [&] {
          if (e->trigger) {
            if (e->kind == EventKind::Enter) b->OnTriggerEnter(*other);
            else if (e->kind == EventKind::Stay) b->OnTriggerStay(*other);
            else b->OnTriggerExit(*other);
          } else {
            if (e->kind == EventKind::Enter) b->OnCollisionEnter(side.collision);
            else if (e->kind == EventKind::Stay) b->OnCollisionStay(side.collision);
            else b->OnCollisionExit(side.collision);
          }
        });
      }
    }
  }
}

}  // namespace engine
