#pragma once
// A drone that flies its rigid body straight at the player, speeding up for its first seconds,
// and brakes once it is close, keeping its face to him.
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"

namespace engine {
class Rigidbody;
}

class PLO_FlyingEnemyAI : public engine::Behaviour {
  ENGINE_COMPONENT(PLO_FlyingEnemyAI, engine::Behaviour)
 public:
  float MoveSpeed = 8;
  float accelerateTime = 3;  // seconds after start (or ActivateFlight) while the speed grows
  float Acceleration = 1;    // speed gained per second meanwhile
  float turnSpeed = 50;      // unused: the drone faces the player at once
  engine::Ref<engine::Transform> Player;
  float ActiveRange = 50;  // unused
  float StoppingDistance = 10;
  float velocityDropRate = 0.9f;  // velocity kept per frame once close
  bool isActive = false;
  bool isAccelerating = false;
  engine::Ref<engine::Rigidbody> rb;
  float accelerateActiveTime = 0;
  engine::Quaternion guideRotation;  // unused
  bool isTargetTracking = false;
  bool reachedTarget = false;
  float distanceToPlayer = 0;

  void Start() override;
  void Update() override;
  void ActivateFlight();
  void Movement();
  void SetDirection();

  static void Reflect(engine::TypeBuilder<PLO_FlyingEnemyAI>& t);
};
