#pragma once
// The motor layer: a capsule rigid body moved by velocity. It walks, runs, sprints, crouches,
// jumps, steers in the air, follows slopes and steps, slides on steep ground, rolls, takes
// fall damage and spends stamina. Its state is public: the input, the abilities and the
// camera read and write it.
#include <string_view>

#include "engine/anim/AnimatorStateInfo.h"
#include "engine/math/Vector2.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "kits/character/Character.h"

namespace kit::chr {

struct MovementSpeed {
  float movementSmooth = 6;      // how fast velocity follows the wanted one (per second)
  float animationSmooth = 0.2f;  // damping of the animator's move parameters (seconds)
  float rotationSpeed = 16;      // turn rate, radians per second
  bool walkByDefault = false;
  bool rotateWithCamera = false;  // standing still, face where the camera looks
  float walkSpeed = 2.5f;
  float runningSpeed = 5;
  float sprintSpeed = 8;
  float crouchSpeed = 2;
};

enum class LocomotionType { FreeWithStrafe, OnlyStrafe, OnlyFree };

class IMotor {
 public:
  virtual ~IMotor() = default;

  // Input and speeds.
  engine::Vector2 input;           // x right, y forward
  float inputMagnitude = 0;        // for the animator: 0.5 walk, 1 run, 1.5 sprint
  engine::Vector3 moveDirection;   // flat, world, up to 1 long
  engine::Vector3 inputSmooth;
  float verticalSpeed = 0, horizontalSpeed = 0;  // input along the hero's own axes
  float verticalVelocity = 0;                    // the body's, last seen in the air
  float moveSpeed = 0;                           // horizontal speed
  LocomotionType locomotionType = LocomotionType::FreeWithStrafe;

  // Flags.
  bool isGrounded = true;
  bool isJumping = false;
  bool isSprinting = false;
  bool useContinuousSprint = true;
  bool isCrouching = false;
  bool autoCrouch = false;  // kept crouching by something overhead
  bool isStrafing = false;
  bool isRolling = false;
  bool isSliding = false;
  bool customAction = false;
  bool lockMovement = false;
  bool lockRotation = false;
  bool lockSetMoveSpeed = false;
  bool disableCheckGround = false;
  bool disableAnimations = false;
  bool jumpAndRotate = true;
  bool jumpAirControl = true;
  bool useSlide = true;
  // Heavy heroes jump with an impulse and are steered in the air by forces.
  bool jumpWithRigidbodyForce = false;

  // Ground, slopes, steps.
  int groundLayer = 1;
  float groundDistance = 0;
  float groundMinDistance = 0.25f;
  float groundMaxDistance = 0.5f;
  engine::RaycastHit groundHit;
  float slopeLimit = 50;
  float slideSpeed = 7;
  float stepOffsetMaxHeight = 0.5f;
  float stepOffsetMinHeight = 0.05f;

  // Jump, air, fall.
  float jumpTimer = 0.3f;          // lift-off time in which the ground does not catch the hero
  float jumpStandingDelay = 0;     // a standing jump leaves the ground after this
  float jumpHeight = 1.5f;         // metres above the take-off point
  float airSpeed = 5;
  float airSmooth = 6;
  float extraGravity = -6;         // added while falling, m/s²
  float heightReached = 0;
  float fallMinHeight = 6;         // falls up to this are free
  float fallMinVerticalVelocity = -10;
  float fallDamageFactor = 10;     // damage per metre beyond fallMinHeight

  // Crouch.
  float crouchHeadDetect = 1.4f;
  int autoCrouchLayer = 1;

  // Body.
  float defaultHeight = 1.8f;
  float defaultRadius = 0.3f;
  engine::Vector3 defaultCenter{0, 0.9f, 0};
  engine::Ref<engine::Rigidbody> rigidbody;
  engine::Ref<engine::CapsuleCollider> capsuleCollider;
  engine::AnimatorStateInfo baseLayerInfo;
  // What "rotate with the camera" and strafing face: the camera, set by the input.
  engine::Ref<engine::Transform> rotateTarget;

  // Stamina.
  float maxStamina = 200;
  float currentStamina = 200;
  float staminaRecovery = 60;       // per second
  float staminaRecoveryDelay = 1;   // after spending
  float currentStaminaRecoveryDelay = 0;
  float jumpStamina = 30;
  float rollStamina = 25;
  float sprintStamina = 30;         // per second
  engine::Event<> onStaminaEnd;

  // Roll.
  float rollSpeed = 7;
  float rollDuration = 0.6f;
  float rollAgainTime = 0.4f;
  bool noDamageWhileRolling = true;
  bool noRagdollWhileRolling = true;

  MovementSpeed freeSpeed, strafeSpeed;
  engine::Event<> onJump;
  engine::Event<> onLand;

  const MovementSpeed& currentSpeed() const { return isStrafing ? strafeSpeed : freeSpeed; }
  MovementSpeed& currentSpeed() { return isStrafing ? strafeSpeed : freeSpeed; }

