#pragma once
// Swimming and diving. The hero wades into water with the motor's own walking; once the chest
// point reaches the surface band the swim action takes the body over: surface and underwater
// swimming with their own input, speeds, capsule, gravity, drag, animations and camera states,
// a sprint and a dash (qvSwimming.Dash.cpp), diving from the surface or off a diving trigger,
// oxygen with its bar, mouth bubbles and breaths, and drowning (qvSwimming.Oxygen.cpp).
// The motor finds this component at its first run and answers IsSwimAvailable, IsSwimOnAction
// and IsSwimOn from it; the melee variant (qvSwimmingMelee) overrides some of its steps.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "kits/character/Behaviour.h"
#include "kits/character/InputBinding.h"
#include "shell/toolkit/IKVXColliderFilter.h"
#include "shell/toolkit/qvFloatMinMax.h"
#include "shell/toolkit/qvKVXSphereCast.h"

namespace engine {
class Animator;
class AudioSource;
class CapsuleCollider;
class Collider;
class Rigidbody;
class Slider;
class Transform;
}  // namespace engine

namespace kit::chr {
class Footstep;
class GenericTriggerAction;
class IMotor;
class Ragdoll;
}  // namespace kit::chr

namespace com::tarvel::games {

class qvMSwimmingDivingTrigger;
class qvParticleEmitter;
class qvThirdPersonInput;
class qvThirdPersonMotor;

// How water is found: trigger volumes tagged as water, or a surface height written from outside.
enum class WaterTriggerType { Trigger = 0, WaterSurfaceLevel = 1 };
// The animator integer "SwimMode".
enum class SwimModeAnimatorState { None = 0, AboveWater = 1, UnderWater = 2, DivingAboveWater = 3, DivingJump = 4 };
// The animator integer "SwimState". Nothing sets StandUp; Drown is never left.
enum class SwimStateAnimatorState { None = 0, Swim = 1, SwimUp = 2, SwimDown = 3, SwimDash = 4, StandUp = 5, Drown = 6 };
// Where a forward dash goes.
enum class SwimDashDirection { Camera = 0, Character = 1, MoveInput = 2 };

class qvSwimming : public kit::chr::Behaviour, public IKVXColliderFilter {
  ENGINE_COMPONENT(qvSwimming, kit::chr::Behaviour)
 public:
  qvSwimming();

  // ---- settings: swimming
  kit::chr::InputBinding verticalInput{"Vertical", "", ""};
  kit::chr::InputBinding horizontalInput{"Horizontal", "", ""};
  kit::chr::InputBinding upInput{"Space", "", ""};         // held: swim up
  kit::chr::InputBinding downInput{"LeftControl", "", ""};  // held: swim down
  float moveInputSmooth = 4;  // × frame time: damping time of the input vector
  float animatorSmooth = 0.4f;
  bool useRollingInWater = false;
  std::string swimIdleCameraState = "SwimIdle";
  std::string swimAboveWaterCameraState = "SwimAboveWater";
  std::string swimUnderWaterCameraState = "SwimUnderWater";
  int waterLayerMask = 16;
  std::string waterTag = "Water";
  float waterResistance = 5.5f;  // braking of a fall into water, per second
  float swimDrag = 0.2f;
  engine::Vector3 swimColliderCenter{0, 1, 0};             // upright in water
  engine::Vector3 swimAboveWaterColliderCenter{0, 1, -0.2f};  // lying at the surface
  engine::Vector3 swimUnderWaterColliderCenter{0, 1, -0.2f};  // lying under water
  WaterTriggerType waterTriggerType = WaterTriggerType::Trigger;
  // The chest point: its height against the surface decides wading, surface and under water.
  engine::Ref<engine::Transform> waterSurfaceTarget;
  float waterThreshold = 0.2f;         // surface-height water: origin this deep is in water
  float waterSurfaceThreshold = 0.2f;  // half-height of the surface band
  std::string aboveWaterIdleAnimation = "AboveWater_Idle";
  std::string aboveWaterSwimAnimation = "AboveWater_Swim";
  std::string underWaterIdleAnimation = "UnderWater_Idle";
  std::string underWaterSwimAnimation = "UnderWater_Swim";
  float swimSpeed = 90;  // × physics step: 1.8 m/s at 0.02 s
  float swimUpSpeed = 110;
  float swimDownSpeed = 100;
  float swimSpeedSmooth = 20;  // × frame time: damping time of the swim speed
  float rotationSpeed = 1;
  float rotationAtSpotSpeed = 1.5f;  // under water with no forward input
  float matchSurfaceSpeed = 10;      // pull toward the surface height while at the surface
  float resetPoseSpeed = 2;          // turning upright, and braking while a stroke rests
  bool useWaterAmbient = true;
  bool disableFootstepInWater = true;
  engine::Ref<engine::GameObject> swimWaterSplashFXPrefab;    // a foot stroke at the surface
  engine::Ref<engine::GameObject> divingWaterSplashFXPrefab;  // a fast fall into water
  float waterSplashVelocity = -10;  // a fall at this vertical speed or faster splashes
  int groundLayerMask = 1;
  qvKVXSphereCast groundCaster;
  std::string chainedAction = "Chained-Actions are provided as an option";
  engine::Event<> OnStart, OnFinish, OnEnterWater, OnExitWater, OnAboveWater, OnUnderWater;
  bool debugMode = false;

