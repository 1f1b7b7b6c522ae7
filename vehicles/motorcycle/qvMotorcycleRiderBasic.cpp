/*
 * Runs a mount or dismount from start to finish. EnterEntry and ExitEntry first let the base class
 * change riderState, then start an animation or place the hero at once. While an animation plays,
 * LateUpdate pulls the root toward its target by the clip's normalized time and calls
 * FinishEnterExitAction near the end. The shared riderState and entryPoint select both the clip
 * and the target, so they must be settled before ExpectedAnimation is asked. Input, limb placement
 * and the collider fit during the ride all need vcBikeInput, which EnterEntry sets and a normal
 * ExitActionState clears.
 */
#include "vehicles/motorcycle/qvMotorcycleRiderBasic.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "hero/qvThirdPersonController.h"
#include "vehicles/motorcycle/qvMotorcycle.h"
#include "vehicles/motorcycle/qvMotorcycleInput.h"
#include "vehicles/wheels/qvVehicleGetOnOff.h"

namespace com::tarvel::games {

using namespace engine;

namespace {
// Any side other than Left counts as right, so every entry point gets a clip.
bool RightSide(const EntryPoint& e) { return e.side != EntrySide::Left; }

// A missing target or a false flag sets both weights to 0, which hands the limb back to the
// animation. The weights are written on each call, so a limb pinned earlier doesn't stay pinned.
void Pin(Animator& a, AvatarIKGoal goal, const Ref<Transform>& target, bool on) {
  if (on && target) {
    a.SetIKPosition(goal, target->position());
    a.SetIKRotation(goal, target->rotation());
  }
  a.SetIKPositionWeight(goal, on && target ? 1.0f : 0.0f);
  a.SetIKRotationWeight(goal, on && target ? 1.0f : 0.0f);
}

// Replaces only the heading and keeps pitch and roll: Euler angles (10, 90, 5) with yaw 0 become
// (10, 0, 5).
Quaternion WithYaw(const Quaternion& r, float yaw) {
  const Vector3 e = r.eulerAngles();
  return Quaternion::Euler(e.x, yaw, e.z);
}
}  // namespace

void qvMotorcycleRiderBasic::AfterStart() {
  if (!IsAvailable()) return;
  getOnNearLeftAnimation = AnimationHash("GetOnMotorcycle_L_Near");
  getOnNearRightAnimation = AnimationHash("GetOnMotorcycle_R_Near");
  getOnFarLeftAnimation = AnimationHash("GetOnMotorcycle_L_Far");
  getOnFarRightAnimation = AnimationHash("GetOnMotorcycle_R_Far");
  getOffLeftAnimation = AnimationHash("GetOffMotorcycle_L");
  getOffRightAnimation = AnimationHash("GetOffMotorcycle_R");
  getOnDummyAnimation = AnimationHash("GetOnMotorcycle_Dummy");
  getOffDummyAnimation = AnimationHash("GetOffMotorcycle_Dummy");
}

// Returns a reference, so the empty result is a static that outlives the call. Without an entry
// point, or in a state other than Enter and Exit, there is no expected clip.
const AnimationHash& qvMotorcycleRiderBasic::ExpectedAnimation() const {
  static const AnimationHash none;
  if (!entryPoint) return none;
  const EntryPoint& e = *entryPoint;
  if (riderState == MotorcycleRidingState::Enter) {
    if (!e.useAnimation) return getOnDummyAnimation;
    if (e.isNearGetOn) return RightSide(e) ? getOnNearRightAnimation : getOnNearLeftAnimation;
    return RightSide(e) ? getOnFarRightAnimation : getOnFarLeftAnimation;
  }
  if (riderState == MotorcycleRidingState::Exit) {
    if (!e.useAnimation) return getOffDummyAnimation;
    return RightSide(e) ? getOffRightAnimation : getOffLeftAnimation;
  }
  return none;
}

// True only while layer 0 is in the clip that the current state and entry point call for. A hash
// of -1 means no clip is expected and must not be compared.
bool qvMotorcycleRiderBasic::InActionAnimation() {
  Animator* a = HeroAnimator();
  const AnimationHash& want = ExpectedAnimation();
  if (!a || want.animationHash == -1) return false;
  return a->GetCurrentAnimatorStateInfo(0).shortNameHash == want.animationHash;
}

void qvMotorcycleRiderBasic::Update() {
  if (!IsAvailable()) return;
  EnterInput();
  ExitInput();
  if (riderState == MotorcycleRidingState::Riding && vcBikeInput) SetRiderCapsuleCollider();
}

// The bike is driven from the physics step, and only while Riding, so the stick can't move it
// during a mount or dismount.
void qvMotorcycleRiderBasic::FixedUpdate() {
  if (!IsAvailable() || riderState != MotorcycleRidingState::Riding || !vcBikeInput) return;
  InputHandle();
  UpdateAnimator(Time::fixedDeltaTime());
}

void qvMotorcycleRiderBasic::MoveInput() {
  if (!vcBikeInput) return;
  input.x = horizontalInput.GetAxisRaw();
  input.z = verticallInput.GetAxisRaw();
  vcBikeInput->MoveInput(input.x, input.y, input.z);
}

// Does nothing unless both capsules exist. It finds the bike through vcBikeInput, so that
// reference must be set before the call and cleared only after it.
void qvMotorcycleRiderBasic::IgnoreBike(bool ignore) {
  auto* m = Body();
  qvMotorcycle* bike = vcBikeInput ? vcBikeInput->vc.get() : nullptr;
  if (m && m->capsuleCollider && bike && bike->capsuleCollider)
    Physics::IgnoreCollision(*m->capsuleCollider, *bike->capsuleCollider, ignore);
}

void qvMotorcycleRiderBasic::EnterEntry(EntryPoint* point) {
  qvMotorcycleRider::EnterEntry(point);
  // The base class decides whether the mount is accepted. If the state isn't Enter afterwards,
  // nothing here may change.
  if (riderState != MotorcycleRidingState::Enter || !entryPoint) return;
  vcBikeInput = vcInput;
  IgnoreBike(true);
  // Clears what an earlier mount or dismount left behind. A stale seenAnimation_ would make
  // LateUpdate think the new clip had already ended.
  finishMatchXZPosition = finishMatchYPosition = finishMatchRotation = false;
  seenAnimation_ = false;
  Animator* a = HeroAnimator();
  if (entryPoint->useAnimation) {
    SetIsPlayingAnimation(true);
    if (a) a->CrossFadeInFixedTime(ExpectedAnimation().animationState, 0.25f, 0);
    OnStartGetOn.Invoke();
  } else {
    if (entryPoint->seat) {
      if (a) a->SetRootPosition(entryPoint->seat->position());
      transform().SetRotation(entryPoint->seat->rotation());
    }
    if (a) a->CrossFadeInFixedTime(getOnDummyAnimation.animationState, 0, 0);
    // With no clip to wait for, the mount completes within this call.
    FinishEnterExitAction();
  }
  Log::Info("MotorcycleRidingState Point");
}

void qvMotorcycleRiderBasic::ExitEntry(bool byRagdoll) {
  // The state is read before the base call changes it. This lets a repeated call during Exit, or
  // one with no ride under way, return without restarting the get-off clip.
  const MotorcycleRidingState before = riderState;
  qvMotorcycleRider::ExitEntry(byRagdoll);
  if (before == MotorcycleRidingState::None || before == MotorcycleRidingState::Exit || byRagdoll || !entryPoint) return;
  finishMatchXZPosition = finishMatchYPosition = finishMatchRotation = false;
  seenAnimation_ = false;
  Animator* a = HeroAnimator();
  if (entryPoint->useAnimation) {
    SetIsPlayingAnimation(true);
    if (a) a->CrossFadeInFixedTime(ExpectedAnimation().animationState, 0.25f, 0);
    OnStartGetOff.Invoke();
  } else {
    // Without a clip the hero goes straight to the entry point's own position and rotation.
    if (entryPoint->point) transform().SetPositionAndRotation(entryPoint->point->position(), entryPoint->point->rotation());
    FinishEnterExitAction();
  }
}

void qvMotorcycleRiderBasic::LateUpdate() {
  if (riderState != MotorcycleRidingState::Enter && riderState != MotorcycleRidingState::Exit) {
    SetIsPlayingAnimation(false);
    return;
  }
  if (!IsPlayingAnimation()) return;
  // The cross-fade shows next evaluation: the flag stays until the animation has played and left.
  const bool in = InActionAnimation();
  // The first frame in the clip sets the latch and fires OnStartAnimation once. Being out of the
  // clip counts as its end only after that latch is set; before it, the cross-fade is still on its
  // way.
  if (in && !seenAnimation_) {
    seenAnimation_ = true;
    OnStartAnimation.Invoke();
  } else if (!in && seenAnimation_) {
    SetIsPlayingAnimation(false);
    return;
  }
  if (!in) return;
  Animator* a = HeroAnimator();
  const float t = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
  EvaluateToTargetPosition(t);
  EvaluateToTargetRotation(t);
  // The same threshold ends getting on as well as getting off.
  if (entryPoint && t >= entryPoint->endExitTimeAnimation) FinishEnterExitAction();
}

// Blends from the animated root toward the seat, or toward exitWorldPoint when leaving, with
// separate curves for the ground plane and the height. A weight of 0 leaves the animation alone
// and 1 reaches the target: root x 2, target x 4 and weight 0.25 give 2.5.
void qvMotorcycleRiderBasic::EvaluateToTargetPosition(float t) {
  Animator* a = HeroAnimator();
  if (!a || !entryPoint || !entryPoint->seat) return;
  const bool exiting = riderState == MotorcycleRidingState::Exit;
  if (!exiting && riderState != MotorcycleRidingState::Enter) return;
  const float xz = exiting ? entryPoint->matchGetOutXZCurve.Evaluate(t) : entryPoint->matchGetInXZCurve.Evaluate(t);
  const float y = exiting ? entryPoint->matchGetOutYCurve.Evaluate(t) : entryPoint->matchGetInYCurve.Evaluate(t);
  const Vector3 target = exiting ? exitWorldPoint : entryPoint->seat->position();
  Vector3 p = a->rootPosition();
  if (xz < 1) {
    p.x = Mathf::Lerp(p.x, target.x, xz);
    p.z = Mathf::Lerp(p.z, target.z, xz);
    // Arms a single snap. The first frame whose weight reaches 1 puts the root exactly on the
    // target and disarms it; later frames leave these axes to the animation.
    finishMatchXZPosition = true;
  } else if (finishMatchXZPosition) {
    p.x = target.x;
    p.z = target.z;
    finishMatchXZPosition = false;
  }
  if (y < 1) {
    p.y = Mathf::Lerp(p.y, target.y, y);
    // The lift applies only to getting on. At t 0.4 the default curve gives 0.2, so a proportion
    // of 0.5 raises the root by 0.1.
    if (!exiting) p.y += farGetInYCurve.Evaluate(t) * enterDistanceProportion;
    finishMatchYPosition = true;
  } else if (finishMatchYPosition) {
    p.y = target.y;
    finishMatchYPosition = false;
  }
  // Transform and animator root get the same value, so the two don't drift apart.
  transform().SetPosition(p);
  a->SetRootPosition(p);
}

// Turns in two phases. Before towardVehicleRotationThreshold the hero faces the seat when
// mounting, or takes the entry point's heading when leaving. After it he turns to the seat's yaw
// or the exit point's yaw, with one exact snap once t reaches 1.
void qvMotorcycleRiderBasic::EvaluateToTargetRotation(float t) {
  Animator* a = HeroAnimator();
  if (!a || !entryPoint || !entryPoint->seat || !entryPoint->point) return;
  const bool exiting = riderState == MotorcycleRidingState::Exit;
  const Quaternion r = a->rootRotation();
  const Quaternion me = transform().rotation();
  const float yaw = exiting ? entryPoint->point->eulerAngles().y : entryPoint->seat->eulerAngles().y;
  Quaternion rotation = r;
  if (t < towardVehicleRotationThreshold) {
    Quaternion target = WithYaw(me, entryPoint->point->eulerAngles().y);
    if (!exiting) {
      Vector3 d = entryPoint->seat->position() - transform().position();
      d.y = 0;
      // When the hero stands almost directly over the seat the flat direction has no length to
      // look along, so he keeps his present rotation.
      target = d.sqrMagnitude() > 1e-6f ? Quaternion::LookRotation(d) : me;
    }
    rotation = Quaternion::Slerp(r, target, t);
  } else if (t < 1) {
    rotation = Quaternion::Slerp(r, WithYaw(me, yaw), t);
    finishMatchRotation = true;
  } else if (finishMatchRotation) {
    rotation = WithYaw(me, yaw);
    finishMatchRotation = false;
  }
  transform().SetRotation(rotation);
  a->SetRootRotation(rotation);
}

void qvMotorcycleRiderBasic::EnterActionState() {
  qvMotorcycleRider::EnterActionState();
  qvMotorcycle* bike = vcBikeInput ? vcBikeInput->vc.get() : nullptr;
  if (!bike) return;
  bike->EnterActionState(this);
  // Settles the bike onto its suspension under the rider's weight.
  if (bike->rb) bike->rb->AddForce(-bike->transform().up() * bike->rb->mass(), ForceMode::Impulse);
}

// Runs only for a rider who is seated or still mounting. The bike's input is held in a local
// because the bike must still be told after the base call. After a ragdoll exit vcBikeInput is
// kept.
void qvMotorcycleRiderBasic::ExitActionState(bool byRagdoll) {
  if (!isOnAction && !mounting_) return;
  Ref<qvMotorcycleInput> rode = vcBikeInput;
  qvMotorcycleRider::ExitActionState(byRagdoll);
  if (rode && rode->vc) rode->vc->ExitActionState(byRagdoll);
  IgnoreBike(false);
  if (!byRagdoll) vcBikeInput = {};
}

void qvMotorcycleRiderBasic::OnAnimatorIK(int /*layerIndex*/) {
  if (!IsAvailable() || !isOnAction || riderState != MotorcycleRidingState::Riding || !vcBikeInput) return;
  OnIKLimbs();
}

// Below 0.1 of smoothed forward input, which includes standing still and reversing, the feet are
// left to the animation.
void qvMotorcycleRiderBasic::OnIKLimbs() { PlaceLimbs(false, false, inputSmooth.z >= 0.1f); }

void qvMotorcycleRiderBasic::PlaceLimbs(bool leftHandFree, bool rightHandFree, bool feetOnPegs) {
  Animator* a = HeroAnimator();
  qvMotorcycle* bike = vcBikeInput ? vcBikeInput->vc.get() : nullptr;
  if (!a || !bike) return;
  Pin(*a, AvatarIKGoal::LeftHand, bike->ikLeftHand, !leftHandFree);
  Pin(*a, AvatarIKGoal::RightHand, bike->ikRightHand, !rightHandFree);
  // Feet without pegs are the animation's.
  if (bike->ikLeftFoot) Pin(*a, AvatarIKGoal::LeftFoot, bike->ikLeftFoot, feetOnPegs);
  if (bike->ikRightFoot) Pin(*a, AvatarIKGoal::RightFoot, bike->ikRightFoot, feetOnPegs);
}

}  // namespace com::tarvel::games
