// The grappling rope: start-up, the aiming ray and the rope button, the aim, the throw with its
// clip events and fail-safe, the arc of the pull and its two endings.
#include "abilities/grapple/qvGrapplingRope.h"

#include <algorithm>

#include "abilities/grapple/qvGrapplingRopeUI.h"
#include "abilities/grapple/qvScreenCrosshair.h"
#include "abilities/grapple/qvSpringRope.h"
#include "abilities/walls/qvWallRun.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "hero/qvThirdPersonController.h"
#include "hero/qvThirdPersonInput.h"
#include "shell/toolkit/KVXMath.h"
#include "vehicles/motorcycle/qvMotorcycleRider.h"
#include "vehicles/seated/qvVehicleRider.h"

namespace com::tarvel::games {

using engine::Vector3;
using State = GrapplingRopeStateType;

qvGrapplingRope::qvGrapplingRope() {
  moveSpeedCurve = engine::AnimationCurve({{0, 1}, {0.95f, 1.5f}, {1, 1}});
  // The lift leaves 0 with a slope of 0.35, reaches 0.06 at 65% of the pull and is back at 0 on
  // arrival, so the arc ends on the target itself.
  offsetYCurve = engine::AnimationCurve({engine::Keyframe(0, 0, 0, 0.35f), engine::Keyframe(0.65f, 0.06f), engine::Keyframe(1, 0)});
}

void qvGrapplingRope::Reflect(engine::TypeBuilder<qvGrapplingRope>& t) {
  // UpdateThrowInput schedules ThrowRopeNew by this name and two places cancel it by name, so the
  // strings have to change together.
  t.Op("ThrowRopeNew", &qvGrapplingRope::ThrowRopeNew)
      .Op("ThrowRope", &qvGrapplingRope::ThrowRope)
      .Op("ReadyToGrappleRope", &qvGrapplingRope::ReadyToGrappleRope)
      .Op("Interrupt", &qvGrapplingRope::Interrupt)
      .Op("SetAmount", &qvGrapplingRope::SetAmount);
}

// ---- helpers ------------------------------------------------------------------------------

engine::Animator* qvGrapplingRope::RopeAnimator() const {
  // Null without input, animator or controller; callers test the result, so the rope's state still
  // advances without an animator.
  if (!tpInput) return nullptr;
  engine::Animator* a = tpInput->animator.get();
  return a && a->hasController() ? a : nullptr;
}

engine::Rigidbody* qvGrapplingRope::Body() const { return Motor() ? Motor()->rigidbody.get() : nullptr; }

bool qvGrapplingRope::IsDead() const { return Motor() && Motor()->health().isDead(); }

void qvGrapplingRope::SetGrapplingRopeState(GrapplingRopeStateType state) {
  if (state == grapplingRopeState) return;
  grapplingRopeState = state;
  if (engine::Animator* a = RopeAnimator()) a->SetInteger(grapplingRopeStateHash, static_cast<int>(state));
}

engine::Ref<qvGrapplingRopeUI> qvGrapplingRope::GrapplingRopeUI() {
  if (!grapplingRopeUI_) grapplingRopeUI_ = engine::FindObjectOfType<qvGrapplingRopeUI>(true);
  return grapplingRopeUI_;
}

void qvGrapplingRope::UpdateCounter() {
  if (auto ui = GrapplingRopeUI()) ui->UpdateAmount(ropeAmount, ropeMaxAmount);
}

void qvGrapplingRope::SetAmount(int value) {
  // Adds to the count: 3 ropes and a value of 2 give 5. The maximum is not applied here;
  // CollectGrapplingRope checks for room before it calls.
  ropeAmount += value;
  UpdateCounter();
  OnRopeCollected.Invoke(value);
}

engine::Ref<qvScreenCrosshair> qvGrapplingRope::ScreenCrosshair() {
  if (!screenCrosshair_) {
    screenCrosshair_ = engine::FindObjectOfType<qvScreenCrosshair>(true);
    if (screenCrosshair_) screenCrosshair_->Init(cc);
  }
  return screenCrosshair_;
}

Vector3 qvGrapplingRope::AimPoint() {
  auto cam = engine::Camera::main();
  // Without a main camera the aim falls back to the hero's own position, or to the origin before
  // FirstRun has set tr.
  if (!cam) return tr ? tr->position() : Vector3::zero;
  return cam->transform().position() + cam->transform().forward() * distanceLimit.max;
}

Vector3 qvGrapplingRope::AimDirection() {
  auto cam = engine::Camera::main();
  return cam ? cam->transform().forward() : Vector3::forward;
}

// ---- start-up -----------------------------------------------------------------------------

void qvGrapplingRope::Start() { StartRoutine(StartUp()); }

engine::Routine qvGrapplingRope::StartUp() {
  co_await engine::WaitForEndOfFrame{};
  FirstRun();
}

void qvGrapplingRope::FirstRun() {
  tr = engine::Ref<engine::Transform>(transform());
  if (springRope) audioSource = springRope->GetComponent<engine::AudioSource>();
  grapplingRopeStateHash = engine::Animator::StringToHash("GrapplingRopeState");
  tpInput = GetComponent<qvThirdPersonInput>();
  cc = GetComponent<qvThirdPersonController>();
  tpMotor_ = cc;
  // Leaving here keeps isAvailable false, so Update does nothing. The later code relies on this
  // when it uses springRope, tpInput, cc and the capsule without testing them.
  if (!springRope || !tpInput || !cc || !cc->capsuleCollider) return;
  lookAtOffset = Vector3::up * cc->capsuleCollider->height();
  if (tpInput->animator) {
    rightHandTransform = tpInput->animator->GetBoneTransform(engine::HumanBodyBones::RightHand);
    leftHandTransform = tpInput->animator->GetBoneTransform(engine::HumanBodyBones::LeftHand);
  }
  springRope->SetThrowTransform(rightHandTransform);
  colliderRadius = cc->capsuleCollider->radius();
  UpdateCounter();
  if (auto ui = GrapplingRopeUI()) ui->SetActive(!useUnlimitedRope);
  // Comes last because it opens Update, which needs the fields set above.
  SetIsAvailable(true);
}

// ---- each frame ---------------------------------------------------------------------------

void qvGrapplingRope::Update() {
  if (!IsAvailable() || cc->customAction) return;
  if (IsDead()) {
    // Cancels an aim or a pending throw and takes the rope in at once. A pull that is under way is
    // ended by FixedUpdate, which makes its own death test.
    SetAimingMode(false, true);
    ReleaseHook(true);
    return;
  }
  ThrowFailSafe();
  if (auto ui = GrapplingRopeUI()) ui->SetActive(!useUnlimitedRope);
  // With stamina used up, the rest of the frame is skipped: throw and cancel input, the held
  // vertical speed, turning and the aiming ray. A free rope (0 or less) doesn't stop here.
  if (grapplingStamina > 0 && cc->currentStamina <= 0) return;
  // Reads the arm flag left by an earlier frame's ray, since UpdateAimPosition runs at the end of
  // Update.
  UpdateThrowInput();
  UpdateCancelInput();
  if (grapplingRopeState == State::Throw && gravityMultiplier != 1)
    if (engine::Rigidbody* rb = Body()) {
      const Vector3 v = rb->velocity();
      // The vertical speed is replaced, not scaled: with 0.5, a velocity of (3, -8, 1) becomes (3,
      // 0.5, 1).
      rb->SetVelocity({v.x, gravityMultiplier, v.z});
    }
  MoveAndRotate();
  UpdateAimPosition();
}

// Ends a throw whose clip events don't arrive, which would otherwise leave the hero stuck in the
// Throw state. The clock and the seen flag are reset in any other state, so each throw starts
// fresh.
void qvGrapplingRope::ThrowFailSafe() {
  if (grapplingRopeState != State::Throw) {
    sinceThrow_ = 0;
    throwStateSeen_ = false;
    return;
  }
  sinceThrow_ += engine::Time::deltaTime();
  bool inThrowState = false;
  if (engine::Animator* a = RopeAnimator())
    inThrowState = a->GetCurrentAnimatorStateInfo(0).IsName(kThrowState) ||
                   (a->IsInTransition(0) && a->GetNextAnimatorStateInfo(0).IsName(kThrowState));
  // The animator may need some frames to reach the throw state, so being outside it counts as
  // leaving only once it has been seen. Entered at 0.1 s and left at 0.6 s without a pull, the
  // throw is interrupted at 0.6 s; if it is never entered, at 2 s.
  if (inThrowState) throwStateSeen_ = true;
  if (sinceThrow_ >= kThrowFailSafeSeconds || (throwStateSeen_ && !inThrowState)) Interrupt();
}

void qvGrapplingRope::Disarm() {
  // Cleared before the handler is looked up, so the throw is blocked even when there are no images
  // to hide.
  THrowRopeBool = false;
  auto* skins = RQ_HeroPlayerSkinsHandler::Instance.get();
  if (!skins) return;
  if (skins->ThrowRopeButton) skins->ThrowRopeButton->SetActive(false);
  if (skins->RopeImage) skins->RopeImage->SetActive(false);
  if (skins->crosshairImage) skins->crosshairImage->SetEnabled(true);
}

void qvGrapplingRope::UpdateAimPosition() {
  // Renewed every time, and ThrowRope reads it when the clip event fires, so the aim keeps
  // following the crosshair during the throw. The branches below replace this default only where
  // they have a hit point to use.
  aimPosition = AimPoint();
  auto* skins = RQ_HeroPlayerSkinsHandler::Instance.get();
  if (!skins || skins->crosshairBool || !skins->RopeBool) return;
  if (!skins->targetCamera || !skins->crosshair) return;
  const engine::Ray ray = skins->targetCamera->ScreenPointToRay(skins->crosshair->position());
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(ray, hit, distanceLimit.max, targetLayerMask)) {
    if (skins->crosshairImage) {
      skins->crosshairImage->SetEnabled(true);
      skins->crosshairImage->color = engine::Color(0, 1, 0, 1);
    }
    if (skins->RopeImage) skins->RopeImage->SetActive(false);
    if (skins->ThrowRopeButton) skins->ThrowRopeButton->SetActive(false);
    isValidTarget = false;
    THrowRopeBool = false;
  } else if (hit.collider && hit.collider->transform().IsChildOf(*tr)) {
    // Our own collider: the nearest hit beyond it that is not ours.
    const engine::GameObject* own = &hit.collider->gameObject();
    aimPosition = hit.point;
    float best = engine::Mathf::Infinity;
    // The hits are not assumed to be sorted, so the smallest distance is kept: with others at 12 m
    // and 9 m, the aim goes to 9 m. If nothing lies beyond, the point on our own collider stands.
    for (const engine::RaycastHit& h : engine::Physics::RaycastAll(ray, distanceLimit.max, targetLayerMask)) {
      if (!h.collider || &h.collider->gameObject() == own || h.collider->transform().IsChildOf(*tr)) continue;
      if (h.distance < best) {
        best = h.distance;
        aimPosition = h.point;
      }
    }
    isValidTarget = true;
  } else if (hit.collider && hit.collider->gameObject().CompareTag("Buildings")) {
    engine::Animator* a = RopeAnimator();
    if (a && !a->GetBool("IsGrounded")) {
      // In the air the rope is not offered; a stale arm would throw at the empty aim point.
      Disarm();
      return;
    }
    isValidTarget = true;
    RQ_CharacterController* hero = GetComponent<RQ_CharacterController>().get();
    if (!hero) hero = RQ_CharacterController::instance.get();
    // Any of these flags ends the test before the arming below, so the rope is not newly armed
    // while one is set.
    if (hero && (hero->PunchAttackBool || hero->PickVehicleBool || hero->isStonePickedUp || hero->attackbool)) return;
    // A held vehicle or stone also prevents arming. When no hero controller is found at all, the
    // building is enough.
    if (!hero || (!hero->heldVehicle && !hero->currentStone)) {
      aimPosition = hit.point;
      if (skins->ThrowRopeButton) skins->ThrowRopeButton->SetActive(true);
      if (skins->crosshairImage) skins->crosshairImage->SetEnabled(false);
      if (skins->RopeImage) skins->RopeImage->SetActive(true);
      THrowRopeBool = true;
    }
  } else {
    // Not a building (a wall-run slab, a car, a tree): nothing to swing on.
    Disarm();
    // Set for a hit of any kind. This flag feeds the crosshair and GrapplingRopeThrowCondition;
    // whether the aim button works is decided by THrowRopeBool.
    isValidTarget = true;
  }
  if (auto crosshair = ScreenCrosshair()) crosshair->SetAimToCenter(isValidTarget);
}

