/*
 * Counts the jumps of a spell and decides whether the next press may add one. OnUpdate runs from
 * the input's event, clears the count on landing and reads the button; Jump then checks the
 * conditions, prepares the motor and hands over to the motor's own jump. The count in
 * maxJumpCount.current ties these together: 0 means the next jump must leave the ground or the
 * water, and anything higher means a spell is under way.
 */
#include "abilities/air/qvMultiJump.h"

#include "abilities/swimming/qvSwimming.h"
#include "abilities/walls/qvWallRun.h"
#include "engine/core/Log.h"
#include "hero/qvThirdPersonInput.h"
#include "hero/qvThirdPersonMotor.h"
#include "shell/toolkit/qvTime.h"

namespace com::tarvel::games {

qvThirdPersonMotor* qvMultiJump::Motor() const { return tpMotor_.get(); }

void qvMultiJump::Start() { StartRoutine(StartUp()); }

engine::Routine qvMultiJump::StartUp() {
  co_await engine::WaitForEndOfFrame{};
  tpInput = GetComponent<qvThirdPersonInput>();
  tpMotor_ = GetComponent<qvThirdPersonMotor>();
  if (!tpInput || !tpMotor_) co_return;  // no jumps without the hero's input and motor
  // Removing first keeps the handler from being bound twice, which would handle one press twice.
  tpInput->onUpdate.Remove(this, &qvMultiJump::OnUpdate);
  tpInput->onUpdate.Add(this, &qvMultiJump::OnUpdate);
  oldJumpTimer = tpMotor_->jumpTimer;
  // Outlasts the motor's standing delay: 0.25 gives 0.35 seconds, so the hero has time to leave
  // the ground before OnUpdate looks at it again.
  jumpInputDealy = tpMotor_->jumpStandingDelay + 0.1f;
  SetIsAvailable(maxJumpCount.origin > 0);
}

void qvMultiJump::OnDestroy() {
  if (tpInput) tpInput->onUpdate.Remove(this, &qvMultiJump::OnUpdate);
}

void qvMultiJump::OnUpdate() {
  SetIsAvailable(maxJumpCount.origin > 0 && tpMotor_);
  if (!IsAvailable()) return;
  // Also holds back the reset below, which could otherwise clear the count while a first jump is
  // still on the ground.
  if (qvTime::time() - jumpInputDealyTimestamp < jumpInputDealy) return;
  qvThirdPersonMotor* m = Motor();
  if (!m->isJumping && maxJumpCount.current > 0 && m->isGrounded) maxJumpCount.current = 0;
  MultiJumpInput();
}

void qvMultiJump::MultiJumpInput() {
  if (jumpInput.useInput && jumpInput.GetButtonDown()) Jump(false);
}

bool qvMultiJump::MultiJumpConditions() {
  DebugMultiJumpCondition();
  qvThirdPersonMotor* m = Motor();
  canStartAction = false;
  if (!m) return false;
  // In the water only the swim mode and the option decide; the count, stamina and slope tests
  // below are for land and air.
  if (m->IsSwimOnAction()) {
    canStartAction = m->kvxSwimming->SwimMode() == SwimModeAnimatorState::AboveWater && allowFromAboveWater;
    return canStartAction;
  }
  if (m->customAction) return false;
  // With an origin of 3, count 0 needs the ground, counts 1 and 2 may jump in the air, and 3 is
  // refused until landing.
  if (maxJumpCount.current == 0 ? !m->isGrounded : maxJumpCount.current >= maxJumpCount.origin) return false;
  if (!allowFromCrouch && m->isCrouching) return false;
  // A wall run that could start now takes precedence over another jump.
  const bool wallRunCanStart = m->IsWallRunAvailable() && m->kvxWallRun->WallRunStartCondition();
  canStartAction = m->GroundAngle() < m->slopeLimit && m->currentStamina >= m->jumpStamina && !m->isRolling &&
                   !m->IsVehicleRiderOnAction() && !m->IsRiderOnAction() && !m->IsSoftFlyingOnAction() &&
                   !wallRunCanStart && !m->IsWallRunOnAction() && !m->IsSwingingOnAction();
  return canStartAction;
}

void qvMultiJump::CheckChainedAction() {
  qvThirdPersonMotor* m = Motor();
  if (!m->IsSwimOnAction()) {
    // Undoes the shorter or longer timer that a jump out of the water may have left on the motor.
    m->jumpTimer = oldJumpTimer;
    return;
  }
  if (m->kvxSwimming->SwimMode() == SwimModeAnimatorState::AboveWater && allowFromAboveWater) {
    m->jumpTimer = jumpTimerInWater;
    m->kvxSwimming->ExitWater();
  }
}

void qvMultiJump::Jump(bool) {
  qvThirdPersonMotor* m = Motor();
  if (!m) return;
  // The kit's own jump input answered this press first and left the ground: that was the
  // spell's first jump (its LiftOff already cleared the ground this one would look for).
  if (maxJumpCount.current == 0 && m->JumpedThisFrame() && !m->IsSwimOnAction()) {
    jumpInputDealyTimestamp = qvTime::time();
    OnMultiJump.Invoke(0);
    maxJumpCount.current = 1;
    return;
  }
  if (!MultiJumpConditions()) return;
  CheckChainedAction();
  // Only the first jump starts the pause, so later ones can follow as fast as the button is
  // pressed.
  if (maxJumpCount.current == 0) jumpInputDealyTimestamp = qvTime::time();
  // Raised before the count goes up, so the second jump of a spell reports 1.
  OnMultiJump.Invoke(maxJumpCount.current);
  ++maxJumpCount.current;
  m->Jump(true);
}

// Logs the first reason that applies and changes nothing; MultiJumpConditions makes the actual
// decision.
void qvMultiJump::DebugMultiJumpCondition() {
  qvThirdPersonMotor* m = Motor();
  if (!debugMode || !m) return;
  const auto warn = [this](const char* text) { engine::Log::Warning(text, this); };
  if (m->customAction) return warn("[KVX-MultiJump] Not allowed during CustomAction");
  if (maxJumpCount.current == 0 && !m->isGrounded) return warn("[KVX-MultiJump] MultiJump must be started on the ground");
  if (maxJumpCount.current >= maxJumpCount.origin) return warn("[KVX-MultiJump] MultiJump count exceeded");
  if (!allowFromCrouch && m->isCrouching) return warn("[KVX-MultiJump] Not allowed during Crouching");
  if (m->GroundAngle() >= m->slopeLimit) return warn("[KVX-MultiJump] Ground angle exceeds the Slope Limit");
  if (m->currentStamina < m->jumpStamina) return warn("[KVX-MultiJump] Stamina is not enough");
  if (m->isRolling) return warn("[KVX-MultiJump] Not allowed during Rolling");
  if (m->IsRiderOnAction()) return warn("[KVX-MultiJump] Not allowed during KVX-Motorcycle");
  if (m->IsSwimOnAction() && m->kvxSwimming->SwimMode() != SwimModeAnimatorState::AboveWater)
    return warn("[KVX-Swimming] Not allowed during KVX-Swimming");
}

}  // namespace com::tarvel::games
