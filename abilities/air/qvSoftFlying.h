#pragma once
// Free flight. The hero takes off from the street with a short rise, or straight from a jump,
// and flies where the stick points: pitch and yaw within limits, a fast turn that bleeds speed,
// a faster cruise while the way ahead is open, a boost after a wind-up, an air brake, and a
// landing or a fall with the motor's fall damage on touch-down. While on action it owns the
// body: gravity off, the motor's movement locked, velocity and rotation set every physics step,
// the capsule laid along the flight and the flying camera state.
// The frame step, the inputs and entering and leaving are in qvSoftFlying.cpp; the physics step
// (speed, boost, brake, casts and crashes) in qvSoftFlying.Dynamics.cpp. The motor finds this
// component at its first run and answers IsSoftFlyingAvailable and IsSoftFlyingOnAction from it.
#include <string>
#include <vector>

#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "kits/character/Behaviour.h"
#include "kits/character/InputBinding.h"
#include "shell/toolkit/IKVXColliderFilter.h"
#include "shell/toolkit/qvFloatMinMax.h"
#include "shell/toolkit/qvKVXBoxCast.h"
#include "shell/toolkit/qvKVXSphereCast.h"

namespace engine {
class Animator;
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace kit::chr {
class IMotor;
class Ragdoll;
}  // namespace kit::chr

namespace com::tarvel::games {

class qvThirdPersonInput;
class qvThirdPersonMotor;

// The animator integer "FlyingState".
enum class FlyingAnimatorState { None = 0, JumpToFlyng = 1, Flying = 2, ReadyToBoost = 3, AirBrake = 4, Landing = 5, Falling = 6 };
// What an obstacle ahead does to a flight.
enum class CollisionBehaviour { None = 0, CancelFlying = 1, AirBrake = 2 };

class qvSoftFlying : public kit::chr::Behaviour, public IKVXColliderFilter {
  ENGINE_COMPONENT(qvSoftFlying, kit::chr::Behaviour)
 public:
  qvSoftFlying();

  // ---- settings
  kit::chr::InputBinding flyingToggleInput{"Space", "", ""};       // pressed with the sub input: take off or land
  kit::chr::InputBinding flyingToggleSubInput{"LeftShift", "", ""};  // held for the toggle; also stops Space braking
  bool invertPitching = false;
  kit::chr::InputBinding verticalInput{"Vertical", "", ""};
  kit::chr::InputBinding horizontalInput{"Horizontal", "", ""};
  kit::chr::InputBinding fastTurnInput{"LeftShift", "", ""};
  kit::chr::InputBinding boostInput{"LeftControl", "", ""};
  kit::chr::InputBinding airBrakeInput{"Space", "", ""};
  std::string flyingCameraState = "SoftFlying";
  bool useLockCamera = false;  // lock the camera behind the hero in Flying
  // origin: the camera's smoothing while locked; current: the camera's own, kept by the lock.
  qvFloatOrigin behindTargetSmoothRotation{3, 3};
  bool startFlyingToCameraDirection = true;
  engine::AnimationCurve jumpToFlyingCurve;  // metres added each step of the take-off rise, by its time
  float flyingDrag = 0.2f;
  float minStartFlyingSpeed = 1.5f;
  float maxFlyingSpeed = 4;  // cruise
  float flyingSpeedAccel = 1.5f;  // flight speed to velocity
  float speedReduceRatio = 0.1f;  // loss while fast-turning
  float rotationSpeed = 3;
  float resetPoseSpeed = 50;
  qvFloatMinMax pitchingAngle{-360, 90, 0};  // current: present pitch
  qvFloatMinMax yawingAngle{-360, 360, 0};   // current: present yaw
  qvFloatMinMax pitchingSpeed{10, 40, 0};    // min normally, max while fast-turning
  qvFloatMinMax yawingSpeed{10, 40, 0};
  float minGroundDistance = 0.2f;  // at or below: grounded
  float extraGravity = 5;          // landing and falling
  float fallMinHeight = 20;
  float fallMinVerticalVelocity = -15;
  float stamina = 2;        // per second of flight; also the least to take off
  float boostStamina = 10;  // per second of boost; also the least to start one
  float staminaRecoveryDelay = 2.5f;
  float maxFasterFlyingSpeed = 10;  // cruise with open space ahead
  float fasterFlyingSpeedAccel = 2;
  float maxBoostSpeed = 15;
  qvFloatOrigin boostTime{3.5f, 3.5f};  // origin: boost length; current: boost time left
  engine::AnimationCurve boostSpeedCurve;  // share of maxBoostSpeed over the boost's progress
  float cancelBoostDotFactor = 0.5f;
  qvFloatOrigin airBrakeTime{2, 2};  // origin: seconds to a stop; current: elapsed
  bool rotateOnAirBrake = true;
  float rotateSpeedOnAirBrake = 1;
  bool useAirResistance = true;
  float flyingGravity = 10;
  int groundLayerMask = 1;
  qvKVXSphereCast surfaceCaster;
  int obstacleLayerMask = 1;
  qvKVXSphereCast collisionCaster;
  CollisionBehaviour collisionBehaviour = CollisionBehaviour::None;
  qvFloatMinMax collisionAngle{30, 90, 0};  // current: the last impact's
  qvFloatOrigin crashVelocity{8, 8};        // origin: least speed of a crash; current: the last impact's
  bool useCrashRagdoll = true;
  float collisionKnockBackForce = 0.2f;
  qvKVXBoxCast fasterFlyingCaster;
  engine::Ref<engine::GameObject> airTrailsObj;
  engine::Ref<engine::GameObject> shockWaveReadyFxPrefab;
  engine::Ref<engine::GameObject> shockWaveFxPrefab;
  std::string chainedAction = "Chained-Actions are provided as an option";
  bool allowFromVehicleRider = true;
  bool allowFromGrapplingRope = true;
  bool allowFromGrapplingHook = true;
  bool allowFromMotorcycle = true;
  bool allowFromWallRun = true;
  engine::Event<> OnStartOnGround, OnStartOnAir, OnFinishJumpToFlyng, OnFinish, OnStartBoost, OnFinishBoost,
      OnStartLanding, OnStartFalling, OnCrash;
  bool debugMode = false;

