// Swimming: start-up, water detection, entering and leaving the water and the swim action, and
// the physics and frame steps that run everything else.
#include "abilities/swimming/qvSwimming.h"

#include <algorithm>

#include "abilities/air/qvSoftFlying.h"
#include "abilities/grapple/qvGrapplingHook.h"
#include "abilities/grapple/qvGrapplingRope.h"
#include "abilities/swimming/qvMSwimmingDivingTrigger.h"
#include "abilities/swimming/qvWaterAmbient.h"
#include "abilities/walls/qvWallRun.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "hero/qvThirdPersonInput.h"
#include "hero/qvThirdPersonMotor.h"
#include "kits/character/Footstep.h"
#include "kits/character/GenericAction.h"
#include "kits/character/Ragdoll.h"
#include "shell/toolkit/qvParticleEmitter.h"
#include "shell/toolkit/qvTime.h"
#include "vehicles/seated/qvVehicleRider.h"

namespace com::tarvel::games {

using engine::Vector3;
using M = SwimModeAnimatorState;
using S = SwimStateAnimatorState;

// The dash curve is read over the dash's normalised time: with the default length of 1.2 s the
// keys at 0.4 and 0.85 fall at 0.48 s and 1.02 s, and the peak is 8 m/s. The bubble curves run
// over the oxygen share, so the amount key is 10 with no air left and 1 with full lungs.
qvSwimming::qvSwimming() {
  swimDashSpeedCurve = engine::AnimationCurve({{0, 0}, {0.4f, 1}, {0.85f, 1}, {1, 0}});
  mouthBubbleAmountCurve = engine::AnimationCurve({{0, 10}, {1, 1}});
  mouthBubbleVolumeCurve = engine::AnimationCurve({{0, 0.8f}, {1, 0.3f}});
}

// The strings are the names these operations are registered under. Renaming a C++ method does not
// change its string, and a caller that goes by name depends on the string.
void qvSwimming::Reflect(engine::TypeBuilder<qvSwimming>& t) {
  t.Op("SetSwimMovement", &qvSwimming::SetSwimMovement)
      .Op("PlayFootWaterSplash", &qvSwimming::PlayFootWaterSplash)
      .Op("StartSwimDashAction", &qvSwimming::StartSwimDashAction)
      .Op("ExitWater", &qvSwimming::ExitWater)
      .Op("AddOxygen", &qvSwimming::AddOxygen);
}

// ---- helpers ------------------------------------------------------------------------------

kit::chr::IMotor* qvSwimming::Motor() const { return tpInput ? tpInput->motor() : nullptr; }

qvThirdPersonMotor* qvSwimming::ThirdPersonMotor() const { return tpMotor_.get(); }

// Null without input, animator or controller, so callers test the result before they write a
// parameter. The root motion switch goes to tpInput->animator directly instead.
engine::Animator* qvSwimming::SwimAnimator() const {
  if (!tpInput) return nullptr;
  engine::Animator* a = tpInput->animator.get();
  return a && a->hasController() ? a : nullptr;
}

bool qvSwimming::MotorInCustomAction() const {
  const kit::chr::IMotor* m = Motor();
  return m && m->customAction;
}

bool qvSwimming::IsDead() const {
  kit::chr::IMotor* m = Motor();
  return m && m->health().isDead();
}

// An empty state name means that no animation is played. The fade time is in seconds, on layer 0.
void qvSwimming::CrossFade(const std::string& state, float seconds) const {
  if (state.empty()) return;
  if (engine::Animator* a = SwimAnimator()) a->CrossFadeInFixedTime(state, seconds, 0);
}

void qvSwimming::DebugLog(const char* text) const {
  if (debugMode) engine::Log::Info(text, this);
}

bool qvSwimming::IsInWater() const { return waterTriggerType == WaterTriggerType::Trigger ? static_cast<bool>(water) : inWater; }

// True for the hero's own colliders, as gathered once in Awake with inactive children included; a
// collider added later is not recognised.
bool qvSwimming::FilterCollider(engine::Collider& other) {
  return std::any_of(colliders.begin(), colliders.end(), [&](const engine::Ref<engine::Collider>& c) { return c.get() == &other; });
}

// Looked up on first use and then kept. While no camera is found the reference stays empty, and
// the next call tries again.
engine::Ref<engine::Transform> qvSwimming::CameraTransform() {
  if (!trCamera) {
    if (tpInput && tpInput->cameraMain) trCamera = engine::Ref<engine::Transform>(tpInput->cameraMain->transform());
    else if (auto cam = engine::Camera::main()) trCamera = engine::Ref<engine::Transform>(cam->transform());
  }
  return trCamera;
}

Vector3 qvSwimming::CameraDirection() {
  auto cam = CameraTransform();
  return cam ? cam->forward() : transform().forward();
}

// In surface-height mode this is called every physics step; the early returns in EnterWater and
// ExitWater turn repeated values into no-ops.
void qvSwimming::SetInWater(bool value) {
  if (value) EnterWater({});
  else ExitWater();
}

// Also stores the height in the field, which FixedUpdate reads after UpdateSurfaceBand has
// refreshed it here. With no chest point the hero's origin stands in.
float qvSwimming::WaterSurfaceTargetY() {
  waterSurfaceTargetY = waterSurfaceTarget ? waterSurfaceTarget->position().y : transform().position().y;
  return waterSurfaceTargetY;
}

Vector3 qvSwimming::WaterSurfaceTargetDirection() {
  return waterSurfaceTarget ? waterSurfaceTarget->position() - transform().position() : Vector3::zero;
}

float qvSwimming::WaterSurfaceTargetDistance() {
  waterSurfaceTargetDistance = WaterSurfaceTargetDirection().magnitude();
  return waterSurfaceTargetDistance;
}

void qvSwimming::SetSwimMode(SwimModeAnimatorState mode) {
  if (mode == swimMode) return;
  swimMode = mode;
  if (engine::Animator* a = SwimAnimator()) a->SetInteger(swimModeHash, static_cast<int>(mode));
}

void qvSwimming::SetSwimState(SwimStateAnimatorState state) {
  if (state == swimState) return;
  swimState = state;
  if (engine::Animator* a = SwimAnimator()) a->SetInteger(swimStateHash, static_cast<int>(state));
}

// Any clip event, whether true or false, restarts the fail-safe clock, so a clip whose events come
// less than one clip length apart never trips it.
void qvSwimming::SetSwimMovement(bool move) {
  canSwimMove = move;
  sinceSwimMovement_ = 0;
  movementFailSafe_ = false;
}

// Counts frame time while a stroke plays and trips once it reaches the clip's length: a 1.2 s clip
// with no event frees movement after 1.2 s. Leaving the stroke resets only the clock; a tripped
// flag stays until the next SetSwimMovement.
void qvSwimming::UpdateMovementFailSafe() {
  const bool moving = (swimMode == M::AboveWater || swimMode == M::UnderWater) &&
                      (swimState == S::Swim || swimState == S::SwimUp || swimState == S::SwimDown);
  if (!moving) {
    sinceSwimMovement_ = 0;
    return;
  }
  // During a transition the incoming state's length counts, since that is the stroke whose events
  // are awaited.
  float clip = 0;
  if (engine::Animator* a = SwimAnimator())
    clip = a->IsInTransition(0) ? a->GetNextAnimatorStateInfo(0).length : a->GetCurrentAnimatorStateInfo(0).length;
  // With no animator or a zero length the clock would trip on its first frame, so one second is
  // used.
  if (clip <= 0) clip = 1;
  sinceSwimMovement_ += qvTime::deltaTime();
  if (sinceSwimMovement_ >= clip) movementFailSafe_ = true;
}

// ---- start-up -----------------------------------------------------------------------------

void qvSwimming::Awake() { colliders = GetComponentsInChildren<engine::Collider>(true); }

void qvSwimming::Start() { startUpRoutine = StartRoutine(StartUp()); }

// Runs once, after the first frame has ended. Until its last line isAvailable is still false, and
// the physics, frame and trigger callbacks all return at once, so none of them meets an unset
// reference.
engine::Routine qvSwimming::StartUp() {
  co_await engine::WaitForEndOfFrame{};
  tr = engine::Ref<engine::Transform>(transform());
  tpInput = GetComponent<qvThirdPersonInput>();
  rb = GetComponent<engine::Rigidbody>();
  capsuleCollider = GetComponent<engine::CapsuleCollider>();
  tpMotor_ = GetComponent<qvThirdPersonMotor>();
  // Without any of these the hero simply never swims.
  if (!tpInput || !rb || !capsuleCollider || !waterSurfaceTarget || !Motor()) {
    SetIsAvailable(false);
    co_return;
  }
  rb->SetFreezeRotation(true);
  origianlDrag = rb->drag();
  genericAction = GetComponent<kit::chr::GenericTriggerAction>();
  ragdoll = GetComponent<kit::chr::Ragdoll>();
  footStep = GetComponent<kit::chr::Footstep>();
  if (footStep) oldFootStepVolume = footStep->volume;

  // The field's initial value equals the full dash length, so the elapsed time is cleared before
  // the first dash.
  swimDashTime.current = 0;
  if (mouthBubbleFX) mouthBubbleEmitter = mouthBubbleFX->GetComponent<qvParticleEmitter>();
  if (oxygen.origin > 0 && !oxygenSlider && debugMode) engine::Log::Error("[qvMSwimming]BreathSlider should be assigned", this);
  if (oxygen.origin > 0 && oxygenSlider) {
    oxygenSlider->SetMinValue(0);
    oxygenSlider->SetMaxValue(oxygen.origin);
    oxygenSlider->SetValue(oxygen.origin);
  }
  SetOxygenSlider(false);
  // Both limits are shares of the oxygen, so values outside 0 to 1 are pulled in: a maximum of 1.4
  // becomes 1, a minimum of -0.2 becomes 0.
  lightBreathOxygenRatio.max = std::min(lightBreathOxygenRatio.max, 1.0f);
  lightBreathOxygenRatio.min = std::max(lightBreathOxygenRatio.min, 0.0f);

  if (useWaterAmbient)
    if (auto cam = CameraTransform())
      if (auto ambient = cam->GetComponentInChildren<qvWaterAmbient>(true)) ambient->Init(*this);

  // The cast has no length limit, so the bottom is found in deep water too; whether it counts as
  // close is decided later from the distance. A capsule radius of 0.3 gives a sphere of 0.15.
  groundCaster.useCast = true;
  groundCaster.radius = capsuleCollider->radius() * 0.5f;
  groundCaster.maxDistance = engine::Mathf::Infinity;
  groundCaster.backOff = groundCaster.radius;
  // The hashes must be ready before SetIsAvailable(true), because the setters of mode and state
  // write to the animator through them.
  swimModeHash = engine::Animator::StringToHash("SwimMode");
  swimStateHash = engine::Animator::StringToHash("SwimState");
  SetIsAvailable(true);
}

// ---- water --------------------------------------------------------------------------------

void qvSwimming::OnTriggerEnter(engine::Collider& other) {
  if (!IsAvailable() || MotorInCustomAction()) return;
  // A diving trigger counts only when the hero faces it within its own angle; from other
  // directions it is passed through.
  if (auto diving = other.GetComponent<qvMSwimmingDivingTrigger>()) {
    if (IsInForward(diving->transform(), diving->forwardAngle)) {
      DebugLog("Diving trigger entered");
      StartDivingJump(*diving);
    }
  }
  // Water is tested in the same callback, so entry does not wait for the next stay event.
  OnTriggerStay(other);
}

// Repeats while the volumes touch, so an entry refused earlier, for example during a generic
// action, is tried again. Once a water object is held, further volumes are ignored until it is
// left.
void qvSwimming::OnTriggerStay(engine::Collider& other) {
  if (!IsAvailable() || MotorInCustomAction() || waterTriggerType != WaterTriggerType::Trigger || water) return;
  // The mask holds one bit per layer: the default 16 is 1 << 4, so only layer 4 passes, and the
  // tag must match as well.
  if ((waterLayerMask & (1 << other.gameObject().layer())) == 0 || !other.CompareTag(waterTag)) return;
  EnterWater(engine::Ref<engine::GameObject>(other.gameObject()));
}

// In DivingAboveWater mode leaving the volume is ignored, since ExitWater would reset the mode and
// end the action in mid-dive. Otherwise only the volume held in water counts.
void qvSwimming::OnTriggerExit(engine::Collider& other) {
  if (!IsAvailable() || swimMode == M::DivingAboveWater || waterTriggerType != WaterTriggerType::Trigger) return;
  if (water && water.get() == &other.gameObject()) ExitWater();
}

void qvSwimming::UpdateWater() {
  if (waterTriggerType != WaterTriggerType::WaterSurfaceLevel) return;
  SetInWater(WaterSurfaceLevel() >= transform().position().y + waterThreshold);
}

// Marks the hero as in water and prepares the motor, but does not start swimming: FixedUpdate does
// that from the chest height. A refused entry leaves no marker, so the callers can try again.
void qvSwimming::EnterWater(const engine::Ref<engine::GameObject>& waterObj) {
  if (!StartSwimmingCondition()) return;
  if (waterTriggerType == WaterTriggerType::Trigger) {
    if (water == waterObj) return;
    water = waterObj;
    // The object's own height is taken as the surface, so a water volume needs its origin at the
    // water line.
    SetWaterSurfaceLevel(waterObj ? waterObj->transform().position().y : 0);
  } else {
    if (inWater) return;
    inWater = true;
  }
  DebugLog("EnterWater()");
  CheckChainedAction();
  SpawnDivingSplash();
  if (!useRollingInWater) {
    // The old settings are saved once per entry; the duplicate checks above keep a repeat from
    // saving the values already switched off, which ExitWater would then restore.
    oldRollingInput = tpInput->rollInput.useInput;
    tpInput->rollInput.useInput = false;
  }
  SetWaterFootstepVolume(true);
  kit::chr::IMotor* m = Motor();
  oldUseSlide = m->useSlide;
  m->useSlide = false;
  OnEnterWater.Invoke();
}

// Works for a wading hero too: ExitActionState then does nothing, and only the settings changed by
// EnterWater are put back. The guard also ensures that those settings were saved before they are
// restored.
void qvSwimming::ExitWater() {
  if (!water && !inWater) return;
  DebugLog("ExitWater()");
  water = {};
  SetWaterSurfaceLevel(0);
  inWater = false;
  SetSwimMode(M::None);
  SetSwimState(S::None);
  SetWaterFootstepVolume(false);
  if (!useRollingInWater) tpInput->rollInput.useInput = oldRollingInput;
  Motor()->useSlide = oldUseSlide;
  ExitActionState();
  OnExitWater.Invoke();
}

// Guards both entering water and starting the action. A motor of another type has no rider flags
// to ask, so it passes that last test.
bool qvSwimming::StartSwimmingCondition() {
  if (!IsAvailable()) return false;
  kit::chr::IMotor* m = Motor();
  if (!m || m->health().currentHealth() <= 0) return false;
  if (genericAction && genericAction->doingAction) return false;
  qvThirdPersonMotor* tp = ThirdPersonMotor();
  return !tp || (!tp->IsVehicleRiderOnAction() && !tp->IsRiderOnAction());
}

// Ends any other ability that is holding the hero, so that two of them do not drive the body at
// once.
void qvSwimming::CheckChainedAction() {
  qvThirdPersonMotor* tp = ThirdPersonMotor();
  if (!tp) return;
  // Unreachable while swimming refuses to start on a rider; kept for when that changes.
  if (tp->IsVehicleRiderOnAction()) tp->kvxVehicleRider->Interrupt();
  if (tp->IsGrapplingHookOnAction()) tp->kvxGrapplingHook->Interrupt();
  if (tp->IsGrapplingRopeOnAction()) tp->kvxGrapplingRope->Interrupt();
  if (tp->IsSoftFlyingOnAction()) tp->kvxSoftFlying->ExitActionState();
  if (tp->IsWallRunOnAction()) tp->kvxWallRun->ExitActionState(false);
}

// ---- the swim action ----------------------------------------------------------------------

void qvSwimming::EnterActionState(SwimModeAnimatorState targetSwimMode, SwimStateAnimatorState targetSwimState) {
  // A second start would save the root motion setting already switched off and refill the oxygen,
  // so a running action is left alone.
  if (isOnAction || !StartSwimmingCondition()) return;
  DebugLog("EnterActionState()");
  isOnAction = true;
  tpInput->SetLockBasicInput(true);
  tpInput->lockMoveInput = true;

  // From here the swim steps move and turn the body; the motor's own movement, rotation, speed and
  // ground check are locked so they do not work against them.
  kit::chr::IMotor* m = Motor();
  m->input = {};
  m->lockMovement = true;
  m->lockRotation = true;
  m->lockSetMoveSpeed = true;
  m->disableCheckGround = true;
  tpInput->sprintInput.useInput = false;
  inputSmooth = Vector3::zero;
  m->verticalSpeed = 0;
  m->horizontalSpeed = 0;
  m->isJumping = false;
  m->isSprinting = false;
  m->isCrouching = false;

  if (engine::Animator* a = SwimAnimator()) {
    for (const char* f : {"InputHorizontal", "InputVertical", "HorizontalInput", "VerticalInput", "InputMagnitude"})
      a->SetFloat(f, 0);
    a->SetBool("IsSprinting", false);
    a->SetFloat("AnimationSpeed", 1);
  }
  if (tpInput->animator) {
    oldApplyRootMotion = tpInput->animator->applyRootMotion();
    tpInput->animator->SetApplyRootMotion(false);
  }

  // Air is refilled per action, not per visit to the water: standing up in the shallows and lying
  // down again starts with full lungs.
  oxygen.current = oxygen.origin;
  if (oxygen.origin > 0) SetOxygenSlider(true);
  if (!swimIdleCameraState.empty()) tpInput->ChangeCameraState(swimIdleCameraState, true);

  switch (targetSwimMode) {
    case M::DivingAboveWater: CrossFade(divingAboveWaterAnimation, 0.25f); break;
    case M::UnderWater:
      CrossFade(targetSwimState != S::None ? underWaterSwimAnimation : underWaterIdleAnimation, 0.25f);
      break;
    case M::AboveWater:
      // swimMode still holds the previous mode here, as it is set only after the switch. Coming
      // from a dive, the dive's animation is left to play on.
      if (swimMode != M::DivingAboveWater && swimMode != M::DivingJump)
        CrossFade(swimState != S::None ? aboveWaterSwimAnimation : aboveWaterIdleAnimation, 0.25f);
      break;
    default: break;
  }
  SetSwimMode(targetSwimMode);
  SetSwimState(targetSwimState);
  OnStart.Invoke();
}

// Ends swimming but leaves the water markers alone, so a hero who stands up in the shallows is
// still wading and can start again without a new entry.
void qvSwimming::ExitActionState() {
  if (!isOnAction) return;
  isOnAction = false;
  DebugLog("ExitActionState()");
  SetSwimMode(M::None);
  SetSwimState(S::None);
  tpInput->SetLockBasicInput(false);
  tpInput->lockMoveInput = false;

  kit::chr::IMotor* m = Motor();
  m->lockMovement = false;
  m->lockRotation = false;
  m->lockSetMoveSpeed = false;
  m->disableCheckGround = false;
  m->isJumping = false;
  tpInput->sprintInput.useInput = true;
  m->isSprinting = false;
  m->isCrouching = false;
  // A sprint held to the end would leave the walking animations running fast.
  SetSwimSprintValue(false);

  if (engine::Animator* a = SwimAnimator()) {
    for (const char* f :
         {"InputHorizontal", "InputVertical", "HorizontalInput", "VerticalInput", "InputMagnitude", "VerticalVelocity"})
      a->SetFloat(f, 0);
    a->SetBool("IsSprinting", false);
  }
  if (tpInput->animator) tpInput->animator->SetApplyRootMotion(oldApplyRootMotion);

  // These come after the action flag, mode and state are cleared, so they see a hero who no longer
  // swims. The pose is then set upright at once.
  SetSwimCapsuleCollider();
  SetSwimRigidbody();
  ResetPose(true);
  tpInput->ResetCameraState();
  SetMouthBubble(false);
  SetOxygenSlider(false);
  OnFinish.Invoke();
}

// ---- physics step -------------------------------------------------------------------------

void qvSwimming::FixedUpdate() {
  if (!IsAvailable() || MotorInCustomAction()) return;
  // The order matters: the surface tests below need this step's water state and ground distance.
  UpdateWater();
  UpdateGroundDetection();
  UpdateCharacterWaterDepth();

  if (IsInWater()) {
    // Tested before death, since a drowned hero is dead as well and SetDrowning would otherwise
    // run again on every step.
    if (swimState == S::Drown) {
      DrownedBodyStep();
      return;
    }
    if (IsDead()) {
      SetDrowning();
      return;
    }
    if (swimMode == M::DivingAboveWater) DivingImpulse();
    // Must run before the next lines, which read the chest height it stores.
    UpdateSurfaceBand();
    BrakeFall();
    const float y = waterSurfaceTargetY, level = WaterSurfaceLevel(), band = waterSurfaceThreshold;
    // With a capsule radius of 0.3, ground within 0.6 of the cast counts as close.
    const bool groundClose = groundCaster.isDetected && groundCaster.distance <= 2 * capsuleCollider->radius();
    // Direction 1 is the upright capsule, 2 the lying one. Upright, the hero stands up once his
    // chest is above the band, past 10.2 for a surface at 10; lying, his chest stays low, so the
    // close ground decides instead.
    if (swimMode == M::AboveWater &&
        ((capsuleCollider->direction() == 1 && y > level + band) || (capsuleCollider->direction() == 2 && groundClose))) {
      ExitActionState();
      return;
    }
    // A dive started in water too shallow to swim in would wait on the bottom for the surface
    // band forever, with no way out: the hero stands up instead.
    if (swimMode == M::DivingAboveWater && divingAboveWaterTriggered && y > level + band && groundClose &&
        rb->velocity().magnitude() < 0.5f) {
      ExitActionState();
      return;
    }
    // Starts the action for a mode set without one. It also retries a start that was refused in
    // UpdateSurfaceBand, which returns early once the mode is set.
    if (swimMode != M::None && !isOnAction && StartSwimmingCondition()) EnterActionState(swimMode, S::None);
  } else if (swimMode == M::AboveWater || swimMode == M::UnderWater) {
    // Only the two swimming modes end here; a dive may pass through the air and must survive it.
    ExitActionState();
  }

  if (!isOnAction) return;
  if (swimState == S::SwimDash) DashStep();
  else if (swimMode != M::DivingJump) {
    UpdateRotation();
    UpdateMovement(qvTime::fixedDeltaTime());
  } else {
    // A diving jump is not steered by the swim steps. The motor's value is kept in line with the
    // body's fall, because BrakeFall acts only when that value is negative.
    Motor()->verticalVelocity = rb->velocity().y;
  }
}

// With the surface at 10 and a band of 0.2, a chest below 9.8 is under water and one from 9.8 to
// 10.2 is at the surface; above that nothing changes and the hero wades. Each branch returns when
// its mode is already set, so its events fire once per crossing.
void qvSwimming::UpdateSurfaceBand() {
  const float y = WaterSurfaceTargetY(), level = WaterSurfaceLevel(), band = waterSurfaceThreshold;
  if (y < level - band) {
    if (swimMode == M::UnderWater) return;
    SetSwimMode(M::UnderWater);
    if (!isOnAction) EnterActionState(M::UnderWater, swimState);
    SetSwimRigidbody();
    SetMouthBubble(true);
    OnUnderWater.Invoke();
  } else if (y <= level + band) {
    if (swimMode == M::AboveWater) return;
    // Where lying at the surface would find the ground close enough to stand him up at once, a
    // hero on his feet stays on them: else he would lie down and stand up every other step.
    if (!isOnAction && TooShallowToSwim()) return;
    // The action starts before the mode changes, because EnterActionState looks at the old mode to
    // tell whether a dive is ending.
    if (!isOnAction) EnterActionState(M::AboveWater, swimState);
    SetSwimMode(M::AboveWater);
    // There is nowhere further up to swim, so the upward stroke ends at the surface.
    if (swimState == S::SwimUp) SetSwimState(S::None);
    SetSwimRigidbody();
    SurfacingBreath();
    SetMouthBubble(false);
    OnAboveWater.Invoke();
  }
}

bool qvSwimming::TooShallowToSwim() {
  // The lying stand-up test (ground within twice the capsule radius of the ground cast) for a
  // swimmer whose chest point is on the surface, with a margin so that a shore's slope does not
  // stand him up and lay him down again.
  constexpr float kMargin = 0.15f;
  // With the chest point 1.3 from the origin, a collider centre at 1, a ground sphere of 0.15 and
  // a capsule radius of 0.3, the reach is 0.3 + 0.15 + 0.6 + 0.15 = 1.2: ground less than that
  // below the surface keeps him on his feet.
  const float reach = WaterSurfaceTargetDistance() - swimAboveWaterColliderCenter.y + groundCaster.radius +
                      2 * capsuleCollider->radius() + kMargin;
  const Vector3 p = transform().position();
  engine::RaycastHit hit;
  return engine::Physics::Raycast({p.x, WaterSurfaceLevel(), p.z}, Vector3::down, hit, reach, groundLayerMask,
                                  engine::QueryTriggerInteraction::Ignore);
}

// At the defaults of 5.5 and a 0.02 s step, the motor's fall speed shrinks by 0.11 per step and
// the body keeps 0.89 of its velocity. The clamps stop both at zero, so a large resistance cannot
// throw the hero upward.
void qvSwimming::BrakeFall() {
  kit::chr::IMotor* m = Motor();
  if (m->verticalVelocity >= 0) return;
  const float step = qvTime::fixedDeltaTime();
  m->verticalVelocity = std::min(0.0f, m->verticalVelocity + waterResistance * step);
  rb->SetVelocity(rb->velocity() * (1 - engine::Mathf::Clamp01(waterResistance * step)));
}

// ---- frame step ---------------------------------------------------------------------------

void qvSwimming::Update() {
  if (!IsAvailable() || MotorInCustomAction()) return;
  // Comes before the action test, so this input is also read while the hero is not swimming.
  DivingAboveWaterInput();
  if (!isOnAction) return;
  // Set again each frame, so a release of the lock elsewhere does not last through the swim.
  tpInput->SetLockBasicInput(true);
  UpdateMovementFailSafe();
  if (!BreathConsumption()) return;
  // A dash shuts out ordinary strokes and sprint, while the dash input below still runs during it.
  if (swimState != S::SwimDash) {
    SwimmingInput();
    SwimSprintInput();
  }
  SwimDashInput();
  // After the input, so the capsule and the target speed follow the mode and state chosen in this
  // frame; the target is set before UpdateSpeed moves the present speed.
  SetSwimCapsuleCollider();
  SetTargetSpeed();
  UpdateSpeed();
}

}  // namespace com::tarvel::games
