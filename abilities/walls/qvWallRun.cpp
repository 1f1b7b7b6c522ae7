/*
 * Runs the hero along walls that carry wallRunTag, with FixedUpdate in charge: a ray decides
 * whether a wall is near, then a live run is continued or a new one looked for. CheckForWall fills
 * the side flags, wallHit and wallRunDirection, which EnterActionState relies on when it takes
 * over motor, input, camera and capsule. Finish gives all of these back and clears the flags.
 * wallRunState_ selects the ray to follow and is mirrored to the animator.
 */
#include "abilities/walls/qvWallRun.h"

#include <cmath>

#include "abilities/grapple/qvGrapplingHook.h"
#include "abilities/grapple/qvGrapplingRope.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/text/Text.h"
#include "hero/qvThirdPersonInput.h"
#include "hero/qvThirdPersonMotor.h"
#include "shell/toolkit/qvTime.h"

namespace com::tarvel::games {

using engine::Physics;
using engine::RaycastHit;
using engine::Vector3;
using QTI = engine::QueryTriggerInteraction;
using S = WallRunStateType;

namespace {

const int kAnimationSpeedHash = engine::Animator::StringToHash("AnimationSpeed");
const int kWallRunStateHash = engine::Animator::StringToHash("WallRunState");

}  // namespace

const char* WallRunStateName(WallRunStateType state) {
  switch (state) {
    case S::RunL: return "RunL";
    case S::RunR: return "RunR";
    case S::Jump: return "Jump";
    default: return "None";
  }
}

void qvWallRun::Reflect(engine::TypeBuilder<qvWallRun>& t) {
  t.Op("StartWallRun", &qvWallRun::StartWallRun)
      .Op("StartRun", &qvWallRun::StartRun)
      .Op("WallJumpInput", &qvWallRun::WallJumpInput);
}

// ---- helpers ------------------------------------------------------------------------------

qvThirdPersonMotor* qvWallRun::Motor() const { return tpMotor_.get(); }

// Either axis beyond 0.1 counts, in both directions, so pulling the stick back also keeps a run
// alive.
bool qvWallRun::Moving() const {
  const qvThirdPersonMotor* m = Motor();
  return m && (std::abs(m->input.x) > 0.1f || std::abs(m->input.y) > 0.1f);
}

// Always on: these lines are the run's behaviour (whether a console prints them is its sink's).
void qvWallRun::Log(const char* text) const { engine::Log::Info(text, this); }

Vector3 qvWallRun::WallCheckPosition() const { return transform().position() + Vector3::up * 0.2f; }

// Points 45 degrees ahead and to the left: forward (0, 0, 1) with right (1, 0, 0) gives about
// (-0.71, 0, 0.71).
Vector3 qvWallRun::LeftWallCheckDirection() const {
  const engine::Transform& t = transform();
  return (t.forward() - t.right()).normalized();
}

Vector3 qvWallRun::RightWallCheckDirection() const {
  const engine::Transform& t = transform();
  return (t.forward() + t.right()).normalized();
}

// Turns negative once the hero is farther from the jump's start than the limit: 7 travelled with a
// limit of 5 gives -2.
float qvWallRun::WallJumpRemainDistance() const {
  return maxWallJumpDistance - Vector3::Distance(wallJumpStartPoint, transform().position());
}

void qvWallRun::SetAnimationSpeed(float speed) {
  animationSpeed_ = speed;
  if (tpInput && tpInput->animator && tpInput->animator->hasController())
    tpInput->animator->SetFloat(kAnimationSpeedHash, speed);
}

// The animator receives the enum's number, so renumbering WallRunStateType would break the match
// with the controller's transitions.
void qvWallRun::SetWallRunState(WallRunStateType state) {
  wallRunState_ = state;
  if (tpInput && tpInput->animator && tpInput->animator->hasController())
    tpInput->animator->SetInteger(kWallRunStateHash, static_cast<int>(state));
}

// Feigns a full forward push by writing the motor's input. Moving is true from then on, until
// something writes the input again.
void qvWallRun::StartRun() {
  if (qvThirdPersonMotor* m = Motor()) m->input = {0, 1};
}

// ---- set-up and the physics step ----------------------------------------------------------

void qvWallRun::Start() { StartRoutine(StartUp()); }

engine::Routine qvWallRun::StartUp() {
  // Waiting for the end of the frame lets the hero's other components go through their own Start
  // before they are looked up.
  co_await engine::WaitForEndOfFrame{};
  tr = engine::Ref<engine::Transform>(transform());
  tpInput = GetComponent<qvThirdPersonInput>();
  tpMotor_ = GetComponent<qvThirdPersonMotor>();
  if (!tpInput || !tpMotor_) co_return;  // without the hero's input the wall run never starts
  // The capsule's diameter: a radius of 0.3 keeps the hero 0.6 from the wall. Without a capsule
  // the preset distance stays.
  if (tpMotor_->capsuleCollider) wallDistance = 2 * tpMotor_->capsuleCollider->radius();
  SetIsAvailable(true);
}

void qvWallRun::FixedUpdate() {
  if (!IsAvailable() || !tpInput || !tpInput->enabled() || !Motor()) return;
  const bool moving = Moving();
  // The gate: ahead of the hero while looking for a wall; once running, along the wall's side,
  // where the hero (turned along the wall) still sees it ahead.
  Vector3 direction = transform().forward();
  if (isOnAction && wallRunState_ == S::RunL) direction = LeftWallCheckDirection();
  if (isOnAction && wallRunState_ == S::RunR) direction = RightWallCheckDirection();
  RaycastHit hit;
  // This ray reaches as far as a wall jump, while SideCheck uses maxWallDistance. A hit here only
  // shows that a wall is around; it does not yet allow a run.
  if (!Physics::Raycast(WallCheckPosition(), direction, hit, maxWallJumpDistance, wallLayer, QTI::Ignore)) {
    Log("Ray cast else");
    if (isOnAction) ExitActionState(true);
    return;
  }
  if (!hit.collider->gameObject().CompareTag(wallRunTag)) {
    Log("Wall Tag else");
    // Past a wall's end its side ray meets the bare facade behind it: the run is over there.
    if (isOnAction) ExitActionState(true);
    return;
  }
  Log("In Ray Cast");
  if (isOnAction) {
    // StaminaConsumption stands last because it spends as well as tests. A step on which the run
    // ends for another reason costs nothing.
    if (moving && wallRunTimer >= 0 && (hasLeftWall || hasRightWall) && StaminaConsumption()) {
      Log("iS aCTION oN");
      WallRunControl();
    } else {
      ExitActionState(true);
    }
    return;
  }
  // A wall found while the hero was busy, say attacking, stays noted, so the run can start here
  // once that is over. Passing true skips a second check of the condition just tested.
  if (moving && WallRunStartCondition()) EnterActionState(true);
  // Standing still beside a wall looks for none: a run entered there would end the next step.
  else if (moving) CheckForWall();
}

// ---- looking for a wall -------------------------------------------------------------------

bool qvWallRun::SideCheck(const Vector3& direction, RaycastHit& hit) const {
  // Only the nearest hit is judged, so an untagged object on the wall layer hides a tagged wall
  // behind it.
  return Physics::Raycast(WallCheckPosition(), direction, hit, maxWallDistance, wallLayer, QTI::Ignore) &&
         hit.collider->gameObject().CompareTag(wallRunTag);
}

void qvWallRun::FaceAlongWall() {
  // The cross product gives one of the two directions along the wall, and the one nearer to the
  // hero's facing is kept. With normal (1, 0, 0) and up (0, 1, 0) it is (0, 0, 1); a hero facing
  // (0, 0, -1) has squared distances 4 and 0, so it is flipped.
  wallRunDirection = Vector3::Cross(wallHit.normal, transform().up());
  const Vector3 forward = transform().forward();
  if ((forward - wallRunDirection).sqrMagnitude() > (forward + wallRunDirection).sqrMagnitude())
    wallRunDirection = -wallRunDirection;
}

void qvWallRun::CheckForWall() {
  // Cleared first so that a wall seen on an earlier step cannot outlive a look that finds none.
  hasLeftWall = hasRightWall = false;
  RaycastHit left, right;
  if (wallRunState_ == S::RunL) {
    hasLeftWall = SideCheck(LeftWallCheckDirection(), left);
  } else if (wallRunState_ == S::RunR) {
    hasRightWall = SideCheck(RightWallCheckDirection(), right);
  } else if (wallExitTimer <= 0) {
    hasLeftWall = SideCheck(LeftWallCheckDirection(), left);
    hasRightWall = SideCheck(RightWallCheckDirection(), right);
    if (hasLeftWall && hasRightWall) {
      // Between two walls there is no side to run on.
      hasLeftWall = hasRightWall = false;
      if (wallRunState_ == S::Jump) ExitUnlessRunLasts();
      return;
    }
  }
  if (!hasLeftWall && !hasRightWall) return;
  // Exactly one flag is set at this point. The hit and the direction must be stored before
  // entering, because EnterActionState turns the hero along wallRunDirection.
  wallHit = hasLeftWall ? left : right;
  FaceAlongWall();
  EnterActionState(false);
}

// Casts no ray of its own: it needs a side flag left by CheckForWall. canStartAction is reset
// first, so every early refusal leaves it false.
bool qvWallRun::WallRunStartCondition() {
  qvThirdPersonMotor* m = Motor();
  canStartAction = false;
  if (!m || !IsAvailable() || isOnAction || wallRunState_ != S::None || !(hasLeftWall || hasRightWall)) return false;
  if (m->IsAnimatorTag("Attack") || m->isCrouching || m->IsVehicleRiderOnAction()) return false;
  if (m->IsGrapplingHookOnAction() && !allowFromGrapplingHook) return false;
  if ((m->IsGrapplingRopeOnAction() || m->IsGrapplingRopeOnMoveAction()) && !allowFromGrapplingRope) return false;
  canStartAction = !m->IsRiderOnAction() && !m->IsSoftFlyingOnAction() && !m->IsSwimOnAction();
  return canStartAction;
}

void qvWallRun::StartWallRun() {
  if (WallRunStartCondition()) EnterActionState(false);
}

// True means that a run is on, whether it was already live or has just begun; false means that the
// conditions refused. StartClimb is set before entering, so handlers of OnStartAction already see
// it.
bool qvWallRun::JumpInput() {
  if (isOnAction) return true;
  if (!WallRunStartCondition()) return false;
  StartClimb = true;
  EnterActionState(false);
  return true;
}

// ---- entering and leaving -----------------------------------------------------------------

void qvWallRun::CheckChainedAction() {
  qvThirdPersonMotor* m = Motor();
  // Called before the run sets its own locks, so whatever the interruption resets cannot undo
  // them.
  if (m->IsGrapplingHookOnAction() && allowFromGrapplingHook) m->kvxGrapplingHook->Interrupt();
  if ((m->IsGrapplingRopeOnAction() || m->IsGrapplingRopeOnMoveAction()) && allowFromGrapplingRope)
    m->kvxGrapplingRope->Interrupt();
}

void qvWallRun::EnterActionState(bool triggeredByJoystick) {
  if (isOnAction || !IsAvailable() || !Motor()) return;
  // A caller passing true must have checked WallRunStartCondition itself, as FixedUpdate does.
  // Skipping that check could start a run with no wall, which would then be taken for one on the
  // right.
  if (!triggeredByJoystick && !WallRunStartCondition()) return;
  qvThirdPersonMotor* m = Motor();
  CheckChainedAction();
  SetIsOnAction(true);
  SetAnimationSpeed(1);
  SetWallRunState(hasLeftWall ? S::RunL : S::RunR);
  m->isJumping = m->isSprinting = m->isCrouching = false;
  m->verticalVelocity = 0;
  // The motor and input locks and the gravity switch are held for the whole run. Anything added
  // here needs its counterpart in Finish, or the hero stays locked afterwards.
  m->lockMovement = m->lockRotation = m->lockSetMoveSpeed = true;
  tpInput->SetLockBasicInput(true);
  tpInput->lockUpdateMoveDirection = true;
  m->RotateToDirection(wallRunDirection, true);
  if (m->rigidbody) m->rigidbody->SetUseGravity(false);
  wallRunTimer = wallRunTime;
  wallExitTimer = wallExitTime;
  wallRunTargetHeight = transform().position().y + wallRunHeight;
  SetCameraState();
  SetCapsuleCollider(true);
  OnStartAction.Invoke();
}

void qvWallRun::ExitActionState(bool) {
  // Whoever asks ends the run: an ability chaining in must not ride on a live one.
  if (!isOnAction) return;
  Finish();
}

// The lenient way out: the run goes on if time, wall and stamina all allow it. A wallRunTime of
// zero or less means no time limit. Asking has a price, as the stamina test also spends some.
void qvWallRun::ExitUnlessRunLasts() {
  if (!isOnAction) return;
  const bool timeLeft = wallRunTime <= 0 || wallRunTimer >= 0;
  if (timeLeft && (hasLeftWall || hasRightWall) && StaminaConsumption()) return;
  Finish();
}

void qvWallRun::Finish() {
  qvThirdPersonMotor* m = Motor();
  // Dropped before OnFinishAction fires, so a handler that asks for an exit again returns at once
  // instead of finishing twice.
  SetIsOnAction(false);
  SetAnimationSpeed(1);
  wallRunTimer = wallExitTimer = 0;
  SetWallRunState(S::None);
  // The walls seen belong to this run; the next one looks again.
  hasLeftWall = hasRightWall = false;
  if (m) {
    m->isJumping = m->isSprinting = m->isCrouching = false;
    m->lockMovement = m->lockRotation = m->lockSetMoveSpeed = false;
    if (m->rigidbody) m->rigidbody->SetUseGravity(true);
  }
  if (tpInput) {
    tpInput->SetLockBasicInput(false);
    tpInput->lockUpdateMoveDirection = false;
    tpInput->ResetCameraState();
  }
  SetCapsuleCollider(false);
  OnFinishAction.Invoke();
}

void qvWallRun::SetCameraState() {
  if (!tpInput) return;
  if (hasLeftWall) tpInput->ChangeCameraState(cameraStateLSide, true);
  else if (hasRightWall) tpInput->ChangeCameraState(cameraStateRSide, true);
  else tpInput->ResetCameraState();
}

void qvWallRun::SetCapsuleCollider(bool halved) {
  qvThirdPersonMotor* m = Motor();
  if (!m || !m->capsuleCollider) return;
  // Computed from defaultHeight, not from the current height, so halving twice still gives half:
  // 1.8 becomes 0.9 both times.
  m->capsuleCollider->SetHeight(halved ? m->defaultHeight * 0.5f : m->defaultHeight);
}

// ---- running --------------------------------------------------------------------------------

bool qvWallRun::StaminaConsumption() {
  qvThirdPersonMotor* m = Motor();
  if (!m) return false;
  const bool sprint = sprintInput.useInput && sprintInput.GetButton();
  m->ReduceStamina(sprint ? wallRunSprintStamina : wallRunStamina, true);
  m->currentStaminaRecoveryDelay = staminaRecoveryDelay;
  return m->currentStamina > 0;
}

void qvWallRun::WallRunControl() {
  Log("Wall Run Cntroll");
  // A wall jump in flight keeps its own target height, direction and animation speed, which the
  // lines below would overwrite.
  if (wallRunState_ == S::Jump) return;
  qvThirdPersonMotor* m = Motor();
  Log(("Move X " + engine::ToString(m->input.x)).c_str());
  Log(("Move Y " + engine::ToString(m->input.y)).c_str());
  // Adds up per physics step, not per second: a stick held at 0.5 raises the target by 2 over four
  // steps.
  wallRunTargetHeight += m->input.y;
  FaceAlongWall();
  // The run travels by its states' root motion at wallRunSpeed; held sprint plays them faster.
  const bool sprint = sprintInput.useInput && sprintInput.GetButton();
  // With a run speed of 4 and a sprint speed of 6 the animation plays at 1.5. A run speed of zero
  // falls back to 1 instead of dividing by it.
  SetAnimationSpeed(sprint && wallRunSpeed > 0 ? wallRunSprintSpeed / wallRunSpeed : 1);
}

// Moves the body by setting its velocity, where WallRunControl leaves the travel to root motion.
// The height is steered at a fixed speed towards wallRunTargetHeight.
void qvWallRun::WallRunControlBackup() {
  qvThirdPersonMotor* m = Motor();
  if (!m || !m->rigidbody) return;
  if (wallRunState_ != S::Jump) {
    const bool moving = Moving();
    const bool sprint = sprintInput.useInput && sprintInput.GetButton();
    Vector3 v = moving ? wallRunDirection.normalized() * (sprint ? wallRunSprintSpeed : wallRunSpeed) : Vector3::zero;
    const float y = transform().position().y;
    if (y < wallRunTargetHeight) v += Vector3::up * wallRunUpwardSpeed;
    else if (y > wallRunTargetHeight) v -= Vector3::up * wallRunUpwardSpeed;
    m->rigidbody->SetVelocity(v);
  }
  const bool timeUp = wallRunTime > 0 && wallRunTimer < 0;
  if (!Moving() || timeUp || !(hasLeftWall || hasRightWall) || !StaminaConsumption()) {
    ExitUnlessRunLasts();
    return;
  }
  const float step = engine::Time::fixedDeltaTime() * wallRunPositioningSpeed;
  // The normal points away from the wall, so subtracting it leans the run inwards when the hero is
  // too far off, and adding it leans him outwards. With a step of 0.02 s and a positioning speed
  // of 5 the lean changes by 0.1.
  if (wallHit.distance > wallDistance) wallRunDirection -= wallHit.normal * step;
  else wallRunDirection += wallHit.normal * step;
}

void qvWallRun::WallJumpInput() {
  qvThirdPersonMotor* m = Motor();
  if (!m || (wallRunState_ != S::RunL && wallRunState_ != S::RunR)) return;
  const bool pressed = (wallJumpInput.useInput && wallJumpInput.GetButtonDown()) || forwardInput.GetButtonDown();
  if (!pressed) return;
  if (!useWallJump) {
    ExitUnlessRunLasts();
    return;
  }
  if (m->currentStamina < wallJumpStamina) {
    if (debugMode) engine::Log::Warning("[KVX-WallRun] Lack of WallJump stamina", this);
    return;
  }
  // By default the jump goes straight off the wall. The camera's forward replaces that only if the
  // option is on and a camera exists.
  Vector3 forward = wallHit.normal;
  if (useCameraDirectionForWallJump && tpInput && tpInput->cameraMain) forward = tpInput->cameraMain->transform().forward();
  wallJumpDirection = forward.normalized();
  RaycastHit hit;
  if (Physics::Raycast(transform().position(), wallJumpDirection, hit, maxWallJumpDistance, wallLayer, QTI::Ignore)) {
    if (hit.collider->gameObject().CompareTag(wallRunTag)) {
      Log("In Ray Cast");
      wallJumpStartPoint = transform().position();
      // The landing height is taken from the point hit on the far wall, so the target changes with
      // the wall that was aimed at.
      wallRunTargetHeight = hit.point.y;
      // The jump's animation lasts exactly the flight across.
      SetAnimationSpeed(wallJumpAnimationLength / (hit.distance / wallJumpSpeed));
      wallExitTimer = wallExitTime;
      SetWallRunState(S::Jump);
      return;
    }
  } else {
    Log("In Ray Cast Else");
    ExitUnlessRunLasts();
  }
  // Reached only when no tagged wall was hit. Even with the option on, the run survives while
  // time, wall and stamina last.
  if (cancelWhenWallJumpFail) ExitUnlessRunLasts();
}

}  // namespace com::tarvel::games