bool qvGrapplingRope::GrapplingRopeAimingCondition() {
  if (isAiming || isThrowing) return false;
  qvThirdPersonMotor* m = Motor();
  // Each allow flag matters only while its own activity is running. With the defaults, an aim can
  // start from the motorcycle or a wall run but not from a seated vehicle.
  if (m->IsVehicleRiderOnAction() && !allowFromVehicleRider) return false;
  if (m->IsRiderOnAction() && !allowFromMotorcycle) return false;
  return !(m->IsWallRunOnAction() && !allowFromWallRun);
}

bool qvGrapplingRope::GrapplingRopeThrowCondition() { return isAiming && isValidTarget && !isThrowing; }

void qvGrapplingRope::UpdateThrowInput() {
  // By the time of the pull both isAiming and isThrowing are false, so the aiming condition alone
  // would let a second aim begin in mid-pull.
  if (grapplingRopeState == State::GrapplingMove) return;
  if (!aimInput.useInput || !aimInput.GetButtonDown() || !GrapplingRopeAimingCondition() || !THrowRopeBool) return;
  // The supply is only tested here and is reduced in ThrowRope, so an aim cancelled before the
  // rope leaves the hand costs nothing.
  if (!useUnlimitedRope && ropeAmount <= 0) {
    OnRopeEmpty.Invoke();
    return;
  }
  if (!aimingCameraState.empty()) tpInput->ChangeCameraState(aimingCameraState, false);
  SetAimingMode(true, false);
  engine::Log::Info("Enter AimInput Modeffffffffffffffffffffff", this);
  Invoke("ThrowRopeNew", kAimSeconds);
}

