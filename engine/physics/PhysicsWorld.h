#pragma once
// The physics world of the running engine: a module stepped at the fixed step. Components
// register with it; game code talks to it through Physics, LayerMask and the components.
#include <memory>

#include "engine/core/Engine.h"

namespace engine {

struct BulletWorld;

class PhysicsWorld final : public Module, public TransformWatcher {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  // The current engine's world, added on first use.
  static PhysicsWorld& Get();
  // Null when the current engine has none (or there is no engine).
  static PhysicsWorld* Find();

  BulletWorld& impl() { return *impl_; }

  void OnFixedStep(float dt) override;
  void OnAfterPhysics() override;
  void OnTransformWritten(Transform& t) override;
  void OnTransformGone(Transform& t) override;

 private:
  std::unique_ptr<BulletWorld> impl_;
};

}  // namespace engine
