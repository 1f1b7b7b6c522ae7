// Soft flying: start-up, the frame step and its inputs, the flying modes, the camera lock, the
// pose helpers, and entering, landing and leaving a flight.
#include "abilities/air/qvSoftFlying.h"

#include <algorithm>

#include "abilities/grapple/qvGrapplingHook.h"
#include "abilities/grapple/qvGrapplingRope.h"
#include "abilities/walls/qvWallRun.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "hero/qvThirdPersonInput.h"
#include "hero/qvThirdPersonMotor.h"
#include "kits/character/Ragdoll.h"
#include "shell/toolkit/qvTime.h"
#include "vehicles/motorcycle/qvMotorcycleRider.h"
#include "vehicles/seated/qvVehicleRider.h"

namespace com::tarvel::games {

using engine::Quaternion;
using engine::Vector3;
using F = FlyingAnimatorState;

namespace {

// Maps a 0 to 360 angle to a signed one, so limits with negative values can be compared with it:
// 350 becomes -10, 90 stays 90 and 180 stays 180.
float Wrap180(float angle) { return angle > 180 ? angle - 360 : angle; }

}  // namespace

qvSoftFlying::qvSoftFlying() {
  // The last key's time doubles as the length of the rise: SetFlyingMode reads it back as
  // jumpToFlyingDuration, 0.8 with these keys.
  jumpToFlyingCurve = engine::AnimationCurve({{0, 0.05f, 0, 0.35f}, {0.8f, 0}});
  // Full share at the start and at the halfway key, then down to 0 at the end. With the default 15
  // and 3.5 seconds that is 15 at 1.75 seconds and 0 at 3.5.
  boostSpeedCurve = engine::AnimationCurve({{0, 1}, {0.5f, 1}, {1, 0, -5, 0}});
}

void qvSoftFlying::Reflect(engine::TypeBuilder<qvSoftFlying>& t) {
  t.Op("StartBoost", &qvSoftFlying::StartBoost)
      .Op("FinishBoost", &qvSoftFlying::FinishBoost)
      .Op("ExitActionState", &qvSoftFlying::ExitActionState);
}

// ---- helpers ------------------------------------------------------------------------------

kit::chr::IMotor* qvSoftFlying::Motor() const { return tpInput ? tpInput->motor() : nullptr; }

qvThirdPersonMotor* qvSoftFlying::ThirdPersonMotor() const { return tpMotor_.get(); }

// Also null when the animator has no controller, so callers test the result and simply skip their
// animator writes.
engine::Animator* qvSoftFlying::FlyingAnimator() const {
  if (!tpInput) return nullptr;
  engine::Animator* a = tpInput->animator.get();
  return a && a->hasController() ? a : nullptr;
}

// A missing motor counts as not dead.
bool qvSoftFlying::IsDead() const {
  kit::chr::IMotor* m = Motor();
  return m && m->health().isDead();
}

void qvSoftFlying::CrossFade(const char* state, float seconds) const {
  if (engine::Animator* a = FlyingAnimator()) a->CrossFadeInFixedTime(state, seconds, 0);
}

// Uses the motor unchecked: callers must already know that Motor() is not null.
void qvSoftFlying::ClearMotorActionFlags() {
  kit::chr::IMotor* m = Motor();
  m->isJumping = false;
  m->isSprinting = false;
  m->isCrouching = false;
}

// Writes 0 at once, without the damping FlyingInput uses, so no leftover stick value blends into
// the next state.
void qvSoftFlying::ZeroInputFloats() {
  if (engine::Animator* a = FlyingAnimator())
    for (const char* f : {"InputHorizontal", "InputVertical", "HorizontalInput", "VerticalInput"}) a->SetFloat(f, 0);
}

// Asking for the speed also refreshes isFasterFlyingMode, because the choice goes through
// IsFasterFlyingMode.
float qvSoftFlying::CruiseSpeed() { return IsFasterFlyingMode() ? maxFasterFlyingSpeed : maxFlyingSpeed; }

// Matches by identity against the list gathered in Awake, which includes colliders on inactive
// children.
bool qvSoftFlying::FilterCollider(engine::Collider& other) {
  return std::any_of(colliders.begin(), colliders.end(), [&](const engine::Ref<engine::Collider>& c) { return c.get() == &other; });
}

// The animator hears about real changes only. flyingStateHash is filled by StartUp, so a change
// made before that would go to the wrong parameter.
void qvSoftFlying::SetFlyingState(FlyingAnimatorState state) {
  if (state == flyingState) return;
  flyingState = state;
  if (engine::Animator* a = FlyingAnimator()) a->SetInteger(flyingStateHash, static_cast<int>(state));
}

Vector3 qvSoftFlying::CameraDirection() {
  if (tpInput && tpInput->cameraMain) return tpInput->cameraMain->transform().forward();
  if (auto cam = engine::Camera::main()) return cam->transform().forward();
  return transform().forward();
}

// Open space means the forward cast found nothing. With the cast switched off the answer is false,
// so cruise stays at maxFlyingSpeed.
bool qvSoftFlying::IsFasterFlyingMode() {
  if (!fasterFlyingCaster.useCast) return false;
  isFasterFlyingMode = !fasterFlyingCaster.isDetected;
  return isFasterFlyingMode;
}

// An x angle of 315 wraps to -45 and gives -0.5, half way to straight up.
float qvSoftFlying::ToGroundAngleFactor() { return Wrap180(transform().eulerAngles().x) / 90; }

// ---- start-up -----------------------------------------------------------------------------

void qvSoftFlying::Awake() { colliders = GetComponentsInChildren<engine::Collider>(true); }

void qvSoftFlying::Start() { startUpRoutine = StartRoutine(StartUp()); }

engine::Routine qvSoftFlying::StartUp() {
  // Waiting for the end of the frame lets the other components start first. Until SetIsAvailable
  // below, Update and FixedUpdate return at their first check.
  co_await engine::WaitForEndOfFrame{};
  tr = engine::Ref<engine::Transform>(transform());
  tpInput = GetComponent<qvThirdPersonInput>();
  rb = GetComponent<engine::Rigidbody>();
  tpMotor_ = GetComponent<qvThirdPersonMotor>();
  // Motor() goes through tpInput, so this has to come after tpInput is fetched.
  const bool found = tpInput && rb && Motor();
  if (found) ragdoll = GetComponent<kit::chr::Ragdoll>();
  // The cap comes before the reciprocals, so they match the limit really in use. Both cruise
  // limits must be non-zero here.
  if (maxFasterFlyingSpeed > maxBoostSpeed) maxFasterFlyingSpeed = maxBoostSpeed;
  flyingSpeedReciprocal = 1 / maxFlyingSpeed;
  fasterFlyingSpeedReciprocal = 1 / maxFasterFlyingSpeed;
  // Nothing has boosted yet: a first flight must not start with a boost it never asked for.
  boostTime.current = 0;
  flyingStateHash = engine::Animator::StringToHash("FlyingState");
  SetIsAvailable(found);
  if (airTrailsObj) airTrailsObj->SetActive(false);
}

// ---- collisions offered to others ---------------------------------------------------------

void qvSoftFlying::IgnoreColliders(engine::Collider* collider, bool ignore) {
  if (!collider) return;
  for (const auto& own : colliders)
    if (own) engine::Physics::IgnoreCollision(*own, *collider, ignore);
}

void qvSoftFlying::DelayedIgnoreCollision(const engine::Ref<engine::Collider>& collider, bool ignore, float delay) {
  StartRoutine(IgnoreAfter(collider, ignore, delay));
}

// The collider reference is taken by value on purpose: the routine outlives the call that started
// it, and a reference parameter could dangle after the wait. If it is null by then,
// IgnoreColliders does nothing.
engine::Routine qvSoftFlying::IgnoreAfter(engine::Ref<engine::Collider> collider, bool ignore, float delay) {
  co_await engine::WaitForSeconds{delay};
  IgnoreColliders(collider.get(), ignore);
}

// ---- steps --------------------------------------------------------------------------------

void qvSoftFlying::FixedUpdate() {
  // Flags set from outside before start-up found the hero's parts must not reach them.
  if (!IsAvailable() || !isOnAction || !rb || !Motor()) return;
  // The casts run first, so the checks and UpdateFlying below work with what this step found.
  UpdateSurfaceDetection();
  UpdateCollisionDetection();
  UpdateForwardDetection();
  // The motor's ground check is off while flying, and it is what raises the fall height: the
  // landing's fall damage must count from the top of the flight.
  kit::chr::IMotor* m = Motor();
  m->heightReached = std::max(m->heightReached, transform().position().y);
  if (!isOnAction) return;  // a crash ended it
  // Death drops the hero into a fall, and stamina is then not consumed; running out of stamina
  // starts a controlled landing. Both can repeat on later steps, since EnterLandingState returns
  // once landing or falling has begun.
  if (IsDead()) EnterLandingState(true);
  else if (!StaminaConsumption()) EnterLandingState(false);
  UpdateFlying();
}

void qvSoftFlying::Update() {
  if (!IsAvailable() || !rb || !Motor()) return;
  // Comes before the isOnAction check because this input also starts a flight. The rest of the
  // frame then already runs for the new flight.
  ToggleFlyingInput();
  if (!isOnAction) return;
  OnUpdate.Invoke();
  FastTurnInput();
  FlyingInput();
  AirBrakeInput();
  BoostInput();
  // Follows the input calls, so the turn uses this frame's stick and brake state.
  UpdateRotation();
  if (engine::Animator* a = FlyingAnimator()) a->SetFloat("VerticalVelocity", Motor()->verticalVelocity);
}

// ---- modes --------------------------------------------------------------------------------

void qvSoftFlying::SetFlyingMode(FlyingAnimatorState newMode) {
  // Fires while flyingState still holds the rise, also when the rise is cut short by a landing or
  // a fall. Leaving through None does not fire it.
  if (newMode != F::None && flyingState == F::JumpToFlyng) OnFinishJumpToFlyng.Invoke();
  switch (newMode) {
    case F::None:
      if (airTrailsObj) airTrailsObj->SetActive(false);
      hasFastTurnInput = hasAirBrakeInput = hasCollisionAirBrake = false;
      speed.current = 0;
      boostTime.current = 0;
      ResetPose(true);
      LockCamera(false);
      break;
    case F::JumpToFlyng:
      if (flyingState == F::JumpToFlyng) return;
      jumpToFlyingTimer = 0;
      // An empty curve gives a rise of no length instead of reading a key that is not there.
      jumpToFlyingDuration = jumpToFlyingCurve.length() == 0 ? 0 : jumpToFlyingCurve[jumpToFlyingCurve.length() - 1].time;
      break;
    case F::Flying:
      if (flyingState == F::Flying) return;
      if (airTrailsObj) airTrailsObj->SetActive(true);
      if (useLockCamera) LockCamera(true);
      // Carries the body's present speed into the flight within limits: with a cruise of 4, a
      // velocity of 0.5 starts at 1.5 and one of 12 starts at 4. The inner max keeps the upper
      // bound from dropping below the lower one, which std::clamp does not allow.
      speed.current = std::clamp(rb->velocity().magnitude(), minStartFlyingSpeed, std::max(minStartFlyingSpeed, CruiseSpeed()));
      break;
    case F::ReadyToBoost: SpawnAtHero(shockWaveReadyFxPrefab); break;
    case F::AirBrake:
      // AirBrakeInput asks for this mode every frame the brake is held. Without the return, the
      // timer and the starting speed would be reset each time and the brake would not progress.
      if (flyingState == F::AirBrake) return;
      fixedDirection = transform().forward();
      // Braking gives up what is left of a boost.
      boostTime.current = 0;
      airBrakeTime.current = 0;
      speed.origin = speed.current;
      if (airTrailsObj) airTrailsObj->SetActive(false);
      break;
    case F::Landing:
    case F::Falling:
      if (flyingState == newMode) return;
      break;
    default: SetCapsuleCollider(); return;
  }
  // The state is set before the capsule, because SetCapsuleCollider picks its shape from
  // flyingState.
  SetFlyingState(newMode);
  SetCapsuleCollider();
}

void qvSoftFlying::SpawnAtHero(const engine::Ref<engine::GameObject>& prefab) {
  // Templates wait inactive in the scene; a copy plays from its creation and removes itself.
  if (!prefab) return;
  // The copy is parented to the hero, so the effect travels along with the flight.
  engine::GameObject& copy =
      engine::Instantiate(*prefab, transform().position(), Quaternion::identity, &transform());
  copy.SetActive(true);
}

// ---- inputs -------------------------------------------------------------------------------

void qvSoftFlying::ToggleFlyingInput() {
  // The sub input has to be held already when the toggle goes down; pressing them in the other
  // order does nothing.
  if (!flyingToggleSubInput.GetButton() || !flyingToggleInput.GetButtonDown()) return;
  // The rise, the boost wind-up, a landing and a fall match neither branch, so the toggle is
  // ignored during them.
  if (flyingState == F::Flying || flyingState == F::AirBrake) {
    EnterLandingState(false);
  } else if (flyingState == F::None) {
    kit::chr::IMotor* m = Motor();
    // Picks the kind of start: at 0.1 above the ground, with the default 0.2, the hero makes the
    // take-off rise; at 3 he goes straight into Flying.
    EnterActionState(m->groundDistance <= minGroundDistance);
  }
}

void qvSoftFlying::FastTurnInput() {
  if (!fastTurnInput.useInput) {
    hasFastTurnInput = fastTurnTriggered = false;
    return;
  }
  hasFastTurnInput = fastTurnInput.GetButton();
  // fastTurnTriggered is a latch: the heading is frozen on the first frame of the hold and kept
  // until release, rather than following the turning hero.
  if (hasFastTurnInput && !fastTurnTriggered) {
    fastTurnTriggered = true;
    fixedDirection = transform().forward();
  }
  if (!hasFastTurnInput) fastTurnTriggered = false;
}

void qvSoftFlying::FlyingInput() {
  if (flyingState != F::Flying && flyingState != F::ReadyToBoost && flyingState != F::AirBrake) return;
  input.x = horizontalInput.useInput ? horizontalInput.GetAxisRaw() : 0;
  input.y = verticalInput.useInput ? verticalInput.GetAxisRaw() : 0;
  if (invertPitching) input.y = -input.y;
  const bool moved = std::abs(input.x) > 1e-5f || std::abs(input.y) > 1e-5f;
  // A brake forced by an obstacle outlasts the contact. It ends once the obstacle is gone and the
  // player moves the stick. AirBrakeInput runs later in the same frame and can then return to
  // Flying at once.
  if (!collisionCaster.isDetected && hasCollisionAirBrake && moved) hasCollisionAirBrake = false;
  if (engine::Animator* a = FlyingAnimator()) {
    const float dt = qvTime::deltaTime();
    // Damping applies to the animation only; input keeps the raw stick values.
    a->SetFloat("HorizontalInput", input.x, 0.2f, dt);
    a->SetFloat("VerticalInput", input.y, 0.2f, dt);
  }
}

void qvSoftFlying::AirBrakeInput() {
  if (flyingState != F::Flying && flyingState != F::ReadyToBoost && flyingState != F::AirBrake) return;
  // An obstacle takes precedence over the player's own brake button.
  if (collisionCaster.isDetected || hasCollisionAirBrake) {
    hasAirBrakeInput = true;
    SetFlyingMode(F::AirBrake);
    return;
  }
  if (airBrakeInput.useInput && airBrakeInput.GetButton()) {
    // With the default bindings Space brakes, but Space with LeftShift is the take-off and landing
    // toggle. Ignoring the brake while the sub input is held keeps the two apart.
    hasAirBrakeInput = !flyingToggleSubInput.GetButton();
    if (hasAirBrakeInput) {
      SetFlyingMode(F::AirBrake);
      return;
    }
  } else {
    hasAirBrakeInput = false;
  }
  // Reached only with no brake wanted. ReadyToBoost passes through untouched, so a wind-up is not
  // cut off here.
  if (flyingState == F::AirBrake) SetFlyingMode(F::Flying);
}

void qvSoftFlying::BoostInput() {
  if (boostInput.useInput && boostInput.GetButtonDown() && BoostStartCondition()) SetFlyingMode(F::ReadyToBoost);
}

// ---- camera -------------------------------------------------------------------------------

void qvSoftFlying::LockCamera(bool lock) {
  kit::chr::ThirdPersonCamera* cam = tpInput ? tpInput->tpCamera.get() : nullptr;
  // The camera's own values are kept once, by the first lock, and given back only by the
  // unlock of a lock that was taken: a relock or a stray unlock must not lose them.
  if (lock) {
    // Flying locks again after each air brake, and by then the camera holds the flight's values;
    // saving them would overwrite the originals.
    if (!cameraLocked_ && cam) {
      oldAutoBehindTarget = cam->autoBehindTarget;
      oldBehindTargetDelay = cam->behindTargetDelay;
      behindTargetSmoothRotation.current = cam->behindTargetSmoothRotation;
    }
    if (cam) {
      cam->lockCamera = true;
      cam->behindTargetDelay = 0;
      cam->behindTargetSmoothRotation = behindTargetSmoothRotation.origin;
      cam->autoBehindTarget = true;
    }
    cameraLocked_ = true;
    if (tpInput) tpInput->lockCameraInput = true;
    return;
  }
  // Leaving a flight asks for the unlock whether or not useLockCamera was set, so coming here
  // without a lock is normal.
  if (!cameraLocked_) return;
  cameraLocked_ = false;
  if (cam) {
    cam->lockCamera = false;
    cam->autoBehindTarget = oldAutoBehindTarget;
    cam->behindTargetDelay = oldBehindTargetDelay;
    cam->behindTargetSmoothRotation = behindTargetSmoothRotation.current;
  }
  if (tpInput) tpInput->lockCameraInput = false;
}

// ---- pose ---------------------------------------------------------------------------------

void qvSoftFlying::RotateToDirection(Vector3 direction) {
  direction = direction.normalized();
  // A zero direction has no heading to look along, so the present one is kept.
  if (direction.sqrMagnitude() == 0) direction = transform().forward();
  const Vector3 look = Quaternion::LookRotation(direction).eulerAngles();
  // Angles are wrapped before clamping, so a limit beyond 180 either way has no effect. With the
  // defaults, 90 caps nose-down while -360 leaves nose-up free.
  const float x = std::clamp(Wrap180(look.x), pitchingAngle.min, pitchingAngle.max);
  const float y = std::clamp(Wrap180(look.y), yawingAngle.min, yawingAngle.max);
  // Roll is passed through unchanged.
  transform().SetEulerAngles({x, y, transform().eulerAngles().z});
}

void qvSoftFlying::UpdateAnglesFromTransform() {
  const Vector3 e = transform().eulerAngles();
  pitchingAngle.current = std::clamp(Wrap180(e.x), pitchingAngle.min, pitchingAngle.max);
  yawingAngle.current = std::clamp(Wrap180(e.y), yawingAngle.min, yawingAngle.max);
}

void qvSoftFlying::ResetPose(bool immediate) {
  // Keeps the heading and drops pitch and roll, so the hero ends upright. When forward is almost
  // vertical its flat part is too short to give a heading, and the up axis is used instead.
  Vector3 flat = Vector3::ProjectOnPlane(transform().forward(), Vector3::up);
  if (flat.sqrMagnitude() < 1e-8f) flat = Vector3::ProjectOnPlane(transform().up() * -1.0f, Vector3::up);
  if (flat.sqrMagnitude() < 1e-8f) return;
  const Quaternion upright = Quaternion::LookRotation(flat.normalized());
  // The gradual branch scales by the physics step and so belongs in FixedUpdate. At the default
  // speed of 50 and a step of 0.02 seconds the fraction is 1, which completes the turn in one
  // step.
  if (immediate) transform().SetRotation(upright);
  else transform().SetRotation(Quaternion::Slerp(transform().rotation(), upright, resetPoseSpeed * qvTime::fixedDeltaTime()));
}

void qvSoftFlying::SetCapsuleCollider() {
  kit::chr::IMotor* m = Motor();
  if (!m || !m->capsuleCollider) return;
  engine::CapsuleCollider& capsule = *m->capsuleCollider;
  // The capsule lies along the body's forward axis in Flying alone. The rise, the wind-up, the
  // brake and the landing use the upright one with the motor's own centre.
  if (flyingState == F::Flying) {
    capsule.SetDirection(2);
    capsule.SetCenter(Vector3::zero);
  } else {
    capsule.SetDirection(1);
    capsule.SetCenter(m->defaultCenter);
  }
  capsule.SetHeight(m->defaultHeight);
}

// ---- entering and leaving -----------------------------------------------------------------

bool qvSoftFlying::StartFlyingCondition() {
  kit::chr::IMotor* m = Motor();
  // stamina is a rate per second and also the entry price: with the default 2, a hero holding 1.5
  // cannot take off.
  if (!m || m->health().currentHealth() <= 0 || m->currentStamina < stamina) return false;
  qvThirdPersonMotor* tp = ThirdPersonMotor();
  // Without this motor type there are no other actions to ask about.
  if (!tp) return true;
  if (tp->IsVehicleRiderOnAction() && !allowFromVehicleRider) return false;
  if (tp->IsGrapplingHookOnAction() && !allowFromGrapplingHook) return false;
  if ((tp->IsGrapplingRopeOnAction() || tp->IsGrapplingRopeOnMoveAction()) && !allowFromGrapplingRope) return false;
  if (tp->IsRiderOnAction() && !allowFromMotorcycle) return false;
  // Swimming has no option that allows it, so it rules out a start.
  if (tp->IsSwimOnAction()) return false;
  return !(tp->IsWallRunOnAction() && !allowFromWallRun);
}

// Ends the action the hero is chaining from. The allow flags repeat those of StartFlyingCondition,
// so a new chained action needs an entry in both.
void qvSoftFlying::CheckChainedAction() {
  qvThirdPersonMotor* tp = ThirdPersonMotor();
  if (!tp) return;
  if (tp->IsVehicleRiderOnAction() && allowFromVehicleRider) tp->kvxVehicleRider->Interrupt();
  if (tp->IsGrapplingHookOnAction() && allowFromGrapplingHook) tp->kvxGrapplingHook->Interrupt();
  if (tp->IsGrapplingRopeOnAction() && allowFromGrapplingRope) tp->kvxGrapplingRope->Interrupt();
  if (tp->IsRiderOnAction() && allowFromMotorcycle) tp->kvxRider->ExitByForce(false);
  if (tp->IsWallRunOnAction() && allowFromWallRun) tp->kvxWallRun->ExitActionState(false);
}

void qvSoftFlying::EnterActionState(bool fromGround) {
  if (!IsAvailable() || isOnAction || !StartFlyingCondition()) return;
  // Done before the flight takes the locks, gravity and drag. Whatever drag the interrupted action
  // leaves is then the value kept in origianlDrag.
  CheckChainedAction();
  isOnAction = true;

  kit::chr::IMotor* m = Motor();
  ClearMotorActionFlags();
  ZeroInputFloats();
  if (engine::Animator* a = FlyingAnimator()) {
    a->SetFloat("HorizontalVelocity", 0);
    a->SetBool("IgnoreFalling", true);
  }
  // These locks stay on through the flight and are released in ExitActionState; a lock added here
  // needs its release there.
  tpInput->SetLockBasicInput(true);
  m->verticalVelocity = 0;
  m->lockMovement = true;
  m->lockRotation = true;
  m->lockSetMoveSpeed = true;

  rb->SetFreezeRotation(true);
  rb->SetUseGravity(false);
  // The body's own drag comes back when the flight ends.
  origianlDrag = rb->drag();
  rb->SetDrag(flyingDrag);

  if (startFlyingToCameraDirection) RotateToDirection(CameraDirection());
  // Must follow the turn to the camera: it takes the pitch and yaw that steering continues from,
  // and reading them earlier would keep the old heading.
  UpdateAnglesFromTransform();
  tpInput->ChangeCameraState(flyingCameraState, true);

  if (fromGround) {
    SetFlyingMode(F::JumpToFlyng);
    CrossFade("JumpToFlying", 0.25f);
    OnStartOnGround.Invoke();
  } else {
    // Flying takes its starting speed from the body, so the speed of a jump carries over.
    SetFlyingMode(F::Flying);
    CrossFade("SoftFlying", 0.25f);
    OnStartOnAir.Invoke();
  }
}

// Begins the way down without ending the flight: isOnAction, the movement lock and the flying drag
// stay until ExitActionState.
void qvSoftFlying::EnterLandingState(bool isFalling) {
  if (flyingState == F::Landing || flyingState == F::Falling) return;
  kit::chr::IMotor* m = Motor();
  ClearMotorActionFlags();
  ZeroInputFloats();
  m->lockMovement = true;
  // Rotation goes back to the motor already here, while movement stays locked.
  m->lockRotation = false;
  rb->SetUseGravity(true);
  if (isFalling) {
    SetFlyingMode(F::Falling);
    OnStartFalling.Invoke();
  } else {
    SetFlyingMode(F::Landing);
    OnStartLanding.Invoke();
  }
}

void qvSoftFlying::ExitActionState() {
  if (!isOnAction) return;
  // Cleared first, so a call made from a listener further down returns at once instead of ending
  // the flight twice.
  isOnAction = false;
  kit::chr::IMotor* m = Motor();
  ClearMotorActionFlags();
  ZeroInputFloats();
  if (engine::Animator* a = FlyingAnimator()) a->SetBool("IgnoreFalling", false);
  tpInput->SetLockBasicInput(false);
  m->lockMovement = false;
  m->lockRotation = false;
  m->lockSetMoveSpeed = false;
  rb->SetUseGravity(true);
  rb->SetDrag(origianlDrag);
  // None also drops the brake flags, speed and boost, stands the hero upright and gives the camera
  // back.
  SetFlyingMode(F::None);
  SetCapsuleCollider();
  tpInput->ResetCameraState();
  // Raised last, so listeners find the motor, body and camera state already handed back.
  OnFinish.Invoke();
}

}  // namespace com::tarvel::games
