// The grappling hook: start-up, anchor choice, the throw with its clip events and fail-safe,
// the pull and its two endings.
#include "abilities/grapple/qvGrapplingHook.h"

#include "abilities/air/qvSoftFlying.h"
#include "abilities/grapple/qvGrapplingHookTarget.h"
#include "abilities/grapple/qvGrapplingHookUI.h"
#include "abilities/grapple/qvHookSpringRope.h"
#include "abilities/swimming/qvSwimming.h"
#include "abilities/walls/qvWallRun.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "hero/qvThirdPersonInput.h"
#include "hero/qvThirdPersonMotor.h"
#include "shell/toolkit/KVXMath.h"
#include "shell/toolkit/KVXVector.h"
#include "vehicles/motorcycle/qvMotorcycleRider.h"
#include "vehicles/seated/qvVehicleRider.h"

namespace com::tarvel::games {

using engine::Vector3;
using State = GrapplingHookStateType;

// A value outside the enum falls back to the twist flip, so the result is never null.
const char* GrapplingAnimationName(GrapplingAnimationType type) {
  switch (type) {
    case GrapplingAnimationType::GrapplingSwing: return "GrapplingSwing";
    case GrapplingAnimationType::GrapplingUp: return "GrapplingUp";
    case GrapplingAnimationType::GrapplingNormal: return "GrapplingNormal";
    default: return "GrapplingTwistFlip";
  }
}

void qvGrapplingHook::Reflect(engine::TypeBuilder<qvGrapplingHook>& t) {
  t.Op("ThrowHook", &qvGrapplingHook::ThrowHook)
      .Op("ReadyToGrapple", &qvGrapplingHook::ReadyToGrapple)
      .Op("Interrupt", &qvGrapplingHook::Interrupt)
      .Op("SetAmount", &qvGrapplingHook::SetAmount);
}

// ---- helpers ------------------------------------------------------------------------------

engine::Animator* qvGrapplingHook::HookAnimator() const {
  // An animator without a controller counts as none, so callers need a single null check before
  // they touch parameters or states.
  if (!tpInput) return nullptr;
  engine::Animator* a = tpInput->animator.get();
  return a && a->hasController() ? a : nullptr;
}

engine::Rigidbody* qvGrapplingHook::Body() const { return Motor() ? Motor()->rigidbody.get() : nullptr; }

bool qvGrapplingHook::IsDead() const { return Motor() && Motor()->health().isDead(); }

void qvGrapplingHook::PlayAtRandomPitch(const engine::AudioClipPtr& clip) {
  if (!clip || !audioSource) return;
  // With a pitchRange of 0.2 the pitch is drawn between 0.8 and 1.2 for each clip.
  audioSource->SetPitch(engine::Random::Range(1 - pitchRange, 1 + pitchRange));
  audioSource->PlayOneShot(clip);
}

void qvGrapplingHook::StopAudio() {
  if (audioSource) audioSource->Stop();
}

void qvGrapplingHook::SetGrapplingHookState(GrapplingHookStateType state) {
  if (state == grapplingHookStateType) return;
  grapplingHookStateType = state;
  if (engine::Animator* a = HookAnimator()) a->SetInteger(grapplingHookStateHash, static_cast<int>(state));
}

engine::Ref<qvGrapplingHookUI> qvGrapplingHook::GrapplingHookUI() {
  // The result is cached once found; as long as there is none, each call searches again, including
  // the one in Update.
  if (!grapplingHookUI_) grapplingHookUI_ = engine::FindObjectOfType<qvGrapplingHookUI>(true);
  return grapplingHookUI_;
}

void qvGrapplingHook::UpdateCounter() {
  if (auto ui = GrapplingHookUI()) ui->UpdateAmount(hookAmount, hookMaxAmount);
}

void qvGrapplingHook::SetAmount(int value) {
  hookAmount += value;
  UpdateCounter();
  OnHookCollected.Invoke(value);
}

// ---- start-up -----------------------------------------------------------------------------

void qvGrapplingHook::Start() { StartRoutine(StartUp()); }

engine::Routine qvGrapplingHook::StartUp() {
  // Availability is granted in FirstRun, so Update returns early until this wait is over.
  co_await engine::WaitForEndOfFrame{};
  FirstRun();
}

// The hook becomes available here only when the rope, input, motor and capsule have all been
// found. The per-frame code relies on that and uses the motor, input and rope without checking
// them.
void qvGrapplingHook::FirstRun() {
  tr = engine::Ref<engine::Transform>(transform());
  if (springRope) audioSource = springRope->GetComponent<engine::AudioSource>();
  // -257 is ~256: every bit is set but bit 8, so objects on layer 8 do not block the sight test.
  findTargetLayerMask = -257;
  grapplingHookStateHash = engine::Animator::StringToHash("GrapplingHookState");
  if (springRope) {
    tpInput = GetComponent<qvThirdPersonInput>();
    tpMotor_ = GetComponent<qvThirdPersonMotor>();
    if (tpInput && Motor() && Motor()->capsuleCollider) {
      lookAtOffset = Vector3::up * Motor()->capsuleCollider->height();
      if (tpInput->animator && tpInput->animator->isHuman()) {
        leftHandTransform = tpInput->animator->GetBoneTransform(engine::HumanBodyBones::LeftHand);
        rightHandTransform = tpInput->animator->GetBoneTransform(engine::HumanBodyBones::RightHand);
      }
      colliderRadius = Motor()->capsuleCollider->radius();
      UpdateCounter();
      if (auto ui = GrapplingHookUI()) ui->SetActive(!useUnlimitedHook);
      SetIsAvailable(true);
    }
    CreateGrapplingHookTargetList();
  }
  SetMainCamera(tpInput ? tpInput->cameraMain : engine::Ref<engine::Camera>{});
}

void qvGrapplingHook::SetMainCamera(const engine::Ref<engine::Camera>& camera) { mainCamera = camera; }

void qvGrapplingHook::CreateGrapplingHookTargetList() {
  // Objects assigned beforehand win over the tag search. The found objects are kept too, so a
  // second call rebuilds the anchor list from them instead of searching again. Empty entries and
  // objects without an anchor component are skipped.
  if (grapplingHookTargetObjects.empty()) grapplingHookTargetObjects = engine::GameObject::FindGameObjectsWithTag(grapplingHookTargetTag);
  grapplingHookTargetList.clear();
  for (const auto& object : grapplingHookTargetObjects)
    if (object)
      if (auto anchor = object->GetComponent<qvGrapplingHookTarget>()) grapplingHookTargetList.push_back(anchor);
}

// ---- each frame ---------------------------------------------------------------------------

void qvGrapplingHook::Update() {
  if (!IsAvailable()) return;
  if (IsDead() && isOnAction) {
    Interrupt();
    return;
  }
  // Runs before the stamina check below, so a stalled throw is still given up when stamina is
  // empty.
  ThrowFailSafe();
  if (auto ui = GrapplingHookUI()) ui->SetActive(!useUnlimitedHook);
  if (grapplingStamina > 0 && Motor()->currentStamina <= 0) return;
  // Throw and cancel have the same default button. Reading only one of them per frame, chosen by
  // state, keeps the press that starts a throw from also being taken as a cancel.
  if (grapplingHookStateType == State::None) {
    UpdateGrapplingHookTarget();
    UpdateThrowInput();
  } else {
    UpdateCancelInput();
  }
  if (grapplingHookStateType == State::Throw) {
    if (gravityMultiplier != 1)
      if (engine::Rigidbody* rb = Body()) {
        // Only the vertical part is replaced, each frame of the throw, so the hero keeps his
        // horizontal motion.
        const Vector3 v = rb->velocity();
        rb->SetVelocity({v.x, gravityMultiplier, v.z});
      }
    MoveAndRotate();
  }
}

// The pull is started by a clip event, and that event is lost if the clip is cut short or never
// plays. This check then ends the throw, which would otherwise leave the input locked.
void qvGrapplingHook::ThrowFailSafe() {
  if (grapplingHookStateType != State::Throw) {
    sinceThrow_ = 0;
    throwStateSeen_ = false;
    return;
  }
  sinceThrow_ += engine::Time::deltaTime();
  bool inThrowState = false;
  if (engine::Animator* a = HookAnimator())
    inThrowState = a->GetCurrentAnimatorStateInfo(0).IsName(kThrowState) ||
                   (a->IsInTransition(0) && a->GetNextAnimatorStateInfo(0).IsName(kThrowState));
  // The animator may need some frames to reach the throw state after the integer is set. Leaving
  // it therefore counts only once it has been seen, or a new throw would be interrupted at once. A
  // transition into the state counts as being in it.
  if (inThrowState) throwStateSeen_ = true;
  if (sinceThrow_ >= kThrowFailSafeSeconds || (throwStateSeen_ && !inThrowState)) Interrupt();
}

void qvGrapplingHook::UpdateGrapplingHookTarget() {
  currentTarget = FindGrapplingHookTarget();
  if (currentTarget != prevTarget) prevTarget = currentTarget;
}

engine::Ref<qvGrapplingHookTarget> qvGrapplingHook::FindGrapplingHookTarget() {
  if (grapplingHookTargetList.empty() || !tr) return {};
  const Vector3 at = tr->position();
  engine::Ref<qvGrapplingHookTarget> nearest;
  float best = 0;
  for (const auto& anchor : grapplingHookTargetList) {
    if (!anchor) continue;
    // Squared distances order the anchors just as real ones do, without a square root.
    const float d = (anchor->transform().position() - at).sqrMagnitude();
    if (!nearest || d < best) {  // a tie keeps the earlier anchor
      nearest = anchor;
      best = d;
    }
  }
  if (!nearest) return {};
  // Distance decides before visibility: when the nearest anchor is off screen or blocked, the
  // result is empty even if a farther one is in plain view.
  nearest->SetIsPlayerEnter(true);
  if (!nearest->IsHookTargetOnScreen()) return {};
  nearest->SetIsHookTargetEnabled(KVXVector::IsInSight(tr, lookAtOffset, nearest->hookTargetTransform, findTargetLayerMask));
  return nearest->IsHookTargetEnabled() ? nearest : engine::Ref<qvGrapplingHookTarget>{};
}

bool qvGrapplingHook::GrapplingHookThrowCondition() {
  if (!currentTarget || isThrowing) return false;
  qvThirdPersonMotor* m = Motor();
  if (m->IsVehicleRiderOnAction() && !allowFromVehicleRider) return false;
  if (m->IsLandingRollOnAction()) return false;
  if (m->IsRiderOnAction() && !allowFromMotorcycle) return false;
  if (m->IsSoftFlyingOnAction() && !allowFromSoftFlying) return false;
  // Swimming needs the flag that matches the current mode; in any mode other than above or under
  // water the throw is refused.
  if (m->IsSwimOnAction()) {
    const SwimModeAnimatorState mode = m->kvxSwimming->SwimMode();
    const bool above = mode == SwimModeAnimatorState::AboveWater && allowFromAboveWater;
    const bool under = mode == SwimModeAnimatorState::UnderWater && allowFromUnderWater;
    if (!above && !under) return false;
  }
  return !(m->IsWallRunOnAction() && !allowFromWallRun);
}

void qvGrapplingHook::UpdateThrowInput() {
  if (!throwInput.GetButtonDown() || !GrapplingHookThrowCondition()) return;
  // The supply is tested here but reduced in ThrowHook, so a throw given up before its clip event
  // costs no hook.
  if (!useUnlimitedHook && hookAmount <= 0) {
    OnHookEmpty.Invoke();
    return;
  }
  // From here the input stays locked until FinishGrapplingMove or Interrupt unlocks it, so each
  // way out of a throw must reach one of them. Setting the state last starts the animation and
  // arms the fail-safe.
  isThrowing = true;
  tpInput->SetLockAllInput(true);
  tpInput->ResetCameraState();
  springRope->SetThrowTransform(rightHandTransform);
  SetGrapplingHookState(State::Throw);
}

void qvGrapplingHook::UpdateCancelInput() {
  if (cancelInput.GetButtonDown() && isOnAction) FinishGrapplingMove(true);
}

void qvGrapplingHook::MoveAndRotate() {
  // On a motorcycle the hero is not turned towards the camera.
  if (!isThrowing || Motor()->IsRiderOnAction() || !mainCamera) return;
  Motor()->RotateToDirection(mainCamera->transform().forward(), true);
}

// ---- the throw's clip events --------------------------------------------------------------

void qvGrapplingHook::ThrowHook() {
  // A clip event after the throw was given up (or with no anchor) throws nothing.
  if (grapplingHookStateType != State::Throw || !currentTarget) return;
  if (!useUnlimitedHook) {
    hookAmount = std::max(hookAmount - 1, 0);
    UpdateCounter();
  }
  isOnAction = true;
  isThrowing = true;
  PlayAtRandomPitch(acThrowHook);
  springRope->Throw(currentTarget->hookTargetTransform);
  OnStartAction.Invoke();
}

// Ends the ability the hero is throwing from, so that it does not run on beside the pull. The
// allow flags are tested again because they can change between the button press and this clip
// event.
void qvGrapplingHook::CheckChainedAction() {
  qvThirdPersonMotor* m = Motor();
  if (m->IsVehicleRiderOnAction() && allowFromVehicleRider) m->kvxVehicleRider->Interrupt();
  if (m->IsRiderOnAction() && allowFromMotorcycle) m->kvxRider->ExitByForce(false);
  if (m->IsSoftFlyingOnAction() && allowFromSoftFlying) m->kvxSoftFlying->ExitActionState();
  if (m->IsWallRunOnAction() && allowFromWallRun) m->kvxWallRun->ExitActionState(false);
}

void qvGrapplingHook::ReadyToGrapple() {
  if (grapplingHookStateType != State::Throw || !currentTarget) return;
  // The other ability's exit comes first, so the input, gravity and animation settings of the pull
  // are the last ones written.
  CheckChainedAction();
  SetGrapplingHookState(State::GrapplingMove);
  engine::Animator* a = HookAnimator();
  if (a) a->CrossFadeInFixedTime(GrapplingAnimationName(currentTarget->animationState), 0.1f);
  tpInput->SetLockAllInput(true);
  if (engine::Rigidbody* rb = Body()) rb->SetUseGravity(false);
  Motor()->disableAnimations = true;
  if (a) a->SetBool("IsGrounded", true);
  PlayAtRandomPitch(acStartGrappling);
  startPosition = tr->position();
  timer = 0;
  const float halfHeight = Motor()->capsuleCollider->height() * 0.5f;
  const engine::Ref<engine::Transform>& end =
      DestinationChnage == 0 ? currentTarget->destinationTransform : currentTarget->hookTargetTransform;
  DestinationChnage = DestinationChnage == 0 ? 1 : 0;
  // Half the capsule height is added in the end point's own space, so its rotation and scale
  // apply. For a capsule of height 2 and an upright, unscaled point at y 10, the target is at y
  // 11. Without an end point the anchor's own position is used, with no offset.
  targetPosition = end ? end->TransformPoint({0, halfHeight, 0}) : currentTarget->transform().position();
  targetDistance = Vector3::Distance(startPosition, targetPosition);
  isThrowing = false;
  // Opens the pull to FixedUpdate, which needs the start, target, distance and timer set above.
  isOnMoveAction = true;
  Motor()->isCrouching = true;
  if (a) a->SetBool("IsCrouching", true);
  tpInput->ChangeCameraState(cameraState, true);
}

// ---- the pull -----------------------------------------------------------------------------

void qvGrapplingHook::FixedUpdate() {
  if (!isOnMoveAction) return;
  if (IsDead()) {
    FinishGrapplingMove(false);
    return;
  }
  Motor()->heightReached = tr->position().y;
  UpdateGrapplingMove();
}

void qvGrapplingHook::UpdateGrapplingMove() {
  remainDistance = Vector3::Distance(tr->position(), targetPosition);
  timer += engine::Time::fixedDeltaTime();
  // Arrival means being within one capsule radius of the target, tested before the step moves the
  // hero.
  if (remainDistance <= colliderRadius) {
    FinishGrapplingMove(false);
    return;
  }
  qvThirdPersonMotor* m = Motor();
  if (grapplingStamina > 0) {
    // Running out of stamina ends the pull wherever the hero is, and he falls from there.
    if (m->currentStamina <= 0) {
      FinishGrapplingMove(false);
      return;
    }
    m->ReduceStamina(grapplingStamina, true);
    m->currentStaminaRecoveryDelay = staminaRecoveryDelay;
  }
  m->RotateToDirection(targetPosition - tr->position(), true);
  // Progress is elapsed time over total time: a distance of 20 at moveSpeed 10 takes 2 seconds, so
  // a timer of 0.5 gives t = 0.25. Interpolating from the fixed start keeps the speed constant.
  // currentTarget cannot change meanwhile, since anchors are picked only in state None.
  const float t = KVXMath::Remap(timer, 0, targetDistance / currentTarget->moveSpeed, 0, 1);
  newPosition = Vector3::Lerp(startPosition, targetPosition, t);
  tr->SetPosition(newPosition);
  // releaseHookTime is a fraction of the way: 0.8 lets the rope go from 80% on, while the hero
  // travels to the end. Exactly 1 turns the early release off.
  if (currentTarget->releaseHookTime != 1 && t >= currentTarget->releaseHookTime) ReleaseHook(false);
  const Vector3 e = tr->eulerAngles();
  // Facing a target above or below would tilt the hero, so the pitch is cleared and the heading
  // kept.
  tr->SetEulerAngles({0, e.y, e.z});
  OnMoving.Invoke();
}

void qvGrapplingHook::ReleaseHook(bool immediate) {
  if (springRope) springRope->Release(immediate);
}

// The regular end of a pull, undoing what ReadyToGrapple set up. isOnMoveAction is cleared right
// after it is tested, so a second call does nothing more and OnFinishAction is raised once per
// pull.
void qvGrapplingHook::FinishGrapplingMove(bool byForce) {
  if (byForce) remainDistance = colliderRadius;
  if (!isOnMoveAction) return;
  isOnMoveAction = false;
  qvThirdPersonMotor* m = Motor();
  engine::Animator* a = HookAnimator();
  m->isCrouching = false;
  if (a) a->SetBool("IsCrouching", false);
  tpInput->SetLockAllInput(false);
  tpInput->ResetCameraState();
  ReleaseHook(true);
  isThrowing = false;
  StopAudio();
  isOnAction = false;
  SetGrapplingHookState(State::None);
  m->disableAnimations = false;
  // The hero ends the pull in the air: not grounded, with gravity back on.
  m->isGrounded = false;
  if (a) a->SetBool("IsGrounded", false);
  if (engine::Rigidbody* rb = Body()) rb->SetUseGravity(true);
  OnFinishAction.Invoke();
}

// Gives the hero back from either the throw or the pull, whereas FinishGrapplingMove restores him
// only from the pull. It does not raise OnFinishAction. The state is reset first, so a nested or
// repeated call returns at once, and the motor, animator, body and input are each restored only if
// present.
void qvGrapplingHook::Interrupt() {
  if (grapplingHookStateType == State::None) return;
  SetGrapplingHookState(State::None);
  isOnAction = false;
  StopAudio();
  remainDistance = colliderRadius;
  ReleaseHook(true);
  isThrowing = false;
  isOnMoveAction = false;
  qvThirdPersonMotor* m = Motor();
  engine::Animator* a = HookAnimator();
  if (m) {
    m->isCrouching = false;
    m->isGrounded = true;
    m->disableAnimations = false;
  }
  if (a) {
    a->SetBool("IsCrouching", false);
    a->SetBool("IsGrounded", false);
  }
  if (engine::Rigidbody* rb = Body()) rb->SetUseGravity(true);
  if (tpInput) {
    tpInput->SetLockAllInput(false);
    tpInput->ResetCameraState();
  }
}

}  // namespace com::tarvel::games
