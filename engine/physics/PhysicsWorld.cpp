/*
 * Ties the engine's fixed step to the Bullet simulation and turns its contact reports into hook
 * calls on behaviours. Get creates the world on demand and registers it with the engine, which
 * then drives it. Transform writes collect in a dirty list, a step fills the report lists, and
 * delivery follows at once. Delivery first gathers receivers and collision data for all pairs and
 * only then calls hooks, because a hook may destroy what a later report refers to.
 */
#include "engine/physics/PhysicsWorld.h"

#include <array>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletWorld.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<BulletWorld>(*this)) {}

// The engine holds plain pointers to this world, set in Get, so they are cleared here before they
// can dangle.
PhysicsWorld::~PhysicsWorld() {
  if (engine_.physicsWorld() == this) engine_.SetPhysicsWorld(nullptr);
  engine_.SetTransformWatcher(kWatchPhysics, nullptr);
}

PhysicsWorld& PhysicsWorld::Get() {
  if (PhysicsWorld* w = Find()) return *w;
  Engine& e = Engine::Current();
  auto& w = e.AddModule(std::make_unique<PhysicsWorld>(e));
  e.SetPhysicsWorld(&w);
  e.SetTransformWatcher(kWatchPhysics, &w);
  // Root motion of an animated body moves it through physics, so it still collides.
  Animator::SetRootMotionSink([](GameObject& go, Vector3 deltaPosition, Quaternion deltaRotation, float dt) {
    Ref<Rigidbody> body = go.GetComponent<Rigidbody>();
    // Returning false leaves the motion unapplied here. The dt test also guards the division
    // below.
    if (!body || body->isKinematic() || dt <= 0) return false;
    // The move becomes the speed that covers it in dt: 0.1 units in 0.02 s gives 5 units per
    // second.
    Vector3 v = deltaPosition / dt;
    if (body->useGravity()) v.y = body->velocity().y;  // gravity keeps its hold while walking
    body->SetVelocity(v);
    body->MoveRotation(body->rotation() * deltaRotation);
    return true;
  });
  return w;
}

PhysicsWorld* PhysicsWorld::Find() {
  Engine* e = Engine::CurrentFast();
  return e ? e->physicsWorld() : nullptr;
}

void PhysicsWorld::OnFixedStep(float dt) {
  impl_->Step(dt);
  FrameProfile::Probe probe("physics", "deliver contacts");
  DeliverContacts(impl_->reports, impl_->reportPoints);
}

void PhysicsWorld::OnAfterPhysics() { impl_->Interpolate(); }

// A transform written twice is listed twice; OnTransformGone relies on scanning the whole list.
void PhysicsWorld::OnTransformWritten(Transform& t) { impl_->dirty.push_back(&t); }

void PhysicsWorld::OnTransformGone(Transform& t) {
  auto& d = impl_->dirty;
  for (std::size_t i = 0; i < d.size(); ++i)
    if (d[i] == &t) {
      // Fills the gap with the last entry, so order is lost, and --i makes the loop test the moved
      // entry too. Removing T from [T, U, T] gives [T, U], then [U]. At index 0 the unsigned i
      // wraps and ++i brings it back to 0.
      d[i] = d.back();
      d.pop_back();
      --i;
    }
}

// ---------------------------------------------------------------- contact hooks

