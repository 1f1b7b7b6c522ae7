#pragma once
// A rideable motorcycle's settings and state: stamina spent by boost and jumps, the jump and
// its lift, gears, down force, the parked-bike stabiliser, the vehicle weapons, health, and
// the mount and dismount with the engine start and stop. qvMotorcycle adds the wheels, the
// lean and the physics step itself.
#include <memory>

#include "engine/core/Events.h"
#include "engine/core/Routine.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "hero/qvHealthController.h"
#include "shell/toolkit/qvFloatMinMax.h"

namespace engine {
class Animator;
}

namespace com::tarvel::games {

class qvEngineSound;
class qvGroundData;
class qvMotorcycleRider;
class qvVWLauncher;
class qvVWRocketLauncher;
class qvWheelFrictionData;

class qvMotorcycleBase : public qvHealthController {
  ENGINE_COMPONENT(qvMotorcycleBase, qvHealthController)
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };

  // Settings.
  qvFloatOrigin maxStamina{500, 500};         // origin: the maximum; current: the stamina left
  qvFloatOrigin staminaRecovery{1.2f, 1.2f};  // current: stamina added per step while recovering
  float staminaRecoveryDelay = 0;             // seconds before recovery resumes
  float inventoryCameraPosition = -0.15f;     // the rider's inventory camera height while riding
  qvIntOrigin maxJumpCount{3, 3};             // origin: jumps before landing; current: jumps made
  float jumpStamina = 20;
  float jumpStaminaRecoveryDelay = 2;
  qvFloatOrigin jumpDuration{0.4f, 0};  // origin: how long the lift holds; current: time left
  float jumpHeight = 5;                 // m/s upwards while the lift lasts
  float jumpForce = 8;
  float boostMultiplier = 2;  // drive factor on the rear wheel while boosting
  float boostStamina = 15;    // per second of boost
  float bostStaminaRecoveryDelay = 2;
  float jumpBoostForceMultiplier = 5;
  float overturnedAngle = 55;  // hundredths of the up vector's height
  engine::Ref<engine::Transform> bodyTransform;  // the visual body that leans
  engine::Ref<engine::Transform> centerOfMass;
  engine::Ref<engine::Transform> steeringWheel;  // optional handlebar
  Axis steeringWheelAxis = Axis::Y;
  qvFloatOrigin steeringAngle{30, 0};
  qvFloatMinMax maxSpeed{5, 30, 0};     // reverse and forward limits km/h; current speed km/h
  qvFloatMinMax boostSpeed{40, 50, 0};  // reverse torque cut-off and forward boost limit km/h
  qvFloatMinMax engineRPM{800, 8000, 0};
  float engineRPMInertia = 0.1f;  // rate of the limiter and of the revolution decay
  float maxMotorTorque = 2500;
  float maxBrakeTorque = 5000;
  engine::Ref<engine::Transform> ikLeftHand, ikRightHand, ikLeftFoot, ikRightFoot;  // grips and pegs
  float throttleSmoothDamp = 2;
  qvFloatMinMax steeringSmoothDamp{50, 80, 10};  // min: steering blend; max: while the handbrake is held
  float wheelColliderMassRatio = 0.12f;
  float downForce = 15;  // per km/h while grounded
  std::shared_ptr<qvWheelFrictionData> wheelFrictionData;
  std::shared_ptr<qvGroundData> groundData;
  float ESPThreshold = 0.5f;
  float stabilierCheckDelay = 1;
  engine::Ref<qvVWLauncher> gunLauncher;
  engine::Ref<qvVWRocketLauncher> rocketLauncher;
  engine::Event<float> onChangeStamina, onChangeMaxStamina;
  engine::Event<> onStaminaEnd;
  engine::Event<engine::GameObject*> OnStartAction, OnFinishAction;  // with the rider's object
  engine::Event<> OnJumpOnGround, OnJumpOnAir;

