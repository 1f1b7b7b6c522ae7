#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Transform.h"
#include "engine/physics/internal/BulletWorld.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<BulletWorld>(*this)) {}

PhysicsWorld::~PhysicsWorld() {
  if (Engine* e = Engine::CurrentOrNull()) e->SetTransformWatcher(kWatchPhysics, nullptr);
}

PhysicsWorld& PhysicsWorld::Get() {
  Engine& e = Engine::Current();
  if (auto* w = e.GetModule<PhysicsWorld>()) return *w;
  auto& w = e.AddModule(std::make_unique<PhysicsWorld>());
  e.SetTransformWatcher(kWatchPhysics, &w);
  return w;
}

PhysicsWorld* PhysicsWorld::Find() {
  Engine* e = Engine::CurrentOrNull();
  return e ? e->GetModule<PhysicsWorld>() : nullptr;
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
