/*
 * Decides whether the character may aim and passes that on to the animator and the weapon. The two
 * methods share state: UpdateShooterAnimator reads the reload flag from the upper-body pose,
 * CheckCanAiming refuses to aim while it is set, and the resulting canAiming goes back to the
 * animator as "CanAim".
 */
#include "abilities/ai/qvControlAIShooter.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "kits/character/AIShooterManager.h"
#include "kits/character/ShooterWeapon.h"

template class kit::chr::AIShooterLayer<com::tarvel::games::qvControlAICombat>;

namespace com::tarvel::games {

using engine::Vector3;

namespace {
constexpr float kArmsLayerSpeed = 6;  // weight change per second of the arms-only layer
}

void qvControlAIShooter::CheckCanAiming() {
  if (IsRagdolled() || (!isStrafing && !debugAim) || customAction || isReloading) {
    canAiming = false;
    return;
  }
  canAiming = true;
  Vector3 to = aimTarget - transform().position();
  // Height is dropped from both directions, so a target above or below does not tilt the body or
  // count towards the angle.
  to.y = 0;
  Vector3 forward = transform().forward();
  forward.y = 0;
  // A target straight overhead leaves no flat direction to turn to, hence the length test. With an
  // aimTurnAngle of 60, a target 50 degrees aside causes no turn and one at 70 turns the body at
  // once.
  if (isAiming && to.sqrMagnitude() > 1e-6f && Vector3::Angle(forward, to) > aimTurnAngle)
    transform().SetRotation(engine::Quaternion::LookRotation(to.normalized()));
}

void qvControlAIShooter::UpdateShooterAnimator() {
  engine::Animator* a = animator.get();
  if (!a || !a->hasController()) return;
  kit::chr::ShooterWeapon* weapon = CurrentWeapon();
  if (weapon) {
    const engine::AnimatorStateInfo upper = a->GetCurrentAnimatorStateInfo(upperBodyLayer);
    isReloading = upper.IsTag("IsReloading");
    isEquipping = upper.IsTag("IsEquipping");
    if (!isAiming || isReloading) {
      // aimEnabled remembers which event the weapon had last, so each is raised once per change
      // and not every frame.
      if (aimEnabled) {
        weapon->onDisableAim.Invoke();
        aimEnabled = false;
      }
      a->SetBool("CanAim", false);
      a->SetBool("IsAiming", false);
    } else {
      if (!aimEnabled && armAlignmentWeight > 0.5f && upper.IsTag("Upperbody Pose") && !a->IsInTransition(upperBodyLayer) &&
          upper.normalizedTime > 0.5f) {
        weapon->onEnableAim.Invoke();
        aimEnabled = true;
      }
      a->SetBool("CanAim", canAiming);
      a->SetBool("IsAiming", true);
    }
    if (shooterManager) {
      a->SetInteger("Shot_ID", shooterManager->shotID);
      a->SetInteger("UpperBody_ID", shooterManager->upperBodyID);
      a->SetInteger("MoveSet_ID", shooterManager->moveSetID);
    }
  } else {
    // No pose is read without a weapon, so a reload flag left from the last one would go on
    // blocking CheckCanAiming.
    isReloading = false;
    a->SetBool("IsAiming", false);
    a->SetBool("CanAim", false);
    aimEnabled = false;  // with no weapon there is nobody to tell
  }
  const float target = !isAiming && !isRolling && weapon ? 1.0f : 0.0f;
  // Each frame closes part of the gap: at 0.02 s that is 0.12 of it. The clamp keeps a frame
  // longer than a sixth of a second from overshooting the target.
  armsOnlyWeight += (target - armsOnlyWeight) * engine::Mathf::Clamp(kArmsLayerSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
  a->SetLayerWeight(armsOnlyLayer, armsOnlyWeight);
}

// Keeps one earlier set of values for RestoreShootingFrequency, so the copies must be made before
// the new values are written.
void qvControlAIShooter::ChangeShootingFrequency(float minShooting, float maxShooting, float minWaiting, float maxWaiting) {
  oldMinTimeShooting = minTimeShooting;
  oldMaxTimeShooting = maxTimeShooting;
  oldMinShotWaiting = minShotWaiting;
  oldMaxShotWaiting = maxShotWaiting;
  minTimeShooting = minShooting;
  maxTimeShooting = maxShooting;
  minShotWaiting = minWaiting;
  maxShotWaiting = maxWaiting;
}

void qvControlAIShooter::RestoreShootingFrequency() {
  minTimeShooting = oldMinTimeShooting;
  maxTimeShooting = oldMaxTimeShooting;
  minShotWaiting = oldMinShotWaiting;
  maxShotWaiting = oldMaxShotWaiting;
}

}  // namespace com::tarvel::games
