// Swimming: the swim sprint and the swim dash, with their stamina.
#include "abilities/lockon/qvTarget.h"
#include "abilities/lockon/qvTargetManager.h"
#include "abilities/swimming/qvSwimming.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "hero/qvThirdPersonInput.h"
#include "hero/qvThirdPersonMotor.h"
#include "shell/toolkit/KVXMath.h"
#include "shell/toolkit/qvTime.h"

namespace com::tarvel::games {

using engine::Mathf;
using engine::Vector3;
using M = SwimModeAnimatorState;
using S = SwimStateAnimatorState;

namespace {

// Sprinting and starting a dash both need one of these states, so neither works at rest, while
// drowning or during a dash.
bool IsStroke(S state) { return state == S::Swim || state == S::SwimUp || state == S::SwimDown; }

// Both costs count the physics step, once per frame: the motor's stamina is what the swim
// spends, and its recovery waits for the swim's own delay.
bool Spend(kit::chr::IMotor& m, float cost, float recoveryDelay) {
  // A cost of zero or less is free and leaves both the stamina and its recovery delay alone.
  if (cost <= 0) return true;
  // Costs are per second: 20 takes 0.4 from the motor in a 0.02 s step.
  m.ReduceStamina(cost * qvTime::fixedDeltaTime(), false);
  m.currentStaminaRecoveryDelay = recoveryDelay;
  // False means this charge used up the last stamina, which callers take as the order to stop.
  return m.currentStamina > 0;
}

}  // namespace

void qvSwimming::SetSwimSprintValue(bool sprint) {
  // Leaving early on an unchanged value keeps the animator from being written on each call.
  if (sprint == isSwimSprint) return;
  isSwimSprint = sprint;
  if (engine::Animator* a = SwimAnimator()) a->SetFloat("AnimationSpeed", sprint ? sprintAnimationSpeed : 1);
}

bool qvSwimming::SprintStaminaConsumption() { return Spend(*Motor(), sprintStamina, staminaRecoveryDelay); }

bool qvSwimming::SwimDashStaminaConsumption() { return Spend(*Motor(), dashStamina, staminaRecoveryDelay); }

void qvSwimming::SwimSprintInput() { SetSwimSprint(sprintInput.useInput && sprintInput.GetButton()); }

void qvSwimming::SetSwimSprint(bool isSprint) {
  if (swimMode == M::None || !IsStroke(swimState)) {
    SetSwimSprintValue(false);
    return;
  }
  SetSwimSprintValue(isSprint);
  // SwimSprint() is asked after the new value is stored, so stamina is paid only for a sprint that
  // is really on, and the sprint ends when the stamina runs out.
  if (SwimSprint() && !SprintStaminaConsumption()) SetSwimSprintValue(false);
}

bool qvSwimming::SwimDashStartCondition() {
  // Starting needs a full second's worth of stamina although the charge goes step by step: with a
  // dashStamina of 30, a hero holding 29 cannot start.
  return IsAvailable() && swimMode != M::None && IsStroke(swimState) && Motor()->currentStamina >= dashStamina;
}

bool qvSwimming::SwimDashCondition() {
  // Needs a dashDirection, so this holds only after StartSwimDash has set one; it is the test for
  // carrying on, not for starting.
  return IsAvailable() && IsInWater() && swimMode != M::None && swimDashTime.current < swimDashTime.origin &&
         !KVXMath::IsCircaZero(dashDirection);
}

void qvSwimming::SwimDashInput() {
  if (useContinuousDash) {
    // In this mode a press is enough: stamina is charged once in StartSwimDash, and the dash runs
    // until DashStep ends it.
    if (SwimDashStartCondition() && dashInput.useInput && dashInput.GetButtonDown()) StartSwimDash();
    return;
  }
  // Here the button must be held. During a dash the first test also pays for the frame; while
  // stamina lasts, control falls through to the release test, since SwimDash is no stroke and the
  // start condition fails.
  if (swimState == S::SwimDash && !SwimDashStaminaConsumption()) FinishSwimDash();
  else if (SwimDashStartCondition() && dashInput.useInput && dashInput.GetButtonDown()) StartSwimDash();
  else if (dashInput.GetButtonUp()) FinishSwimDash();
}

// Picks the animation first, then the direction, and changes state only once both are known, so an
// early return leaves the hero swimming as before.
void qvSwimming::StartSwimDash() {
  if (!SwimDashStartCondition()) return;
  std::string animation;
  if (swimState == S::SwimUp) animation = swimDashUpAnimation;
  else if (swimState == S::SwimDown) animation = swimDashDownAnimation;
  else animation = swimMode == M::AboveWater ? swimDashFAboveWaterAnimation : swimDashFUnderWaterAnimation;
  // An empty up or down animation means no dash that way, not the forward one.
  if (animation.empty()) return;

  // With no lock-on target the dash goes the way it would without lock-on.
  Vector3 direction = dashDirection;
  bool aimed = false;
  if (!ignoreLockOn) {
    qvThirdPersonMotor* tp = ThirdPersonMotor();
    auto manager = qvTargetManager::Instance();
    const qvTarget* target = manager ? manager->CurrentTarget().get() : nullptr;
    if (tp && tp->IsLockOnAvailable() && tp->IsLockOnHasTarget() && target && target->tr) {
      // A target point hanging under a parent is aimed at through the parent's position.
      const auto parent = target->tr->parent();
      const Vector3 at = parent ? parent->position() : target->tr->position();
      direction = (at - transform().position()).normalized();
      aimed = true;
    }
  }
  // Lock-on comes first, then a vertical stroke, and last the configured choice of camera,
  // character or steering direction.
  if (!aimed) {
    if (swimState == S::SwimUp) direction = Vector3::up;
    else if (swimState == S::SwimDown) direction = Vector3::down;
    else if (swimDashDirection == SwimDashDirection::Camera) direction = CameraDirection();
    else if (swimDashDirection == SwimDashDirection::Character) direction = transform().forward();
    else direction = moveDirection;
  }
  if (swimMode == M::AboveWater) direction.y = 0;  // a surface dash stays on the surface
  // Normalising after the levelling keeps the dash at full speed: (0.6, -0.8, 0) is cut to (0.6,
  // 0, 0) and becomes (1, 0, 0).
  dashDirection = direction.normalized();

  kit::chr::IMotor* m = Motor();
  m->RotateToDirection(dashDirection, true);
  SwimDashStaminaConsumption();
  swimDashTime.current = 0;
  // Clears the braking left by an obstacle in the previous dash.
  moveStopWeight = 0;
  CrossFade(animation, 0.2f);
  SetSwimState(S::SwimDash);
  if (shockWaveReadyFxPrefab) SpawnAtCapsuleCentre(*shockWaveReadyFxPrefab);
  OnStartDash.Invoke();
}

void qvSwimming::DashStep() {
  // Time is checked before moving, so a dash that used up its time in the last step ends here
  // without another push.
  if (swimDashTime.current >= swimDashTime.origin || !SwimDashCondition()) {
    swimDashTime.current = 0;
    SetSwimState(S::None);
    OnFinishDash.Invoke();
    return;
  }
  SwimDashControl();
}

void qvSwimming::SwimDashControl() {
  const float step = qvTime::fixedDeltaTime();
  swimDashTime.current += step;
  // The curve is read at the elapsed fraction: 0.25 s into a 0.5 s dash it is evaluated at 0.5,
  // and the result scales the base speed.
  swimDashSpeed.current = swimDashSpeedCurve.Evaluate(swimDashTime.current / swimDashTime.origin) * swimDashSpeed.origin;
  // Tested again because the time has just advanced and may have reached its limit.
  if (!SwimDashCondition()) {
    FinishSwimDash();
    return;
  }
  kit::chr::IMotor* m = Motor();
  m->inputMagnitude = 1;
  const engine::CapsuleCollider& c = *capsuleCollider;
  // The cast starts at the front of the body: for an upright capsule at its height and one radius
  // ahead, for a lying one half its length ahead.
  dashStopCaster.origin = c.direction() == 1 ? Vector3(0, c.height(), c.radius()) : Vector3(0, 0, c.height() * 0.5f);
  dashStopCaster.Cast(transform(), dashDirection, dashStopLayerMask, engine::QueryTriggerInteraction::Ignore, this,
                      debugMode);
  // The cast's distance counts its radius, so the share never quite reaches 1.
  const float obstacle = dashStopCaster.isDetected ? 1 - dashStopCaster.distance / dashStopCaster.maxDistance : 0;
  // Braking is eased in: an obstacle at distance 1 of 4 gives 0.75, and with a dashStopSpeed of 10
  // and a 0.02 s step the weight goes from 0 to 0.15, leaving 85% of the speed.
  moveStopWeight =
      Mathf::Clamp01(moveStopWeight + (obstacle - moveStopWeight) * Mathf::Clamp01(dashStopSpeed * step));
  rb->SetVelocity(dashDirection * (swimDashSpeed.current * (1 - moveStopWeight)));
  if (moveStopWeight >= 1) swimDashTime.current = swimDashTime.origin;
}

void qvSwimming::FinishSwimDash() {
  // SwimDashInput calls this on any button release, so without this test the finish event would
  // fire with no dash running.
  if (swimState != S::SwimDash) return;
  swimDashTime.current = 0;
  SetSwimState(S::None);
  OnFinishDash.Invoke();
}

void qvSwimming::StartSwimDashAction() {
  if (shockWaveFxPrefab && capsuleCollider) SpawnAtCapsuleCentre(*shockWaveFxPrefab);
}

// The capsule's centre is local to the hero, so it is turned into a world position before the copy
// is placed there.
void qvSwimming::SpawnAtCapsuleCentre(const engine::GameObject& prefab) {
  // Templates wait inactive in the scene; a copy plays from its creation.
  engine::Instantiate(prefab, transform().TransformPoint(capsuleCollider->center()), engine::Quaternion::identity,
                      &transform())
      .SetActive(true);
}

}  // namespace com::tarvel::games