  // ---- settings: dash and sprint
  kit::chr::InputBinding dashInput{"Q", "", ""};
  kit::chr::InputBinding sprintInput{"LeftShift", "", ""};
  float sprintAnimationSpeed = 1.5f;
  float sprintStamina = 10;  // per second; 0 or less: free
  float dashStamina = 25;    // needed to start; also the cost per second of a held dash
  float staminaRecoveryDelay = 2.5f;
  float sprintSpeedMultiplier = 1.3f;
  std::string swimDashUpAnimation = "SwimDash_U";
  std::string swimDashFAboveWaterAnimation = "SwimDash_FAboveWater";
  std::string swimDashFUnderWaterAnimation = "SwimDash_FUnderWater";
  std::string swimDashDownAnimation = "SwimDash_D";
  bool ignoreLockOn = true;
  bool useContinuousDash = true;  // one press runs the whole dash; else it lasts while held
  SwimDashDirection swimDashDirection = SwimDashDirection::Camera;
  qvFloatOrigin swimDashTime{1.2f, 1.2f};  // origin: length (s); current: elapsed
  qvFloatOrigin swimDashSpeed{8, 8};       // origin: peak (m/s); current: present
  float dashStopSpeed = 10;
  engine::AnimationCurve swimDashSpeedCurve;  // share of the peak over the dash's normalised time
  engine::Ref<engine::GameObject> shockWaveReadyFxPrefab;
  engine::Ref<engine::GameObject> shockWaveFxPrefab;
  int dashStopLayerMask = 1073878529;
  qvKVXSphereCast dashStopCaster{{0, 0.8f, 0}, 0.25f, 0.5f};
  engine::Event<> OnStartDash, OnFinishDash;

  // ---- settings: diving, oxygen and drowning
  kit::chr::InputBinding divingAboveWaterInput{"Q", "", ""};
  std::string divingAboveWaterAnimation = "DivingAboveWater";  // empty: no diving from the surface
  float divingAboveWaterForce = 10;
  engine::Ref<engine::GameObject> mouthBubbleFX;
  float mouthBubbleFrequency = 5;
  engine::AnimationCurve mouthBubbleAmountCurve;  // by oxygen share
  engine::AnimationCurve mouthBubbleVolumeCurve;
  engine::AudioClipPtr mouthBubbleBClip, mouthBubbleMClip, mouthBubbleSClip;
  engine::Ref<engine::Slider> oxygenSlider;
  qvFloatOrigin oxygen{100, 100};  // origin 0 or less: no oxygen handling
  float breathAmount = 1.5f;       // per second under water
  float oxygenRecoverySpeed = 2.5f;
  engine::Ref<engine::AudioSource> audioSource;
  qvFloatMinMax lightBreathOxygenRatio{0.3f, 0.7f, 0};
  std::vector<engine::AudioClipPtr> lightBreathClipList, deepBreathClipList;
  std::string drowningAnimation = "SwimDeath";
  bool useDeadGravity = true;
  float deadExtraGravity = 7;
  engine::Event<> OnLightBreath, OnDeepBreath;

  // ---- run-time state
  bool isAvailable = false;
  bool isOnAction = false;
  SwimModeAnimatorState swimMode = SwimModeAnimatorState::None;
  SwimStateAnimatorState swimState = SwimStateAnimatorState::None;
  int swimModeHash = 0, swimStateHash = 0;
  bool inWater = false;               // surface-height water only
  engine::Ref<engine::GameObject> water;  // trigger water only
  float waterSurfaceLevel = 0;
  float waterSurfaceTargetY = 0;
  float waterSurfaceTargetDistance = 0;
  float characterWaterDepth = 0;
  engine::Vector3 inputSmooth, inputSmoothVel;
  engine::Vector3 moveDirection;
  float targetSwimSpeed = 0, currentSwimSpeed = 0, currentSwimSpeedVel = 0;
  bool canSwimMove = false;  // set by the strokes' clip events
  float moveStopWeight = 0;
  bool isSwimSprint = false;
  engine::Vector3 dashDirection;
  bool divingAboveWaterTriggered = false;
  engine::Ref<qvParticleEmitter> mouthBubbleEmitter;
  float mouthBubbleTimer = 0;
  float origianlDrag = 0;
  bool oldApplyRootMotion = false;
  bool oldUseSlide = true;
  bool oldRollingInput = true;
  float oldFootStepVolume = 1;
  engine::Ref<qvThirdPersonInput> tpInput;
  engine::Ref<engine::Transform> tr;
  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<engine::CapsuleCollider> capsuleCollider;
  std::vector<engine::Ref<engine::Collider>> colliders;
  engine::Ref<kit::chr::GenericTriggerAction> genericAction;
  engine::Ref<kit::chr::Ragdoll> ragdoll;
  engine::Ref<kit::chr::Footstep> footStep;
  engine::Ref<engine::Transform> trCamera;

