#pragma once
// The ridden crocodile (and shark): moves on the joystick's axes at its land speed, or at its
// swimming speed over something tagged "Water" right under it, turns towards where it goes, and
// bites on "Fire1" when its target is within reach.
#include "engine/core/GameObject.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

class CrocodileController : public engine::Behaviour {
  ENGINE_COMPONENT(CrocodileController, engine::Behaviour)
 public:
  float moveSpeed = 5;    // on land, units per second
  float swimSpeed = 3;    // in water
  float attackRange = 2;
  float turnSpeed = 720;  // degrees per second
  engine::Ref<engine::Transform> target;  // what the bite aims at
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Rigidbody> rb;

  static constexpr float kWaterProbe = 1;  // how far down the water is looked for

  void Start() override;
  void Update() override;
  void HandleMovement();
  void HandleAttack();
  bool IsInWater() const;
  bool IsTargetInRange() const;
  static void Reflect(engine::TypeBuilder<CrocodileController>& t);
};