  // Degrees between the ground under the hero and level.
  float GroundAngle() const;
  // Nothing in front to jump into.
  bool JumpFwdCondition() const;
  bool IsAnimatorTag(std::string_view tag) const;
  // No effect during a custom action; stops at 0 and raises onStaminaEnd.
  void ReduceStamina(float amount, bool accumulative);

  // One jump a frame: the kit's jump input and an ability answering the same button may both
  // ask in the frame of one press; the second adds no impulse and no stamina cost.
  void Jump(bool consumeStamina = false);
  bool JumpedThisFrame() const;
  void Roll();
  bool CanRollAgain() const;
  // On (and kept by useContinuousSprint) while moving on the ground with stamina.
  void Sprint(bool value);
  void Crouch();
  void Strafe();
  void SetStrafing(bool strafe);
  // Camera-relative move direction from `input`.
  void UpdateMoveDirection(const engine::Transform* reference);

  // Hooks the motor calls; the layers and the toolkit override them.
  virtual void CheckGround() = 0;
  virtual void ControlCapsuleHeight() = 0;
  virtual void AirControl() = 0;
  virtual void RotateToDirection(const engine::Vector3& direction, bool immediate) = 0;
  virtual bool CanExitCrouch(bool force) = 0;
  virtual void ResetStamina() = 0;
  virtual bool RollIgnoresDamage() = 0;
  virtual bool RollIgnoresActiveRagdoll() = 0;
  // True while an ability on action (swimming, flying, a wall run, a pull) moves the body
  // itself: the motor then writes no velocity, adds no force and runs no roll step.
  virtual bool AbilityOwnsBody() { return false; }

  // The component carrying this motor, and its lower layers.
  virtual engine::Behaviour& body() = 0;
  virtual ICharacter& character() = 0;
  virtual HealthController& health() = 0;

 protected:
  void InitMotor();
  void MotorFixedStep();
  void MotorUpdate();

  // The kit's behaviour of the hooks.
  void KitCheckGround();
  void KitControlCapsuleHeight();
  void KitAirControl();
  void KitRotateToDirection(engine::Vector3 direction, bool immediate);
  bool KitCanExitCrouch(bool force) const;
  void KitResetStamina() { currentStamina = maxStamina; }
  bool KitRollIgnoresDamage() const { return isRolling && noDamageWhileRolling; }
  bool KitRollIgnoresActiveRagdoll() const { return isRolling && noRagdollWhileRolling; }

  // Damage of a fall that ended on the ground from the highest point reached.
  void LandingDamage();
  void CrossFadeIfPresent(std::string_view state, float seconds) const;
  bool motorInit_ = false;

 private:
  void CheckGroundDistance();
  void ControlJumpBehaviour();
  void LiftOff();
  void RollStep();
  void ControlLocomotion();
  void ControlRotation();
  float TargetSpeed() const;
  float StepUpVelocity(const engine::Vector3& direction) const;
  void SmoothRotate(engine::Vector3 direction, float speed);
  void StaminaRecovery(float dt);

  float jumpCounter_ = 0;
  int jumpFrame_ = -1;  // the frame of the last jump asked for
  float standingJump_ = -1;  // seconds until a delayed standing jump leaves the ground
  float rollCounter_ = 0;
  float takeOffSpeed_ = 0;
  engine::Vector3 rollDirection_;
};

template <class B>
class MotorLayer : public B, public IMotor {
  KIT_CHR_LAYER(MotorLayer, B)
 public:
  void Start() override {
    B::Start();
    InitMotor();
  }
  void FixedUpdate() override {
    B::FixedUpdate();
    MotorFixedStep();
  }
  void Update() override {
    B::Update();
    MotorUpdate();
  }

  // The motor filters before the health controller: a roll can shrug damage off.
  void TakeDamage(DamageRecord& damage) override {
    if (RollIgnoresDamage()) {
      if (damage.activeRagdoll && !RollIgnoresActiveRagdoll()) this->onActiveRagdoll.Invoke(damage);
      return;
    }
    if (damage.activeRagdoll && RollIgnoresActiveRagdoll()) damage.activeRagdoll = false;
    B::TakeDamage(damage);
  }

  void CheckGround() override { KitCheckGround(); }
  void ControlCapsuleHeight() override { KitControlCapsuleHeight(); }
  void AirControl() override { KitAirControl(); }
  void RotateToDirection(const engine::Vector3& direction, bool immediate) override {
    KitRotateToDirection(direction, immediate);
  }
  bool CanExitCrouch(bool force) override { return KitCanExitCrouch(force); }
  void ResetStamina() override { KitResetStamina(); }
  bool RollIgnoresDamage() override { return KitRollIgnoresDamage(); }
  bool RollIgnoresActiveRagdoll() override { return KitRollIgnoresActiveRagdoll(); }

  engine::Behaviour& body() override { return *this; }
  ICharacter& character() override { return *this; }
  HealthController& health() override { return *this; }
};

}  // namespace kit::chr