  // Run-time state.
  bool isAvailable = false;
  bool isOnAction = false;
  bool isEngineOn = false;
  engine::Vector3 input;  // x steering, z throttle
  float throttleInputSmooth = 0, throttleInputAbs = 0, steerInputAbs = 0;
  float brakeInput = 0;
  bool handBrakeInput = false, boostInput = false;
  engine::Vector3 moveDirection;
  int gear = 0;  // -1 reverse, 0 neutral, 1 drive
  bool isGrounded = false, isDisabledCheckGround = false, isJumping = false, isOverturned = false;
  float heightReached = 0;
  float rpmProportion = 0, speedProportion = 0;
  float localVelocityZ = 0, velocityMagnitude = 0;
  float frontSlip = 0, rearSlip = 0;
  bool IsUnderSteering = false, IsOverSteering = false, isESPWorking = false;
  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<engine::CapsuleCollider> capsuleCollider;
  engine::Ref<qvEngineSound> engineSound;
  engine::Ref<engine::Animator> animator;
  engine::Ref<qvMotorcycleRider> rider;
  bool triggerActionState = false;
  engine::RoutineHandle stabilizerRoutine;

  bool IsOnAction() const { return isOnAction; }
  virtual bool IsAvailable() const { return isAvailable; }
  virtual void SetIsAvailable(bool value) { isAvailable = value; }
  virtual bool HasVehicleWeapon() const;
  void Awake() override;
  void Start() override;
  virtual void Init();
  virtual void UpdateAnimator(float deltaTime) {}
  virtual void ReduceStamina(float value, bool accumulative);
  virtual void ChangeStamina(int value);
  virtual void ChangeMaxStamina(int value);
  virtual void RemoveComponents();
  virtual void UpdateBoostStamina(float deltaTime);
  virtual void UpdateAirControl(float deltaTime);
  virtual void UpdateJump(float deltaTime);
  virtual void UpdateDownForce(float deltaTime);
  virtual void UpdateFlip();
  virtual void EnableLaunchers(engine::Transform* sender, bool enable);
  virtual void LaunchGun();
  virtual void LaunchRocket();
  virtual void UpdateGear(float deltaTime);
  virtual void SetGear(int target);
  virtual void Jump();
  virtual engine::Vector3 ClampMaxVelocityBySpeed(const engine::Vector3& velocity, float maxSpeedKmh) const;
  // Forces the rider off; the record may be missing.
  virtual void OnActiveRagdoll(const kit::chr::DamageRecord* damage);

  virtual void UpdateMotor(float deltaTime) = 0;
  virtual void UpdateEngine(float deltaTime) = 0;
  virtual void UpdateWheel(float deltaTime) = 0;
  virtual void CheckGround() = 0;
  virtual void CheckESP() = 0;
  virtual void CheckOverturned() = 0;
  virtual void AutoRecoverOverturned() = 0;
  virtual void UpdateInput(const engine::Vector3& input, float deltaTime) = 0;
  virtual void UpdateSteeringWheel() = 0;
  virtual void UpdateUI() = 0;
  virtual void CheckHealth() = 0;
  virtual void GetOn() = 0;
  virtual void GetOff() = 0;
  virtual void EngineOn() = 0;
  virtual void EngineOff() = 0;
  virtual void EnterActionState(qvMotorcycleRider* rider) = 0;
  virtual void ExitActionState(bool byRagdoll) = 0;

  bool IsAvailableGetOn(const qvMotorcycleRider* who) const;
  float CurrentStamina() const { return maxStamina.current; }
  float Speed() const { return maxSpeed.current; }  // km/h

  static void Reflect(engine::TypeBuilder<qvMotorcycleBase>& t);

 protected:
  // Waits until the bike rests on the ground, then makes it kinematic.
  engine::Routine VehicleStabilizer();
  void UpdateStaminaRecovery(float deltaTime);
  engine::Quaternion steeringWheelRest_ = engine::Quaternion::identity;
};

}  // namespace com::tarvel::games
