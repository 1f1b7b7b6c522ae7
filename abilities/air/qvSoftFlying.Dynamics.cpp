// Soft flying, the physics step: the take-off rise, speed, boost and air brake, velocity, the
// sinking and air resistance, the frame's rotation, stamina, and the ground, obstacle and
// open-space casts with what an impact does.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "abilities/air/qvSoftFlying.h"
#include "abilities/grapple/qvGrapplingRope.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/text/Text.h"
#include "hero/qvThirdPersonMotor.h"
#include "kits/character/Ragdoll.h"
#include "shell/toolkit/KVXMath.h"
#include "shell/toolkit/KVXVector.h"
#include "shell/toolkit/qvTime.h"

namespace com::tarvel::games {

using engine::Quaternion;
using engine::Vector3;
using F = FlyingAnimatorState;

namespace {

// Takes off one turn at most, so the input must lie within two turns of zero: 370 becomes 10,
// while exactly 360 stays.
float Wrap360(float angle) {
  if (angle > 360) angle -= 360;
  if (angle < -360) angle += 360;
  return angle;
}

}  // namespace

// ---- the step by state --------------------------------------------------------------------

void qvSoftFlying::UpdateFlying() {
  switch (flyingState) {
    case F::JumpToFlyng: TakeOffStep(); break;
    case F::Flying:
    case F::ReadyToBoost:
    case F::AirBrake: FlightStep(); break;
    case F::Landing:
    case F::Falling: LandingStep(); break;
    default: break;
  }
  // LandingStep may just have ended the flight through ExitActionState; a finished flight gets no
  // more air resistance.
  if (!isOnAction) return;
  AirResistanceStep();
}

void qvSoftFlying::TakeOffStep() {
  if (jumpToFlyingTimer < jumpToFlyingDuration) {
    jumpToFlyingTimer += qvTime::fixedDeltaTime();
    // The curve gives a distance per physics step, not a speed: a value of 0.05 at 50 steps a
    // second lifts the hero 2.5 units a second.
    transform().SetPosition(transform().position() + Vector3::up * jumpToFlyingCurve.Evaluate(jumpToFlyingTimer));
  } else {
    SetFlyingMode(F::Flying);
  }
}

void qvSoftFlying::FlightStep() {
  const float step = qvTime::fixedDeltaTime();
  qvThirdPersonMotor* tp = ThirdPersonMotor();
  // Aiming the rope slows the flight like the air brake but leaves the state alone, so the
  // velocity further down is still set by the rules of ordinary flight.
  const bool ropeAiming = tp && tp->IsGrapplingRopeAvailable() && tp->kvxGrapplingRope->isAiming;
  if (flyingState == F::AirBrake || ropeAiming) {
    airBrakeTime.current = KVXMath::Round(std::min(airBrakeTime.current + step, airBrakeTime.origin), 2);
    // The speed falls in a straight line to zero: with a brake time of 2 seconds, half of
    // speed.origin is left after 1 second. Capping the time at its origin keeps the result from
    // going negative.
    speed.current = speed.origin * (1 - airBrakeTime.current / airBrakeTime.origin);
    if (rotateOnAirBrake) {
      const Vector3 flat = Vector3::ProjectOnPlane(CameraDirection(), Vector3::up);
      // A camera looking straight up or down has no heading, and the hero then keeps the one he
      // has.
      if (flat.sqrMagnitude() > 1e-8f)
        transform().SetRotation(Quaternion::Slerp(transform().rotation(), Quaternion::LookRotation(flat.normalized()),
                                                  rotateSpeedOnAirBrake * step));
    } else {
      ResetPose(false);
    }
    // UpdateRotation goes on from the stored angles, so they must follow the pose changed here or
    // the hero would jump back when the brake is released.
    UpdateAnglesFromTransform();
  } else {
    bool boosting = false;
    if (boostTime.current > 0) {
      boostTime.current -= step;
      if (boostTime.current <= 0) {
        FinishBoost();
      } else {
        boosting = true;
        // Turns time left into progress: with a boost of 2 seconds and 1.5 left, the curve is read
        // at 0.25.
        const float progress = KVXMath::Remap(boostTime.current, boostTime.origin, 0, 0, 1);
        const float k = boostSpeedCurve.Evaluate(progress);
        if (k * maxBoostSpeed > maxBoostSpeed) {
          speed.current = maxBoostSpeed;
        } else {
          speed.current = k * maxBoostSpeed;
          // A boost is never slower than normal flight: if the curve gives 10 and the normal top
          // speed is 40, the speed is 40.
          if (IsFasterFlyingMode() && speed.current <= maxFasterFlyingSpeed) speed.current = maxFasterFlyingSpeed;
          else if (speed.current <= maxFlyingSpeed) speed.current = maxFlyingSpeed;
        }
      }
    }
    if (!boosting) {
      const bool faster = IsFasterFlyingMode();
      const float target = faster ? maxFasterFlyingSpeed : maxFlyingSpeed;
      const float rate = faster ? fasterFlyingSpeedReciprocal : flyingSpeedReciprocal;
      // Closes a share of the gap each step: from 10 towards 30, at a rate of 0.5 and a step of
      // 0.02, it adds 0.2. The change gets smaller as the target nears.
      speed.current += (target - speed.current) * rate * step;
    }
    const Vector3 v = rb->velocity();
    const float magnitude = v.magnitude();
    // A body almost at rest has no direction of travel, and dividing by its speed would blow up,
    // so the dot product is taken as 0.
    dot = magnitude > 0.00001f ? Vector3::Dot(transform().forward(), v / magnitude) : 0;
    // Measures how far the nose points away from the course: 0 when they agree, 0.5 at a right
    // angle, 1 when flying backwards.
    dotFactor = KVXMath::Round(0.5f - 0.5f * std::clamp(dot, -1.0f, 1.0f), 2);
    if (dotFactor > cancelBoostDotFactor) FinishBoost();
    // A sharp turn costs speed on every step: at 50, with a ratio of 0.1 and a factor of 0.5, it
    // takes off 2.5.
    if (hasFastTurnInput && speed.current > maxFlyingSpeed) speed.current -= speed.current * speedReduceRatio * dotFactor;
    // The lower limit holds for powered flight only; the brake branch above may go down to zero.
    speed.current = std::clamp(speed.current, minStartFlyingSpeed, maxBoostSpeed);
  }
  speedProportion = maxBoostSpeed == 0 ? 0 : engine::Mathf::Clamp01(speed.current / maxBoostSpeed);

  if (flyingState == F::AirBrake) {
    // After hitting an obstacle the hero is driven back along his course: speed 20 and force 0.5
    // give 10 backwards, fading as the brake lowers the speed.
    if (hasCollisionAirBrake && collisionKnockBackForce > 0)
      rb->SetVelocity(fixedDirection * -(collisionKnockBackForce * speed.current));
    else
      rb->SetVelocity(fixedDirection * speed.current);
    return;
  }
  // In a fast turn the body swings round while the course stays on fixedDirection. That gap is
  // what dotFactor measures.
  const Vector3 direction = hasFastTurnInput ? fixedDirection : transform().forward();
  const float factor = IsFasterFlyingMode() ? fasterFlyingSpeedAccel : flyingSpeedAccel;
  // The velocity is replaced on each step, so the sinking force below has to be applied again
  // every time.
  rb->SetVelocity(direction * (speed.current * factor));
  if (flyingGravity != 0)
    rb->AddRelativeForce(Vector3::down * (flyingGravity * (ToGroundAngleFactor() + 1)), engine::ForceMode::Acceleration);
}

void qvSoftFlying::LandingStep() {
  kit::chr::IMotor* m = Motor();
  // Stored before the ground test because the log and the motor's later steps read it from the
  // motor.
  m->verticalVelocity = rb->velocity().y;
  if (m->isGrounded || m->groundDistance < minGroundDistance) {
    if (debugMode) {
      char line[160];
      std::snprintf(line, sizeof line, "verticalVelocity[%s], fallMinHeight[%s], fallMinVerticalVelocity[%s]",
                    engine::ToString(m->verticalVelocity).c_str(), engine::ToString(fallMinHeight).c_str(),
                    engine::ToString(fallMinVerticalVelocity).c_str());
      engine::Log::Info(line, this);
    }
    // Fall damage is checked while the flight is still on, before ExitActionState takes the hero
    // out of it.
    if (qvThirdPersonMotor* tp = ThirdPersonMotor()) tp->KVXCheckFallDamage(fallMinHeight, fallMinVerticalVelocity);
    ExitActionState();
    return;
  }
  // A landing rights the body on the way down; a fall leaves the pose as it is.
  if (flyingState == F::Landing) ResetPose(false);
  rb->AddForce(Vector3::down * extraGravity, engine::ForceMode::Acceleration);
}

void qvSoftFlying::AirResistanceStep() {
  if (useAirResistance && !hasAirBrakeInput) {
    kit::chr::IMotor* m = Motor();
    const float radius = m->capsuleCollider ? m->capsuleCollider->radius() : m->defaultRadius;
    const Vector3 force = KVXVector::VerifyForce(KVXVector::GetAirResistance(*rb, radius, 1.225f, 0.47f));
    currentAirResistance = KVXMath::Round(force, 2);
    // Along the velocity in the world: the body's own frame would turn it with the hero.
    rb->AddForce(currentAirResistance);
  }
  if (engine::Animator* a = FlyingAnimator()) {
    a->SetFloat("HorizontalVelocity", std::abs(rb->velocity().z));
    a->SetInteger("MoveSet_ID", hasFastTurnInput ? 1 : 0);
  }
}

// ---- the frame's rotation -----------------------------------------------------------------

void qvSoftFlying::UpdateRotation() {
  // The other states set the pose themselves or leave it, so steering applies to plain flight
  // only.
  if (flyingState != F::Flying) return;
  const float dt = qvTime::deltaTime();
  const float pitchRate = hasFastTurnInput ? pitchingSpeed.max : pitchingSpeed.min;
  const float yawRate = hasFastTurnInput ? yawingSpeed.max : yawingSpeed.min;
  // Wrapping comes before clamping: with limits of -360 and 360, a turn to 361 goes on at 1
  // instead of sticking at the limit.
  const float pitch = std::clamp(Wrap360(pitchingAngle.current + input.y * pitchRate * rotationSpeed * dt),
                                 pitchingAngle.min, pitchingAngle.max);
  pitchingAngle.current = eulerAngles.x = pitch;
  const float yaw =
      std::clamp(Wrap360(yawingAngle.current + input.x * yawRate * rotationSpeed * dt), yawingAngle.min, yawingAngle.max);
  yawingAngle.current = eulerAngles.y = yaw;
  eulerAngles.z = 0;
  const Quaternion wanted = Quaternion::Euler(pitch, yaw, 0);
  if (hasFastTurnInput) transform().SetRotation(wanted);
  else rb->SetRotation(wanted);
  // Without sideways input any remaining roll is levelled out by at most resetPoseSpeed degrees a
  // second; pitch and heading are kept.
  if (input.x == 0) {
    const Vector3 e = rb->rotation().eulerAngles();
    rb->SetRotation(Quaternion::RotateTowards(rb->rotation(), Quaternion::Euler(e.x, e.y, 0), resetPoseSpeed * dt));
  }
}

// ---- stamina and boost --------------------------------------------------------------------

bool qvSoftFlying::StaminaConsumption() {
  kit::chr::IMotor* m = Motor();
  // The costs are per second and scaled by the physics step, so this belongs in that step: a cost
  // of 20 takes 0.4 in 0.02 seconds. The result is false once stamina has run out.
  m->ReduceStamina((boostTime.current > 0 ? boostStamina : stamina) * qvTime::fixedDeltaTime(), false);
  m->currentStaminaRecoveryDelay = staminaRecoveryDelay;
  return m->currentStamina > 0;
}

bool qvSoftFlying::BoostStartCondition() {
  // Asks for as much stamina as one second of boost costs.
  return StartFlyingCondition() && Motor()->currentStamina >= boostStamina && !hasAirBrakeInput &&
         flyingState == F::Flying;
}

void qvSoftFlying::StartBoost() {
  // Checks only that a flight is running; stamina and the air brake are tested in
  // BoostStartCondition, which the caller has to ask first.
  if (!IsAvailable() || !isOnAction) return;
  SetFlyingMode(F::Flying);
  // FlightStep counts this down and calls FinishBoost at zero. Starting again during a boost gives
  // it its full time back.
  boostTime.current = boostTime.origin;
  SpawnAtHero(shockWaveFxPrefab);
  OnStartBoost.Invoke();
}

void qvSoftFlying::FinishBoost() {
  boostTime.current = 0;
  OnFinishBoost.Invoke();
}

// ---- casts --------------------------------------------------------------------------------

void qvSoftFlying::UpdateSurfaceDetection() {
  // Trigger colliders count as a surface here, unlike in the two obstacle casts.
  surfaceCaster.Cast(transform(), Vector3::down, groundLayerMask, engine::QueryTriggerInteraction::Collide, this, debugMode);
  kit::chr::IMotor* m = Motor();
  if (surfaceCaster.isDetected) m->groundDistance = KVXMath::Round(surfaceCaster.distance, 2);
  // Grounded is decided by the flight's own distance limit, and LandingStep relies on it to end
  // the flight.
  m->isGrounded = m->groundDistance <= minGroundDistance;
  if (engine::Animator* a = FlyingAnimator()) {
    a->SetBool("IsGrounded", m->isGrounded);
    a->SetFloat("GroundDistance", m->groundDistance);
  }
}

void qvSoftFlying::UpdateCollisionDetection() {
  if (collisionBehaviour == CollisionBehaviour::None) return;
  kit::chr::IMotor* m = Motor();
  engine::Transform& t = transform();
  const float height = m->capsuleCollider ? m->capsuleCollider->height() : m->defaultHeight;
  const float radius = m->capsuleCollider ? m->capsuleCollider->radius() : m->defaultRadius;
  const bool lying = m->capsuleCollider && m->capsuleCollider->direction() == 2;
  const Vector3 base = lying ? t.position() : t.TransformPoint(Vector3::up * (height * 0.5f));
  // Moves the start forward so that the cast's front meets the capsule's: lying, with a height of
  // 1.8 and a cast radius of 0.3, it starts 0.6 ahead of the centre.
  const float offset = lying ? height * 0.5f - collisionCaster.radius : radius - collisionCaster.radius;
  const Vector3 from = base + t.forward() * offset;
  collisionCaster.origin = from;
  collisionCaster.Cast(t.forward(), obstacleLayerMask, engine::QueryTriggerInteraction::Ignore, this, debugMode);
  if (!collisionCaster.isDetected) return;

  const float impact = Vector3::Angle(t.forward(), collisionCaster.hit.normal * -1.0f);
  // The angle between the flight path and the surface: head-on gives 90, and a graze 80 degrees
  // off the normal gives 10. Hits outside the configured range are ignored.
  collisionAngle.current = std::abs(90 - impact);
  crashVelocity.current = rb->velocity().magnitude();
  if (debugMode) {
    const std::string line = "collisionAngle[" + engine::ToString(collisionAngle.current) + "], crashVelocity[" +
                             engine::ToString(crashVelocity.current) + "]";
    engine::Log::Info(line, this);
  }
  if (!collisionAngle.IsInRange(collisionAngle.current)) return;

  if (collisionBehaviour == CollisionBehaviour::AirBrake) {
    // A landing or a fall goes on down the wall: braked again, the body's velocity is set every
    // step and he would hang there for good.
    if (flyingState == F::Landing || flyingState == F::Falling) return;
    // Tells FlightStep to push the hero back during this brake instead of letting him glide on.
    hasCollisionAirBrake = true;
    SetFlyingMode(F::AirBrake);
    return;
  }
  // Only a hit at or above the crash speed raises OnCrash; a slower one just ends the flight, with
  // a hard landing played if the ground is less than 1 away.
  if (useCrashRagdoll && crashVelocity.current >= crashVelocity.origin) {
    if (ragdoll) {
      if (collisionKnockBackForce > 0)
        rb->SetVelocity(collisionCaster.hit.normal * -(collisionKnockBackForce * crashVelocity.current));
      ragdoll->ActivateRagdoll();
    }
    OnCrash.Invoke();
  } else {
    if (debugMode) engine::Log::Info("Ground distance on collision: " + engine::ToString(m->groundDistance), this);
    if (m->groundDistance < 1) CrossFade("LandHard", 0.25f);
  }
  // Both outcomes end the flight, and the pose is reset while the action is still running.
  ResetPose(true);
  ExitActionState();
}

void qvSoftFlying::UpdateForwardDetection() {
  // Outside plain flight, or with the cast switched off, the caster is left untouched.
  if (flyingState != F::Flying || !fasterFlyingCaster.useCast) return;
  engine::Transform& t = transform();
  fasterFlyingCaster.Cast(t, t.forward(), t.rotation(), t.lossyScale(), obstacleLayerMask,
                          engine::QueryTriggerInteraction::Ignore, this, debugMode);
}

}  // namespace com::tarvel::games
