#include "engine/physics/PhysicsWorld.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletWorld.h"

namespace engine {

namespace {
// Queries come by the thousand a frame: remember the last engine's world instead of looking
// the module up each time. The world clears this as it goes.
Engine* g_cachedEngine = nullptr;
PhysicsWorld* g_cachedWorld = nullptr;
}  // namespace

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<BulletWorld>(*this)) {}

PhysicsWorld::~PhysicsWorld() {
  if (g_cachedWorld == this) g_cachedEngine = nullptr, g_cachedWorld = nullptr;
  if (Engine* e = Engine::CurrentOrNull()) e->SetTransformWatcher(kWatchPhysics, nullptr);
}

PhysicsWorld& PhysicsWorld::Get() {
  if (PhysicsWorld* w = Find()) return *w;
  Engine& e = Engine::Current();
  auto& w = e.AddModule(std::make_unique<PhysicsWorld>());
  e.SetTransformWatcher(kWatchPhysics, &w);
  // Root motion of an animated body moves it through physics, so it still collides.
  Animator::SetRootMotionSink([](GameObject& go, Vector3 deltaPosition, Quaternion deltaRotation, float dt) {
    Ref<Rigidbody> body = go.GetComponent<Rigidbody>();
    if (!body || body->isKinematic() || dt <= 0) return false;
    Vector3 v = deltaPosition / dt;
    if (body->useGravity()) v.y = body->velocity().y;  // gravity keeps its hold while walking
    body->SetVelocity(v);
    body->MoveRotation(body->rotation() * deltaRotation);
    return true;
  });
  g_cachedEngine = &e;
  g_cachedWorld = &w;
  return w;
}

PhysicsWorld* PhysicsWorld::Find() {
  Engine* e = Engine::CurrentFast();
  if (!e) return nullptr;
  if (e == g_cachedEngine) return g_cachedWorld;
  PhysicsWorld* w = e->GetModule<PhysicsWorld>();
  if (w) {
    g_cachedEngine = e;
    g_cachedWorld = w;
  }
  return w;
}

void PhysicsWorld::OnFixedStep(float dt) { impl_->Step(dt); }
void PhysicsWorld::OnAfterPhysics() { impl_->Interpolate(); }

void PhysicsWorld::OnTransformWritten(Transform& t) { impl_->dirty.push_back(&t); }

void PhysicsWorld::OnTransformGone(Transform& t) {
  auto& d = impl_->dirty;
  for (std::size_t i = 0; i < d.size(); ++i)
    if (d[i] == &t) {
      d[i] = d.back();
      d.pop_back();
      --i;
    }
}

BulletWorld& World() { return PhysicsWorld::Get().impl(); }
BulletWorld* WorldIfAny() {
  PhysicsWorld* w = PhysicsWorld::Find();
  return w ? &w->impl() : nullptr;
}

}  // namespace engine