// Called in three ways: (true, false) begins the aim, (false, false) passes from aim to throw and
// leaves isOnAction and the state alone, and (false, true) cancels and resets both.
void qvGrapplingRope::SetAimingMode(bool enable, bool isCancled) {
  isAiming = enable;
  tpInput->SetStrafeLocomotion(enable);
  if (enable) {
    if (!canMoveOnAiming) {
      tpInput->SetLockBasicInput(true);
      cc->lockMovement = true;
      engine::Log::Info("Eneringggggggggggggggg", this);
    }
    isOnAction = true;
    SetGrapplingRopeState(State::Aiming);
    OnStartAction.Invoke();
    return;
  }
  // On the motorcycle the input and movement locks are left as they are.
  if (!Motor()->IsRiderOnAction()) {
    tpInput->SetLockBasicInput(false);
    cc->lockMovement = false;
  }
  if (isCancled) {
    // A throw still pending from the aim must not go off after a cancel.
    CancelInvoke("ThrowRopeNew");
    isOnAction = false;
    SetGrapplingRopeState(State::None);
    // Interrupt comes through here too, so a cancelled throw or pull raises this event, while
    // OnFinishAction belongs to FinishGrapplingMove. A listener that undoes what OnStartAction did
    // must handle both.
    OnCancelAction.Invoke();
  }
}