  // ---- overridable operations
  bool FilterCollider(engine::Collider& other) override;
  virtual bool IsAvailable() const { return isAvailable; }
  virtual void SetIsAvailable(bool available) { isAvailable = available; }
  virtual engine::Ref<engine::Transform> CameraTransform();
  virtual engine::Vector3 CameraDirection();
  virtual bool InWater() const { return inWater; }
  // True enters the water with no water object; false leaves it.
  virtual void SetInWater(bool value);
  virtual float WaterSurfaceLevel() const { return waterSurfaceLevel; }
  virtual void SetWaterSurfaceLevel(float level) { waterSurfaceLevel = level; }
  virtual float WaterSurfaceTargetY();
  virtual engine::Vector3 WaterSurfaceTargetDirection();
  virtual float WaterSurfaceTargetDistance();
  virtual SwimModeAnimatorState SwimMode() const { return swimMode; }
  // A new value also goes to the animator's "SwimMode"; the present one changes nothing.
  virtual void SetSwimMode(SwimModeAnimatorState mode);
  virtual SwimStateAnimatorState SwimState() const { return swimState; }
  virtual void SetSwimState(SwimStateAnimatorState state);
  virtual bool SwimSprint() const { return isSwimSprint; }
  // A new value also sets "AnimationSpeed" (sprintAnimationSpeed or 1).
  virtual void SetSwimSprintValue(bool sprint);
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  virtual void DivingAboveWaterInput();
  virtual void SwimmingInput();
  virtual void SwimDashInput();
  virtual bool SwimDashStartCondition();
  virtual bool SwimDashCondition();
  virtual void StartSwimDash();
  // Clip event of the dash animations, at the thrust.
  virtual void StartSwimDashAction();
  virtual void SwimDashControl();
  virtual void FinishSwimDash();
  virtual void SwimSprintInput();
  virtual void SetSwimSprint(bool isSprint);
  virtual void SetTargetSpeed();
  virtual void UpdateSpeed();
  virtual void UpdateRotation();
  virtual void UpdateMovement(float deltaTime);
  virtual void ResetPose(bool immediate);
  virtual void StartDivingJump(qvMSwimmingDivingTrigger& divingTrigger);
  // False when the hero is dead or out of air: the frame step stops there.
  virtual bool BreathConsumption();
  virtual void SetOxygenSlider(bool enable);
  virtual void SetMouthBubble(bool enable);
  virtual bool SprintStaminaConsumption();
  virtual bool SwimDashStaminaConsumption();
  virtual void UpdateWater();
  virtual void UpdateGroundDetection();
  virtual void UpdateCharacterWaterDepth();
  virtual void SetSwimCapsuleCollider();
  virtual void SetSwimRigidbody();
  virtual void SetWaterFootstepVolume(bool inWater);
  // Clip event of the surface strokes, once per foot.
  virtual void PlayFootWaterSplash(bool leftFoot);
  virtual bool IsInForward(const engine::Transform& target, float angleToCompare);
  virtual void SetDrowning();
  virtual void SetDead() {}
  virtual void AddOxygen(float value);
  virtual void EnterWater(const engine::Ref<engine::GameObject>& waterObj);
  virtual void ExitWater();
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  virtual bool StartSwimmingCondition();
  virtual void CheckChainedAction();
  virtual void EnterActionState(SwimModeAnimatorState targetSwimMode, SwimStateAnimatorState targetSwimState);
  virtual void ExitActionState();

  bool IsOnAction() const { return isOnAction; }
  void SetIsOnAction(bool value) { isOnAction = value; }
  // Clip event of the strokes: true on the moving part, false on the rest.
  void SetSwimMovement(bool move);
  // canSwimMove, or true once a moving stroke has run a whole clip with no clip event, so a
  // clip without its events never leaves the hero stuck.
  bool CanSwimMove() const { return canSwimMove || movementFailSafe_; }
  // In water by whichever kind of water is in use.
  bool IsInWater() const;

  static void Reflect(engine::TypeBuilder<qvSwimming>& t);

 protected:
  kit::chr::IMotor* Motor() const;
  qvThirdPersonMotor* ThirdPersonMotor() const;
  engine::Animator* SwimAnimator() const;
  bool MotorInCustomAction() const;
  bool IsDead() const;
  void CrossFade(const std::string& state, float seconds) const;
  void DebugLog(const char* text) const;
  engine::Routine StartUp();
  // Steps of the physics step's in-water branch, by theme.
  void UpdateSurfaceBand();
  bool TooShallowToSwim();
  void BrakeFall();
  void DivingImpulse();
  void SurfacingBreath();
  void DrownedBodyStep();
  void DashStep();
  void SpawnDivingSplash();
  void SpawnAtCapsuleCentre(const engine::GameObject& prefab);
  void UpdateMovementFailSafe();

  engine::RoutineHandle startUpRoutine;

 private:
  engine::Ref<qvThirdPersonMotor> tpMotor_;  // the motor's ability flags, when it is the toolkit's
  float sinceSwimMovement_ = 0;
  bool movementFailSafe_ = false;
};

}  // namespace com::tarvel::games
