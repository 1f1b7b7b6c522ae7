#pragma once
// The physics world of the running engine: a module stepped at the fixed step. Components
// register with it; game code talks to it through Physics, LayerMask and the components.
// The Bullet side (BulletWorld) simulates and reports contact changes; this side hands them to
// the behaviours' hooks.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Vector3.h"

namespace engine {

struct BulletWorld;
class Collider;
class Rigidbody;

// A contact point of a collision pair in one step; the normal points from b towards a.
struct ContactPointReport {
  Vector3 point, normalOnB;
  float separation = 0;
  float impulse = 0;
};

// A pair that began, went on or ended touching in a step. Pairs come in the order they first met
// (within a step, by collider creation order); a is the collider created first.
struct ContactReport {
  enum class Kind : std::uint8_t { Enter, Stay, Exit };
  Kind kind = Kind::Enter;
  bool trigger = false;
  Collider* a = nullptr;
  Collider* b = nullptr;
  Rigidbody* bodyA = nullptr;  // attached bodies, or null
  Rigidbody* bodyB = nullptr;
  Vector3 velocityA, velocityB;  // going into the step (kinematic: their last move's speed)
  std::uint32_t firstPoint = 0, pointCount = 0;  // collisions: in the step's point list
};

class PhysicsWorld final : public Module, public TransformWatcher {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;

  // The current engine's world, added on first use.
  static PhysicsWorld& Get();
  // Null when the current engine has none (or there is no engine).
  static PhysicsWorld* Find();

  BulletWorld& impl() { return *impl_; }
  Engine& engine() { return engine_; }

  void OnFixedStep(float dt) override;
  void OnAfterPhysics() override;
  void OnTransformWritten(Transform& t) override;
  void OnTransformGone(Transform& t) override;

 private:
  // Calls the contact hooks of both sides of every reported pair, in report order.
  void DeliverContacts(const std::vector<ContactReport>& reports, const std::vector<ContactPointReport>& points);

  Engine& engine_;
  std::unique_ptr<BulletWorld> impl_;
};

}  // namespace engine