void qvGrapplingRope::ThrowRopeNew() {
  // Only a live aim may become a throw. The Throw state set below goes to the animator and also
  // starts the clock of ThrowFailSafe.
  if (grapplingRopeState != State::Aiming) return;
  isAiming = false;
  isThrowing = true;
  SetAimingMode(false, false);
  tpInput->ResetCameraState();
  SetGrapplingRopeState(State::Throw);
  engine::Log::Info("Enter Rope THrow Mode", this);
}

void qvGrapplingRope::MoveAndRotate() {
  if (!(isAiming || isThrowing) || Motor()->IsRiderOnAction()) return;
  if (canMoveOnAiming) tpInput->MoveInput();
  Motor()->RotateToDirection(AimDirection(), true);
}

void qvGrapplingRope::UpdateCancelInput() {
  // isOnAction holds from the aim to the end of the pull, so the button can cancel in any of the
  // three phases.
  if (cancelInput.GetButtonDown() && isOnAction) Interrupt();
}

// ---- the throw's clip events --------------------------------------------------------------

void qvGrapplingRope::ThrowRope() {
  if (grapplingRopeState != State::Throw) return;  // a late clip event after a cancel
  if (!useUnlimitedRope) {
    ropeAmount = std::max(ropeAmount - 1, 0);
    UpdateCounter();
  }
  isThrowing = true;
  springRope->Throw(aimPosition);
}