namespace {

// All components of the collider's object and, if different, of its body's object, enabled or not.
void Receivers(const Collider& self, const Rigidbody* body, std::vector<Ref<Behaviour>>& out) {
  const GameObject& own = self.gameObject();
  for (auto& c : own.components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.emplace_back(b);
  // Without the object comparison, a collider on its body's own object would get each hook twice.
  if (body && &body->gameObject() != &own)
    for (auto& c : body->gameObject().components())
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.emplace_back(b);
}

Collision MakeCollision(const ContactReport& r, bool selfIsA, const std::vector<ContactPointReport>& points) {
  Collider& self = selfIsA ? *r.a : *r.b;
  Collider& other = selfIsA ? *r.b : *r.a;
  Rigidbody* otherBody = selfIsA ? r.bodyB : r.bodyA;
  Collision c;
  c.collider = Ref<Collider>(&other);
  if (otherBody) c.rigidbody = Ref<Rigidbody>(otherBody);
  Transform& t = otherBody ? otherBody->transform() : other.transform();
  c.transform = Ref<Transform>(&t);
  c.gameObject = Ref<GameObject>(&t.gameObject());
  // Self's velocity minus the other's: with a at 3 and b at -1 along x, a sees 4 and b sees -4.
  c.relativeVelocity = selfIsA ? r.velocityA - r.velocityB : r.velocityB - r.velocityA;
  c.contacts.reserve(r.pointCount);
  for (std::uint32_t i = 0; i < r.pointCount; ++i) {
    const ContactPointReport& p = points[r.firstPoint + i];
    ContactPoint cp;
    cp.point = p.point;
    // Reported normals point from b to a, so flipping them for b makes each side's normal point
    // towards itself.
    cp.normal = selfIsA ? p.normalOnB : -p.normalOnB;
    cp.separation = p.separation;
    cp.thisCollider = Ref<Collider>(&self);
    cp.otherCollider = Ref<Collider>(&other);
    c.impulse += cp.normal * p.impulse;
    c.contacts.push_back(cp);
  }
  return c;
}

void CallHook(Behaviour& b, const ContactReport& r, Collider& other, const Collision& collision) {
  using Kind = ContactReport::Kind;
  if (r.trigger) {
    if (r.kind == Kind::Enter) b.OnTriggerEnter(other);
    else if (r.kind == Kind::Stay) b.OnTriggerStay(other);
    else b.OnTriggerExit(other);
  } else {
    if (r.kind == Kind::Enter) b.OnCollisionEnter(collision);
    else if (r.kind == Kind::Stay) b.OnCollisionStay(collision);
    else b.OnCollisionExit(collision);
  }
}

}  // namespace

void PhysicsWorld::DeliverContacts(const std::vector<ContactReport>& reports, const std::vector<ContactPointReport>& points) {
  if (reports.empty()) return;
  // Everything the hooks get is taken now: hooks may disable or destroy colliders, and the
  // reports go with the next step.
  struct Side {
    // Held as Ref, not raw pointers, so delivery can tell when an earlier hook has destroyed one.
    std::vector<Ref<Behaviour>> receivers;
    Ref<Collider> other;
    Collision collision;
  };
  struct Delivery {
    ContactReport report;
    std::array<Side, 2> sides;
  };
  std::vector<Delivery> deliveries(reports.size());
  for (std::size_t i = 0; i < reports.size(); ++i) {
    const ContactReport& r = reports[i];
    Delivery& d = deliveries[i];
    // The copy still holds raw collider pointers, which may be stale once hooks run; CallHook
    // reads only its kind and trigger flag.
    d.report = r;
    for (int side = 0; side < 2; ++side) {
      const bool selfIsA = side == 0;
      Side& s = d.sides[static_cast<std::size_t>(side)];
      Receivers(selfIsA ? *r.a : *r.b, selfIsA ? r.bodyA : r.bodyB, s.receivers);
      s.other = Ref<Collider>(selfIsA ? r.b : r.a);
      if (!r.trigger) s.collision = MakeCollision(r, selfIsA, points);
    }
  }
  for (Delivery& d : deliveries)
    for (Side& side : d.sides)
      for (auto& receiver : side.receivers) {
        Behaviour* b = receiver.get();
        Collider* other = side.other.get();
        // Checked before each call, since the hook just run may have removed this receiver or the
        // other collider.
        if (!b || !other) continue;
        engine_.Guard(b, [&] { CallHook(*b, d.report, *other, side.collision); });
      }
}

// ---------------------------------------------------------------- the Bullet side

BulletWorld& World() { return PhysicsWorld::Get().impl(); }
// Unlike World, this never creates a world, so callers must handle null.
BulletWorld* WorldIfAny() {
  PhysicsWorld* w = PhysicsWorld::Find();
  return w ? &w->impl() : nullptr;
}

}  // namespace engine