  // ---- run-time state
  bool isAvailable = false;
  bool isOnAction = false;
  FlyingAnimatorState flyingState = FlyingAnimatorState::None;
  engine::Vector2 input;  // x yaw stick, y pitch stick
  bool hasFastTurnInput = false;
  bool fastTurnTriggered = false;
  bool hasAirBrakeInput = false;
  bool hasCollisionAirBrake = false;  // the brake an obstacle forced
  qvFloatOrigin speed{0, 0};  // current: flight speed; origin: taken when the brake began
  bool isFasterFlyingMode = false;
  float dot = 0, dotFactor = 0;
  float speedProportion = 0;  // flight speed as a share of maxBoostSpeed
  float flyingSpeedReciprocal = 0, fasterFlyingSpeedReciprocal = 0;
  float jumpToFlyingTimer = 0, jumpToFlyingDuration = 0;
  float origianlDrag = 0;
  engine::Vector3 currentAirResistance;
  engine::Vector3 fixedDirection;  // frozen at the start of a fast turn or a brake
  engine::Vector3 eulerAngles;
  engine::Ref<qvThirdPersonInput> tpInput;
  engine::Ref<engine::Transform> tr;
  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<kit::chr::Ragdoll> ragdoll;
  std::vector<engine::Ref<engine::Collider>> colliders;
  bool oldAutoBehindTarget = false;
  float oldBehindTargetDelay = 0;
  // Once a frame while on action.
  engine::Delegate<> OnUpdate;
  int flyingStateHash = 0;

  // ---- overridable operations
  bool FilterCollider(engine::Collider& other) override;
  virtual bool IsAvailable() const { return isAvailable; }
  virtual void SetIsAvailable(bool available) { isAvailable = available; }
  virtual FlyingAnimatorState FlyingState() const { return flyingState; }
  // A new value also goes to the animator's "FlyingState".
  virtual void SetFlyingState(FlyingAnimatorState state);
  virtual engine::Vector3 CameraDirection();
  virtual bool IsFasterFlyingMode();
  // Pitch over 90: 0 level, 1 nose down, -1 nose up.
  virtual float ToGroundAngleFactor();
  void Awake() override;
  void Start() override;
  // Contacts between every collider of the hero and `collider` off (true) or on again.
  virtual void IgnoreColliders(engine::Collider* collider, bool ignore);
  virtual void DelayedIgnoreCollision(const engine::Ref<engine::Collider>& collider, bool ignore, float delay);
  void FixedUpdate() override;
  void Update() override;
  virtual void SetFlyingMode(FlyingAnimatorState newMode);
  virtual void ToggleFlyingInput();
  virtual void FlyingInput();
  virtual void FastTurnInput();
  virtual void AirBrakeInput();
  virtual void BoostInput();
  virtual void UpdateRotation();
  virtual void UpdateFlying();
  // False once stamina has run out.
  virtual bool StaminaConsumption();
  virtual void UpdateSurfaceDetection();
  virtual void UpdateCollisionDetection();
  virtual void UpdateForwardDetection();
  virtual bool BoostStartCondition();
  // The wind-up clip's end calls it; it ends ReadyToBoost.
  virtual void StartBoost();
  virtual void FinishBoost();
  virtual void RotateToDirection(engine::Vector3 direction);
  virtual void UpdateAnglesFromTransform();
  virtual void ResetPose(bool immediate);
  virtual void SetCapsuleCollider();
  virtual void LockCamera(bool lock);
  virtual bool StartFlyingCondition();
  virtual void CheckChainedAction();
  virtual void EnterActionState(bool fromGround);
  virtual void EnterLandingState(bool isFalling);
  // Ends the flight at once; nothing to end while not on action.
  virtual void ExitActionState();

  bool IsOnAction() const { return isOnAction; }
  void SetIsOnAction(bool value) { isOnAction = value; }
  // Whether the camera lock is held (its saved values are the camera's own).
  bool CameraLocked() const { return cameraLocked_; }

  static void Reflect(engine::TypeBuilder<qvSoftFlying>& t);

 protected:
  kit::chr::IMotor* Motor() const;
  qvThirdPersonMotor* ThirdPersonMotor() const;
  engine::Animator* FlyingAnimator() const;
  bool IsDead() const;
  void CrossFade(const char* state, float seconds) const;
  void ClearMotorActionFlags();
  void ZeroInputFloats();
  float CruiseSpeed();
  engine::Routine StartUp();
  engine::Routine IgnoreAfter(engine::Ref<engine::Collider> collider, bool ignore, float delay);
  // Steps of UpdateFlying by state.
  void TakeOffStep();
  void FlightStep();
  void LandingStep();
  void AirResistanceStep();
  void SpawnAtHero(const engine::Ref<engine::GameObject>& prefab);

  engine::RoutineHandle startUpRoutine;

 private:
  engine::Ref<qvThirdPersonMotor> tpMotor_;
  bool cameraLocked_ = false;
};

}  // namespace com::tarvel::games
