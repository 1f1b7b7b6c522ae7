#pragma once
// The companion dolphin: it follows the player's dolphin for a while, then swims beside it, or
// wanders, and jumps every few seconds; when neither following nor alongside it draws what to do
// next.
#include "engine/core/GameObject.h"

namespace engine {
class Rigidbody;
}

class AIDolphinController : public engine::Behaviour {
  ENGINE_COMPONENT(AIDolphinController, engine::Behaviour)
 public:
  engine::Ref<engine::Transform> playerDolphin;  // the object tagged "PlayerDolphin" when empty
  float followDistance = 5;
  float sideDistance = 2;
  float followSpeed = 5;
  float wanderSpeed = 3;
  float jumpForce = 20;
  float rotationSpeed = 2;
  float wanderTime = 3;
  float jumpInterval = 5;
  float followDuration = 5;
  float alongsideDuration = 5;
  engine::Ref<engine::Rigidbody> rb;
  float followTimer = 0, alongsideTimer = 0, jumpTimer = 0;
  bool isFollowing = false, isMovingAlongside = false, isWandering = false, isJumping = false;
  engine::Vector3 wanderDirection;
  float wanderTimer = 0;

  void Start() override;
  void Update() override;

  void StartFollowing();
  void StartMovingAlongside();
  void StartWandering();
  void StopFollowing();
  void StopMovingAlongside();
  void Jump();
  void ResetJump();
  void ChangeBehavior();

  static void Reflect(engine::TypeBuilder<AIDolphinController>& t);

 private:
  void SteerTo(const engine::Vector3& point);
  void Wander();
  void TurnTowards(const engine::Vector3& direction);
};