void qvGrapplingRope::CheckChainedAction() {
  qvThirdPersonMotor* m = Motor();
  // Ends the activity the hero came from before the pull moves him. ReadyToGrappleRope calls this
  // ahead of its own locks, so its settings have the last word.
  if (m->IsVehicleRiderOnAction() && allowFromVehicleRider) m->kvxVehicleRider->Interrupt();
  if (m->IsRiderOnAction() && allowFromMotorcycle) m->kvxRider->ExitByForce(false);
  if (m->IsWallRunOnAction() && allowFromWallRun) m->kvxWallRun->ExitActionState(false);
}

void qvGrapplingRope::ReadyToGrappleRope() {
  // A clip event that arrives after a cancel must not start a pull.
  if (grapplingRopeState != State::Throw) return;
  CheckChainedAction();
  // From here the pull holds the hero: input locked, ground check and animations disabled, gravity
  // off. FinishGrapplingMove and Interrupt each undo this, so a setting added here has to be
  // undone in both.
  tpInput->SetLockAllInput(true);
  cc->isGrounded = true;
  cc->disableCheckGround = true;
  cc->disableAnimations = true;
  cc->ResetInputAnimatorParameters();
  if (engine::Rigidbody* rb = Body()) rb->SetUseGravity(false);
  if (acStartGrappling && audioSource) {
    // A pitchRange of 0.2 gives a pitch between 0.8 and 1.2.
    audioSource->SetPitch(engine::Random::Range(1 - pitchRange, 1 + pitchRange));
    audioSource->PlayOneShot(acStartGrappling);
  }
  SetGrapplingRopeState(State::GrapplingMove);
  engine::Animator* a = RopeAnimator();
  if (a) a->CrossFadeInFixedTime("GrapplingRopeMove", 0.1f);
  startPosition = tr->position();
  timer = 0;
  // Raised by the capsule's height: a hit at y = 10 with a capsule of 1.8 gives a target at y =
  // 11.8. Start, target and distance stay fixed for the whole pull.
  targetPosition = springRope->targetPosition + Vector3::up * cc->capsuleCollider->height();
  targetDistance = Vector3::Distance(startPosition, targetPosition);
  isThrowing = false;
  isOnMoveAction = true;
  if (a) a->SetBool("IsCrouching", true);
  tpInput->ChangeCameraState(cameraState, true);
}

// ---- the pull -----------------------------------------------------------------------------

