#pragma once
// One duck of the duck shooting game: floats, flies, stands or walks back and forth between two
// points with its kind's animation, and when a shot reaches it, reports to the game and dies with
// its kind's animation (a flying one falls).
#include <string>

#include "engine/core/GameObject.h"
#include "kits/character/Damage.h"

class RQ_DuckShootingGameManager;
namespace engine {
class Animator;
class BoxCollider;
class Rigidbody;
}  // namespace engine

enum class DuckType { Floating = 0, Flying = 1, Idle = 2, Walking = 3 };

class Duck : public engine::Behaviour, public kit::chr::IDamageReceiver {
  ENGINE_COMPONENT(Duck, engine::Behaviour)
 public:
  DuckType duckType = DuckType::Floating;
  float floatingSpeed = 1;
  float floatingAmplitude = 0.5f;  // read by nothing
  engine::Vector3 initialPosition;
  engine::Ref<engine::Transform> startPoint, endPoint;  // floating and flying path
  float flyingSpeed = 2;                                // also every kind's turning rate
  bool movingForward = true;                            // floating, flying: heading for endPoint
  engine::Ref<engine::Transform> walkStartPoint, walkEndPoint;
  float walkSpeed = 1.5f;
  bool walkingForward = true;  // walking: heading for walkEndPoint
  engine::Ref<engine::Animator> animator;
  std::string idleAnimationName = "Idle";
  std::string floatingAnimationName = "Floating";
  std::string flyingAnimationName = "Flying";
  std::string walkingAnimationName = "Walking";
  std::string deathAnimationName = "Death";
  std::string flyDeathAnimationName = "FlyDeath";
  std::string swimDeathAnimationName = "SwimDeath";
  engine::Ref<RQ_DuckShootingGameManager> gameManager;
  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<engine::BoxCollider> boxCollider;

  bool isMoving() const { return movingForward || walkingForward; }
  bool isDead() const { return dead_; }

  // Shot: once; later calls change nothing.
  void DestroyDuck();
  void StopMovement();
  void SetAnimationState();
  float GetAnimationDuration(const std::string& stateName) const;

  // A shot that reaches the duck kills it.
  void TakeDamage(kit::chr::DamageRecord& damage) override;

  void Start() override;
  void Update() override;
  static void Reflect(engine::TypeBuilder<Duck>& t);

 private:
  void HandleFloatingMovement() { MoveAlongPath(floatingSpeed); }
  void HandleFlyingMovement() { MoveAlongPath(flyingSpeed); }
  void HandleIdleMovement();
  void HandleWalkingMovement();
  void MoveAlongPath(float speed);
  void RotateTowards(const engine::Vector3& target);
  void FlipDirection();
  void Play(const std::string& state);
  bool dead_ = false;
};