void qvGrapplingRope::FixedUpdate() {
  if (!isOnMoveAction) return;
  if (IsDead()) {
    FinishGrapplingMove(false);
    return;
  }
  const Vector3 at = tr->position();
  if (at.y > cc->heightReached) cc->heightReached = at.y;
  const float step = engine::Time::fixedDeltaTime();
  remainDistance = Vector3::Distance(at, targetPosition);
  timer += step;
  // Arrived, or nowhere to go (a zero-length pull would divide by zero).
  if (remainDistance <= colliderRadius || targetDistance < 1e-4f) {
    FinishGrapplingMove(false);
    return;
  }
  if (grapplingStamina > 0) {
    if (cc->currentStamina <= 0) {
      FinishGrapplingMove(false);
      return;
    }
    cc->ReduceStamina(grapplingStamina, true);
    cc->currentStaminaRecoveryDelay = staminaRecoveryDelay;
  }
  // Progress by time: 20 m at 10 m/s takes 2 s, so a timer of 1 s gives t = 0.5, the midpoint of
  // the line.
  const float t = KVXMath::Remap(timer, 0, targetDistance / moveSpeed, 0, 1);
  Vector3 p = Vector3::Lerp(startPosition, targetPosition, t);
  // Moves a little ahead of the timed point without passing the target: at 10 m/s, a step of 0.02
  // s and a curve value of 1.5, by 0.3 m. Since p is rebuilt from startPosition in every step,
  // neither this lead nor the lift below adds up.
  p = Vector3::MoveTowards(p, targetPosition, moveSpeed * step * moveSpeedCurve.Evaluate(t));
  p += Vector3::up * offsetYCurve.Evaluate(t);
  newPosition = p;
  tr->SetPosition(p);
  // Here the hero stands at the target plus the curve's last lift, 0 by default, so the next step
  // finds him within colliderRadius and finishes. Arriving within that radius earlier skips this
  // release, and the finish takes the rope in at once.
  if (t >= 1) ReleaseHook(false);
  const Vector3 e = tr->eulerAngles();
  // Clears the forward tilt and keeps the heading and roll.
  tr->SetEulerAngles({0, e.y, e.z});
  OnMoving.Invoke();
}

void qvGrapplingRope::ReleaseHook(bool immediate) {
  if (springRope) springRope->Release(immediate);
}

// The clean-up shared by FinishGrapplingMove and Interrupt. It also takes back the crouch that
// ReadyToGrappleRope set in the animator.
void qvGrapplingRope::RestoreAfterPull() {
  if (engine::Animator* a = RopeAnimator()) a->SetBool("IsCrouching", false);
  cc->isCrouching = false;
  cc->isJumping = false;
  cc->isSprinting = false;
  cc->SetStrafing(false);
  tpInput->SetLockAllInput(false);
  tpInput->lockMoveInput = false;
  cc->lockMovement = false;
  cc->lockRotation = false;
}

void qvGrapplingRope::FinishGrapplingMove(bool byForce) {
  if (byForce) remainDistance = colliderRadius;
  // Outside a pull the call is logged and changes no locks or state. The flag is cleared right
  // after this test, so a second call for the same pull ends here as well.
  if (!isOnMoveAction) {
    engine::Log::Error("FinishGrapplingMove", this);
    return;
  }
  isOnMoveAction = false;
  ReleaseHook(true);
  isThrowing = false;
  if (audioSource) audioSource->Stop();
  isOnAction = false;
  SetGrapplingRopeState(State::None);
  RestoreAfterPull();
  cc->isGrounded = true;
  cc->disableCheckGround = false;
  cc->disableAnimations = false;
  cc->ResetInputAnimatorParameters();
  if (engine::Rigidbody* rb = Body()) rb->SetUseGravity(true);
  tpInput->ResetCameraState();
  OnFinishAction.Invoke();
}

void qvGrapplingRope::Interrupt() {
  // Does nothing when no rope action is running. The state is set to None before the events go
  // out, so a handler of OnCancelAction that calls Interrupt again returns here.
  if (grapplingRopeState == State::None) return;
  SetGrapplingRopeState(State::None);
  isOnAction = false;
  if (audioSource) audioSource->Stop();
  remainDistance = colliderRadius;
  ReleaseHook(true);
  isThrowing = false;
  isOnMoveAction = false;
  CancelInvoke("ThrowRopeNew");
  SetAimingMode(false, true);
  RestoreAfterPull();
  // Unlike FinishGrapplingMove, this leaves isGrounded alone, as the hero may be let go in
  // mid-air.
  cc->disableCheckGround = false;
  cc->disableAnimations = false;
  cc->ResetInputAnimatorParameters();
  if (engine::Rigidbody* rb = Body()) rb->SetUseGravity(true);
  tpInput->ResetCameraState();
}

}  // namespace com::tarvel::games
